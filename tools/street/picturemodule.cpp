/*
 * Loads the picture module on the first call and calls its entry to get the StreetPictures. Later
 * calls return that same pointer, or the loader's reason for failing.
 */
#include "picturemodule.h"

#include "platform/programmodule.h"

std::variant<StreetPictures *, std::string> LoadStreetPictures()
{
    static const std::variant<StreetPictures *, std::string> loaded =
        []() -> std::variant<StreetPictures *, std::string> {
        std::variant<void *, std::string> entry =
            LoadProgramModule("orvane-street-pictures.so", kStreetPicturesEntry);
        if (std::string *reason = std::get_if<std::string>(&entry))
            return std::move(*reason);
        return reinterpret_cast<decltype(&OrvaneStreetPictures)>(std::get<void *>(entry))();
    }();
    return loaded;
}
