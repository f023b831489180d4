/*
 * Plays the end of a game through run_game_result() on the headless platform and checks what it
 * stores and shows. A test sets the global game counters, places one or two players, and runs the
 * screen either with settle_only(), which is enough for the stored results, or with a MenuScript
 * whose first visit is the result screen and second the score boards. Checks then read the score
 * board, the replay stream, the lifetime totals, the files written and the logged draw and sound
 * calls. Table tests call SetUp() again for each case, because settling a game changes those same
 * globals.
 */
#include <algorithm>
#include <climits>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "../foundation/archive_fixture.h"
#include "../foundation/menu_script.h"
#include "../support/golden.h"
#include "screen_fixture.h"
#include "foundation/game_state.h"
#include "foundation/high_scores.h"
#include "foundation/images.h"
#include "foundation/input.h"
#include "foundation/replay.h"
#include "foundation/settings.h"
#include "foundation/sound.h"
#include "foundation/startup.h"
#include "frontend/game_result.h"
#include "frontend/score_boards.h"
#include "platform/headless.h"
#include "platform/platform.h"
#include "play/phase_level.h"
#include "play/play_loop.h"
#include "play/play_state.h"
#include "play/pools.h"
#include "play/stage_flow.h"
#include "../support/call_log.h"

namespace {

namespace fs = std::filesystem;
using Log = std::vector<std::string>;

// Clock reading in milliseconds. The clock stands still during a test, so elapsed time is exactly
// NOW minus the start times a test sets.
constexpr int NOW = 100000;

struct Player {
    int slot;  // 0: absent
    int style;
    int score;
};

// Writes the slot even when it is 0, which marks that player as absent. Call it after SetUp() or
// reset_actors(), which clear the state it fills.
void place(int p, const Player& pl)
{
    player_slots[p] = pl.slot;
    if (pl.slot == 0) return;
    actors.f[A_TYPE][pl.slot] = OBJ_PLAYER;
    actors.f[A_STYLE][pl.slot] = pl.style;
    actors.f[A_SCORE][pl.slot] = pl.score;
}

// Lets a whole entry be compared in stored order; it relies on ScoreEntry being nothing but
// SCORE_ENTRY_INTS consecutive 32-bit ints.
std::vector<int32_t> ints_of(const ScoreEntry& e)
{
    const int32_t* p = reinterpret_cast<const int32_t*>(&e);
    return {p, p + SCORE_ENTRY_INTS};
}

class GameResult : public ::testing::Test {
protected:
    void SetUp() override
    {
        begin_screen_test();
        headless_set_clock(NOW);
        headless_set_clock_step(0);
        high_scores = HighScores{};
        high_scores.magic = HIGH_SCORE_MAGIC;
        high_scores.version = HIGH_SCORE_VERSION;
        reset_actors();
        reset_object_pools();
        player_slots[0] = player_slots[1] = 0;
        replay_playing = 0;
        begin_replay_stream();
        // A recognisable stream of 120 ints, so the result record is expected at index 120 and the
        // saved file has a known size.
        for (int i = 0; i < 120; ++i) put_replay_int(0x1000 + i);
        phase_level = 1;
        max_hit_combo = game_max_multiplier = score_suffix = alterbreak_count = 0;
        slow_frame_count = 0;
        frames_played = 1000;
        bombs_used = counter_bombs = misses = frict_total = gems_total = shoot_down_total = 0;
        stage = 1;
        game_difficulty = settings.difficulty;
        // Both start times equal to the clock make the elapsed times 0 unless a test moves them
        // back.
        run_start_time = NOW;
        game_start_time = NOW;
    }
    void TearDown() override { end_screen_test(); }
    // Settles the game and closes the window on the first result frame.
    static bool settle_only()
    {
        MenuScript script;
        script.visits = {pressing({}, 2)};
        script.install();
        return run_game_result();
    }
    static int count(const std::string& entry)
    {
        const Log& log = headless_call_log();
        return int(std::count(log.begin(), log.end(), entry));
    }
    static int count_prefix(const std::string& prefix) { return count_calls_starting(prefix); }
};

TEST_F(GameResult, EntryIsPackedFromTheGameCounters)
{
    struct Case {
        const char* what;
        Player p0, p1;
        int difficulty, phase, lives, auto_bomb;
        int slow, frames;
        int hits, multiplier, suffix, alterbreaks;
        // The eight ints in order: summed score; style + 1 of player 1 plus 16 times that of
        // player 2; difficulty * 256 + phase; lives, plus 16 with auto bomb on; slowdown percent;
        // hits; multiplier; and 0x100 plus the alterbreaks. In the first row style 2 gives 3, and
        // 3 lives with auto bomb give 19.
        std::vector<int32_t> entry;
        // A single player's board code is style + 1, whichever side played, so style 6 uses board
        // 7. Two players share STYLE_CODE_DUET whatever their styles.
        int board_code, percent;
    };
    // Percentages are cut, not rounded: 5 slow frames of 1000 give 0 and 333 give 33. The third
    // row has no frames at all and must still give 0. In the last row the score sum stays at
    // INT_MAX, and INT_MAX slow frames of INT_MAX must give 100 although slow * 100 would not fit
    // an int.
    const Case cases[] = {
        {"player 1 alone, auto bomb on",
         {10, 2, 123456},
         {0, 0, 0},
         0,
         7,
         3,
         SWITCH_ON,
         5,
         1000,
         42,
         8,
         0,
         2,
         {123456, 3, 7, 19, 0, 42, 8, 0x102},
         3,
         0},
        {"player 2 alone",
         {0, 0, 0},
         {11, 6, 5000},
         2,
         21,
         5,
         SWITCH_OFF,
         333,
         1000,
         7,
         1,
         0,
         0,
         {5000, 7 * 16, 2 * 256 + 21, 5, 33, 7, 1, 0x100},
         7,
         33},
        {"duet, nothing played",
         {10, 0, 1000},
         {11, 6, 2000},
         1,
         11,
         1,
         SWITCH_ON,
         0,
         0,
         0,
         0,
         0,
         0,
         {3000, 1 + 7 * 16, 256 + 11, 17, 0, 0, 0, 0x100},
         STYLE_CODE_DUET,
         0},
        {"sums that pass an int",
         {10, 5, INT_MAX},
         {12, 1, INT_MAX},
         3,
         21,
         2,
         SWITCH_OFF,
         INT_MAX,
         INT_MAX,
         9,
         99,
         0,
         200,
         {INT_MAX, 6 + 2 * 16, 3 * 256 + 21, 2, 100, 9, 99, 0x100 + 200},
         STYLE_CODE_DUET,
         100},
    };
    for (const Case& c : cases) {
        TempFolder dir("vk_result_entry");
        SetUp();
        place(0, c.p0);
        place(1, c.p1);
        settings.difficulty = c.difficulty;
        game_difficulty = c.difficulty;
        settings.default_lives = c.lives;
        settings.auto_bomb = c.auto_bomb;
        phase_level = c.phase;
        slow_frame_count = c.slow;
        frames_played = c.frames;
        max_hit_combo = c.hits;
        game_max_multiplier = c.multiplier;
        score_suffix = c.suffix;
        alterbreak_count = c.alterbreaks;
        // Taken before settling, because the record is appended here: the tag at pos, the eight
        // entry ints at pos + 1 to pos + 8, and the new write position at pos + 9.
        const int pos = replay_pos;

        EXPECT_TRUE(settle_only()) << c.what;
        const ScoreBoard* board = find_score_board(c.difficulty, c.board_code);
        ASSERT_NE(board, nullptr);
        // SetUp() emptied the boards, so the new entry has to be in first place.
        EXPECT_EQ(ints_of(board->entries[0]), c.entry) << c.what;
        EXPECT_EQ(replay_buffer[pos], RESULT_TAG) << c.what;
        EXPECT_EQ(std::vector<int32_t>(replay_buffer + pos + 1, replay_buffer + pos + 9), c.entry) << c.what;
        EXPECT_EQ(replay_pos, pos + 9) << c.what;
        EXPECT_EQ(game_slowdown_percent, c.percent) << c.what;
        // Settling raises a frame count of 0 to at least 1, as the row with nothing played shows.
        EXPECT_GE(frames_played, 1) << c.what;
        // The players stay for the screens; everything else is gone.
        if (c.p0.slot) {
            EXPECT_EQ(actors.f[A_TYPE][c.p0.slot], OBJ_PLAYER);
        }
    }
}

TEST_F(GameResult, NearlyNoSlowdownIsShownAsAlmostZero)
{
    struct Case {
        int slow, frames;
        int almost;
    };
    // 9 of 1000 frames cut to 0 percent although some were slow, so the "almost" text is drawn. 0
    // slow frames are a true zero and 10 make a full 1 percent; neither gets it. The text is
    // counted once because settle_only() shows a single result frame.
    for (const Case c : {Case{0, 1000, 0}, Case{9, 1000, 1}, Case{10, 1000, 0}}) {
        TempFolder dir("vk_result_almost");
        SetUp();
        place(0, {10, 0, 100});
        slow_frame_count = c.slow;
        frames_played = c.frames;
        settle_only();
        EXPECT_EQ(count_prefix("DrawStringDefaultFont(272,432,\"ほぼ\""), c.almost) << c.slow;
    }
}

// A full board of 1600, 1500, .. 100: the new game takes the last place
// whatever its score, so the 100 is always dropped.
TEST_F(GameResult, NewGameReplacesTheLastPlaceAndIsSorted)
{
    struct Case {
        int score;
        int place;
    };
    // Places count from 0. 1050 ranks below the six entries 1600 to 1100, so it lands on 6; 150
    // ranks below 200 and takes 15. 50 and 0 also end on 15, although the dropped 100 was higher.
    for (const Case c : {Case{1650, 0}, Case{1050, 6}, Case{250, 14}, Case{150, 15}, Case{50, 15}, Case{0, 15}}) {
        TempFolder dir("vk_result_board");
        SetUp();
        // Board code 4 belongs to style 3, the style placed below; the two have to change
        // together.
        ScoreBoard& board = *find_score_board(settings.difficulty, 4);
        for (int e = 0; e < BOARD_ENTRIES; ++e) {
            board.entries[e] = ScoreEntry{};
            board.entries[e].score = 1600 - 100 * e;
            board.entries[e].max_hits = e + 1;  // tags the old entries
        }
        place(0, {10, 3, c.score});
        max_hit_combo = 999;
        settle_only();
        std::vector<int> scores, tags;
        for (const ScoreEntry& e : board.entries) scores.push_back(e.score), tags.push_back(e.max_hits);
        EXPECT_TRUE(std::is_sorted(scores.rbegin(), scores.rend())) << c.score;
        EXPECT_EQ(tags[size_t(c.place)], 999) << c.score;
        // Tag 16 marks the old 100, the last entry. It must be gone and 999 present once, so
        // exactly one old entry made room.
        EXPECT_EQ(std::count(tags.begin(), tags.end(), 16), 0) << c.score;
        EXPECT_EQ(std::count(tags.begin(), tags.end(), 999), 1) << c.score;
    }
}

TEST_F(GameResult, LifetimeTotalsCarryIntoBillions)
{
    struct Case {
        int billions, units, score;
        int want_billions, want_units;
    };
    // The total is kept as billions plus units below 1,000,000,000. 999999990 + 25 carries one
    // billion and leaves 15. 999999999 + INT_MAX is 3147483646, too large for an int, and has to
    // carry three billions at once. At the billions limit the units still roll over to 0.
    const Case cases[] = {
        {0, 0, 500, 0, 500},
        {2, 999999990, 25, 3, 15},
        {0, 999999999, 1, 1, 0},
        {0, 999999999, INT_MAX, 3, 147483646},
        {INT_MAX, 999999999, 1, INT_MAX, 0},  // saturates rather than wrapping
    };
    for (const Case& c : cases) {
        TempFolder dir("vk_result_totals");
        SetUp();
        high_scores.total_score_billions = c.billions;
        high_scores.total_score_units = c.units;
        place(0, {10, 0, c.score});
        settle_only();
        EXPECT_EQ(high_scores.total_score_billions, c.want_billions) << c.units << "+" << c.score;
        EXPECT_EQ(high_scores.total_score_units, c.want_units) << c.units << "+" << c.score;
    }

    // Times in whole seconds, play time from the game's start; counts saturate.
    TempFolder dir("vk_result_times");
    // The last row left the totals at their limit, so start again from empty high scores.
    SetUp();
    place(0, {10, 0, 1});
    high_scores.total_time_s = 50;
    high_scores.play_time_s = 7;
    high_scores.total_shoot_downs = INT_MAX - 1;
    high_scores.total_gems = 30;
    // Milliseconds are cut to whole seconds: 2500 adds 2 to the 50, and 60999 adds 60 to the 7.
    run_start_time = NOW - 2500;
    game_start_time = NOW - 60999;
    shoot_down_total = 5;
    gems_total = 12;
    settle_only();
    EXPECT_EQ(high_scores.total_time_s, 52);
    EXPECT_EQ(high_scores.play_time_s, 67);
    // Moved up to the present so that the next settlement does not add the same running time
    // again.
    EXPECT_EQ(run_start_time, NOW);
    EXPECT_EQ(high_scores.total_shoot_downs, INT_MAX);
    EXPECT_EQ(high_scores.total_gems, 42);
}

// The file after a two-player STANDARD game, built here field by field.
TEST_F(GameResult, HighScoreFileIsWrittenBeforeTheFirstFrame)
{
    TempFolder dir("vk_result_file");
    // Values settling must carry through to the file: the play count and credits unchanged, and
    // the 900 pushed to second place by this game's 400 + 600.
    high_scores.play_counts[0][1] = 4;
    high_scores.credits[1] = 9;
    high_scores.boards[1][10].entries[0].score = 900;
    place(0, {10, 0, 400});
    place(1, {11, 6, 600});
    phase_level = 12;
    max_hit_combo = 77;
    alterbreak_count = 3;
    gems_total = 8;
    shoot_down_total = 31;
    run_start_time = NOW - 4000;
    game_start_time = NOW - 3000;

    // Starts as zeros, so a stray value in a field not set below also fails the comparison.
    std::vector<uint8_t> want(HIGH_SCORE_SIZE, 0);
    auto put = [&want](int offset, int32_t v) { std::memcpy(&want[size_t(offset)], &v, 4); };
    std::memcpy(want.data(), "VKSC", 4);
    put(0x04, 11);
    put(0x08, 4);  // running time
    put(0x0c, 3);  // play time
    put(0x10, 31);
    put(0x14, 8);
    put(0x1c, 1000);
    put(0x20 + 4 * (0 * 5 + 1), 4);
    put(0x114 + 4 * 1, 9);
    const int board = 0x2D80;  // STANDARD, two players
    // Styles 0 and 6 pack to 1 + 7 * 16. The difficulty 1, three lives and auto bomb in this row
    // come from the settings the fixture leaves in place, not from this test.
    const int32_t entry[8] = {1000, 1 + 7 * 16, 256 + 12, 3 + 16, 0, 77, 0, 0x103};
    for (int i = 0; i < 8; ++i) put(board + 4 * i, entry[i]);
    // Second place: an entry is 8 ints, so it starts 32 bytes after the first.
    put(board + 32, 900);

    EXPECT_TRUE(settle_only());
    const std::string file = TempGameDir::read(HIGH_SCORE_FILE);
    // Stops here on a wrong size, since the comparisons below read HIGH_SCORE_SIZE bytes of the
    // file.
    ASSERT_EQ(file.size(), size_t(HIGH_SCORE_SIZE));
    EXPECT_TRUE(std::memcmp(file.data(), want.data(), want.size()) == 0);
    for (size_t i = 0; i < want.size(); ++i)
        if (uint8_t(file[i]) != want[i]) {
            ADD_FAILURE() << "first difference at byte " << i;
            break;
        }
}

TEST_F(GameResult, SaveQuestionWritesTheReplayOnlyWhenAsked)
{
    struct Case {
        const char* what;
        std::vector<int> presses;
        int folder;           // FOLDER, NO_FOLDER (the save makes it) or FILE_IN_ITS_PLACE
        const char* outcome;  // nullptr: no outcome line
        int cursor_sounds;
    };
    const int UP = RAW_UP, DOWN = RAW_DOWN, SHOT = RAW_SHOT;
    enum { FOLDER, NO_FOLDER, FILE_IN_ITS_PLACE };
    // Every answer change sounds the cursor once. UP and DOWN in one press count as two changes
    // with DOWN applied last, hence two sounds and no save. UP with SHOT sets the answer before
    // confirming it, so that single press saves.
    const Case cases[] = {
        {"save", {UP, SHOT}, FOLDER, "保存完了", 1},
        {"do not save", {DOWN, SHOT}, FOLDER, nullptr, 1},
        {"SHOT without an answer waits", {SHOT, UP, SHOT}, FOLDER, "保存完了", 1},
        {"changed answer", {UP, DOWN, UP, DOWN, SHOT}, FOLDER, nullptr, 4},
        {"UP and DOWN together: DOWN", {UP | DOWN, SHOT}, FOLDER, nullptr, 2},
        {"UP and SHOT together save", {UP | SHOT}, FOLDER, "保存完了", 1},
        {"no replay folder", {UP, SHOT}, NO_FOLDER, "保存完了", 1},
        {"a file named like the folder", {UP, SHOT}, FILE_IN_ITS_PLACE, "保存失敗", 1},
    };
    for (const Case& c : cases) {
        // A fresh folder per case: the "replay" entry and the file numbered 001 must not be left
        // over from the case before.
        TempFolder dir("vk_result_save");
        SetUp();
        if (c.folder == FOLDER) fs::create_directory("replay");
        if (c.folder == FILE_IN_ITS_PLACE) std::ofstream("replay") << "x";
        place(0, {10, 1, 4321});
        MenuScript script;
        script.visits = {pressing(c.presses), pressing({RAW_SHOT})};
        script.install();
        EXPECT_FALSE(run_game_result()) << c.what;
        EXPECT_EQ(script.visits_seen(), 2) << c.what;  // the score boards followed

        // Checks for nullptr first, because a std::string cannot be built from one.
        const bool saved = c.outcome && std::string(c.outcome) == "保存完了";
        EXPECT_EQ(fs::exists("replay/vkrpy001.rpy"), saved) << c.what;
        if (saved) {
            // The stream up to the result record, then the 8 pad ints.
            const std::string file = TempGameDir::read("replay/vkrpy001.rpy");
            ASSERT_EQ(file.size(), size_t(120 + 9 + 8) * 4) << c.what;
            // 129 ints are the 120 of the stream plus the 9 of the result record; the trailing pad
            // is covered by the size check only.
            EXPECT_EQ(std::memcmp(file.data(), replay_buffer, 129 * 4), 0) << c.what;
            int32_t tag, score;
            std::memcpy(&tag, file.data() + 120 * 4, 4);
            std::memcpy(&score, file.data() + 121 * 4, 4);
            EXPECT_EQ(tag, RESULT_TAG) << c.what;
            EXPECT_EQ(score, 4321) << c.what;
        }
        // The outcome line stays for the 30 frames of the fade-out.
        const std::string at = "DrawStringDefaultFont(560,424,\"";
        EXPECT_EQ(count_prefix(at + "保存完了"), saved ? 30 : 0) << c.what;
        EXPECT_EQ(count_prefix(at + "保存失敗"), c.folder == FILE_IN_ITS_PLACE ? 30 : 0) << c.what;
        EXPECT_EQ(count("PlaySoundHandle(" + std::to_string(FAKE_SE + SE_CURSOR) + ",1,1)"), c.cursor_sounds) << c.what;
    }
}

TEST_F(GameResult, FadesOutAndOpensTheGamesOwnBoard)
{
    TempFolder dir("vk_result_fade");
    // Another board holds a score: the boards must open on this game's alone.
    high_scores.boards[0][0].entries[0].score = 777;
    settings.difficulty = game_difficulty = 2;
    place(1, {11, 4, 2500});
    MenuScript script;
    script.visits = {pressing({RAW_DOWN, RAW_SHOT}), pressing({RAW_SHOT})};
    script.install();
    EXPECT_FALSE(run_game_result());

    // Frames 2..5 ask; the press on frame 6 starts a 30-frame fade.
    EXPECT_EQ(count_prefix("DrawStringDefaultFont(400,400,"), 4 + 30);
    EXPECT_EQ(count_prefix("DrawRectangle(0,0,640,480,"), 30 + 30);  // no fade-in box
    int confirm = count("PlaySoundHandle(" + std::to_string(FAKE_SE + SE_CONFIRM) + ",1,1)");
    EXPECT_EQ(confirm, 2);  // the answer and the boards' SHOT
    EXPECT_EQ(sort_entries[0], 2500);
    // Player 2 alone with style 4 packs to (4 + 1) * 16.
    EXPECT_EQ(sort_entries[1], 5 * 16);
    // Only one sort key may be in use; the 777 stored on the other board would show up as a second
    // one.
    for (int i = 1; i < SORT_SCRATCH_ENTRIES; ++i) EXPECT_EQ(sort_keys[i], 0) << i;
}

TEST_F(GameResult, ScreenshotOfTheQuestion)
{
    if (const std::string why = missing_generated_archives(); !why.empty()) GTEST_SKIP() << why;
    TempGameDir dir("vk_result_golden");
    link_generated_data();
    // Unlike the tests above, this one needs real pixels, so drawing is turned on and the call log
    // off.
    headless_set_no_raster(false);
    headless_call_log_enable(false);
    ASSERT_EQ(start_up(), 0);
    headless_set_clock_step(0);
    // The players and counters are set after start_up(), so nothing it initialises can overwrite
    // them.
    reset_actors();
    place(0, {10, 2, 1234567});
    place(1, {11, 6, 2000000});
    phase_level = 14;
    alterbreak_count = 3;
    bombs_used = 4;
    counter_bombs = 1;
    misses = 2;
    frict_total = 812;
    gems_total = 1530;
    max_hit_combo = 96;
    game_max_multiplier = 12;
    slow_frame_count = 4;
    std::vector<uint32_t> frame;
    headless_set_input_script([&frame](int source) {
        if (source != settings.device_types[0]) return 0;
        // Answers the question with UP but never confirms it, so the picture shows the screen with
        // an answer chosen and no fade running.
        if (frame_count == 4) return int(RAW_UP);
        // Frame 9 has been presented when frame 10 reads its input.
        if (frame_count == 10) {
            frame.assign(headless_presented_frame(), headless_presented_frame() + SCREEN_W * SCREEN_H);
            headless_close_window();
        }
        return 0;
    });
    EXPECT_TRUE(run_game_result());
    // The frame stays empty if the screen ended before frame 10, so check its size before
    // comparing pixels.
    ASSERT_EQ(frame.size(), size_t(SCREEN_W * SCREEN_H));
    EXPECT_TRUE(matches_golden("game_result", frame.data()));
}

}  // namespace
