// A window on a real X server (Xvfb, skipped when it is not installed) whose
// display connection breaks under it, as when the window is killed from
// outside: the program must end as after a closed window, with status 0,
// not by Xlib's exit status 1 or a crash in exit.
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>

#include "platform/platform.h"

namespace {

bool xvfb_installed() {
  const char* path = std::getenv("PATH");
  std::string dirs = path ? path : "/usr/bin:/bin";
  size_t start = 0;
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
std::string read_line(int fd, int ms) {
  std::string line;
  const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
  while (std::chrono::steady_clock::now() < until) {
    pollfd p{fd, POLLIN, 0};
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
int wait_status(pid_t pid, int ms) {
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

struct Server {
  pid_t pid = -1;
  std::string display;
  ~Server() {
    if (pid > 0) {
      kill(pid, SIGKILL);
      waitpid(pid, nullptr, 0);
    }
  }
  // Xvfb picks a free display itself, so tests running at once never meet.
  bool start() {
    int fds[2];
    if (pipe(fds) != 0) return false;
    pid = fork();
    if (pid == 0) {
      close(fds[0]);
      const std::string fd = std::to_string(fds[1]);
      execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-nolisten", "tcp", "-screen", "0", "640x480x24",
             static_cast<char*>(nullptr));
      _exit(127);
    }
    close(fds[1]);
    const std::string number = read_line(fds[0], 10000);
    close(fds[0]);
    if (number.empty()) return false;
    display = ":" + number;
    return true;
  }
};

}  // namespace

TEST(DisplayLost, EndsLikeAClosedWindowWithSoundRunning) {
  if (!xvfb_installed()) GTEST_SKIP() << "Xvfb is not installed";
  Server server;
  ASSERT_TRUE(server.start()) << "Xvfb did not start";

  int ready[2];
  ASSERT_EQ(pipe(ready), 0);
  const pid_t game = fork();
  ASSERT_GE(game, 0);
  if (game == 0) {
    close(ready[0]);
    setenv("DISPLAY", server.display.c_str(), 1);
    setenv("SDL_VIDEODRIVER", "x11", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);  // its thread mixes like a real device's
    ChangeWindowMode(1);
    if (StartUpLibrary() != 0) _exit(2);
    if (write(ready[1], "up\n", 3) != 3) _exit(2);
    // Frames until the connection breaks under a flip or the pump.
    for (int frame = 0; frame < 600; ++frame) {
      FlipScreen();
      if (PumpWindowMessages() == -1) _exit(3);
    }
    _exit(4);
  }
  close(ready[1]);
  const bool up = read_line(ready[0], 10000) == "up";
  close(ready[0]);
  if (up) std::this_thread::sleep_for(std::chrono::milliseconds(300));  // a few frames with sound
  // The server going away breaks the connection just as a killed window does.
  kill(server.pid, SIGKILL);
  waitpid(server.pid, nullptr, 0);
  server.pid = -1;
  const int status = wait_status(game, 10000);
  ASSERT_TRUE(up) << "no window on " << server.display << ", status " << status;
  EXPECT_EQ(status, 0);
}
