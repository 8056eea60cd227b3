/*
 * Reads and writes profile keys through IniDocument. readString reads and parses the whole file at
 * each call. writeString follows symbolic links to the real file and takes the lock beside it.
 * Under that lock it reads the file again, changes one line, and replaces the file atomically.
 * ReadProfileText sorts a file into missing, read or unusable, and only an unusable file stops a
 * write.
 */
#include "profilestore.h"

#include "atomicfile.h"
#include "filelock.h"
#include "inidocument.h"
#include "street/regularfile.h"
#include "userfolders.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <optional>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

struct ProfileText {
    enum class Status { Missing, Read, Unusable };
    Status status;
    std::string bytes;
};

// The file's bytes; Unusable when it exists but cannot be read whole or holds NUL bytes.
ProfileText ReadProfileText(const std::filesystem::path &file)
{
    const street::OpenedFile opened = street::OpenRegularFile(file.string());
    // A negative fd means the open failed. Only ENOENT counts as missing; any other error, such as
    // EACCES, makes the file unusable.
    if (opened.fd < 0)
        return {opened.error == ENOENT ? ProfileText::Status::Missing
                                       : ProfileText::Status::Unusable,
                {}};
    const int fd = opened.fd;
    ProfileText text{ProfileText::Status::Read, {}};
    char buffer[16384];
    // Reads until end of file. An EINTR read is retried; any other error ends the loop as
    // Unusable.
    while (text.status == ProfileText::Status::Read) {
        const ssize_t count = ::read(fd, buffer, sizeof buffer);
        if (count == 0)
            break;
        if (count < 0 && errno != EINTR)
            text.status = ProfileText::Status::Unusable;
        if (count > 0)
            text.bytes.append(buffer, static_cast<std::size_t>(count));
    }
    ::close(fd);
    // A NUL anywhere makes the whole file unusable. The bytes of an unusable file are dropped, so
    // it reads as holding no keys.
    if (text.bytes.find('\0') != std::string::npos)
        text.status = ProfileText::Status::Unusable;
    if (text.status == ProfileText::Status::Unusable)
        text.bytes.clear();
    return text;
}

// The file that a symbolic link leads to, so a rewrite replaces it and not the link.
std::filesystem::path LinkTarget(std::filesystem::path file)
{
    std::error_code error;
    // At most 40 hops, so a loop of links ends. A broken link ends the walk at the path reached. A
    // relative target is resolved from the link's own folder: /a/win.ini -> ../b/win.ini gives
    // /a/../b/win.ini.
    for (int hop = 0; hop < 40 && std::filesystem::is_symlink(file, error); ++hop) {
        const std::filesystem::path link = std::filesystem::read_symlink(file, error);
        if (error)
            break;
        file = link.is_absolute() ? link : file.parent_path() / link;
    }
    return file;
}

} // namespace

ProfileStore::ProfileStore(std::filesystem::path file) : m_file(std::move(file)) {}

std::string ProfileStore::readString(std::string_view section, std::string_view key,
                                     std::string_view defaultValue) const
{
    const ProfileText text = ReadProfileText(m_file);
    // Missing and unusable files both give empty bytes here, so the default is returned.
    const std::optional<std::string> value = IniDocument(text.bytes).value(section, key);
    return value ? *value : std::string(defaultValue);
}

bool ProfileStore::writeString(std::string_view section, std::string_view key,
                               std::string_view value)
{
    if (!IniDocument::canStore(section, key, value))
        return false;
    const std::filesystem::path target = LinkTarget(m_file);
    std::error_code error;
    // A bare file name has no parent path, so nothing is created and `error` stays clear.
    if (target.has_parent_path())
        std::filesystem::create_directories(target.parent_path(), error);
    if (error)
        return false;

    // The lock sits beside the link's target, so writers that reach one file through different
    // links share the same lock.
    const FileLock lock(target.string() + ".lock");
    if (!lock.isLocked())
        return false;
    // The file is read again under the lock, so that a change another ProfileStore wrote since is
    // kept.
    const ProfileText text = ReadProfileText(target);
    // A missing file is allowed and starts as an empty document.
    if (text.status == ProfileText::Status::Unusable)
        return false;
    IniDocument document(text.bytes);
    // When the read-back value would not change, the call succeeds without writing.
    if (!document.setValue(section, key, value))
        return true;
    return ReplaceFileAtomically(target, document.text());
}

std::filesystem::path UserProfilePath()
{
    if (const char *config = std::getenv("XDG_CONFIG_HOME");
        config && *config && std::filesystem::path(config).is_absolute())
        return std::filesystem::path(config) / "win.ini";
    return HomeFolder() / ".config" / "win.ini";
}

} // namespace platform
