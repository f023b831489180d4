/*
 * These tests check the small rules shared by play code: the phase level's limits, the hit combo,
 * the choice of the player to aim at, the screen bounds and the ping-pong animation index. They
 * work directly on global state, with no fixture to reset it, so each test sets the globals it
 * reads. Players are put into actor slots by hand, and where aiming is tested the slots must also
 * be entered in player_slots.
 */
#include <gtest/gtest.h>

#include "foundation/high_scores.h"
#include "play/phase_level.h"
#include "play/play_state.h"
#include "play/pools.h"

namespace {

// Both slots are nonzero because a 0 in player_slots stands for an absent player.
constexpr int P1 = 4;
constexpr int P2 = 5;

// Fills only the fields these tests read and leaves player_slots alone, so a test that aims or
// counts players must set that itself.
void place_player(int slot, int number, int x, int y, int lives, int score)
{
    actors.f[A_TYPE][slot] = OBJ_PLAYER;
    actors.f[PL_NUMBER][slot] = number;
    actors.f[A_X][slot] = x;
    actors.f[A_Y][slot] = y;
    actors.f[PL_LIVES][slot] = lives;
    actors.f[A_SCORE][slot] = score;
}

}  // namespace

TEST(PhaseLevel, AddClampsByDifficultyAndAlwaysBlinks)
{
    struct Case {
        int difficulty, start, delta, expect, returned;
    };
    // The return value is the sum before clamping, while phase_level gets the clamped one: Demonic
    // 21 + 2 returns 23 but stores 21. Novice stops at 10, the others shown stop at 21, and
    // Demonic does not fall below 21 here.
    const Case cases[] = {
        {DIFFICULTY_DEMONIC, 21, -1, 21, 20},  {DIFFICULTY_DEMONIC, 21, +2, 21, 23},
        {DIFFICULTY_NOVICE, 10, +2, 10, 12},   {DIFFICULTY_NOVICE, 9, +2, 10, 11},
        {DIFFICULTY_NOVICE, 1, -1, 1, 0},      {DIFFICULTY_STANDARD, 1, -1, 1, 0},
        {DIFFICULTY_STANDARD, 20, +2, 21, 22}, {DIFFICULTY_ADVANCED, 11, +1, 12, 12},
        {DIFFICULTY_ADVANCED, 12, -1, 11, 11},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "difficulty " << c.difficulty << " level " << c.start << " delta "
                                        << c.delta);
        game_difficulty = c.difficulty;
        phase_level = c.start;
        // Cleared first, so the 60 must come from the call, even in cases where the clamp leaves
        // the level as it was.
        phase_level_blink = 0;
        EXPECT_EQ(add_phase_level(c.delta), c.returned);
        EXPECT_EQ(phase_level, c.expect);
        EXPECT_EQ(phase_level_blink, 60);
    }
}

TEST(PhaseLevel, HitComboExtendsTheTimerAndRaisesTheBests)
{
    reset_actors();
    // Player number 1 sits in slot 5: the bests are indexed by the number, the combo by the slot.
    place_player(P2, 1, 0, 0, 3, 0);
    best_phase_combo[0] = 0;
    best_phase_combo[1] = 4;
    max_hit_combo = 6;

    actors.f[A_COMBO][P2] = 4;
    actors.f[A_COMBO_TIMER][P2] = 100;
    add_hit_combo(P2, 60);
    EXPECT_EQ(actors.f[A_COMBO][P2], 5);
    // 100 + 60 would be 160; the timer is capped at 120.
    EXPECT_EQ(actors.f[A_COMBO_TIMER][P2], 120);
    EXPECT_EQ(best_phase_combo[1], 5);
    EXPECT_EQ(best_phase_combo[0], 0);
    EXPECT_EQ(max_hit_combo, 6);  // the game's best is not lowered

    actors.f[A_COMBO_TIMER][P2] = 0;
    add_hit_combo(P2, 2);
    add_hit_combo(P2, 2);
    EXPECT_EQ(actors.f[A_COMBO][P2], 7);
    // The timer starts from 0 and gets 2 from each hit. The combo goes from 5 to 7, which now
    // passes the old best of 6.
    EXPECT_EQ(actors.f[A_COMBO_TIMER][P2], 4);
    EXPECT_EQ(best_phase_combo[1], 7);
    EXPECT_EQ(max_hit_combo, 7);

    // A player number that is not 0 or 1 still counts the hit but indexes nothing.
    actors.f[PL_NUMBER][P2] = 7;
    add_hit_combo(P2, 1);
    EXPECT_EQ(actors.f[A_COMBO][P2], 8);
    EXPECT_EQ(max_hit_combo, 7);
}

