#include "reports.h"

namespace street {

std::string ErrorReport(std::string_view description)
{
    return "Error: " + std::string(description) + " has occured.";
}

std::string BuildMapErrorReport(std::string_view description)
{
    return "Error: " + std::string(description) + " has occured in BuildMap.";
}

std::string SaveErrorReport(std::string_view description)
{
    return "Error " + std::string(description) + " has occured";
}

} // namespace street
