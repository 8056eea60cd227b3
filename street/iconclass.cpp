#include "iconclass.h"

#include "model.h"

#include <array>

namespace street {

namespace {

struct IconClass {
    std::string_view text;
    std::int16_t iconCode;
};

// The order decides a type that holds several texts: "Temple Inn" is a temple.
constexpr std::array<IconClass, 9> kIconClasses{{
    {"Temple", 2},
    {"Inn", 0},
    {"Shop", 1},
    {"Office", 4},
    {"Warehouse", 5},
    {"mage", 6},
    {"Residence", 8},
    {"partment", 3},
    {"welling", 7},
}};

} // namespace

std::int16_t IconCodeForType(std::string_view type)
{
    for (const IconClass &iconClass : kIconClasses) {
        if (type.find(iconClass.text) != std::string_view::npos)
            return iconClass.iconCode;
    }
    return kFreeLot;
}

std::vector<std::string_view> IconWords()
{
    std::vector<std::string_view> words;
    for (const IconClass &iconClass : kIconClasses)
        words.push_back(iconClass.text);
    return words;
}

} // namespace street
