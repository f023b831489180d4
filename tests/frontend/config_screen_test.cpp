#include <algorithm>
#include <cstring>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "../foundation/archive_fixture.h"
#include "../support/call_log.h"
#include "../support/golden.h"
#include "screen_fixture.h"
#include "foundation/frame.h"
#include "foundation/game_state.h"
#include "foundation/images.h"
#include "foundation/input.h"
#include "foundation/settings.h"
#include "foundation/sound.h"
#include "foundation/startup.h"
#include "frontend/config_screen.h"
#include "platform/headless.h"
#include "platform/platform.h"
#include "play/pools.h"

namespace {

namespace fs = std::filesystem;
using Log = std::vector<std::string>;

constexpr int FAKE_BGM = 8000;  // track t is handle 8000 + t

// Raw pad words; with the default maps Z (0x10) is SHOT, X (0x20) SPECIAL.
enum : int { DOWN = 0x1, LEFT = 0x2, RIGHT = 0x4, UP = 0x8, Z = 0x10, X = 0x20 };

// Raw words of device slot 0 by frame_count. press() puts a word on the
// next even frame with an empty frame before it, so each one is new.
struct Keys {
    std::map<int, int> at;
    int next = 4;
    int close_on = 0;
    Keys& press(int word)
    {
        at[next] = word;
        next += 2;
        return *this;
    }
    Keys& press(std::initializer_list<int> words)
    {
        for (int w : words) press(w);
        return *this;
    }
    Keys& hold(int word, int frames)
    {
        for (int i = 0; i < frames; ++i) at[next + i] = word;
        next += frames + 1;
        next += next % 2;
        return *this;
    }
    Keys& wait(int frames)
    {
        next += frames;
        next += next % 2;
        return *this;
    }
    // Leaves the configuration screen: SPECIAL to EXIT, SHOT.
    Keys& leave() { return press({X, Z}); }
    // The key-assign screen's fade-out swallows its frames.
    Keys& after_key_assign_fade() { return wait(32); }
};

class ConfigScreen : public ::testing::Test {
protected:
    void SetUp() override
    {
        begin_screen_test();
        settings.window_mode = SCREEN_WINDOW;
        std::fill(std::begin(bgm_handles), std::end(bgm_handles), 0);
        for (int t = 0; t < BGM_FILES; ++t) bgm_handles[t] = FAKE_BGM + t;
        current_bgm = BGM_TITLE;
        restart_requested = 0;
    }
    void TearDown() override { end_screen_test(); }
    void install(const Keys& keys)
    {
        keys_ = keys;
        headless_set_input_script([this](int source) {
            if (source != settings.device_types[0]) return 0;
            if (keys_.close_on != 0 && frame_count == keys_.close_on) headless_close_window();
            // A script that never reaches EXIT must not hang the suite.
            if (frame_count > 3000) headless_close_window();
            auto it = keys_.at.find(frame_count);
            return it == keys_.at.end() ? 0 : it->second;
        });
    }
    static int count(const std::string& entry) { return count_calls(entry); }
    static int played(int effect) { return played_se(effect); }

