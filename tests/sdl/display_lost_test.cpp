// A window on a real X server (Xvfb, skipped when it is not installed) whose
// display connection breaks under it, as when the window is killed from
// outside: the program must end as after a closed window, with status 0,
// not by Xlib's exit status 1 or a crash in exit.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>

#include "platform/platform.h"
#include "xvfb.h"

TEST(DisplayLost, EndsLikeAClosedWindowWithSoundRunning)
{
    if (!xvfb_installed()) GTEST_SKIP() << "Xvfb is not installed";
    XvfbServer server;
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
