// Opening the files the game reads. Anyone can leave a FIFO, a device or a
// folder under a data file's name; none of them may block or feed the game.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "platform/internal.h"
#include "platform/platform.h"

int OpenFileForReading(const char* path)
{
    if (path == nullptr) return -1;
    struct stat st;
    // A device is never opened at all: opening one can act on it. A link
    // loop fails here (ELOOP) as a missing file does.
    if (::stat(path, &st) != 0 || !S_ISREG(st.st_mode)) return -1;
    // Without blocking, in case a FIFO took the file's place since the stat.
    int fd;
    do {
        fd = ::open(path, O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) return -1;
    const int flags = ::fcntl(fd, F_GETFL);
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || flags < 0 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

namespace platform {

std::FILE* open_file_for_reading(const char* path)
{
    const int fd = OpenFileForReading(path);
    if (fd < 0) return nullptr;
    std::FILE* f = ::fdopen(fd, "rb");
    if (f == nullptr) ::close(fd);
    return f;
}

}  // namespace platform