TEST(PhaseLevel, AimPicksTheTargetedPlayer)
{
    // From (320, 240): player 1 straight right (angle 0), player 2 straight down (255).
    constexpr int RIGHT = 0, DOWN = 255;
    struct Case {
        const char* what;
        int p1_slot, p1_lives, p1_score;
        int p2_slot, p2_lives, p2_score;
        int live, aim;
    };
    // The two players stand in different directions, so the angle tells who was chosen. The
    // fallback 512 points left, where neither stands, and cannot be mistaken for a hit. Only
    // players with lives compete; score decides between two of them, and a tie goes to player 2.
    const Case cases[] = {
        {"both alive, equal scores: player 2", P1, 3, 500, P2, 3, 500, 2, DOWN},
        {"both alive, player 1 ahead", P1, 3, 501, P2, 3, 500, 2, RIGHT},
        {"both alive, player 2 ahead", P1, 3, 100, P2, 3, 500, 2, DOWN},
        {"player 2 absent", P1, 3, 0, 0, 0, 0, 1, RIGHT},
        {"player 2 out of lives, whatever the score", P1, 3, 0, P2, 0, 9999, 1, RIGHT},
        {"player 1 out of lives", P1, 0, 9999, P2, 1, 0, 1, DOWN},
        {"nobody alive: the fallback", P1, 0, 0, P2, 0, 0, 0, 512},
        {"nobody there: the fallback", 0, 0, 0, 0, 0, 0, 0, 512},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        reset_actors();
        player_slots[0] = c.p1_slot;
        player_slots[1] = c.p2_slot;
        if (c.p1_slot) place_player(c.p1_slot, 0, 420, 240, c.p1_lives, c.p1_score);
        if (c.p2_slot) place_player(c.p2_slot, 1, 320, 340, c.p2_lives, c.p2_score);
        EXPECT_EQ(count_live_players(), c.live);
        EXPECT_EQ(aim_at_player(320, 240, 512), c.aim);
    }
    // A caller's own fallback comes back unchanged.
    EXPECT_EQ(aim_at_player(320, 240, 77), 77);
    // Cleared because these globals outlive the test.
    player_slots[0] = player_slots[1] = 0;
}

TEST(PhaseLevel, OffScreenBoundsAreInclusive)
{
    struct Case {
        int x, y;
        bool off;
    };
    // The limits are a 32-pixel margin around 640 by 480: x from -32 to 672 and y from -32 to 512
    // still count as on screen, and one pixel further does not.
    const Case cases[] = {
        {-32, 512, false}, {672, -32, false}, {320, 240, false}, {-33, 0, true},
        {0, 513, true},    {673, 0, true},    {0, -33, true},
    };
    for (const Case& c : cases) EXPECT_EQ(is_off_screen(c.x, c.y), c.off) << c.x << "," << c.y;
}

TEST(PhaseLevel, AnimFramePingPongs)
{
    // 24 / 8 is step 3 of the cycle 0, 1, 2, 1, so frame 1; 32 / 8 is step 4, which starts again
    // at 0.
    EXPECT_EQ(anim_frame(24, 8), 1);
    EXPECT_EQ(anim_frame(32, 8), 0);
    const int cycle[] = {0, 1, 2, 1};
    for (int t = 0; t < 80; t++) EXPECT_EQ(anim_frame(t, 10), cycle[(t / 10) % 4]) << t;
    // C++ division and remainder round towards zero, so a negative time can give a negative step.
    // Only the range is required here, since the result has to stay a usable frame index.
    for (int t = -40; t < 0; t++) {
        const int f = anim_frame(t, 8);
        EXPECT_TRUE(f >= 0 && f <= 2) << t;
    }
}
