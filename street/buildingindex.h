#pragma once

namespace street {

// Fails with SubscriptOutOfRange when `index` lies beyond the 33 entries of Buildings (0..32).
void CheckBuildingIndex(int index);

} // namespace street
