/*
 * Runs the title menu headlessly with scripted key presses and checks what it returned, which
 * calls it logged, which files it left and, in the last test, its pixels. The fixture resets
 * shared globals around each test, and a test then makes a temporary game folder, installs an
 * input script and calls run_title_menu, which blocks until an item is chosen or the window
 * closes. Sounds, help texts and blend alphas are read back from the call log, so loops over cases
 * clear it before each run.
 */
#include <algorithm>
#include <cstring>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "../foundation/archive_fixture.h"
#include "../foundation/menu_script.h"
#include "../support/golden.h"
#include "screen_fixture.h"
#include "foundation/frame.h"
#include "foundation/game_state.h"
#include "foundation/high_scores.h"
#include "foundation/images.h"
#include "foundation/input.h"
#include "foundation/settings.h"
#include "foundation/sound.h"
#include "foundation/startup.h"
#include "frontend/title_menu.h"
#include "platform/headless.h"
#include "platform/platform.h"
#include "play/pools.h"
#include "tables/display_strings.h"

namespace {

namespace fs = std::filesystem;
using Log = std::vector<std::string>;

class TitleMenu : public ::testing::Test {
protected:
    void SetUp() override
    {
        begin_screen_test();
        std::fill(std::begin(bgm_handles), std::end(bgm_handles), 0);
        // begin_screen_test leaves the music state alone, so it is set here; otherwise a title
        // tune left by an earlier test would satisfy the BGM_TITLE check by itself.
        current_bgm = BGM_NONE_YET;
    }
    void TearDown() override { end_screen_test(); }
    static int played(int effect) { return played_se(effect); }
    static int count(const std::string& entry) { return count_calls(entry); }
};

TEST_F(TitleMenu, CursorPassesOverTheUnreachableItems)
{
    struct Case {
        std::vector<int> presses;
        int result;
        int cursor_sounds;
    };
    // The cursor stops at items 0, 4, 5, 6 and 7, so one DOWN from NEW GAME lands on RESULT. Keys
    // sharing a frame move the cursor before SHOT confirms: DOWN | SHOT gives RESULT with one
    // cursor sound, and DOWN | UP makes two moves that cancel out.
    const Case cases[] = {
        {{RAW_SHOT}, TITLE_NEW_GAME, 0},
        {{RAW_DOWN, RAW_SHOT}, TITLE_RESULT, 1},
        {{RAW_DOWN, RAW_DOWN, RAW_SHOT}, TITLE_REPLAY, 2},
        {{RAW_DOWN, RAW_DOWN, RAW_DOWN, RAW_SHOT}, TITLE_CONFIG, 3},
        {{RAW_DOWN, RAW_DOWN, RAW_DOWN, RAW_DOWN, RAW_SHOT}, TITLE_QUIT_GAME, 4},
        {{RAW_DOWN, RAW_DOWN, RAW_DOWN, RAW_DOWN, RAW_DOWN, RAW_SHOT}, TITLE_NEW_GAME, 5},
        {{RAW_UP, RAW_SHOT}, TITLE_QUIT_GAME, 1},
        {{RAW_UP, RAW_UP, RAW_SHOT}, TITLE_CONFIG, 2},
        {{RAW_DOWN, RAW_UP, RAW_SHOT}, TITLE_NEW_GAME, 2},
        {{RAW_SPECIAL, RAW_SHOT}, TITLE_QUIT_GAME, 1},
        {{RAW_SPECIAL | RAW_SHOT}, TITLE_QUIT_GAME, 1},
        {{RAW_SPECIAL | RAW_DOWN, RAW_SHOT}, TITLE_NEW_GAME, 2},  // 7, 8, wrapped to 0
        {{RAW_DOWN | RAW_SHOT}, TITLE_RESULT, 1},
        {{RAW_UP | RAW_SHOT}, TITLE_QUIT_GAME, 1},
        {{RAW_DOWN | RAW_UP, RAW_SHOT}, TITLE_NEW_GAME, 2},
        {{RAW_SHOT, RAW_DOWN, RAW_DOWN}, TITLE_NEW_GAME, 0},  // the fade ignores input
    };
    for (const Case& c : cases) {
        TempGameDir dir("vk_title_cursor");
        headless_call_log_clear();
        MenuScript script;
        script.visits = {pressing(c.presses)};
        script.install();
        std::string what = ::testing::PrintToString(c.presses);
        EXPECT_EQ(run_title_menu(), c.result) << what;
        EXPECT_EQ(played(SE_CURSOR), c.cursor_sounds) << what;
        // Only NEW GAME confirms with a sound.
        EXPECT_EQ(played(SE_CONFIRM), c.result == TITLE_NEW_GAME ? 1 : 0) << what;
    }
}

TEST_F(TitleMenu, HelpLineFollowsTheCursor)
{
    // Four DOWNs visit every reachable item and the fifth wraps to item 0, where SHOT leaves.
    TempGameDir dir("vk_title_help");
    MenuScript script;
    script.visits = {pressing({RAW_DOWN, RAW_DOWN, RAW_DOWN, RAW_DOWN, RAW_DOWN, RAW_SHOT})};
    script.install();
    run_title_menu();
    // A set, because the same line is logged again on each frame it is drawn. Comparing whole sets
    // also fails if the help of a skipped item, 1 to 3, ever appears.
    std::set<std::string> shown;
    const std::string prefix = "DrawStringDefaultFont(480,448,\"";
    for (const std::string& s : headless_call_log())
        if (s.rfind(prefix, 0) == 0) shown.insert(s.substr(prefix.size(), s.find('"', prefix.size()) - prefix.size()));
    std::set<std::string> expected;
    for (int item : {0, 4, 5, 6, 7}) expected.insert(display_strings[STR_TITLE_HELP + item]);
    EXPECT_EQ(shown, expected);
}

TEST_F(TitleMenu, HeldKeysDoNothing)
{
    struct Case {
        const char* what;
        int before;             // input word left by the previous screen
        std::vector<int> held;  // raw word per frame from frame 2
        int result;
        int cursor_sounds;
    };
    const int S = RAW_SHOT, D = RAW_DOWN;
    // In the first row SHOT is down on frames 2 to 6 without confirming, DOWN on frame 8 moves to
    // RESULT, and the new SHOT on frame 10 confirms. In the last row the single cursor sound shows
    // that SHOT joining does not make the held DOWN count as new.
    const Case cases[] = {
        {"SHOT held from the last screen", GAME_BIT_SHOT, {S, S, S, S, S, 0, D, 0, S}, TITLE_RESULT, 1},
        {"DOWN held moves once", 0, {0, D, D, D, D, D, D, 0, S}, TITLE_RESULT, 1},
        {"DOWN held, SHOT joins it", 0, {0, D, D, D | S, D | S, D, 0, S}, TITLE_RESULT, 1},
    };
    for (const Case& c : cases) {
        TempGameDir dir("vk_title_held");
        headless_call_log_clear();
        // Set for each case, since the run before leaves its own word here. This is the game's
        // input word, while held uses raw pad words.
        input_bits = c.before;
        MenuScript script;
        MenuVisit visit;
        visit.held = c.held;
        script.visits = {visit};
        script.install();
        EXPECT_EQ(run_title_menu(), c.result) << c.what;
        EXPECT_EQ(played(SE_CURSOR), c.cursor_sounds) << c.what;
    }
}

TEST_F(TitleMenu, VisitBooksTimeAndLeavingWritesSettings)
{
    TempGameDir dir("vk_title_files");
    high_scores = HighScores{};
    high_scores.total_time_s = 100;
    // This actor and the blend mode are leftovers planted for the menu to clear.
    actors.f[0][10] = OBJ_PLAYER;
    blend_mode_cache = BLEND_ADD;
    headless_set_clock(10000);
    // A clock that stands still makes the booked time exact: 10000 - 7500 is 2500 ms, so 2 whole
    // seconds turn 100 into 102.
    headless_set_clock_step(0);
    run_start_time = 7500;  // 2.5 s ago: the half second is dropped
    settings.se_volume = 33;
    MenuScript script;
    script.visits = {pressing({RAW_SHOT})};
    script.install();
    EXPECT_EQ(run_title_menu(), TITLE_NEW_GAME);

    EXPECT_EQ(high_scores.total_time_s, 102);
    EXPECT_EQ(run_start_time, 10000);
    EXPECT_EQ(actors.f[0][10], 0);
    EXPECT_EQ(blend_mode_cache, 0);
    EXPECT_EQ(current_bgm, BGM_TITLE);
    const std::string hs = TempGameDir::read("vkhiscore.dat");
    // The size must be asserted first, because memcmp reads that many bytes from the struct as
    // well.
    ASSERT_EQ(hs.size(), 37888u);
    EXPECT_EQ(std::memcmp(hs.data(), &high_scores, hs.size()), 0);
    const std::string cfg = TempGameDir::read("vkconfig.cfg");
    ASSERT_EQ(cfg.size(), 192u);
    EXPECT_EQ(std::memcmp(cfg.data(), &settings, cfg.size()), 0);

    // The press frame draws alpha 16; the 30th and last frame alpha 248.
    EXPECT_EQ(headless_flip_count(), 32);  // frames 2..33, the press on 4
    // Alpha grows by 8 a frame: 16 + 29 * 8 = 248, and one more fade frame would log 256.
    EXPECT_EQ(count("SetBlendMode(1,16)"), 1);
    EXPECT_EQ(count("SetBlendMode(1,248)"), 1);
    EXPECT_EQ(count("SetBlendMode(1,256)"), 0);
}

TEST_F(TitleMenu, ClosedWindowReturnsAtOnceWithoutSettings)
{
    // Frames 2 and 3 come before the first press on frame 4, and 20 is later in the same fade as
    // 10. A close there still overrides the item already confirmed.
    for (int close_on : {2, 3, 20, 10}) {
        TempGameDir dir("vk_title_close");
        // The pass before closed the window, so the machine starts over. The script goes in
        // afterwards because a reset drops it.
        headless_reset();
        headless_set_no_raster(true);
        MenuScript script;
        MenuVisit visit;
        visit.presses = {RAW_DOWN, RAW_SHOT};  // confirmed on frame 6: 10 is in the fade
        visit.close_on_frame = close_on;
        script.visits = {visit};
        script.install();
        EXPECT_EQ(run_title_menu(), TITLE_WINDOW_CLOSED) << close_on;
        EXPECT_EQ(frame_count, close_on);
        // High scores are written even when the window closes; settings are written only when an
        // item is chosen.
        EXPECT_FALSE(fs::exists("vkconfig.cfg")) << close_on;
        EXPECT_TRUE(fs::exists("vkhiscore.dat")) << close_on;
    }
}

// The first frame drawn without any fade box, with the game's own art.
TEST_F(TitleMenu, FirstFullyFadedInFrame)
{
    if (const std::string why = missing_generated_archives(); !why.empty()) GTEST_SKIP() << why;
    TempGameDir dir("vk_title_golden");
    link_generated_data();
    // The fixture turned drawing off, but this test compares real pixels.
    headless_set_no_raster(false);
    headless_call_log_enable(false);
    ASSERT_EQ(start_up(), 0);
    std::vector<uint32_t> frame;
    // The script runs once per device read, so other devices are filtered out to act once a frame.
    // It holds frame by reference, and TearDown removes it before shutting the library down.
    headless_set_input_script([&frame](int source) {
        if (source != settings.device_types[0]) return 0;
        // Frame 32 has been presented when frame 33 reads its input.
        if (frame_count == 33) {
            frame.assign(headless_presented_frame(), headless_presented_frame() + SCREEN_W * SCREEN_H);
            // No key is ever pressed, so closing the window is what ends the menu.
            headless_close_window();
        }
        return 0;
    });
    EXPECT_EQ(run_title_menu(), TITLE_WINDOW_CLOSED);
    // Stops here if frame 33 was never reached, as frame would be empty and its data unusable.
    ASSERT_EQ(frame.size(), size_t(SCREEN_W * SCREEN_H));
    EXPECT_TRUE(matches_golden("title_menu", frame.data()));
}

}  // namespace
