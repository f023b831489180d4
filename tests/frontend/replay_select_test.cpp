#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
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
#include "foundation/replay.h"
#include "foundation/settings.h"
#include "foundation/sound.h"
#include "foundation/startup.h"
#include "frontend/replay_select.h"
#include "platform/headless.h"
#include "platform/platform.h"
#include "play/pools.h"

namespace {

namespace fs = std::filesystem;
using Log = std::vector<std::string>;
using Ints = std::vector<int32_t>;

constexpr int FAKE_IMAGE = 70000;  // ImageId i draws as handle 70000 + i

// Raw pad words with the default maps.
enum : int { DOWN = 0x1, RIGHT = 0x4, UP = 0x8, Z = 0x10, X = 0x20 };

ScoreEntry entry_of(int number)
{
    ScoreEntry e{};
    e.score = number * 100;
    e.styles = 3;                       // one player, style code 3
    e.difficulty_level = 2 * 256 + 14;  // ADV, PhaseLevel 14
    e.lives_auto_bomb = 2 + 16;         // two lives, auto bomb
    e.slowdown_percent = 7;
    e.stage_info = (0 << 16) | (2 << 8) | 5;  // stage 2, five ALTERBREAKs
    return e;
}

// A recorded game as a save writes it: headers, a few frame words, the
// result record and the trailing pad.
Ints recorded_game(const ScoreEntry& e, int version = REPLAY_VERSION, int32_t magic = REPLAY_MAGIC)
{
    Ints v(REPLAY_FIRST_FRAME_POS, 0);
    v[RGH_MAGIC] = magic;
    v[RGH_VERSION] = version;
    v[RGH_DIFFICULTY] = DIFFICULTY_STANDARD;
    v[RGH_STARTING_LIVES] = 3;
    v[REPLAY_GAME_HEADER_INTS] = replay_stage_marker(1);
    v[REPLAY_GAME_HEADER_INTS + RSH_PHASE_LEVEL] = 6;
    for (int f = 0; f < 20; ++f) v.push_back(f % 3 == 0 ? 0x10 : 0);
    v.push_back(RESULT_TAG);
    const int32_t* p = reinterpret_cast<const int32_t*>(&e);
    v.insert(v.end(), p, p + SCORE_ENTRY_INTS);
    v.insert(v.end(), REPLAY_TRAILING_PAD_INTS, 0);
    return v;
}

std::string replay_path(int n)
{
    char name[32];
    std::snprintf(name, sizeof name, "replay/vkrpy%03d.rpy", n);
    return name;
}

void write_ints(int n, const Ints& ints, int extra_bytes = 0)
{
    fs::create_directories("replay");
    std::ofstream f(replay_path(n), std::ios::binary | std::ios::trunc);
    f.write(reinterpret_cast<const char*>(ints.data()), std::streamsize(ints.size() * 4));
    for (int i = 0; i < extra_bytes; ++i) f.put('\0');
}

void write_good(int n) { write_ints(n, recorded_game(entry_of(n))); }

// Raw words of device slot 0 by frame_count; press() spaces words so each is new.
struct Keys {
    std::map<int, int> at;
    std::map<int, std::function<void()>> actions;
    int next = 4;
    int close_on = 0;
    Keys& press(const std::vector<int>& words)
    {
        for (int w : words) {
            at[next] = w;
            next += 2;
        }
        return *this;
    }
};

class ReplaySelect : public ::testing::Test {
protected:
    void SetUp() override
    {
        begin_screen_test();
        for (int i = 0; i < IMAGE_COUNT; ++i) image_handles[i] = FAKE_IMAGE + i;
        replay_playing = 0;
    }
    void TearDown() override
    {
        replay_playing = 0;
        replay_length = 0;
        end_screen_test();
    }
    void install(const Keys& keys)
    {
        keys_ = keys;
        headless_set_input_script([this](int source) {
            if (source != settings.device_types[0]) return 0;
            auto act = keys_.actions.find(frame_count);
            if (act != keys_.actions.end()) {
                act->second();
                keys_.actions.erase(act);
            }
            if (keys_.close_on != 0 && frame_count == keys_.close_on) headless_close_window();
            if (frame_count > 3000) headless_close_window();  // a script that never leaves
            auto it = keys_.at.find(frame_count);
            return it == keys_.at.end() ? 0 : it->second;
        });
    }
    static int count(const std::string& entry) { return count_calls(entry); }
    static int played(int effect) { return played_se(effect); }
    static std::string label_call(int number, int row)
    {
        char s[96];
        std::snprintf(s, sizeof s, "DrawStringDefaultFont(16,%d,\"Rep%03d\",%d,%d)", 40 + 16 * row, number,
                      colour_white, colour_purple);
        return s;
    }
    static std::string image_call(int x, int y, int id)
    {
        return "DrawGraph(" + std::to_string(x) + "," + std::to_string(y) + "," + std::to_string(FAKE_IMAGE + id) +
               ",1)";
    }