    Keys keys_;
};

TEST_F(ConfigScreen, RowValuesStepWithinTheirRanges)
{
    struct Case {
        const char* what;
        int row;
        int start;
        std::vector<int> keys;  // pressed after moving to the row
        int value;
    };
    const Case cases[] = {
        {"lives never below 1", CONFIG_DEFAULT_LIVES, 1, {LEFT, LEFT}, 1},
        {"lives at most 5", CONFIG_DEFAULT_LIVES, 5, {RIGHT}, 5},
        {"lives up", CONFIG_DEFAULT_LIVES, 3, {RIGHT}, 4},
        {"auto bomb off and no further", CONFIG_AUTO_BOMB, 0, {RIGHT, RIGHT}, 1},
        {"frame rate back on", CONFIG_FRAME_RATE, 1, {LEFT, LEFT}, 0},
        {"frame control to NONWAIT", CONFIG_FRAME_CONTROL, 0, {RIGHT, RIGHT, RIGHT}, 2},
        {"colour mode", CONFIG_COLOUR_MODE, 0, {RIGHT}, 1},
        {"BGM volume at most 100", CONFIG_BGM_VOLUME, 100, {RIGHT}, 100},
        {"BGM volume from 90", CONFIG_BGM_VOLUME, 90, {RIGHT}, 91},
        {"SE volume never below 0", CONFIG_SE_VOLUME, 1, {LEFT, LEFT}, 0},
        {"KEY ASSIGN holds no value", CONFIG_KEY_ASSIGN, 0, {RIGHT}, 0},
        {"both directions at once", CONFIG_SE_VOLUME, 50, {RIGHT | LEFT}, 50},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempGameDir dir("vk_config_rows");
        SetUp();
        set_config_value(c.row, c.start);
        Keys k;
        for (int i = 0; i < c.row; ++i) k.press(DOWN);
        for (int key : c.keys) k.press(key);
        install(k.leave());
        EXPECT_FALSE(run_config_screen());
        EXPECT_EQ(get_config_value(c.row), c.value);
        // Every step and every value key sounds, changed or not, and so does SPECIAL.
        int value_sounds = 0;
        for (int key : c.keys) value_sounds += ((key & RIGHT) != 0) + ((key & LEFT) != 0);
        EXPECT_EQ(played(SE_CURSOR), c.row + value_sounds + 1);
        EXPECT_EQ(played(SE_CONFIRM), 1);
    }
}

TEST_F(ConfigScreen, CursorWrapsBothWays)
{
    struct Case {
        std::vector<int> moves;  // then LEFT: lives 3 -> 2 on row 0, BGM 100 -> 99 on row 7
        int lives;
        int bgm;
    };
    const Case cases[] = {
        {{UP, UP, UP, UP}, 3, 99},
        {std::vector<int>(11, DOWN), 2, 100},
        {{X, DOWN}, 2, 100},
        {{X | DOWN}, 3, 100},  // DOWN, then SPECIAL: EXIT, where LEFT does nothing
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.moves));
        TempGameDir dir("vk_config_wrap");
        SetUp();
        Keys k;
        for (int m : c.moves) k.press(m);
        k.press(LEFT);
        install(k.leave());
        EXPECT_FALSE(run_config_screen());
        EXPECT_EQ(settings.default_lives, c.lives);
        EXPECT_EQ(settings.bgm_volume, c.bgm);
    }
}

TEST_F(ConfigScreen, HeldKeyChangesAValueOnce)
{
    TempGameDir dir("vk_config_held");
    Keys k;
    k.hold(RIGHT, 12);  // lives 3 -> 4 only
    install(k.leave());
    run_config_screen();
    EXPECT_EQ(settings.default_lives, 4);
}

TEST_F(ConfigScreen, SoundRowsTakeEffectAtOnce)
{
    TempGameDir dir("vk_config_sound");
    settings.bgm_volume = 90;
    const int bgm_base = bgm_base_volume[BGM_TITLE];
    const std::string title = std::to_string(FAKE_BGM + BGM_TITLE);
    Keys k;
    // PLAY SOUND OFF stops the music; ON restarts the current track, which
    // after a stop is none.
    k.press({DOWN, DOWN, DOWN, DOWN, DOWN, DOWN, RIGHT});
    install(Keys(k).press(DOWN).press(RIGHT).leave());
    headless_call_log_clear();
    run_config_screen();
    EXPECT_EQ(current_bgm, BGM_STOPPED);
    EXPECT_EQ(settings.play_sound, SWITCH_OFF);
    EXPECT_EQ(count("SetSoundVolume(" + std::to_string(bgm_base * 91) + "," + title + ")"), 1);

    // ON again with a track chosen: it plays from its start.
    current_bgm = BGM_TITLE;
    Keys on;
    on.press({DOWN, DOWN, DOWN, DOWN, DOWN, DOWN, LEFT});
    install(on.leave());
    headless_call_log_clear();
    run_config_screen();
    EXPECT_EQ(settings.play_sound, SWITCH_ON);
    EXPECT_EQ(count("PlaySoundHandle(" + title + ",3,1)"), 1);
}

