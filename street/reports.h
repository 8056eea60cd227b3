#pragma once

#include <string>
#include <string_view>

namespace street {

// The three shapes of the reports the user sees, spelling included.

// A command's own error trap: "Error: <description> has occured."
std::string ErrorReport(std::string_view description);
// The map building's trap: "Error: <description> has occured in BuildMap."
std::string BuildMapErrorReport(std::string_view description);
// Saving the street list: "Error <description> has occured"
std::string SaveErrorReport(std::string_view description);

} // namespace street
