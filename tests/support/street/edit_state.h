#pragma once

#include "street/street.h"

#include <utility>

namespace street::testing {

// Sets up a street as a test needs it: edits a copy of its state and brings that back.
template <typename Edit> void EditState(Street &street, Edit edit)
{
    StreetState state = street.state();
    edit(state);
    street.restoreState(std::move(state));
}

} // namespace street::testing
