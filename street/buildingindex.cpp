/*
 * Guards indexes into the fixed array of building slots, throwing a SubscriptOutOfRange Failure
 * that names the index as given, counted from 0.
 */
#include "buildingindex.h"

#include "failure.h"
#include "model.h"

#include <string>

namespace street {

void CheckBuildingIndex(int index)
{
    if (index < 0 || index >= kBuildingSlots) {
        throw Failure(FailureKind::SubscriptOutOfRange, "subscript out of range: building index " +
                                                            std::to_string(index) +
                                                            " is outside 0 to 32");
    }
}

} // namespace street
