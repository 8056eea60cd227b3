#include "programmodule.h"

#include <dlfcn.h>
#include <filesystem>
#include <system_error>

std::variant<void *, std::string> LoadProgramModule(const char *fileName, const char *entryName)
{
    // The running program's own file, links resolved: an installed command is a link to it.
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error)
        return "cannot find the program's folder: " + error.message();
    const std::string module = (program.parent_path() / "modules" / fileName).string();
    void *handle = dlopen(module.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle)
        return std::string(dlerror());
    void *entry = dlsym(handle, entryName);
    if (!entry)
        return module + " has no entry point " + entryName;
    return entry;
}