TEST_F(ConfigScreen, SeVolumeTestSoundWaitsEightFrames)
{
    struct Case {
        int gap;  // frames between the two RIGHT presses
        int tests;
    };
    for (Case c : {Case{2, 1}, Case{6, 1}, Case{8, 2}, Case{12, 2}}) {
        SCOPED_TRACE(c.gap);
        TempGameDir dir("vk_config_se");
        SetUp();
        settings.se_volume = 50;
        Keys k;
        for (int i = 0; i < CONFIG_SE_VOLUME; ++i) k.press(DOWN);
        k.press(RIGHT);
        k.at[k.next - 2 + c.gap] = RIGHT;
        k.next += c.gap;
        install(k.leave());
        run_config_screen();
        EXPECT_EQ(settings.se_volume, 52);
        EXPECT_EQ(played(SE_FIRE), c.tests);
        // The volumes are applied on each press, the test sound only after the cooldown.
        const std::string fire_handle = std::string(",").append(std::to_string(FAKE_SE + SE_FIRE)).append(")");
        int applied = 0;
        for (const std::string& e : headless_call_log())
            applied += e.rfind("SetSoundVolume(", 0) == 0 && e.size() > fire_handle.size() &&
                       e.compare(e.size() - fire_handle.size(), fire_handle.size(), fire_handle) == 0;
        EXPECT_EQ(applied, 2);
    }
}

TEST_F(ConfigScreen, LeavingWritesTheRecordAndAppliesScreenOptions)
{
    TempGameDir dir("vk_config_leave");
    actors.f[0][10] = OBJ_PLAYER;
    blend_mode_cache = BLEND_ADD;
    Settings expected = settings;
    expected.default_lives = 4;
    expected.frame_control = FRAME_TIMER;
    expected.colour_mode = COLOUR_16;
    expected.se_volume = 89;
    Keys k;
    k.press({RIGHT, DOWN, DOWN, DOWN, DOWN, RIGHT, DOWN, RIGHT, DOWN, DOWN, DOWN, LEFT});
    install(k.leave());
    EXPECT_FALSE(run_config_screen());
    EXPECT_EQ(restart_requested, 0);
    EXPECT_EQ(actors.f[0][10], 0);
    EXPECT_EQ(blend_mode_cache, BLEND_NONE);

    const std::string cfg = TempGameDir::read("vkconfig.cfg");
    ASSERT_EQ(cfg.size(), 192u);
    EXPECT_EQ(std::memcmp(cfg.data(), &expected, 192), 0);
    EXPECT_EQ(std::memcmp(&settings, &expected, 192), 0);
    // Lives 4 at 0x88, TIMER at 0x98, 16-bit at 0x9c, SE 89 at 0xa8.
    EXPECT_EQ(cfg.substr(0x88, 4), std::string("\x04\0\0\0", 4));
    EXPECT_EQ(cfg.substr(0x98, 8), std::string("\x01\0\0\0\x01\0\0\0", 8));
    EXPECT_EQ(cfg.substr(0xa8, 4), std::string("\x59\0\0\0", 4));
    EXPECT_EQ(count("SetFlipWaitVSync(0)"), 1);
    EXPECT_EQ(count("SetScreenMode(640,480,16,-1)"), 1);
}

