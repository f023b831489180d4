/*
 * Runs the game's start-up and outer loop against the headless platform and checks what they leave
 * in its call log, its message boxes, the game's globals and the folder on disk. The StartUp tests
 * call start_up() directly, with settings and pads prepared beforehand; the EntryPoint tests go
 * through game_main() or run_mode_loop(), with a MenuScript supplying the keys that lead back out.
 * Files are named by relative paths, so a test that touches them first creates a TempGameDir.
 * Logging must be enabled before the call under test, or there is nothing to compare.
 */
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "archive_fixture.h"
#include "foundation/frame.h"
#include "foundation/game_state.h"
#include "foundation/images.h"
#include "foundation/replay.h"
#include "foundation/settings.h"
#include "foundation/sound.h"
#include "foundation/startup.h"
#include "frontend/title_menu.h"
#include "game/mode_loop.h"
#include "menu_script.h"
#include "platform/headless.h"
#include "../support/call_log.h"
#include "platform/platform.h"

namespace {

namespace fs = std::filesystem;
using Log = std::vector<std::string>;

const std::string WHITE = "16777215";
// Native colours here are 0xRRGGBB: MakeNativeColor(63,0,127) gives 63 * 65536 + 127 = 4128895.
const std::string PURPLE = std::to_string((63 << 16) | 127);

class StartUp : public ::testing::Test {
protected:
    void SetUp() override
    {
        headless_reset();
        settings = Settings{};
        reset_settings();
        std::fill(std::begin(image_handles), std::end(image_handles), 0);
        measured_fps = 0;
        frame_count = 0;
        input_bits = 0;
        headless_call_log_clear();
    }
    void TearDown() override
    {
        // Logging goes off first, so the shutdown below is not recorded. The input hook is dropped
        // because a MenuScript is a local of its test and already gone here.
        headless_call_log_enable(false);
        headless_set_input_script(nullptr);
        ShutDownLibrary();
        std::fill(std::begin(image_handles), std::end(image_handles), 0);
    }
};

// The log cut into loading frames, each ending with its FlipScreen.
std::vector<Log> frames_of(const Log& log)
{
    // The last element collects the calls after the latest flip and is dropped at the end, so a
    // trailing wait is no frame: A, FlipScreen(), B gives one frame of two entries. An empty log
    // gives none.
    std::vector<Log> frames(1);
    for (const std::string& s : log) {
        frames.back().push_back(s);
        if (s == "FlipScreen()") frames.emplace_back();
    }
    frames.pop_back();
    return frames;
}

int count_prefix(const Log& log, const std::string& prefix) { return count_calls_starting(prefix, log); }

Log status_lines(const Log& frame) { return calls_starting("DrawStringDefaultFont(", frame); }

std::string line(int y, const char* text)
{
    return "DrawStringDefaultFont(4," + std::to_string(y) + ",\"" + text + "\"," + WHITE + "," + PURPLE + ")";
}

// Loading presents a frame for each item, so the number of frames shows that nothing was skipped:
// 1 + 6 + 43 + 32 + 1 = 83. The set-up calls come ahead of the first flip, and the final wait
// comes after the last one.
TEST_F(StartUp, LoadingSequence)
{
    TempGameDir dir("vk_startup_loading");
    dir.write_archives();
    headless_set_joypad_count(1);
    headless_set_pad(1, 0x21);
    headless_call_log_enable(true);
    ASSERT_EQ(start_up(), 0);
    const Log log = headless_call_log();

    const Log setup = {"SetScreenMode(640,480,32,-1)",
                       "SetFlipWaitVSync(1)",
                       "SetColorReductionDither(1)",
                       "SetWindowCaption(\"ヴェルカン\")",
                       "SetAppLogEnabled(0)",
                       "StartUpLibrary()",
                       "SetGraphCreateFlag(1)",
                       "ShowMouseCursor(0)",
                       "SetDrawTarget(-2)",
                       "SetDefaultFontSize(12)",
                       "SetDefaultFontType(1)",
                       "MakeNativeColor(255,255,255)",
                       "MakeNativeColor(63,0,127)"};
    ASSERT_GE(log.size(), setup.size());
    EXPECT_EQ(Log(log.begin(), log.begin() + long(setup.size())), setup);
    EXPECT_EQ(log.back(), "WaitMilliseconds(240)");

    const std::vector<Log> frames = frames_of(log);
    ASSERT_EQ(frames.size(), 83u);
    // Loading step by frame: the kit, 6 archives, 43 cut frames, 32 sound
    // effects, done.
    for (size_t i = 0; i < frames.size(); ++i) {
        int step = i == 0 ? 0 : i <= 6 ? 1 : i <= 49 ? 2 : i <= 81 ? 3 : 4;
        int columns = i == 0 ? 1 : int(i);  // the count restarts with the first archive
        EXPECT_EQ(int(status_lines(frames[i]).size()), step + 2) << "frame " << i;
        // One rectangle is the full-screen fill; each progress column takes two, an outer and an
        // inner one. Frame 82 thus has 1 + 2 * 82 = 165.
        EXPECT_EQ(count_prefix(frames[i], "DrawRectangle(") - 1, 2 * columns) << "frame " << i;
        EXPECT_EQ(count_prefix(frames[i], "DrawGraph(220,168,"), i <= 1 ? 0 : 1) << "frame " << i;
    }
    // Lines are 14 pixels apart with the newest at 450, so older ones move up: the version line
    // goes from 436 here to 380 in the last frame.
    EXPECT_EQ(status_lines(frames[0]), (Log{line(436, "VELKANTHORIS ver0.13"), line(450, "DirectX初期化成功")}));
    EXPECT_EQ(status_lines(frames[82]),
              (Log{line(380, "VELKANTHORIS ver0.13"), line(394, "DirectX初期化成功"), line(408, "画像データ読込中"),
                   line(422, "画像データ展開中"), line(436, "音声データ読込中"), line(450, "ゲーム起動開始...")}));
    const Log& last = frames[82];
    EXPECT_EQ(std::count(last.begin(), last.end(), "DrawRectangle(0,0,640,480,0,1)"), 1);
    EXPECT_NE(std::find(last.begin(), last.end(), "DrawRectangle(170,464,173,479," + PURPLE + ",1)"), last.end());
    EXPECT_NE(std::find(last.begin(), last.end(), "DrawRectangle(171,465,172,478," + WHITE + ",1)"), last.end());

    // Each sound effect gets its own frame, in number order.
    for (int n = 1; n <= SE_COUNT; ++n) {
        const Log& f = frames[size_t(49 + n)];
        std::string load = "LoadSoundFile(\"se/se" + std::to_string(n) + ".wav\")";
        EXPECT_EQ(std::count(f.begin(), f.end(), load), 1) << n;
    }
    // std::search wants these calls side by side in this order: the load mode is set before the
    // first effect, and set again before the music in the last frame.
    const Log before_sounds = {"CountJoypads()", "SetSoundLoadMode(0)", "LoadSoundFile(\"se/se1.wav\")"};
    EXPECT_NE(std::search(frames[50].begin(), frames[50].end(), before_sounds.begin(), before_sounds.end()),
              frames[50].end());
    const Log tail = {"SetSoundLoadMode(2)", "LoadSoundFile(\"vkbgm0.ogg\")", "LoadSoundFile(\"vkbgm1.ogg\")",
                      "LoadSoundFile(\"vkbgm2.ogg\")"};
    auto bgm = std::search(last.begin(), last.end(), tail.begin(), tail.end());
    EXPECT_NE(bgm, last.end());
    EXPECT_EQ(count_prefix(last, "ReadPadInput(4097)"), 1);
    EXPECT_EQ(input_bits, 0x21);  // the raw word of device slot 0
    EXPECT_EQ(current_bgm, 99);
    // The counter ends at the index of the last frame, one less than the number of frames.
    EXPECT_EQ(frame_count, 82);
    EXPECT_EQ(joypad_count, 1);
}

// A failing library start ends start_up() early, which leaves a short log with the screen calls at
// the front and the error box at the back. Window mode 1 logs ChangeWindowMode, 0 and -3 do not;
// colour modes 1 and 5 both give 16 bits, and frame controls 1 and 2 both turn the vsync wait off.
TEST_F(StartUp, ScreenSettingsAndFailure)
{
    struct Case {
        int window, colour, frame_control;
        Log expected;
    };
    const Case cases[] = {
        {1, 0, 0, {"ChangeWindowMode(1)", "SetScreenMode(640,480,32,-1)", "SetFlipWaitVSync(1)"}},
        {0, 1, 1, {"SetScreenMode(640,480,16,-1)", "SetFlipWaitVSync(0)"}},
        {-3, 5, 2, {"SetScreenMode(640,480,16,-1)", "SetFlipWaitVSync(0)"}},
    };
    for (const Case& c : cases) {
        // The reset empties the list of message boxes, so each case expects exactly one.
        headless_reset();
        headless_fail_start_up(true);
        settings.window_mode = c.window;
        settings.colour_mode = c.colour;
        settings.frame_control = c.frame_control;
        headless_call_log_clear();
        headless_call_log_enable(true);
        EXPECT_EQ(start_up(), -1);
        const Log log = headless_call_log();
        EXPECT_EQ(Log(log.begin(), log.begin() + long(c.expected.size())), c.expected) << c.window;
        ASSERT_GE(log.size(), 3u);
        EXPECT_EQ(log[log.size() - 3], "StartUpLibrary()");
        EXPECT_EQ(log[log.size() - 2], "GetAppWindowHandle()");
        EXPECT_EQ(log.back().rfind("MessageBoxA(", 0), 0u);
        ASSERT_EQ(headless_message_boxes().size(), 1u);
        EXPECT_EQ(headless_message_boxes()[0].text, "だいれくとえっくすのしょきかにしっぱいしましたぁ");
        EXPECT_EQ(headless_message_boxes()[0].caption, "ズぎゅｰン");
        EXPECT_EQ(headless_message_boxes()[0].flags, MB_OK);
    }
    headless_fail_start_up(false);
}

// Shares the StartUp fixture; the type exists so that these tests form a suite of their own.
class EntryPoint : public StartUp {};

// The new folder holds no vkconfig.cfg, so the game asks its first-run question; cancelling ends
// with -1 before the library starts and without creating the file.
TEST_F(EntryPoint, CancelledFirstRunQuestionEndsBeforeTheKit)
{
    TempGameDir dir("vk_entry_cancel");
    headless_set_message_box_answer(IDCANCEL);
    headless_call_log_enable(true);
    EXPECT_EQ(game_main(), -1);
    EXPECT_EQ(count_prefix(headless_call_log(), "StartUpLibrary("), 0);
    EXPECT_FALSE(fs::exists("vkconfig.cfg"));
}

TEST_F(EntryPoint, KitFailureEndsWithoutShutDown)
{
    TempGameDir dir("vk_entry_fail");
    headless_fail_start_up(true);
    headless_call_log_enable(true);
    EXPECT_EQ(game_main(), -1);
    headless_fail_start_up(false);
    EXPECT_EQ(count_prefix(headless_call_log(), "ShutDownLibrary("), 0);
    EXPECT_EQ(headless_message_boxes().size(), 2u);  // the first-run question, the failure
}

// On the title, SPECIAL jumps to QUIT GAME and SHOT confirms it. The shutdown is the last call
// logged, straight after a flip, and both files end up at full size though the folder started
// without them.
TEST_F(EntryPoint, QuitGameShutsDownAndLeavesBothFiles)
{
    TempGameDir dir("vk_entry_quit");
    dir.write_archives();
    headless_set_message_box_answer(IDNO);
    headless_set_no_raster(true);
    MenuScript script;
    script.visits = {pressing({RAW_SPECIAL, RAW_SHOT})};
    script.install();
    headless_call_log_enable(true);
    EXPECT_EQ(game_main(), 0);
    const Log& log = headless_call_log();
    ASSERT_GE(log.size(), 2u);
    EXPECT_EQ(log[log.size() - 2], "FlipScreen()");
    EXPECT_EQ(log.back(), "ShutDownLibrary()");
    EXPECT_EQ(headless_relaunch_count(), 0);
    EXPECT_EQ(fs::file_size("vkconfig.cfg"), 192u);
    EXPECT_EQ(fs::file_size("vkhiscore.dat"), 37888u);
    EXPECT_EQ(script.visits_seen(), 1);
}

// A second copy in a folder in use ends at once: one failure box, no kit,
// and every file as the first copy left it.
TEST_F(EntryPoint, SecondCopyInAFolderInUseEndsWithoutWriting)
{
    TempGameDir dir("vk_entry_second");
    // A config file is already present, so the first-run question is not asked and the one box is
    // the refusal.
    const std::string config(192, '\x05'), leftover = "half a save";
    {
        std::ofstream("vkconfig.cfg", std::ios::binary) << config;
        std::ofstream("vkconfig.cfg.tmp4242_0", std::ios::binary) << leftover;
    }
    // The first copy's lock, as another process holds it.
    const int first = ::open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ASSERT_GE(first, 0);
    // flock ties the lock to this open of the folder, so a separate open conflicts with it even
    // within one process. LOCK_NB makes a taken lock fail at once instead of blocking.
    ASSERT_EQ(::flock(first, LOCK_EX | LOCK_NB), 0);
    headless_call_log_enable(true);
    EXPECT_EQ(game_main(), -1);
    EXPECT_EQ(count_prefix(headless_call_log(), "StartUpLibrary("), 0);
    ASSERT_EQ(headless_message_boxes().size(), 1u);
    EXPECT_EQ(headless_message_boxes()[0].text, "このふぉるだのげーむはもうきどーしてまスよぉ");
    EXPECT_EQ(headless_message_boxes()[0].caption, "ズぎゅｰン");
    EXPECT_EQ(headless_message_boxes()[0].flags, MB_OK);
    // Nothing written, and the first copy's save in progress left alone.
    EXPECT_EQ(TempGameDir::read("vkconfig.cfg"), config);
    EXPECT_EQ(TempGameDir::read("vkconfig.cfg.tmp4242_0"), leftover);
    EXPECT_FALSE(fs::exists("vkhiscore.dat"));
    EXPECT_EQ(std::distance(fs::directory_iterator("."), fs::directory_iterator()), 2);
    ::close(first);
}

// Start-up in a folder of its own removes what killed saves left, its own
// names only, and the game holds the folder only while it runs.
TEST_F(EntryPoint, LeftoverTemporaryFilesGoOnceTheFolderIsOurs)
{
    TempGameDir dir("vk_entry_leftovers");
    dir.write_archives();
    fs::create_directories("replay");
    // Accepted names are a game file, then .tmp, digits, an underscore and digits; replays run
    // from 001 to 999 and must lie in replay/.
    const char* ours[] = {"vkconfig.cfg.tmp4242_0", "vkhiscore.dat.tmp17_3", "replay/vkrpy001.rpy.tmp4242_1",
                          "replay/vkrpy999.rpy.tmp5_0"};
    // Each of these misses the accepted form in one point: a foreign name, a letter where digits
    // belong, replay number 000, four digits, two digits, a replay outside its folder, a config
    // file inside it.
    const char* others[] = {"notes.txt.tmp4242_0",         "vkconfig.cfg.tmpx_0",       "replay/vkrpy000.rpy.tmp5_0",
                            "replay/vkrpy1000.rpy.tmp5_0", "replay/vkrpy01.rpy.tmp5_0", "vkrpy001.rpy.tmp5_0",
                            "replay/vkconfig.cfg.tmp5_0"};
    for (const char* name : ours) std::ofstream(name) << "x";
    for (const char* name : others) std::ofstream(name) << "x";
    headless_set_message_box_answer(IDNO);
    headless_set_no_raster(true);
    MenuScript script;
    script.visits = {pressing({RAW_SPECIAL, RAW_SHOT})};
    script.install();
    EXPECT_EQ(game_main(), 0);
    for (const char* name : ours) EXPECT_FALSE(fs::exists(name)) << name;
    for (const char* name : others) EXPECT_TRUE(fs::exists(name)) << name;
    // Not held any more: another copy may start here now.
    const int next = ::open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    EXPECT_EQ(::flock(next, LOCK_EX | LOCK_NB), 0);
    ::close(next);
}

// Runs the loop without start_up(). Each screen shown takes one visit from the script: NEW GAME
// goes through title, entry screen and title again, 3 visits, while QUIT GAME leaves on the first.
TEST_F(EntryPoint, ModeLoopDispatch)
{
    struct Case {
        const char* what;
        std::vector<MenuVisit> visits;
        int expected_visits;
    };
    const MenuVisit quit = pressing({RAW_SPECIAL, RAW_SHOT});
    const Case cases[] = {
        // The entry screen counts as a visit; SPECIAL there cancels the game.
        {"NEW GAME", {pressing({RAW_SHOT}), pressing({RAW_SPECIAL}), quit}, 3},
        // The score boards are a visit too; SHOT there leaves them.
        {"RESULT", {pressing({RAW_DOWN, RAW_SHOT}), pressing({RAW_SHOT}), quit}, 3},
        // The replay list and the configuration screen are visits; SPECIAL
        // leaves the list without a replay, SPECIAL and SHOT leave through EXIT.
        {"REPLAY", {pressing({RAW_DOWN, RAW_DOWN, RAW_SHOT}), pressing({RAW_SPECIAL}), quit}, 3},
        {"CONFIG", {pressing({RAW_DOWN, RAW_DOWN, RAW_DOWN, RAW_SHOT}), pressing({RAW_SPECIAL, RAW_SHOT}), quit}, 3},
        {"QUIT GAME", {quit}, 1},
        {"closed on the title", {pressing({}, 5)}, 1},
        {"closed on the second title", {pressing({RAW_DOWN, RAW_SHOT}), pressing({}, 3)}, 2},
    };
    headless_set_no_raster(true);
    for (const Case& c : cases) {
        TempGameDir dir("vk_mode_loop");
        // The replay list clears the flag and chooses nothing here; a loaded
        // replay would be played and the list shown again.
        replay_playing = std::string(c.what) == "REPLAY" ? 0 : 1;
        MenuScript script;
        script.visits = c.visits;
        script.install();
        run_mode_loop();
        EXPECT_EQ(script.visits_seen(), c.expected_visits) << c.what;
        // NEW GAME starts a live game; the other items leave the flag alone.
        if (std::string(c.what) == "NEW GAME") {
            // The flag went in as 1, so 0 shows that NEW GAME cleared it.
            EXPECT_EQ(replay_playing, 0);
        } else if (std::string(c.what) == "RESULT") {
            EXPECT_EQ(replay_playing, 1);
        }
        // The script dies with this pass of the loop, so its hook goes first. The raster switch is
        // set again after the reset, so that the next case also runs without drawing.
        headless_set_input_script(nullptr);
        headless_reset();
        headless_set_no_raster(true);
    }
}

}  // namespace
