/*
 * Checks the arithmetic helpers of a frame, the blend cache and the frame pacing against exact
 * numbers, including truncated angles and 32-bit wraparound. The plain tests call a function and
 * compare its result, or set frame_count and watch the remainders follow. The two fixtures reset
 * the headless platform first, since blend calls are read from its log and waits run on its
 * settable clock. The caches, settings and pacing_time are globals, so a test sets the ones it
 * depends on before the call.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "foundation/frame.h"
#include "foundation/settings.h"
#include "platform/headless.h"
#include "../support/call_log.h"
#include "platform/platform.h"

namespace {

TEST(AngleTo, AxesDiagonalsAndTheStepShortOnThePositiveSide)
{
    struct Case {
        int x2, y2, want;
    };
    // A turn has 1024 steps, and the values fit a result cut towards zero before a negative angle
    // gains a turn: (0, 1) lies just under 256 and gives 255, while (0, -1) lies just above -256,
    // becomes -255 and ends at 769.
    const Case cases[] = {
        {1, 0, 0},     {0, 1, 255},  {1, 1, 127},  {-1, 1, 383},   {-1, 0, 511},
        {-1, -1, 641}, {0, -1, 769}, {1, -1, 897}, {10, -1, 1008}, {0, 0, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(angle_to(0, 0, c.x2, c.y2), c.want) << c.x2 << "," << c.y2;
        // Only the difference counts.
        EXPECT_EQ(angle_to(100, -50, 100 + c.x2, -50 + c.y2), c.want);
    }
}

TEST(AngleTo, NeverReturns512AndStaysInRange)
{
    for (int dy = -40; dy <= 40; ++dy) {
        for (int dx = -40; dx <= 40; ++dx) {
            int a = angle_to(0, 0, dx, dy);
            ASSERT_GE(a, 0);
            ASSERT_LT(a, 1024);
            ASSERT_NE(a, 512) << dx << "," << dy;
        }
    }
}

TEST(DistanceSq, SmallValuesAndThe32BitWrap)
{
    struct Case {
        int x1, y1, x2, y2, want;
    };
    // Differences, squares and sum all wrap modulo 2^32. In the last row the two differences wrap
    // to -1 and 1, so their squares add up to 2.
    const Case cases[] = {
        {3, 4, 0, 0, 25},
        {0, 0, 3, 4, 25},
        {-7, 2, -7, 2, 0},
        {0, 0, 46340, 0, 2147395600},   // largest square below 2^31
        {0, 0, 46341, 0, -2147479015},  // 2147488281 wrapped
        {0, 0, 46341, 46341, 9266},     // 4294976562 wrapped
        {0, 0, 65536, 0, 0},            // exactly 2^32
        {INT_MIN, 0, INT_MAX, 0, 1},    // the difference itself wraps to 1
        {INT_MAX, INT_MIN, INT_MIN, INT_MAX, 2},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(distance_sq(c.x1, c.y1, c.x2, c.y2), c.want) << c.x1 << "," << c.y1 << " " << c.x2 << "," << c.y2;
        EXPECT_EQ(distance_sq(c.x2, c.y2, c.x1, c.y1), c.want);
    }
}

TEST(Polar, QuarterTurnsFallJustBelowTheWholeNumber)
{
    EXPECT_EQ(polar_x(0, 100), 100);
    EXPECT_EQ(polar_y(0, 100), 0);
    EXPECT_EQ(polar_x(256, 100), 0);
    // 256 steps are a quarter turn. The product falls just short of 100 and is cut to 99; cutting
    // towards zero likewise gives -99, not -100, at the half turn.
    EXPECT_EQ(polar_y(256, 100), 99);
    EXPECT_EQ(polar_x(512, 100), -99);
    EXPECT_EQ(polar_y(768, 100), -99);
    EXPECT_EQ(polar_x(128, 1000), 707);
    EXPECT_DOUBLE_EQ(angle_to_radians(512), PI_F);
}

TEST(FrameCounter, RemaindersFollowTheCount)
{
    frame_count = 0;
    advance_frame_counter();
    EXPECT_EQ(frame_mod2, 1);
    advance_frame_counter();  // the first play frame: drawn at 30 FPS
    EXPECT_EQ(frame_count, 2);
    EXPECT_EQ(frame_mod2, 0);
    // Starting at 30 makes the new count 31, whose remainders 1, 3, 7 and 15 all differ, so a
    // mixed-up divisor shows.
    frame_count = 30;
    advance_frame_counter();
    EXPECT_EQ(frame_mod2, 1);
    EXPECT_EQ(frame_mod4, 31 & 3);
    EXPECT_EQ(frame_mod8, 31 & 7);
    EXPECT_EQ(frame_mod16, 31 & 15);
}

class BlendCache : public ::testing::Test {
protected:
    void SetUp() override
    {
        headless_reset();
        blend_mode_cache = 0;
        blend_param_cache = 0;
        headless_call_log_clear();
        headless_call_log_enable(true);
    }
    void TearDown() override { headless_call_log_enable(false); }
    std::vector<std::string> blend_calls() { return calls_starting("SetBlendMode"); }
};

TEST_F(BlendCache, ClampsAndCallsTheLibraryOnlyOnAChange)
{
    set_blend(BLEND_ALPHA, 300);
    set_blend(BLEND_ALPHA, 300);
    // The 300 above was kept as 255, so this call finds nothing new; comparing before clamping
    // would reach the library again.
    set_blend(BLEND_ALPHA, 255);
    set_blend(BLEND_ALPHA, -5);
    set_blend(BLEND_ADD, 0);
    set_blend(BLEND_ADD, 0);
    EXPECT_EQ(blend_calls(),
              (std::vector<std::string>{"SetBlendMode(1,255)", "SetBlendMode(1,0)", "SetBlendMode(2,0)"}));
    EXPECT_EQ(blend_mode_cache, BLEND_ADD);
    EXPECT_EQ(blend_param_cache, 0);
}

TEST_F(BlendCache, ResetModeOnlyComparesTheKeptParameter)
{
    blend_param_cache = 255;  // as left by play; a menu then resets the mode alone
    set_blend(BLEND_NONE, 255);
    EXPECT_TRUE(blend_calls().empty());
    set_blend(BLEND_NONE, 128);
    EXPECT_EQ(blend_calls(), std::vector<std::string>{"SetBlendMode(0,128)"});
}

TEST(ElapsedMs, SafeAcrossTheClockWrap)
{
    EXPECT_EQ(elapsed_ms(120, 100), 20);
    // From INT_MAX - 10 the clock needs 11 ms to wrap to INT_MIN and 9 more to reach INT_MIN + 9,
    // which makes 20.
    EXPECT_EQ(elapsed_ms(INT_MIN + 9, INT_MAX - 10), 20);
    EXPECT_EQ(elapsed_ms(4, -16), 20);
    EXPECT_EQ(elapsed_ms(100, 120), -20);
}

class WaitFrame : public ::testing::Test {
protected:
    void SetUp() override
    {
        headless_reset();
        saved = settings;
    }
    void TearDown() override { settings = saved; }
    Settings saved;
};

TEST_F(WaitFrame, TimerWaitsFromTheLastReturnAlsoAcrossTheWrap)
{
    settings.frame_control = FRAME_TIMER;
    // INT_MAX - 5 wraps to INT_MIN six ms into the wait, and -8 passes zero halfway through it.
    for (int start : {1000, INT_MAX - 5, -8}) {
        headless_set_clock(start);
        pacing_time = GetTimeMs(0);
        wait_frame(16);
        int waited = elapsed_ms(pacing_time, start);
        EXPECT_GE(waited, 16) << start;
        EXPECT_LT(waited, 20) << start;
    }
}

TEST_F(WaitFrame, OtherModesReturnAtOnceButTakeAFreshReading)
{
    // With a step of 0 the clock stays at 5000, so the final value shows both that no time was
    // waited and that the old 0 was replaced.
    headless_set_clock_step(0);
    for (int mode : {0, 2, 7}) {
        settings.frame_control = mode;
        headless_set_clock(5000);
        pacing_time = 0;
        wait_frame(16);
        EXPECT_EQ(pacing_time, 5000) << mode;
    }
}

}  // namespace