TEST_F(ConfigScreen, ScreenOptionsUntouchedUnlessChanged)
{
    TempGameDir dir("vk_config_same");
    settings.frame_control = FRAME_NONWAIT;
    settings.colour_mode = COLOUR_16;
    Keys k;
    // Frame control and colour mode away and back again.
    k.press({DOWN, DOWN, DOWN, DOWN, LEFT, RIGHT, DOWN, LEFT, RIGHT});
    install(k.leave());
    EXPECT_FALSE(run_config_screen());
    EXPECT_EQ(count_calls_starting("SetFlipWaitVSync"), 0);
    EXPECT_EQ(count_calls_starting("SetScreenMode"), 0);

    // Back to VSYNC and 32-bit.
    Keys back;
    back.press({DOWN, DOWN, DOWN, DOWN, LEFT, LEFT, DOWN, LEFT});
    install(back.leave());
    headless_call_log_clear();
    EXPECT_FALSE(run_config_screen());
    EXPECT_EQ(count("SetFlipWaitVSync(1)"), 1);
    EXPECT_EQ(count("SetScreenMode(640,480,32,-1)"), 1);
}

TEST_F(ConfigScreen, FullScreenChangeAsksForARestart)
{
    struct Case {
        std::vector<int> keys;  // on the FLUUSCREEN MODE row, starting as a window
        bool restart;
    };
    const Case cases[] = {{{LEFT}, true}, {{LEFT, RIGHT}, false}, {{RIGHT}, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.keys));
        TempGameDir dir("vk_config_restart");
        SetUp();
        Keys k;
        k.press({DOWN, DOWN});
        for (int key : c.keys) k.press(key);
        install(k.leave());
        EXPECT_EQ(run_config_screen(), c.restart);
        EXPECT_EQ(restart_requested, c.restart ? 1 : 0);
        // The file is written before the restart.
        const std::string cfg = TempGameDir::read("vkconfig.cfg");
        ASSERT_EQ(cfg.size(), 192u);
        EXPECT_EQ(cfg[0x90], c.restart ? 0 : 1);
    }
}

TEST_F(ConfigScreen, ClosedWindowEndsWithoutWriting)
{
    for (int close_on : {2, 8, 14}) {  // in the fade-in, after a change, in the fade-out
        SCOPED_TRACE(close_on);
        TempGameDir dir("vk_config_close");
        SetUp();
        Keys k;
        k.press({DOWN, DOWN, LEFT, X, Z});
        k.close_on = close_on;
        install(k);
        EXPECT_TRUE(run_config_screen());
        EXPECT_EQ(frame_count, close_on);
        EXPECT_EQ(restart_requested, 0);
        EXPECT_FALSE(fs::exists("vkconfig.cfg"));
    }
}

TEST(ButtonNumber, OnlyALoneButtonHasANumber)
{
    const std::pair<int, int> cases[] = {
        {0x10, 1},   {0x20, 2},    {0x40, 3}, {0x80, 4}, {0x100, 5}, {0x200, 6}, {0x800, 7},  {0x400, 8},
        {0x1000, 9}, {0x2000, 10}, {0, 0},    {0x1, 0},  {0x11, 0},  {0x30, 0},  {0x4000, 0}, {-1, 0},
    };
    for (auto [raw, number] : cases) EXPECT_EQ(button_number(raw), number) << std::hex << raw;
}

TEST_F(ConfigScreen, KeyAssignCapturesLoneButtons)
{
    TempGameDir dir("vk_config_keys");
    Keys k;
    k.press({UP, UP, Z});  // KEY ASSIGN
    // Player 1: W on FLIP TURN; Z with an arrow on BOMB stores nothing but
    // the arrow moves to player 2's column.
    k.press({DOWN, DOWN, DOWN, 0x800, UP, Z | LEFT});
    // Player 2: D on SHOT; then DOWN passes the gap to DEFAULT SETTING and on
    // to EXIT, left with button 1.
    k.press({UP, UP, 0x200, DOWN, DOWN, DOWN, DOWN, DOWN, DOWN, DOWN, Z});
    install(k.after_key_assign_fade().leave());
    EXPECT_FALSE(run_config_screen());
    ButtonMap p1 = {{0x10, 0x20, 0x40, 0x800, 0x10, 0x1000}};
    ButtonMap p2 = {{0x200, 0x20, 0x40, 0x800, 0x10, 0x1000}};
    p1.mask[BUTTON_FLIP] = 0x800;
    EXPECT_EQ(std::memcmp(&settings.p1_buttons, &p1, sizeof p1), 0);
    EXPECT_EQ(std::memcmp(&settings.p2_buttons, &p2, sizeof p2), 0);
    EXPECT_EQ(button_number(settings.p1_buttons.mask[BUTTON_FLIP]), 7);
    // The new maps reach the file when the configuration screen is left.
    const std::string cfg = TempGameDir::read("vkconfig.cfg");
    ASSERT_EQ(cfg.size(), 192u);
    EXPECT_EQ(std::memcmp(cfg.data() + 0x5c, &p2, sizeof p2), 0);
    // The map works at once: D now fires for player 2.
    EXPECT_EQ(map_pad_bits(0x200, 1), GAME_BIT_SHOT);
    EXPECT_EQ(played(SE_CONFIRM), 3);  // into key assign, out of it, EXIT
}

