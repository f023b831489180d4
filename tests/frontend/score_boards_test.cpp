#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>
#include <map>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "../foundation/archive_fixture.h"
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
#include "frontend/score_boards.h"
#include "frontend/screens.h"
#include "platform/headless.h"
#include "platform/platform.h"
#include "../support/call_log.h"

namespace {

using Log = std::vector<std::string>;

constexpr int FAKE_GLYPH = 5000;  // glyph id n draws as handle 5000 + n

enum : int { K_DOWN = 0x1, K_LEFT = 0x2, K_RIGHT = 0x4, K_UP = 0x8, K_SHOT = 0x10, K_SPECIAL = 0x20, K_BOMB = 0x40 };

// One raw word per frame of whichever screen runs, in read order. The log is
// cleared when the frame `capture` reads its input and the window closed
// there, so the log then holds that one frame's drawing.
struct FrameScript {
    std::vector<int> words;
    int capture = -1;
    int capture_frame_count = 0;  // when set, the captured frame is drawn at this count
    int reads = 0;
    void install()
    {
        headless_set_input_script([this](int source) {
            if (source != settings.device_types[0]) return 0;
            const int i = reads++;
            if (i == capture) {
                if (capture_frame_count != 0) frame_count = capture_frame_count;
                headless_call_log_clear();
                headless_close_window();
            }
            return i < int(words.size()) ? words[size_t(i)] : 0;
        });
    }
};

// Digit glyphs drawn at row y, by x.
std::map<int, int> digits_at(int y)
{
    std::map<int, int> out;
    for (const std::string& s : headless_call_log()) {
        int x, yy, h, t;
        if (std::sscanf(s.c_str(), "DrawGraph(%d,%d,%d,%d)", &x, &yy, &h, &t) == 4 && yy == y && h >= FAKE_GLYPH &&
            h < FAKE_GLYPH + 10)
            out[x] = h - FAKE_GLYPH;
    }
    return out;
}

// The number right-aligned in a draw_number field at (x, y); -1 when none.
// cells: how many digit glyphs it took.
long long number_at(int x, int y, int digits, int* cells = nullptr)
{
    const std::map<int, int> at = digits_at(y);
    long long value = 0, scale = 1;
    int n = 0;
    for (int i = 0; i < digits; ++i) {
        auto it = at.find(x + digits * 12 - 8 - 12 * i);
        if (it == at.end()) break;
        value += it->second * scale;
        scale *= 10;
        n += 1;
    }
    if (cells) *cells = n;
    return n == 0 ? -1 : value;
}

bool drawn(const std::string& entry) { return count_calls(entry) > 0; }

int count_prefix(const std::string& prefix) { return count_calls_starting(prefix); }

int played(int effect) { return played_se(effect); }

// List entry i with its key and a tag in max_hits.
void set_list(const std::vector<std::pair<int, int>>& keys_tags)
{
    std::memset(sort_keys, 0, sizeof sort_keys);
    std::memset(sort_entries, 0, sizeof sort_entries);
    for (size_t i = 0; i < keys_tags.size(); ++i) {
        sort_keys[i] = keys_tags[i].first;
        sort_entries[i * 8] = keys_tags[i].first;
        sort_entries[i * 8 + 5] = keys_tags[i].second;
    }
}

class ScoreBoards : public ::testing::Test {
protected:
    void SetUp() override
    {
        begin_screen_test();
        headless_set_clock_step(0);
        for (int i = 0; i < 80; ++i) image_handles[i] = FAKE_GLYPH + i;
        high_scores = HighScores{};
    }
    void TearDown() override { end_screen_test(); }
    // One entry on every board, its score naming the board.
    static int board_score(int d, int code) { return 1000 * (d + 1) + code; }
    static void fill_every_board()
    {
        for (int d = 0; d < BOARD_DIFFICULTIES; ++d)
            for (int code = 1; code <= 11; ++code) find_score_board(d, code)->entries[3].score = board_score(d, code);
    }
    static std::vector<int> listed_scores()
    {
        std::vector<int> out;
        for (int i = 0; i < SORT_SCRATCH_ENTRIES; ++i)
            if (sort_keys[i] != 0) out.push_back(sort_keys[i]);
        return out;
    }
    static std::vector<int> boards_matching(int df, int cf)
    {
        std::vector<int> out;
        for (int d = 1; d <= 5; ++d)
            for (int code = 1; code <= 11; ++code)
                if ((df == 0 || df == d) && (cf == 0 || cf == code)) out.push_back(board_score(d - 1, code));
        std::sort(out.rbegin(), out.rend());
        return out;
    }
};

TEST_F(ScoreBoards, EqualScoresComeOutInTheSortsOwnOrder)
{
    // Traced by hand through the pivot, scan, swap and meeting rules.
    set_list({{5, 'A'}, {7, 'B'}, {5, 'C'}, {9, 'D'}, {5, 'E'}});
    sort_score_list(5);
    std::string order;
    for (int i = 0; i < 5; ++i) order += char(sort_entries[i * 8 + 5]);
    EXPECT_EQ(order, "DBEAC");
    for (int i = 0; i < 5; ++i) EXPECT_EQ(sort_keys[i], sort_entries[i * 8]);
}

TEST_F(ScoreBoards, SortOrdersAnyListHighestFirst)
{
    std::mt19937 rng(7);
    const int extremes[] = {INT_MAX, INT_MIN, 0, -1, INT_MAX - 1};
    for (int round = 0; round < 200; ++round) {
        const int n = int(rng() % 60) + 1;
        std::vector<std::pair<int, int>> list;
        for (int i = 0; i < n; ++i) {
            int key = round % 3 == 0 ? extremes[rng() % 5] : int(rng() % 8) * (round % 2 ? 1000 : 1);
            list.push_back({key, i});
        }
        set_list(list);
        sort_score_list(n);
        std::vector<int> keys(sort_keys, sort_keys + n), tags;
        for (int i = 0; i < n; ++i) {
            EXPECT_EQ(sort_entries[i * 8], sort_keys[i]);
            tags.push_back(sort_entries[i * 8 + 5]);
        }
        EXPECT_TRUE(std::is_sorted(keys.rbegin(), keys.rend())) << round;
        std::sort(tags.begin(), tags.end());
        for (int i = 0; i < n; ++i) ASSERT_EQ(tags[size_t(i)], i) << round;  // nothing lost or doubled
    }
    // The whole list of every board fits the scratch.
    set_list({});
    for (int i = 0; i < SORT_LIST_MAX; ++i) sort_keys[i] = sort_entries[i * 8] = (i * 7919) % 1000;
    sort_score_list(SORT_LIST_MAX);
    EXPECT_TRUE(std::is_sorted(sort_keys, sort_keys + SORT_LIST_MAX, std::greater<int>()));
}

TEST_F(ScoreBoards, SortBoardTakesOnlyBoardStarts)
{
    ScoreBoard& b = *find_score_board(4, 11);
    b.entries[15].score = 40;
    b.entries[0].score = 10;
    const HighScores before = high_scores;
    for (int bad : {-128, 0, 95, 97, 96 + 64, 96 + 5 * 1536, HIGH_SCORE_INTS - 128}) {
        sort_board(bad);
        EXPECT_EQ(std::memcmp(&before, &high_scores, sizeof before), 0) << bad;
    }
    sort_board(score_board_int_index(4, 11));
    EXPECT_EQ(b.entries[0].score, 40);
    EXPECT_EQ(b.entries[1].score, 10);
}

TEST_F(ScoreBoards, GatherTakesEveryMatchingBoard)
{
    fill_every_board();
    struct Case {
        int df, cf;
    };
    // Difficulty 5 and style codes 8..10 are gathered whatever the flags say.
    for (const Case c : {Case{0, 0}, Case{1, 0}, Case{5, 0}, Case{0, 7}, Case{0, 9}, Case{3, 11}, Case{5, 10}}) {
        gather_boards(c.df, c.cf);
        EXPECT_EQ(listed_scores(), boards_matching(c.df, c.cf)) << c.df << "/" << c.cf;
    }
}

TEST_F(ScoreBoards, FilterKeysWrapAndSkipTheHiddenStyles)
{
    struct Case {
        const char* what;
        int df, cf;
        bool imperial, third;
        std::vector<int> words;
        int want_df, want_cf;
        int cursor_sounds;
    };
    const int L = K_LEFT, R = K_RIGHT, U = K_UP, D = K_DOWN, S = K_SHOT;
    const Case cases[] = {
        {"LEFT from ALL MODE", 0, 0, false, false, {0, L, 0, S}, 4, 0, 1},
        {"LEFT from ALL MODE to IMPERIAL", 0, 0, true, false, {0, L, 0, S}, 5, 0, 1},
        {"RIGHT from DEMONIC", 4, 0, false, false, {0, R, 0, S}, 0, 0, 1},
        {"RIGHT from DEMONIC to IMPERIAL", 4, 0, true, false, {0, R, 0, S}, 5, 0, 1},
        {"DOWN from the second character", 0, 7, false, false, {0, D, 0, S}, 0, 11, 1},
        {"UP from duet play", 0, 11, false, false, {0, U, 0, S}, 0, 7, 1},
        {"DOWN from duet play wraps", 0, 11, false, false, {0, D, 0, S}, 0, 0, 1},
        {"UP from every style wraps", 0, 0, false, false, {0, U, 0, S}, 0, 11, 1},
        {"third character shown: DOWN from 7", 0, 7, false, true, {0, D, 0, S}, 0, 8, 1},
        {"third character shown: UP from 11", 0, 11, false, true, {0, U, 0, S}, 0, 10, 1},
        {"two keys at once, one sound", 2, 3, false, false, {0, L | D, 0, S}, 1, 4, 1},
        {"held key acts once", 1, 1, false, false, {0, R, R, R, 0, R, 0, S}, 3, 1, 2},
        {"direction and SHOT together", 1, 1, false, false, {0, R | S}, 2, 1, 1},
        {"keys ignored in the fade", 1, 1, false, false, {0, S, 0, R, 0, R}, 1, 1, 0},
    };
    for (const Case& c : cases) {
        SetUp();
        fill_every_board();
        settings.show_imperial = c.imperial;
        settings.show_third_character = c.third;
        FrameScript script;
        script.words = c.words;
        script.install();
        EXPECT_FALSE(run_score_boards(c.df, c.cf)) << c.what;
        EXPECT_EQ(listed_scores(), boards_matching(c.want_df, c.want_cf)) << c.what;
        EXPECT_EQ(played(SE_CURSOR), c.cursor_sounds) << c.what;
        EXPECT_EQ(played(SE_CONFIRM), 1) << c.what;
    }
}

TEST_F(ScoreBoards, FadeOutAfterShotOrSpecial)
{
    struct Case {
        int word;
        int fade_frames, confirms;
    };
    for (const Case c : {Case{K_SHOT, 30, 1}, Case{K_SPECIAL, 30, 1}, Case{K_SHOT | K_SPECIAL, 29, 2}}) {
        SetUp();
        FrameScript script;
        script.words = {0, 0, c.word};
        script.install();
        EXPECT_FALSE(run_score_boards(0, 0));
        EXPECT_EQ(count_prefix("DrawRectangle(0,0,640,480,"), c.fade_frames) << c.word;
        EXPECT_EQ(headless_flip_count(), 2 + c.fade_frames) << c.word;
        EXPECT_EQ(played(SE_CONFIRM), c.confirms) << c.word;
    }
}

TEST_F(ScoreBoards, RowsSlideInAndEmptyPlacesTakeNoRoom)
{
    ScoreBoard& b = *find_score_board(1, 2);
    b.entries[0].score = 500;
    b.entries[1].score = 300;
    b.entries[2].score = -5;  // not a score to list
    // Frame 20: row 0 at x 320, row 1 (the next drawn) at 352, one line down.
    FrameScript script;
    script.capture = 19;
    script.install();
    EXPECT_TRUE(run_score_boards(2, 2));
    EXPECT_EQ(number_at(320, 48, 10), 5000);  // the last cell holds the suffix glyph
    EXPECT_EQ(number_at(352, 72, 10), 3000);
    EXPECT_EQ(digits_at(96).size(), 0u);
    EXPECT_EQ(count_prefix("DrawStringDefaultFont(8,432,"), 1);
    EXPECT_FALSE(drawn("DrawGraph(8,48," + std::to_string(FAKE_GLYPH + 'n' - 48) + ",1)"));

    // Rows come to rest at x 8 from frame 40 + 2r.
    SetUp();
    b = ScoreBoard{};
    b.entries[0].score = 500;
    b.entries[1].score = 300;
    FrameScript later;
    later.capture = 41;
    later.install();
    EXPECT_TRUE(run_score_boards(2, 2));
    EXPECT_EQ(number_at(8, 48, 10), 5000);
    EXPECT_EQ(number_at(8, 72, 10), 3000);

    // Weeks later the rows are still at rest.
    SetUp();
    b.entries[0].score = 500;
    b.entries[1].score = 300;
    FrameScript far;
    far.capture = 41;
    far.capture_frame_count = INT_MAX - 1;
    far.install();
    EXPECT_TRUE(run_score_boards(2, 2));
    EXPECT_EQ(number_at(8, 48, 10), 5000);
    EXPECT_EQ(number_at(8, 72, 10), 3000);

    // Nothing to list: "no score data" and no help lines.
    SetUp();
    FrameScript empty;
    empty.capture = 60;
    empty.install();
    EXPECT_TRUE(run_score_boards(0, 0));
    EXPECT_TRUE(drawn("DrawGraph(8,48," + std::to_string(FAKE_GLYPH + 'n' - 48) + ",1)"));
    EXPECT_EQ(count_prefix("DrawStringDefaultFont(8,432,"), 0);
}

TEST_F(ScoreBoards, StoredCodesOutsideTheirRangeDrawNothing)
{
    struct Case {
        int styles, difficulty_level;
        int first_icon, second_icon, abbreviation;  // draws at x 140, 156, 176
    };
    const Case cases[] = {
        {0x21, 1 * 256 + 5, 1, 1, 1},
        {0x0B, 4 * 256, 1, 0, 1},
        {0xFF, 9 * 256, 0, 0, 0},  // style codes 15, a difficulty that is none
        {0x0C, -256, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SetUp();
        ScoreEntry& e = find_score_board(0, 1)->entries[0];
        e.score = 100;
        e.styles = c.styles;
        e.difficulty_level = c.difficulty_level;
        FrameScript script;
        script.capture = 50;
        script.install();
        EXPECT_TRUE(run_score_boards(0, 0));
        EXPECT_EQ(count_prefix("DrawGraph(140,48,"), c.first_icon) << c.styles;
        EXPECT_EQ(count_prefix("DrawGraph(156,48,"), c.second_icon) << c.styles;
        EXPECT_EQ(count_prefix("DrawGraph(176,48,"), c.abbreviation) << c.styles;
    }
}

TEST_F(ScoreBoards, BombOpensTheRecordsAndComesBackToTheSameList)
{
    fill_every_board();
    FrameScript script;
    // Boards frames 1..3, records frames 4..6 (left with SPECIAL), boards again.
    script.words = {0, 0, K_BOMB, 0, 0, K_SPECIAL, 0, 0, K_SHOT};
    script.install();
    EXPECT_FALSE(run_score_boards(0, 3));
    EXPECT_EQ(listed_scores(), boards_matching(0, 3));
    EXPECT_EQ(played(SE_CONFIRM), 1);  // the records leave silently
    EXPECT_EQ(headless_flip_count(), 3 + 3 + 2 + 30);
}

TEST_F(ScoreBoards, RecordsTableAddsOnlyWhatIsShown)
{
    auto fill = [] {
        high_scores.play_counts[0][0] = 1;
        high_scores.play_counts[0][1] = 2;
        high_scores.play_counts[0][2] = 3;
        high_scores.play_counts[0][3] = 4;
        high_scores.play_counts[0][4] = 50;  // IMPERIAL
        high_scores.play_counts[6][1] = 100;
        high_scores.play_counts[7][0] = 5;  // third character
        high_scores.credits[2] = 100000;
        high_scores.practice_counts[0] = 9;
    };
    struct Cell {
        int x, y;
        long long value;
    };
    struct Case {
        bool imperial, third;
        std::vector<Cell> cells;
    };
    const Case cases[] = {
        {false,
         false,
         {{216, 60, 1},
          {408, 60, 4},
          {472, 60, 10},
          {280, 180, 100},
          {472, 180, 100},
          {216, 208, 1},
          {280, 208, 102},
          {472, 208, 110},  // total counts
          {344, 248, 99999},
          {472, 248, 99999},
          {216, 288, 9},
          {472, 288, 9}}},
        {true,
         true,
         {{472, 60, 50},
          {536, 60, 60},
          {216, 200, 5},
          {536, 200, 5},
          {216, 268, 6},
          {472, 268, 50},
          {536, 268, 165},  // total counts
          {344, 308, 99999},
          {216, 348, 9}}},
    };
    for (const Case& c : cases) {
        SetUp();
        fill();
        const HighScores kept = high_scores;
        settings.show_imperial = c.imperial;
        settings.show_third_character = c.third;
        FrameScript script;
        script.capture = 0;
        script.install();
        EXPECT_TRUE(run_records_detail());
        for (const Cell& cell : c.cells)
            EXPECT_EQ(number_at(cell.x, cell.y, 5), cell.value) << c.imperial << " at " << cell.x << "," << cell.y;
        // The hidden row and column draw nothing.
        if (!c.imperial) {
            EXPECT_EQ(number_at(536, 60, 5), -1);
        }
        EXPECT_EQ(std::memcmp(&kept, &high_scores, sizeof kept), 0);
    }
}

TEST_F(ScoreBoards, RecordsTotalScoreSplitsAtTheBillion)
{
    struct Case {
        int billions, units, gems;
        int units_x, units_cells, trailing_x, counts_x;
        long long shown_billions, shown_gems;
    };
    const Case cases[] = {
        {0, 12345, 7, 224, 5, 336, 236, -1, 7},
        {3, 42, 7, 336, 9, 448, 348, 3, 7},
        {INT_MAX, 999999999, INT_MAX, 336, 9, 448, 348, 999999999, 999999999},
    };
    for (const Case& c : cases) {
        SetUp();
        high_scores.total_score_billions = c.billions;
        high_scores.total_score_units = c.units;
        high_scores.total_gems = c.gems;
        FrameScript script;
        script.capture = 0;
        script.install();
        EXPECT_TRUE(run_records_detail());
        int cells = 0;
        EXPECT_EQ(number_at(c.units_x, 416, 9, &cells), c.units) << c.billions;
        EXPECT_EQ(cells, c.units_cells) << c.billions;
        EXPECT_TRUE(drawn("DrawGraph(" + std::to_string(c.trailing_x) + ",416," + std::to_string(FAKE_GLYPH) + ",1)"));
        EXPECT_EQ(number_at(228, 416, 9), c.shown_billions) << c.billions;
        EXPECT_EQ(number_at(c.counts_x, 400, 9), c.shown_gems) << c.billions;
    }
}

TEST_F(ScoreBoards, RecordsLeaveOnAnyConfirmKeyAfterARelease)
{
    struct Case {
        std::vector<int> words;
        int frames;
    };
    const Case cases[] = {
        {{K_SHOT}, 1},
        {{0, K_BOMB}, 2},
        {{0, 0, K_SPECIAL}, 3},
        {{K_UP, K_SHOT, 0, K_SHOT}, 4},
    };
    for (const Case& c : cases) {
        SetUp();
        FrameScript script;
        script.words = c.words;
        script.install();
        EXPECT_FALSE(run_records_detail());
        EXPECT_EQ(headless_flip_count(), c.frames);
        EXPECT_EQ(count_prefix("DrawRectangle("), 0);
        EXPECT_EQ(count_prefix("PlaySoundHandle("), 0);
    }
}

class ScoreBoardShots : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (const std::string why = missing_generated_archives(); !why.empty()) GTEST_SKIP() << why;
        headless_reset();
        dir_ = std::make_unique<TempGameDir>("vk_boards_golden");
        link_generated_data();
        headless_set_no_raster(false);
        ASSERT_EQ(start_up(), 0);
        headless_set_clock_step(0);
        high_scores.total_time_s = 3 * 86400 + 4 * 3600 + 5 * 60 + 6;
        high_scores.play_time_s = 2 * 3600 + 30;
        run_start_time = GetTimeMs(0) - 1500;
        input_bits = 0;
    }
    void TearDown() override
    {
        headless_set_input_script(nullptr);
        ShutDownLibrary();
        dir_.reset();
    }
    // Frame `frame` of the screen, taken when the next frame reads its input
    // (by frame_count: both menu devices may read the same source).
    static std::vector<uint32_t> shot_of(const std::function<bool()>& screen, int frame)
    {
        std::vector<uint32_t> out;
        headless_set_input_script([&](int) {
            if (frame_count == frame + 1 && out.empty()) {
                out.assign(headless_presented_frame(), headless_presented_frame() + SCREEN_W * SCREEN_H);
                headless_close_window();
            }
            return 0;
        });
        EXPECT_TRUE(screen());
        return out;
    }
    std::unique_ptr<TempGameDir> dir_;
};