    Keys keys_;
};

TEST_F(ReplaySelect, OnlyPlayableFilesAreListed)
{
    TempGameDir dir("vk_replay_kinds");
    write_good(1);
    write_ints(2, Ints(8, 0));                                  // too short to hold its version
    write_ints(3, recorded_game(entry_of(3), 10));              // another version
    write_ints(4, recorded_game(entry_of(4), 11, 0x12345678));  // bad magic: the playback refuses it too
    Ints no_result = recorded_game(entry_of(5));
    no_result.resize(no_result.size() - 1 - SCORE_ENTRY_INTS - REPLAY_TRAILING_PAD_INTS);
    write_ints(5, no_result);                    // quit before the result
    write_ints(6, Ints(REPLAY_CAPACITY, 0), 4);  // one int more than the buffer
    Ints twice = recorded_game(entry_of(7));
    twice.push_back(RESULT_TAG);
    const ScoreEntry later = entry_of(99);
    twice.insert(twice.end(), reinterpret_cast<const int32_t*>(&later),
                 reinterpret_cast<const int32_t*>(&later) + SCORE_ENTRY_INTS);
    write_ints(7, twice);
    Ints version_only(9, 0);
    version_only[RGH_VERSION] = REPLAY_VERSION;
    version_only[RGH_STARTING_LIVES] = 1;
    write_ints(8, version_only);              // its version, but cut inside the headers
    write_ints(9, Ints(REPLAY_CAPACITY, 0));  // exactly the buffer: fits, version 0
    fs::create_directories(replay_path(10));  // a folder by the name
    write_ints(11, {});                       // empty
    Ints no_level = recorded_game(entry_of(12));
    no_level[REPLAY_GAME_HEADER_INTS + RSH_PHASE_LEVEL] = INT32_MAX;
    write_ints(12, no_level);  // a PhaseLevel no game has
    Ints no_lives = version_only;
    no_lives[RGH_STARTING_LIVES] = 0;
    write_ints(13, no_lives);  // lives no settings hold

    ReplayPage page{};
    page.page_start = 1;
    ASSERT_TRUE(scan_replay_page(page));
    ASSERT_EQ(page.entries, 3);
    const int numbers[] = {1, 5, 7};
    for (int i = 0; i < 3; ++i) EXPECT_EQ(page.entry[i].number, numbers[i]) << i;
    EXPECT_EQ(page.error_files, 10);  // 2, 3, 4, 6, 8, 9, 10, 11, 12, 13
    EXPECT_EQ(page.last_listed, 7);
    const ScoreEntry first = entry_of(1);
    EXPECT_EQ(std::memcmp(&page.entry[0].summary, &first, sizeof first), 0);
    const ScoreEntry zeros{};
    EXPECT_EQ(std::memcmp(&page.entry[1].summary, &zeros, sizeof zeros), 0);
    // The first result record counts, not a later one.
    EXPECT_EQ(page.entry[2].summary.score, 700);
}

TEST_F(ReplaySelect, PagesOfTwentyFour)
{
    TempGameDir dir("vk_replay_pages");
    for (int n = 1; n <= 30; ++n) write_good(n);
    write_ints(40, recorded_game(entry_of(40), 10));
    ReplayPage page{};
    page.page_start = 1;
    ASSERT_TRUE(scan_replay_page(page));
    EXPECT_EQ(page.entries, 24);
    EXPECT_EQ(page.entry[23].number, 24);
    EXPECT_EQ(page.last_listed, 24);
    EXPECT_EQ(page.error_files, 0);
    page.page_start = page.last_listed + 1;
    ASSERT_TRUE(scan_replay_page(page));
    EXPECT_EQ(page.entries, 6);
    EXPECT_EQ(page.entry[0].number, 25);
    EXPECT_EQ(page.last_listed, 30);
    page.page_start = page.last_listed + 1;
    EXPECT_FALSE(scan_replay_page(page));
    EXPECT_EQ(page.error_files, 1);
    EXPECT_EQ(page.last_listed, 30);
}

TEST_F(ReplaySelect, ChoosingLoadsTheFileForPlayback)
{
    struct Case {
        const char* what;
        std::vector<int> keys;
        int loaded;  // file number, 0 for none
    };
    const Case cases[] = {
        {"first entry", {Z}, 1},
        {"down one", {DOWN, Z}, 2},
        {"up wraps to the page's last", {UP, Z}, 24},
        {"next page", {RIGHT, DOWN, Z}, 26},
        {"after the last page the first comes back", {RIGHT, RIGHT, DOWN, Z}, 2},
        {"leaving without a choice", {DOWN, X}, 0},
        {"SHOT and SPECIAL together choose", {Z | X}, 1},
        {"SHOT with RIGHT plays the entry chosen, not the next page", {Z | RIGHT}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempGameDir dir("vk_replay_choose");
        SetUp();
        for (int n = 1; n <= 30; ++n) write_good(n);
        replay_playing = 1;  // a playback before: the list clears it
        actors.f[0][10] = OBJ_PLAYER;
        Keys k;
        k.press(c.keys);
        install(k);
        EXPECT_FALSE(run_replay_select());
        EXPECT_EQ(actors.f[0][10], 0);
        EXPECT_EQ(played(SE_CONFIRM), 1);
        EXPECT_EQ(replay_playing, c.loaded != 0 ? 1 : 0);
        if (c.loaded == 0) continue;
        const Ints want = recorded_game(entry_of(c.loaded));
        ASSERT_EQ(replay_length, int(want.size()));
        EXPECT_EQ(std::memcmp(replay_buffer, want.data(), want.size() * 4), 0);
    }
}

TEST_F(ReplaySelect, RowsShowEachSummary)
{
    TempGameDir dir("vk_replay_rows");
    ScoreEntry duet = entry_of(1);
    duet.styles = 11 | (11 << 4);
    duet.lives_auto_bomb = 3;  // no auto bomb
    write_ints(1, recorded_game(duet));
    write_good(2);
    ScoreEntry odd = entry_of(3);
    odd.styles = 15 | (12 << 4);         // no such style codes
    odd.difficulty_level = 9 * 256 + 1;  // no such difficulty
    write_ints(3, recorded_game(odd));
    Keys k;
    k.press({DOWN, X});
    install(k);
    run_replay_select();
    for (int row = 0; row < 3; ++row) EXPECT_GT(count(label_call(row + 1, row)), 0) << row;
    // Two players: both icons; one player: only the first.
    EXPECT_GT(count(image_call(196, 40, IMG_STYLE_ICON_BASE + 11)), 0);
    EXPECT_GT(count(image_call(212, 40, IMG_STYLE_ICON_BASE + 11)), 0);
    EXPECT_GT(count(image_call(196, 56, IMG_STYLE_ICON_BASE + 3)), 0);
    EXPECT_EQ(count_calls_starting("DrawGraph(212,56,"), 0);
    // Style codes and a difficulty outside their tables draw nothing.
    EXPECT_EQ(count_calls_starting("DrawGraph(196,72,"), 0);
    EXPECT_EQ(count_calls_starting("DrawGraph(212,72,"), 0);
    EXPECT_EQ(count_calls_starting("DrawGraph(232,72,"), 0);
    // Lives as icons three pixels apart, the auto-bomb icon only when on.
    EXPECT_GT(count(image_call(64 + 232 + 6, 40, IMG_LIFE_ICON)), 0);
    EXPECT_EQ(count(image_call(64 + 232 + 9, 40, IMG_LIFE_ICON)), 0);
    EXPECT_EQ(count(image_call(64 + 264, 40, IMG_AUTO_BOMB_ICON)), 0);
    EXPECT_GT(count(image_call(64 + 264, 56, IMG_AUTO_BOMB_ICON)), 0);
}

TEST_F(ReplaySelect, NoDataLeavesWithoutAReplay)
{
    for (bool folder : {false, true}) {
        SCOPED_TRACE(folder);
        TempGameDir dir("vk_replay_none");
        SetUp();
        if (folder) write_ints(5, recorded_game(entry_of(5), 10));  // only an error file
        Keys k;
        k.press({DOWN, UP, RIGHT, Z});
        install(k);
        EXPECT_FALSE(run_replay_select());
        EXPECT_EQ(replay_playing, 0);
        EXPECT_EQ(played(SE_CONFIRM), 1);
        EXPECT_EQ(played(SE_CURSOR), 1);  // RIGHT only: there is no cursor to move
        EXPECT_EQ(count_calls_starting("DrawStringDefaultFont(16,"), 0);
    }
}

TEST_F(ReplaySelect, ChosenFileThatChangedIsRefused)
{
    struct Case {
        const char* what;
        std::function<void()> change;
    };
    const Case cases[] = {
        {"removed", [] { fs::remove(replay_path(2)); }},
        {"now another version", [] { write_ints(2, recorded_game(entry_of(2), 10)); }},
        {"now too large", [] { write_ints(2, Ints(REPLAY_CAPACITY + 1, 0)); }},
        {"now of a difficulty no game has",
         [] {
             Ints v = recorded_game(entry_of(2));
             v[RGH_DIFFICULTY] = DIFFICULTY_IMPERIAL;
             write_ints(2, v);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempGameDir dir("vk_replay_changed");
        SetUp();
        write_good(1);
        write_good(2);
        Keys k;
        k.press({DOWN, Z});
        k.actions[5] = c.change;  // after the scan, before the choice on frame 6
        install(k);
        EXPECT_FALSE(run_replay_select());
        EXPECT_EQ(replay_playing, 0);
        EXPECT_EQ(played(SE_CONFIRM), 1);
    }
}

TEST_F(ReplaySelect, ClosedWindowReturnsAtOnce)
{
    for (int close_on : {2, 6, 10}) {  // first frame, after DOWN, in the fade-out
        SCOPED_TRACE(close_on);
        TempGameDir dir("vk_replay_close");
        SetUp();
        write_good(1);
        Keys k;
        k.press({DOWN, Z});
        k.close_on = close_on;
        install(k);
        EXPECT_TRUE(run_replay_select());
        EXPECT_EQ(frame_count, close_on);
    }
}

// A page of five replays and an error file, drawn with the game's own art.
TEST_F(ReplaySelect, DrawnScreen)
{
    if (const std::string why = missing_generated_archives(); !why.empty()) GTEST_SKIP() << why;
    TempGameDir dir("vk_replay_golden");
    link_generated_data();
    headless_set_no_raster(false);
    headless_call_log_enable(false);
    std::fill(std::begin(image_handles), std::end(image_handles), 0);
    ASSERT_EQ(start_up(), 0);
    const ScoreEntry shown[] = {
        {123456780, 1, 0 * 256 + 3, 3 + 16, 0, 120, 30, (0 << 16) | (1 << 8) | 2},
        {98765430, 11 | (11 << 4), 1 * 256 + 9, 1, 12, 300, 64, (0 << 16) | (2 << 8) | 11},
        {4500, 7, 2 * 256 + 11, 5 + 16, 3, 20, 8, (0 << 16) | (1 << 8) | 0},
        {2000000000, 6, 3 * 256 + 21, 2, 100, 999, 99, (0 << 16) | (3 << 8) | 99},
    };
    int n = 1;
    for (const ScoreEntry& e : shown) write_ints(n++, recorded_game(e));
    write_ints(n++, recorded_game(entry_of(0), 10));
    Ints no_result = recorded_game(entry_of(0));
    no_result.resize(no_result.size() - 1 - SCORE_ENTRY_INTS - REPLAY_TRAILING_PAD_INTS);
    write_ints(n++, no_result);
    std::vector<uint32_t> frame;
    headless_set_input_script([&frame](int source) {
        if (source != settings.device_types[0]) return 0;
        if (frame_count == 41) {
            frame.assign(headless_presented_frame(), headless_presented_frame() + SCREEN_W * SCREEN_H);
            headless_close_window();
        }
        return frame_count == 4 ? DOWN : 0;
    });
    EXPECT_TRUE(run_replay_select());
    ASSERT_EQ(frame.size(), size_t(SCREEN_W * SCREEN_H));
    EXPECT_TRUE(matches_golden("replay_select", frame.data()));
}

}  // namespace
