// The relaunch for a new screen mode: the program is started again in place
// of itself, so whoever started it (a shell, ./play) still waits for the
// same process. The test binary relaunches itself: a child runs only the
// helper test below, which calls RelaunchProgram once and, as the new
// program, reports what it finds.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include "foundation/file_io.h"
#include "platform/platform.h"

namespace {

namespace fs = std::filesystem;

const char* const REPORT_VARIABLE = "VK_RELAUNCH_REPORT";
const char* const HELPER_FILTER = "--gtest_filter=Relaunch.HelperRunsTwice";
constexpr int WAIT_SECONDS = 60;

std::string read_text(const std::string& path)
{
    std::ifstream f(path);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

}  // namespace

// Only as the child of the test below; skipped in an ordinary run.
TEST(Relaunch, HelperRunsTwice)
{
    const char* report = std::getenv(REPORT_VARIABLE);
    if (report == nullptr) GTEST_SKIP() << "runs only as the relaunch test's child";
    const bool again = !read_text(report).empty();
    // The folder's lock, which the old program held up to its exec, is free
    // for the new one: it cannot find itself in its own way.
    const int lock = lock_game_folder(".");
    std::ofstream(report, std::ios::app) << (again ? "again " : "first ") << ::getpid() << " "
                                         << fs::current_path().string() << " " << lock << "\n";
    if (again) std::_Exit(testing::Test::HasFailure() ? 1 : 0);
    RelaunchProgram();
    std::ofstream(report, std::ios::app) << "not relaunched\n";
    std::_Exit(1);
}

TEST(Relaunch, ReplacesTheProcessInPlace)
{
    char pattern[] = "/tmp/vk_relaunch_XXXXXX";
    ASSERT_NE(::mkdtemp(pattern), nullptr);
    const std::string folder = pattern;
    const std::string report = folder + "/report.txt";
    std::ofstream(report).close();
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        if (::chdir(folder.c_str()) != 0) std::_Exit(2);
        ::setenv(REPORT_VARIABLE, report.c_str(), 1);
        ::execl("/proc/self/exe", "sdl_tests", HELPER_FILTER, static_cast<char*>(nullptr));
        std::_Exit(3);
    }
    // The parent waits for the very process it started: after the relaunch
    // it is still its child, and it ends only when the new program ends.
    int status = -1;
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(WAIT_SECONDS);
    while (::waitpid(child, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > until) {
            ::kill(child, SIGKILL);
            ::waitpid(child, &status, 0);
            ADD_FAILURE() << "the relaunched program did not end";
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    const std::string where = fs::canonical(folder).string();
    const std::string expected = "first " + std::to_string(child) + " " + where + " 1\n" + "again " +
                                 std::to_string(child) + " " + where + " 1\n";
    EXPECT_EQ(read_text(report), expected);
    fs::remove_all(folder);
}
