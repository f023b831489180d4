/*
 * Runs the entry screen and the style ring headless and checks which characters, difficulty and
 * style come out of a table of timed button presses. Each test fills a Presses table, hands it to
 * script() and then calls the screen, which runs its own frame loop until a press or a closed
 * window ends it. The input callback looks the presses up by the global frame_count, so the
 * screen's own counter drives the script. Results are read back from player_slots, actors and
 * settings, and sounds from the headless call log.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>

#include "../play/game_fixture.h"
#include "foundation/sound.h"
#include "frontend/entry_select.h"
#include "../support/call_log.h"

using namespace game_fixture;

namespace {

constexpr int SE_BASE = 300000;

// Raw words of pad 1 and pad 2 by the screen's frame_count.
struct Presses {
    // A frame without an entry reads as 0 on both pads, so a press listed once is released on the
    // next frame; a held button needs an entry on each consecutive frame.
    std::map<int, std::pair<int, int>> at;
    int close_on = 0;
};

class Selection : public testing::Test {
protected:
    void SetUp() override
    {
        set_up_machine();
        // A distinct handle per sound lets sounds() tell from a logged PlaySoundHandle call which
        // sound was played.
        for (int i = 1; i <= SE_COUNT; i++) se_handles[i] = SE_BASE + i;
        settings.difficulty = 1;
        settings.style_cursor = 0;
    }
    void TearDown() override
    {
        // The callback captures this fixture's address, so it must be gone before the fixture is
        // destroyed.
        headless_set_input_script(nullptr);
        headless_call_log_enable(false);
        headless_call_log_clear();
        for (int i = 1; i <= SE_COUNT; i++) se_handles[i] = 0;
    }
    // Call this last before running a screen: it clears the log, so sounds() counts from here on,
    // and it rewinds frame_count, which the press table is keyed by.
    void script(const Presses& p)
    {
        presses_ = p;
        headless_set_input_script([this](int source) {
            if (presses_.close_on != 0 && frame_count == presses_.close_on) headless_close_window();
            auto it = presses_.at.find(frame_count);
            if (it == presses_.at.end()) return 0;
            return source == 1 ? it->second.first : source == 2 ? it->second.second : 0;
        });
        headless_call_log_clear();
        headless_call_log_enable(true);
        // The style ring keeps the running frame count; start it as the
        // entry screen does, so frame 2 is the first.
        frame_count = 1;
    }
    static int sounds(int se) { return count_calls_starting("PlaySoundHandle(" + std::to_string(SE_BASE + se) + ","); }
    // Gives 0 for a player who has not joined; the joining table uses that as its "absent" value.
    static int character(int p) { return player_slots[p] > 0 ? actors.f[A_CHARACTER][player_slots[p]] : 0; }
    Presses presses_;
};

}  // namespace

TEST_F(Selection, JoiningPicksAFreeCharacter)
{
    struct Case {
        const char* what;
        Presses presses;
        int ch0, ch1;
    };
    // SPECIAL on frame 40 ends each run, hence the false result. In the third row player 1 joins
    // on 3 with character 1, moves to 2 on frame 5, and player 2 joining on 7 gets the free 1.
    const Case cases[] = {
        {"player 1 alone", {{{3, {RAW_SHOT, 0}}, {40, {RAW_SPECIAL, 0}}}}, 1, 0},
        {"player 2 alone", {{{3, {0, RAW_SHOT}}, {40, {RAW_SPECIAL, 0}}}}, 0, 2},
        {"player 2 while player 1 holds 2",
         {{{3, {RAW_SHOT, 0}}, {5, {RAW_RIGHT, 0}}, {7, {0, RAW_SHOT}}, {40, {RAW_SPECIAL, 0}}}},
         2,
         1},
        {"player 1 while player 2 holds 1",
         {{{3, {0, RAW_SHOT}}, {5, {0, RAW_LEFT}}, {7, {RAW_SHOT, 0}}, {40, {RAW_SPECIAL, 0}}}},
         2,
         1},
        // Onto the other player's character and straight back, with the sound.
        {"two players, no sharing", {{{3, {RAW_SHOT, RAW_SHOT}}, {5, {RAW_RIGHT, 0}}, {40, {RAW_SPECIAL, 0}}}}, 1, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        set_up_machine();
        script(c.presses);
        EXPECT_FALSE(run_entry_select());
        EXPECT_EQ(character(0), c.ch0);
        EXPECT_EQ(character(1), c.ch1);
    }
    // The log is cleared for each case, so this counts the last one only.
    EXPECT_EQ(sounds(SE_CURSOR), 1);
}

TEST_F(Selection, EntryDelayHoldsTheDifficultyAfterAJoin)
{
    struct Case {
        const char* what;
        bool two;
        int press_frame;
        int want;
    };
    // Each pair brackets the first frame on which DOWN counts after the join on frame 3: 14 for
    // one player, 9 for two. A press one frame earlier is dropped, leaving the difficulty at 1.
    const Case cases[] = {
        {"one player, frame 13", false, 13, 1},
        {"one player, frame 14", false, 14, 2},
        {"two players, frame 8", true, 8, 1},
        {"two players, frame 9", true, 9, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        set_up_machine();
        settings.difficulty = 1;
        Presses p;
        p.at[3] = {RAW_SHOT, c.two ? RAW_SHOT : 0};
        p.at[c.press_frame] = {RAW_DOWN, 0};
        p.at[30] = {RAW_SHOT, 0};
        script(p);
        EXPECT_TRUE(run_entry_select());
        EXPECT_EQ(settings.difficulty, c.want);
    }
    // Up from NOVICE wraps to DEMONIC.
    set_up_machine();
    settings.difficulty = 0;
    script({{{3, {RAW_SHOT, 0}}, {20, {RAW_UP, 0}}, {22, {RAW_SHOT, 0}}}});
    EXPECT_TRUE(run_entry_select());
    EXPECT_EQ(settings.difficulty, 3);
}

TEST_F(Selection, CancelFromADeviceThatNeverJoined)
{
    settings.difficulty = 2;
    script({{{3, {0, RAW_SPECIAL}}}});
    EXPECT_FALSE(run_entry_select());
    EXPECT_EQ(player_slots[0], 0);
    EXPECT_EQ(player_slots[1], 0);
    EXPECT_EQ(settings.difficulty, 2);
    EXPECT_EQ(sounds(SE_CONFIRM), 1);
}

TEST_F(Selection, StyleRingPointsForTheFirstStyle)
{
    // With the cursor at 0, entry 0 stands lowest on the screen and the six points lie around
    // roughly (320, 240).
    const int want[6][2] = {{301, 383}, {482, 323}, {501, 181}, {338, 97}, {157, 158}, {139, 300}};
    for (int k = 0; k < 6; k++) {
        int x = 0, y = 0;
        style_ring_point(0, k, &x, &y);
        EXPECT_EQ(x, want[k][0]) << k;
        EXPECT_EQ(y, want[k][1]) << k;
    }
    // The ring turns with the cursor: the chosen style stands at the front.
    int x = 0, y = 0;
    style_ring_point(4, 4, &x, &y);
    EXPECT_EQ(x, 301);
    EXPECT_EQ(y, 383);
}

TEST_F(Selection, StyleRingTurnsOnNewPressesOfLeftAndRight)
{
    const int slot = spawn_player(0, CHARACTER_KALIX);
    // RIGHT twice (a held RIGHT counts once), LEFT three times past RUBY.
    script({{{3, {RAW_RIGHT, 0}},
             {4, {RAW_RIGHT, 0}},
             {6, {RAW_RIGHT, 0}},
             {8, {RAW_LEFT, 0}},
             {10, {RAW_LEFT, 0}},
             {12, {RAW_LEFT, 0}},
             {14, {RAW_SHOT, 0}},
             {15, {RAW_LEFT, 0}}}});
    EXPECT_TRUE(run_style_select(0));
    // Two counted RIGHTs and three LEFTs leave the cursor one step left of 0, which wraps to
    // PEARL. The LEFT on frame 15 follows the confirming SHOT, so it adds no sixth cursor sound.
    EXPECT_EQ(actors.f[A_STYLE][slot], STYLE_PEARL);
    EXPECT_EQ(settings.style_cursor, STYLE_PEARL);
    EXPECT_EQ(sounds(SE_CURSOR), 5);
    EXPECT_EQ(sounds(SE_FIRE), 1);
}

TEST_F(Selection, StyleRingConfirmCancelAndClose)
{
    struct Case {
        const char* what;
        Presses presses;
        bool result;
        int style;
        int cursor_after;
    };
    const Case cases[] = {
        {"SHOT held on entry", {{{2, {RAW_SHOT, 0}}}}, true, 3, 3},
        {"a direction held on entry turns nothing", {{{2, {RAW_SHOT | RAW_RIGHT, 0}}}}, true, 3, 3},
        {"both held: cancel wins", {{{2, {RAW_SHOT | RAW_SPECIAL, 0}}}}, false, 3, 3},
        {"window closed", {{{3, {RAW_RIGHT, 0}}}, 5}, false, -1, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        set_up_machine();
        settings.style_cursor = 3;
        const int slot = spawn_player(1, CHARACTER_KALIX);
        // The -1 shows whether the style was written at all: cancelling still stores 3, while
        // closing the window leaves -1 and also keeps the RIGHT of frame 3 out of
        // settings.style_cursor.
        actors.f[A_STYLE][slot] = -1;
        // Player 2 reads pad 2 only.
        Presses p = c.presses;
        for (auto& [frame, words] : p.at) words = {0, words.first};
        script(p);
        EXPECT_EQ(run_style_select(1), c.result);
        EXPECT_EQ(actors.f[A_STYLE][slot], c.style);
        EXPECT_EQ(settings.style_cursor, c.cursor_after);
    }
}