TEST_F(ConfigScreen, KeyAssignDefaultSettingRestoresMapsAndDevices)
{
    TempGameDir dir("vk_config_default");
    settings.p1_device_slot = 3;
    settings.p2_device_slot = 4;
    settings.p1_buttons = ButtonMap{{0x10, 0x20, 0x400, 0x400, 0x400, 0x400}};  // the menus still need Z and X
    settings.p2_buttons = ButtonMap{{0x2000, 0, 0, 0, 0, 0}};
    Keys k;
    k.press({UP, UP, Z});
    // UP wraps to EXIT and passes on to DEFAULT SETTING; button 2 applies it.
    k.press({UP, UP, X, DOWN, Z});
    install(k.after_key_assign_fade().leave());
    run_config_screen();
    const ButtonMap want = {{0x10, 0x20, 0x40, 0x80, 0x10, 0x1000}};
    EXPECT_EQ(std::memcmp(&settings.p1_buttons, &want, sizeof want), 0);
    EXPECT_EQ(std::memcmp(&settings.p2_buttons, &want, sizeof want), 0);
    EXPECT_EQ(settings.p1_device_slot, 0);
    EXPECT_EQ(settings.p2_device_slot, 1);
}

TEST_F(ConfigScreen, KeyAssignClosedWindowEndsBothScreens)
{
    TempGameDir dir("vk_config_keys_close");
    Keys k;
    k.press({UP, UP, Z, DOWN, 0x400});
    k.close_on = 14;
    install(k);
    EXPECT_TRUE(run_config_screen());
    EXPECT_EQ(settings.p1_buttons.mask[BUTTON_SPECIAL], 0x400);  // kept in memory only
    EXPECT_FALSE(fs::exists("vkconfig.cfg"));
}

// The screen with the cursor on BGM VOLUME, drawn with the game's own art.
TEST_F(ConfigScreen, DrawnScreen)
{
    if (const std::string why = missing_generated_archives(); !why.empty()) GTEST_SKIP() << why;
    TempGameDir dir("vk_config_golden");
    link_generated_data();
    headless_set_no_raster(false);
    headless_call_log_enable(false);
    ASSERT_EQ(start_up(), 0);
    settings.default_lives = 4;
    settings.frame_control = FRAME_TIMER;
    settings.bgm_volume = 70;
    settings.se_volume = 35;
    Keys k;
    for (int i = 0; i < CONFIG_BGM_VOLUME; ++i) k.press(DOWN);
    std::vector<uint32_t> frame;
    keys_ = k;
    headless_set_input_script([this, &frame](int source) {
        if (source != settings.device_types[0]) return 0;
        // Frame 40 has been presented when frame 41 reads its input.
        if (frame_count == 41) {
            frame.assign(headless_presented_frame(), headless_presented_frame() + SCREEN_W * SCREEN_H);
            headless_close_window();
        }
        auto it = keys_.at.find(frame_count);
        return it == keys_.at.end() ? 0 : it->second;
    });
    EXPECT_TRUE(run_config_screen());
    ASSERT_EQ(frame.size(), size_t(SCREEN_W * SCREEN_H));
    EXPECT_TRUE(matches_golden("config_screen", frame.data()));
}

}  // namespace
