#include "listopening.h"

#include "street.h"
#include "streetlistreader.h"
#include "wardcaption.h"

namespace street {

ListOpening OpenStreetListInWard(Street &street, const StreetList &list,
                                 std::span<const std::string> wardCaptions, std::string_view file)
{
    ListOpening opening;
    opening.namedWard = MatchWardCaption(list.wardCaption, wardCaptions);
    if (opening.namedWard)
        street.setCurrentWard(static_cast<std::int16_t>(*opening.namedWard));
    opening.offFreeLots = street.OpenStreetList(list);

    const std::string from(file);
    if (!opening.namedWard)
        opening.notes.push_back("The ward \"" + list.wardCaption + "\" of " + from +
                                " is none of this data file's wards, so the street is shown in "
                                "the ward chosen before.");
    if (opening.offFreeLots > 0)
        opening.notes.push_back(
            std::to_string(opening.offFreeLots) +
            (opening.offFreeLots == 1 ? " building stands" : " buildings stand") + " of " + from +
            " on cells that are not free lots of this data file's map.");
    return opening;
}

} // namespace street
