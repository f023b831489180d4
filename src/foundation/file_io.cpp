#include "foundation/file_io.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <string>

#include "platform/platform.h"

namespace {

// write_whole_file's temporary files: "<target>.tmp<pid>_<attempt>".
constexpr char TEMP_TAG[] = ".tmp";
constexpr int TEMP_ATTEMPTS = 100;

int folder_lock = -1;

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

// Digits as std::to_string writes a non-negative number: no sign, no
// leading zero, at most max_digits of them.
bool plain_number(const std::string& s, size_t max_digits)
{
    if (s.empty() || s.size() > max_digits || (s[0] == '0' && s.size() > 1)) return false;
    for (char c : s)
        if (c < '0' || c > '9') return false;
    return true;
}

// The target's name when name is one of write_whole_file's temporary files.
bool temp_file_target(const std::string& name, std::string& target)
{
    const size_t tag = name.rfind(TEMP_TAG);
    if (tag == std::string::npos || tag == 0) return false;
    const std::string rest = name.substr(tag + sizeof TEMP_TAG - 1);
    const size_t cut = rest.find('_');
    if (cut == std::string::npos) return false;
    const std::string pid = rest.substr(0, cut), attempt = rest.substr(cut + 1);
    if (!plain_number(pid, 10) || pid == "0" || !plain_number(attempt, 2)) return false;
    target = name.substr(0, tag);
    return true;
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
    for (int attempt = 0; attempt < TEMP_ATTEMPTS && fd < 0; ++attempt) {
        temp = target + TEMP_TAG + std::to_string(static_cast<long>(::getpid())) + "_" + std::to_string(attempt);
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
    // Only a regular file: a FIFO would block, a device never end.
    int fd = OpenFileForReading(path);
    if (fd < 0) return -1;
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
    if (::stat(path, &st) != 0 || !S_ISREG(st.st_mode)) return -1;
    if (st.st_size > INT_MAX) return INT_MAX;
    return static_cast<int>(st.st_size);
}

bool path_taken(const char* path)
{
    struct stat st;
    return path != nullptr && ::lstat(path, &st) == 0;
}

int lock_game_folder(const char* folder)
{
    unlock_game_folder();
    if (folder == nullptr) return -1;
    // Close-on-exec: a relaunched game takes the lock again as a new holder,
    // instead of finding its own old one in the way.
    const int fd = ::open(folder, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return -1;
    int r;
    do {
        r = ::flock(fd, LOCK_EX | LOCK_NB);
    } while (r != 0 && errno == EINTR);
    if (r != 0) {
        const bool held = errno == EWOULDBLOCK;
        ::close(fd);
        return held ? 0 : -1;
    }
    folder_lock = fd;
    return 1;
}

void unlock_game_folder()
{
    if (folder_lock < 0) return;
    ::close(folder_lock);  // the lock goes with the descriptor
    folder_lock = -1;
}

int remove_temp_files(const char* folder, bool (*is_target)(const char* name))
{
    if (folder == nullptr || is_target == nullptr) return 0;
    const int dir = ::open(folder, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir < 0) return 0;
    DIR* d = ::fdopendir(dir);
    if (d == nullptr) {
        ::close(dir);
        return 0;
    }
    int removed = 0;
    while (const dirent* e = ::readdir(d)) {
        std::string target;
        if (!temp_file_target(e->d_name, target) || !is_target(target.c_str())) continue;
        // Only regular files: never a folder, a link or what a link names.
        struct stat st;
        if (::fstatat(dir, e->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(st.st_mode)) continue;
        if (::unlinkat(dir, e->d_name, 0) == 0) removed += 1;
    }
    ::closedir(d);
    return removed;
}
