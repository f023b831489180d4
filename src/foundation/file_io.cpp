#include "foundation/file_io.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <string>

namespace {

bool write_all(int fd, const unsigned char* p, size_t n)
{
    while (n > 0) {
        ssize_t w = ::write(fd, p, n);
        if (w < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        if (w == 0) return false;
        p += w;
        n -= static_cast<size_t>(w);
    }
    return true;
}

// Folder part of path ("." when it has none), for the temporary file and
// the folder sync.
std::string folder_of(const std::string& path)
{
    size_t cut = path.find_last_of('/');
    if (cut == std::string::npos) return ".";
    if (cut == 0) return "/";
    return path.substr(0, cut);
}

}  // namespace

// A temporary file beside the target, renamed over it only once every byte
// is on disk: a crash or a full disk leaves the old file as it was. The
// rename also replaces a read-only target.
int write_whole_file(const char* path, const void* data, int size)
{
    if (path == nullptr || size < 0 || (size > 0 && data == nullptr)) return -1;
    const std::string target(path);
    if (target.empty()) return -1;
    std::string temp;
    int fd = -1;
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        temp = target + ".tmp" + std::to_string(static_cast<long>(::getpid())) + "_" + std::to_string(attempt);
        fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST) return -1;
    }
    if (fd < 0) return -1;

    bool ok = write_all(fd, static_cast<const unsigned char*>(data), static_cast<size_t>(size));
    ok = ok && ::fsync(fd) == 0;
    ok = (::close(fd) == 0) && ok;
    ok = ok && ::rename(temp.c_str(), target.c_str()) == 0;
    if (!ok) {
        ::unlink(temp.c_str());
        return -1;
    }
    int dir = ::open(folder_of(target).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);  // best effort: the rename itself has happened
        ::close(dir);
    }
    return size;
}

int read_whole_file(const char* path, void* data, int max_size, bool* longer)
{
    if (longer) *longer = false;
    if (path == nullptr || max_size < 0) return -1;
    int fd = ::open(path, O_RDONLY | O_CLOEXEC);
    if (fd < 0) return -1;
    struct stat st;
    if (::fstat(fd, &st) != 0 || S_ISDIR(st.st_mode)) {
        ::close(fd);
        return -1;
    }
    unsigned char* p = static_cast<unsigned char*>(data);
    int got = 0;
    while (got < max_size) {
        ssize_t r = ::read(fd, p + got, static_cast<size_t>(max_size - got));
        if (r < 0) {
            if (errno == EINTR) continue;
            break;
        }
        if (r == 0) break;
        got += static_cast<int>(r);
    }
    if (longer && got == max_size) {
        unsigned char extra;
        ssize_t r;
        do {
            r = ::read(fd, &extra, 1);
        } while (r < 0 && errno == EINTR);
        *longer = r > 0;
    }
    ::close(fd);
    return got;
}

int file_size(const char* path)
{
    if (path == nullptr) return -1;
    struct stat st;
    if (::stat(path, &st) != 0 || S_ISDIR(st.st_mode)) return -1;
    if (st.st_size > INT_MAX) return INT_MAX;
    return static_cast<int>(st.st_size);
}