TEST_F(ScoreBoardShots, BoardsWithTheirRowsAtRest)
{
    struct Row {
        int d, code, score, styles, phase, lives, slow, hits, stage_info;
    };
    const Row rows[] = {
        {1, 3, 8765432, 3, 17, 3 + 16, 0, 214, 0x105}, {2, 11, 5120000, 1 + 7 * 16, 21, 5, 2, 96, 0x102},
        {1, 7, 2345670, 7, 9, 2, 11, 58, 0x100},       {0, 1, 990000, 1, 6, 3 + 16, 0, 30, 0x103},
        {3, 6, 640, 6, 21, 1, 100, 3, 0x100},
    };
    for (const Row& r : rows) {
        ScoreEntry& e = find_score_board(r.d, r.code)->entries[0];
        e = ScoreEntry{r.score, r.styles, r.d * 256 + r.phase, r.lives, r.slow, r.hits, 12, r.stage_info};
    }
    std::vector<uint32_t> frame = shot_of([] { return run_score_boards(0, 0); }, 72);
    ASSERT_EQ(frame.size(), size_t(SCREEN_W * SCREEN_H));
    EXPECT_TRUE(matches_golden("score_boards", frame.data()));
}

TEST_F(ScoreBoardShots, RecordsDetail)
{
    for (int s = 0; s < 7; ++s)
        for (int d = 0; d < 4; ++d) high_scores.play_counts[s][d] = (s + 1) * (d + 2);
    high_scores.play_counts[0][1] = 123456;
    for (int d = 0; d < 4; ++d) high_scores.credits[d] = 10 * (d + 1);
    high_scores.total_score_billions = 2;
    high_scores.total_score_units = 34567;
    high_scores.total_shoot_downs = 98765;
    high_scores.total_gems = 43210;
    std::vector<uint32_t> frame = shot_of(run_records_detail, 2);
    ASSERT_EQ(frame.size(), size_t(SCREEN_W * SCREEN_H));
    EXPECT_TRUE(matches_golden("records", frame.data()));
}

}  // namespace
