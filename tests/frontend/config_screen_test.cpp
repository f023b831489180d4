#include <algorithm>
#include <cstring>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "../foundation/archive_fixture.h"
#include "../support/golden.h"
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

constexpr int FAKE_SE = 9000;   // effect n plays as handle 9000 + n
constexpr int FAKE_BGM = 8000;  // track t is handle 8000 + t

// Raw pad words; with the default maps Z (0x10) is SHOT, X (0x20) SPECIAL.
enum : int { DOWN = 0x1, LEFT = 0x2, RIGHT = 0x4, UP = 0x8, Z = 0x10, X = 0x20 };

// Raw words of device slot 0 by frame_count. press() puts a word on the
// next even frame with an empty frame before it, so each one is new.
struct Keys {
  std::map<int, int> at;
  int next = 4;
  int close_on = 0;
  Keys& press(int word) {
    at[next] = word;
    next += 2;
    return *this;
  }
  Keys& press(std::initializer_list<int> words) {
    for (int w : words) press(w);
    return *this;
  }
  Keys& hold(int word, int frames) {
    for (int i = 0; i < frames; ++i) at[next + i] = word;
    next += frames + 1;
    next += next % 2;
    return *this;
  }
  Keys& wait(int frames) {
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
  void SetUp() override {
    headless_reset();
    headless_set_no_raster(true);
    settings = Settings{};
    reset_settings();
    settings.window_mode = SCREEN_WINDOW;
    for (int n = 1; n <= SE_COUNT; ++n) se_handles[n] = FAKE_SE + n;
    std::fill(std::begin(bgm_handles), std::end(bgm_handles), 0);
    for (int t = 0; t < BGM_FILES; ++t) bgm_handles[t] = FAKE_BGM + t;
    current_bgm = BGM_TITLE;
    input_bits = 0;
    restart_requested = 0;
    headless_call_log_clear();
    headless_call_log_enable(true);
  }
  void TearDown() override {
    headless_call_log_enable(false);
    headless_set_input_script(nullptr);
    std::fill(std::begin(se_handles), std::end(se_handles), 0);
    std::fill(std::begin(bgm_handles), std::end(bgm_handles), 0);
    std::fill(std::begin(image_handles), std::end(image_handles), 0);
    ShutDownLibrary();
  }
  void install(const Keys& keys) {
    keys_ = keys;
    headless_set_input_script([this](int source) {
      if (source != settings.device_types[0]) return 0;
      if (keys_.close_on != 0 && frame_count == keys_.close_on) headless_close_window();
      auto it = keys_.at.find(frame_count);
      return it == keys_.at.end() ? 0 : it->second;
    });
  }
  static int count(const std::string& entry) {
    const Log& log = headless_call_log();
    return int(std::count(log.begin(), log.end(), entry));
  }
  static int played(int effect) { return count("PlaySoundHandle(" + std::to_string(FAKE_SE + effect) + ",1,1)"); }

  Keys keys_;
};

TEST_F(ConfigScreen, RowValuesStepWithinTheirRanges) {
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

TEST_F(ConfigScreen, CursorWrapsBothWays) {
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

TEST_F(ConfigScreen, HeldKeyChangesAValueOnce) {
  TempGameDir dir("vk_config_held");
  Keys k;
  k.hold(RIGHT, 12);  // lives 3 -> 4 only
  install(k.leave());
  run_config_screen();
  EXPECT_EQ(settings.default_lives, 4);
}

TEST_F(ConfigScreen, SoundRowsTakeEffectAtOnce) {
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

TEST_F(ConfigScreen, SeVolumeTestSoundWaitsEightFrames) {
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
    const std::string fire_handle = "," + std::to_string(FAKE_SE + SE_FIRE) + ")";
    int applied = 0;
    for (const std::string& e : headless_call_log())
      applied += e.rfind("SetSoundVolume(", 0) == 0 && e.size() > fire_handle.size() &&
                 e.compare(e.size() - fire_handle.size(), fire_handle.size(), fire_handle) == 0;
    EXPECT_EQ(applied, 2);
  }
}

}  // namespace
