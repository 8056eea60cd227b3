#include "picturemodule.h"

#include <dlfcn.h>
#include <filesystem>
#include <system_error>

namespace {

constexpr const char *kModuleFile = "modules/orvane-street-pictures.so";

std::variant<StreetPictures *, std::string> Load()
{
    // The running program's own file, links resolved: the module is installed in a folder beside
    // it.
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error)
        return "cannot find the program's folder: " + error.message();
    const std::string module = (program.parent_path() / kModuleFile).string();
    void *handle = dlopen(module.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle)
        return std::string(dlerror());
    auto *entry =
        reinterpret_cast<decltype(&OrvaneStreetPictures)>(dlsym(handle, kStreetPicturesEntry));
    if (!entry)
        return module + " has no entry point " + kStreetPicturesEntry;
    return entry();
}

} // namespace

std::variant<StreetPictures *, std::string> LoadStreetPictures()
{
    static const std::variant<StreetPictures *, std::string> loaded = Load();
    return loaded;
}
