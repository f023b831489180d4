// A private Xvfb server and child-process helpers for the tests that need a
// real X display.
#pragma once

#include <sys/types.h>

#include <string>

bool xvfb_installed();

// Reads a line from fd within ms; empty on timeout or end of file.
std::string read_line(int fd, int ms);

// Exit status of pid within ms; -1 when it did not end (it is then killed),
// 128 + n when signal n ended it.
int wait_status(pid_t pid, int ms);

struct XvfbServer {
    pid_t pid = -1;
    std::string display;  // ":N" once started
    ~XvfbServer();
    // Xvfb picks a free display itself, so tests running at once never meet.
    bool start();
};
