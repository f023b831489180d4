/*
 * Runs an Xvfb server as a child process and gives the tests timed ways to wait on children.
 * start() forks, the child becomes Xvfb and reports its display number through a pipe, and
 * read_line() collects that number before a deadline. The pid kept in the object lets the
 * destructor kill and reap the server.
 */
#include "xvfb.h"

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <thread>

bool xvfb_installed()
{
    const char* path = std::getenv("PATH");
    std::string dirs = path ? path : "/usr/bin:/bin";
    size_t start = 0;
    // The <= lets an empty last entry be tried too. For "/a:/b" (size 5) start goes 0, 3, 6, and 6
    // ends the loop.
    while (start <= dirs.size()) {
        size_t end = dirs.find(':', start);
        if (end == std::string::npos) end = dirs.size();
        const std::string file = dirs.substr(start, end - start) + "/Xvfb";
        if (access(file.c_str(), X_OK) == 0) return true;
        start = end + 1;
    }
    return false;
}

// Reads a line from fd within ms; empty on timeout or end of file.
std::string read_line(int fd, int ms)
{
    std::string line;
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    while (std::chrono::steady_clock::now() < until) {
        pollfd p{fd, POLLIN, 0};
        // Waiting in slices of 50 ms brings the loop back to its deadline check.
        if (poll(&p, 1, 50) <= 0) continue;
        char c;
        if (read(fd, &c, 1) != 1) break;
        if (c == '\n') return line;
        line += c;
    }
    return {};
}

// Exit status of pid within ms; -1 when it did not end (it is then killed),
// 128 + n when signal n ended it.
int wait_status(pid_t pid, int ms)
{
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    int status = 0;
    while (std::chrono::steady_clock::now() < until) {
        if (waitpid(pid, &status, WNOHANG) == pid)
            return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    kill(pid, SIGKILL);
    waitpid(pid, &status, 0);
    return -1;
}

XvfbServer::~XvfbServer()
{
    if (pid > 0) {
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
    }
}

bool XvfbServer::start()
{
    int fds[2];
    if (pipe(fds) != 0) return false;
    pid = fork();
    if (pid == 0) {
        close(fds[0]);
        const std::string fd = std::to_string(fds[1]);
        execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-nolisten", "tcp", "-screen", "0", "640x480x24",
               static_cast<char*>(nullptr));
        // Reached only when execlp failed; _exit skips the exit handlers and buffered output
        // inherited from the parent.
        _exit(127);
    }
    // While the parent held this end open, a server that died early would not show as end of file.
    close(fds[1]);
    const std::string number = read_line(fds[0], 10000);
    close(fds[0]);
    if (number.empty()) return false;
    display = ":" + number;
    return true;
}
