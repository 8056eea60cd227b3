#include "regularfile.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace street {

OpenedFile OpenRegularFile(const std::string &path)
{
    OpenedFile opened;
    // O_NONBLOCK keeps a named pipe without a writer from holding up the open itself.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        opened.error = errno;
        opened.problem = std::strerror(opened.error);
        return opened;
    }
    struct stat status {};
    if (::fstat(fd, &status) != 0) {
        opened.error = errno;
        opened.problem = std::strerror(opened.error);
    } else if (!S_ISREG(status.st_mode)) {
        opened.problem =
            S_ISDIR(status.st_mode) ? "it is a folder, not a file" : "it is not a regular file";
    } else {
        opened.fd = fd;
        return opened;
    }
    ::close(fd);
    return opened;
}

} // namespace street
