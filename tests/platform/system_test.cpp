/*
 * Drives the platform calls against a headless backend: headless_ functions set the clock, close
 * the window or choose message box answers, and the tests read back what the platform calls did.
 * That state outlives a single test, so the fixture resets it before and after each one. Tests of
 * waiting first set the clock step to 0, because a reading otherwise moves the clock. Pacing is
 * checked both through the waiting calls in milliseconds and through tick_after, whose last
 * argument is the number of time units per second.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>

#include "platform/headless.h"
#include "platform/internal.h"
#include "platform/platform.h"

namespace {

class System : public ::testing::Test {
protected:
    void SetUp() override { headless_reset(); }
    void TearDown() override
    {
        // Logging is stopped and emptied here so that a test which returns early cannot leave it
        // running for the next one.
        headless_call_log_enable(false);
        headless_call_log_clear();
        headless_reset();
    }
};

TEST_F(System, ClockReadingsStepAndDifferWrapSafely)
{
    EXPECT_EQ(GetTimeMs(0), 0);
    EXPECT_EQ(GetTimeMs(0), 1);  // each reading moves the clock on by the step
    headless_set_clock_step(0);
    // Adding 20 to INT_MAX - 5 wraps to INT_MIN + 14, so comparing the two readings directly gives
    // the wrong order, while clock_diff still yields 20.
    headless_set_clock(INT_MAX - 5);
    int before = GetTimeMs(0);
    EXPECT_EQ(GetTimeMs(0), before);
    headless_advance_clock(20);
    int after = GetTimeMs(0);
    EXPECT_LT(after, before);  // the int32 clock wrapped
    EXPECT_EQ(platform::clock_diff(after, before), 20);
    EXPECT_EQ(platform::clock_diff(before, after), -20);
}

TEST_F(System, VerticalBlanksLandOnTheSixtyHertzGrid)
{
    // Tick k lies at floor(k * 1000 / 60) ms: 16, 33, 50, 66, 83, 100, ...
    const struct {
        // A wait ends strictly after its start: one blank from 15 ends at 16, but from 16, itself
        // a tick, it ends at 33. A zero or negative count leaves the clock alone.
        int start, count, end;
    } cases[] = {
        {0, 1, 16},    {15, 1, 16},     {16, 1, 33},    {0, 2, 33},  {0, 3, 50},   {50, 1, 66},
        {0, 60, 1000}, {1000, 1, 1016}, {999, 1, 1000}, {40, 0, 40}, {40, -3, 40},
    };
    headless_set_clock_step(0);
    for (const auto& c : cases) {
        headless_set_clock(c.start);
        WaitVerticalBlanks(c.count);
        EXPECT_EQ(headless_clock(), c.end) << c.start << " + " << c.count;
    }
    // The same grid in microseconds for the real clock.
    EXPECT_EQ(platform::tick_after(0, 1, 1000000), 16666);
    // 16666 is tick 1 rounded down from 16666.67, so the search has to go on to tick 2 instead of
    // finding tick 1 again.
    EXPECT_EQ(platform::tick_after(16666, 1, 1000000), 33333);
    EXPECT_EQ(platform::tick_after(16666, 2, 1000000), 50000);
    // Far past the int32 wrap the grid goes on.
    EXPECT_EQ(platform::tick_after(int64_t{1} << 32, 1, 1000), 4294967300);
}

TEST_F(System, FlipPresentsAndPacesOnlyWithVsync)
{
    headless_set_clock_step(0);
    platform::back_buffer()[5] = 0x123456;
    headless_set_clock(10);
    FlipScreen();
    EXPECT_EQ(headless_clock(), 10);  // no vsync: no wait
    EXPECT_EQ(headless_presented_frame()[5], 0x123456u);
    SetFlipWaitVSync(1);
    FlipScreen();
    EXPECT_EQ(headless_clock(), 16);
    FlipScreen();
    EXPECT_EQ(headless_clock(), 33);
    EXPECT_EQ(headless_flip_count(), 3);
    // This wait adds its plain duration, 33 + 240, and does not round up to a tick.
    WaitMilliseconds(240);
    EXPECT_EQ(headless_clock(), 273);
}

TEST_F(System, ClosedWindowStaysClosed)
{
    EXPECT_EQ(PumpWindowMessages(), 0);
    EXPECT_EQ(PumpWindowMessages(), 0);
    headless_close_window();
    for (int i = 0; i < 3; ++i) EXPECT_EQ(PumpWindowMessages(), -1);
    WaitMilliseconds(30);
    EXPECT_EQ(PumpWindowMessages(), -1);
}

TEST_F(System, MessageBoxesTakeTheSafeAnswerUnlessTold)
{
    EXPECT_EQ(MessageBoxA(0, "question", "title", MB_YESNOCANCEL | MB_TOPMOST), IDNO);
    EXPECT_EQ(MessageBoxA(0, "failed", "oops", MB_OK), IDOK);
    headless_set_message_box_answer(IDCANCEL);
    EXPECT_EQ(MessageBoxA(0, "question", "title", MB_YESNOCANCEL), IDCANCEL);
    headless_set_message_box_answer(IDYES);
    EXPECT_EQ(MessageBoxA(0, "question", "title", MB_YESNOCANCEL), IDYES);
    const auto& boxes = headless_message_boxes();
    ASSERT_EQ(boxes.size(), 4u);
    EXPECT_EQ(boxes[0].text, "question");
    EXPECT_EQ(boxes[0].caption, "title");
    EXPECT_EQ(boxes[0].flags, MB_YESNOCANCEL | MB_TOPMOST);
    EXPECT_EQ(boxes[1].flags, MB_OK);
}

TEST_F(System, StartUpFailsOnRequestAndOwnsTheWindowOtherwise)
{
    EXPECT_EQ(GetAppWindowHandle(), 0);
    // The forced failure lasts until it is switched off, and a failed start leaves no window
    // handle behind.
    headless_fail_start_up(true);
    EXPECT_EQ(StartUpLibrary(), -1);
    EXPECT_EQ(GetAppWindowHandle(), 0);
    headless_fail_start_up(false);
    EXPECT_EQ(StartUpLibrary(), 0);
    EXPECT_NE(GetAppWindowHandle(), 0);
    EXPECT_EQ(ShutDownLibrary(), 0);
    EXPECT_EQ(GetAppWindowHandle(), 0);
    EXPECT_EQ(headless_relaunch_count(), 0);
    EXPECT_EQ(RelaunchProgram(), 0);
    EXPECT_EQ(headless_relaunch_count(), 1);
}

TEST_F(System, SetUpCallsAreLoggedWithTheirArguments)
{
    headless_call_log_clear();
    headless_call_log_enable(true);
    ChangeWindowMode(1);
    EXPECT_EQ(SetScreenMode(640, 480, 16, -1), 0);
    SetFlipWaitVSync(1);
    SetWindowCaption("ヴェルカン");
    SetAppLogEnabled(0);
    EXPECT_EQ(SetDrawTarget(-2), 0);
    // Logging stops before the refused mode change, so the expected list ends with SetDrawTarget.
    headless_call_log_enable(false);
    EXPECT_EQ(SetScreenMode(800, 600, 32, -1), -1);
    const std::vector<std::string> expected = {
        "ChangeWindowMode(1)", "SetScreenMode(640,480,16,-1)",
        "SetFlipWaitVSync(1)", "SetWindowCaption(\"ヴェルカン\")",
        "SetAppLogEnabled(0)", "SetDrawTarget(-2)",
    };
    EXPECT_EQ(headless_call_log(), expected);
    EXPECT_TRUE(platform::system_state().windowed);
    EXPECT_EQ(platform::system_state().caption, "ヴェルカン");
}

}  // namespace
