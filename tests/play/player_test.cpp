/*
 * Drives update_player one frame at a time on a headless game and checks what it leaves in the
 * shared arrays and counters. A test places a player, often overwrites a few fields to reach a
 * rare state directly, then feeds button bits through frame and compares position, lives, gauge,
 * spawned actors, sounds or random draws. Timing is the main subject: many expectations hold for
 * one exact frame, so adding or dropping a frame call shifts the result. Tests that run several
 * cases reset the actors and set the global counters and levels again before each case.
 */
#include "play/player.h"

#include <gtest/gtest.h>

#include "play/blasts.h"
#include "play/bomb_attacks.h"
#include "play/enemy_bullets.h"
#include "play/gems.h"
#include "player_fixture.h"

namespace {

class Player : public PlayerSide {
protected:
    // Returns the player just as spawn_player leaves it, with the entry drift still to run, so the
    // drift test starts here. Tests that need a player who obeys the buttons use controlled
    // instead.
    int spawn(int player = 0, int character = CHARACTER_KALIX)
    {
        const int slot = spawn_player(player, character);
        // Past the entry: under control, no longer invulnerable.
        return slot;
    }
    // A player under control at (x, y).
    int controlled(int character = CHARACTER_KALIX, int x = 300, int y = 200)
    {
        return controlled_player(character, x, y, 1000);
    }
    // What hit_player does to a player.
    static void hit(int slot)
    {
        // The level matters to what follows a hit: a counter bomb is accepted while the stun is
        // above phase_level, so a lower level leaves more frames in which to press.
        add_phase_level(-1);
        // Facing 0 is right and 1 is left, so the knock-back always pushes the player backwards.
        actors.f[A_VX][slot] = actors.f[A_FACING][slot] == 0 ? -8 : 8;
        actors.f[A_INVULNERABLE][slot] = 120;
        actors.f[A_STUN][slot] = 32;
    }
    // The button bits have to be set before the update that reads them. Flip and bomb react to a
    // new press, so a test that wants a second press must first run a frame with that bit clear.
    // No other update is called here, which is why a spawned blast or attack stays as it was
    // created.
    static void frame(int slot, int bits)
    {
        set_input(bits);
        update_player(slot);
    }
};

}  // namespace

TEST_F(Player, SpawnsAtTheLeftEdgeReadyToEnter)
{
    settings.default_lives = 4;
    const int p0 = spawn_player(0, CHARACTER_KALIX);
    const int p1 = spawn_player(1, CHARACTER_AMORVINE);
    ASSERT_EQ(p0, 4);
    ASSERT_EQ(p1, 5);
    EXPECT_EQ(player_slots[0], 4);
    EXPECT_EQ(player_slots[1], 5);
    const auto& a = actors.f;
    EXPECT_EQ(a[A_TYPE][p1], OBJ_PLAYER);
    EXPECT_EQ(a[A_X][p1], -64);
    EXPECT_EQ(a[A_Y][p0], 120);
    EXPECT_EQ(a[A_Y][p1], 240);
    EXPECT_EQ(a[A_VX][p1], 12);
    EXPECT_EQ(a[PL_LIVES][p1], 4);
    EXPECT_EQ(a[PL_LIFE_SLOTS][p1], 4);
    EXPECT_EQ(a[A_MANA][p1], 99);
    EXPECT_EQ(a[A_BOMB_GAUGE][p1], 100);
    EXPECT_EQ(a[A_INVULNERABLE][p1], 120);
    EXPECT_EQ(a[A_CHARACTER][p1], CHARACTER_AMORVINE);
    EXPECT_EQ(a[PL_NUMBER][p1], 1);
    // The serial is 12000 plus the slot, here 12000 + 5, so it can be known without touching
    // spawn_serial.
    EXPECT_EQ(a[A_SERIAL][p1], 12005);
    EXPECT_EQ(spawn_serial, SPAWN_SERIAL_START);  // players take no serial
}

TEST_F(Player, ReplayPlayerTakesItsRecordedSlotAndTheGamesLives)
{
    // The two life settings differ on purpose: a replayed player must get 2 from starting_lives,
    // where spawn_player takes default_lives.
    starting_lives = 2;
    settings.default_lives = 5;
    EXPECT_EQ(spawn_replay_player(1, CHARACTER_KALIX, 77), 77);
    EXPECT_EQ(actors.f[PL_LIVES][77], 2);
    EXPECT_EQ(actors.f[A_SERIAL][77], 12077);
    EXPECT_EQ(player_slots[1], 77);
    // The slot comes from a file: one outside the handed-out range is refused.
    for (int bad : {-1, 0, 3, 125, 4000}) {
        // The values 3 and 125 sit just outside the accepted slots, and 4000 would index far
        // beyond them.
        EXPECT_EQ(spawn_replay_player(0, CHARACTER_KALIX, bad), -1) << bad;
    }
    // A refused slot must leave no trace, so player 0 still has no slot registered after all five
    // attempts.
    EXPECT_EQ(player_slots[0], 0);
}

TEST_F(Player, EntryDriftEndsAt268After45Frames)
{
    stage_timer = 0;
    const int slot = spawn();
    frame(slot, 0);
    EXPECT_EQ(actors.f[A_X][slot], 4);  // the left bound holds from the first frame
    // The first frame already clamps -64 + 12 up to 4, so the other 44 frames cover 264 pixels,
    // from 4 to 268. Stopping this loop at frame 44 lets the test see the speed still nonzero one
    // frame before the drift ends.
    for (int n = 2; n <= 44; n++) frame(slot, GAME_BIT_RIGHT);
    EXPECT_NE(actors.f[A_VX][slot], 0);
    frame(slot, GAME_BIT_RIGHT);  // no control while drifting
    EXPECT_EQ(actors.f[A_VX][slot], 0);
    EXPECT_EQ(actors.f[A_X][slot], 268);
    frame(slot, GAME_BIT_RIGHT);
    // Control returns on the very next frame: 268 + 6 is one step at the first character's full
    // speed.
    EXPECT_EQ(actors.f[A_X][slot], 274);
}

TEST_F(Player, SlowMoveLowersTheSpeedTheLongerItIsHeld)
{
    struct Case {
        int character;
        int held;
        int speed;
    };
    // The cases bracket the steps. Speed drops by one at 20 held frames and by one more for each
    // further 5, but never below 2. For the first character 30 frames give 6 - 3 = 3, and 90
    // frames still give 2; the second starts from 4 and reaches 2 at 25.
    const Case cases[] = {
        {CHARACTER_KALIX, 1, 6},     {CHARACTER_KALIX, 19, 6},    {CHARACTER_KALIX, 20, 5},
        {CHARACTER_KALIX, 25, 4},    {CHARACTER_KALIX, 30, 3},    {CHARACTER_KALIX, 35, 2},
        {CHARACTER_KALIX, 90, 2},    {CHARACTER_AMORVINE, 19, 4}, {CHARACTER_AMORVINE, 20, 3},
        {CHARACTER_AMORVINE, 25, 2}, {CHARACTER_AMORVINE, 60, 2},
    };
    for (const Case& c : cases) {
        reset_actors();
        // Starting at x = 100 keeps the longest case clear of the right bound: 90 slowed frames
        // cover 286 pixels and end near 386, while the bound is 632. A clamped step would read as
        // a wrong speed.
        const int slot = controlled(c.character, 100, 200);
        int before = 0;
        for (int n = 1; n <= c.held; n++) {
            before = actors.f[A_X][slot];
            frame(slot, GAME_BIT_SLOW | GAME_BIT_RIGHT);
        }
        // Since before is refreshed ahead of each frame, this difference is the length of the last
        // step alone.
        EXPECT_EQ(actors.f[A_X][slot] - before, c.speed) << c.character << " held " << c.held;
        before = actors.f[A_X][slot];
        frame(slot, GAME_BIT_RIGHT);  // letting go restores the full speed at once
        EXPECT_EQ(actors.f[A_X][slot] - before, c.character == CHARACTER_KALIX ? 6 : 4);
        EXPECT_EQ(actors.f[PL_SLOW_HELD][slot], 0);
    }
}

TEST_F(Player, OpposedDirectionsCancelAndBoundsHold)
{
    const int slot = controlled(CHARACTER_KALIX, 300, 200);
    frame(slot, GAME_BIT_LEFT | GAME_BIT_RIGHT | GAME_BIT_UP | GAME_BIT_DOWN);
    EXPECT_EQ(actors.f[A_X][slot], 300);
    EXPECT_EQ(actors.f[A_Y][slot], 200);

    // Each start is less than one step from its bound, so the move overshoots and must be clamped:
    // 630 + 6 would be 636 but stops at 632, and 6 - 6 would be 0 but stops at 4.
    actors.f[A_X][slot] = 630;
    actors.f[A_Y][slot] = 470;
    frame(slot, GAME_BIT_RIGHT | GAME_BIT_DOWN);
    EXPECT_EQ(actors.f[A_X][slot], 632);
    EXPECT_EQ(actors.f[A_Y][slot], 472);
    actors.f[A_X][slot] = 6;
    actors.f[A_Y][slot] = 6;
    frame(slot, GAME_BIT_LEFT | GAME_BIT_UP);
    EXPECT_EQ(actors.f[A_X][slot], 4);
    EXPECT_EQ(actors.f[A_Y][slot], 4);
}

TEST_F(Player, PhaseFiveExitAndFallingOutOfLivesLeaveTheScreen)
{
    const int slot = controlled(CHARACTER_KALIX, 600, 200);
    phase = 5;
    int frames = 0;
    // The limit of 100 frames turns a player who never leaves into a failed expectation instead of
    // an endless loop.
    while (actors.f[A_X][slot] <= 680 && frames < 100) {
        frame(slot, GAME_BIT_LEFT);  // no control: the exit drift rules
        frames++;
    }
    EXPECT_GT(actors.f[A_X][slot], 680);
    const int age = actors.f[A_AGE][slot];
    frame(slot, GAME_BIT_LEFT);
    EXPECT_GT(actors.f[A_X][slot], 680);
    EXPECT_EQ(actors.f[A_AGE][slot], age + 1);  // still aged, never moved back

    reset_actors();
    phase = 1;
    // From y = 460 the fall has to pass the usual lower bound of 472. Holding up shows that the
    // buttons no longer count once the lives are at 0.
    const int faller = controlled(CHARACTER_KALIX, 300, 460);
    actors.f[PL_LIVES][faller] = 0;
    for (int n = 0; n < 40 && actors.f[A_Y][faller] <= 560; n++) frame(faller, GAME_BIT_UP);
    EXPECT_GT(actors.f[A_Y][faller], 560);  // never clamped at the bottom
}

TEST_F(Player, FlipTurnsOnANewPressAndReplacesTheDrain)
{
    const int slot = controlled();
    actors.f[A_MANA_DRAIN][slot] = 30;
    frame(slot, GAME_BIT_FLIP);
    EXPECT_EQ(actors.f[A_FACING][slot], 1);
    // The flip's own drain takes the place of the 30 that was pending; the two are not added.
    EXPECT_EQ(actors.f[A_MANA_DRAIN][slot], 3);
    EXPECT_TRUE(played(SE_FLIP));
    frame(slot, GAME_BIT_FLIP);  // held: no second turn
    EXPECT_EQ(actors.f[A_FACING][slot], 1);
    frame(slot, 0);
    frame(slot, GAME_BIT_FLIP);
    EXPECT_EQ(actors.f[A_FACING][slot], 0);
    // During the phase intro the player always faces right.
    stage_timer = -200;
    // The release is needed here. With the button still held from the last flip, the next frame
    // would be no new press and the check would pass without testing the intro.
    frame(slot, 0);
    frame(slot, GAME_BIT_FLIP);
    EXPECT_EQ(actors.f[A_FACING][slot], 0);
}

TEST_F(Player, StunEndsInALostLifeExactly32FramesAfterTheHit)
{
    const int slot = controlled();
    // A gauge of 50 is below the 70 a counter needs, so the stun can only run out as a miss.
    actors.f[A_BOMB_GAUGE][slot] = 50;
    hit(slot);
    for (int n = 1; n < 32; n++) {
        frame(slot, 0);
        ASSERT_EQ(actors.f[PL_LIVES][slot], 3) << n;
    }
    frame(slot, 0);
    EXPECT_EQ(actors.f[PL_LIVES][slot], 2);
    EXPECT_EQ(actors.f[A_STUN][slot], 0);
    EXPECT_EQ(misses, 1);
    EXPECT_EQ(counter_bombs, 0);
}

TEST_F(Player, StunSparkDrawsSpeedThenAngle)
{
    const int slot = controlled();
    actors.f[A_STUN][slot] = 10;
    actors.f[A_VX][slot] = -8;
    // The same two draws are taken in advance and the seed is then restored, so the frame meets
    // the same numbers. Clearing the log afterwards keeps these rehearsal draws out of
    // random_draws.
    SeedRandom(99);
    const int r1 = GetRandomUpTo(1024);
    const int r2 = GetRandomUpTo(1024);
    SeedRandom(99);
    clear_log();
    frame(slot, 0);
    EXPECT_EQ(random_draws(), (std::vector<int>{1024, 1024}));
    const auto sparks = objects_of(OBJ_JITTER_SPARK);
    ASSERT_EQ(sparks.size(), 1u);
    EXPECT_EQ(objects.f[O_ANGLE][sparks[0]], r2);
    EXPECT_EQ(objects.f[O_SPEED][sparks[0]], r1 + 1024);
    EXPECT_EQ(objects.f[O_IMAGE][sparks[0]], 1080);
}

TEST_F(Player, AutoBombCountersAtTheStunsEndWithAFullEnoughGauge)
{
    struct Case {
        int auto_bomb;
        int gauge;
        bool counters;
    };
    // The pair 70 and 69 marks the gauge limit, and the last case shows that even a full gauge
    // does nothing with the switch off.
    const Case cases[] = {
        {SWITCH_ON, 70, true},
        {SWITCH_ON, 69, false},
        {SWITCH_OFF, 100, false},
    };
    for (const Case& c : cases) {
        reset_actors();
        counter_bombs = misses = 0;
        slow_level = 0;
        game_auto_bomb = c.auto_bomb;
        const int slot = controlled();
        // With one frame of stun left, the coming update is the one that decides between counter
        // and lost life.
        actors.f[A_STUN][slot] = 1;
        actors.f[A_VX][slot] = -3;
        actors.f[A_BOMB_GAUGE][slot] = c.gauge;
        actors.f[A_AGE][slot] = 1001;  // no gauge refill this frame
        const int level = phase_level;
        frame(slot, 0);
        EXPECT_EQ(counter_bombs, c.counters ? 1 : 0) << c.gauge;
        EXPECT_EQ(actors.f[PL_LIVES][slot], c.counters ? 3 : 2);
        EXPECT_EQ(misses, c.counters ? 0 : 1);
        const auto blasts = actors_of(OBJ_BOMB_BLAST);
        ASSERT_EQ(blasts.size(), c.counters ? 1u : 0u);
        if (!c.counters) continue;
        EXPECT_EQ(actors.f[BL_KIND][blasts[0]], BLAST_AUTO_COUNTER);
        EXPECT_TRUE(actors_of(OBJ_BOMB_ATTACK).empty());
        // An automatic counter leaves the level alone, while one made with the bomb button raises
        // it by 2.
        EXPECT_EQ(phase_level, level);
        EXPECT_EQ(slow_level, 16);
        EXPECT_EQ(actors.f[A_INVULNERABLE][slot], 120);
        EXPECT_EQ(actors.f[A_BOMB_GAUGE][slot], c.gauge - 1);
    }
}

TEST_F(Player, CounterBombWindowGaugeAndStyle)
{
    struct Case {
        int level;
        int stun;
        int gauge;
        int style;
        bool counters;
    };
    // A press counts while the stun is greater than the level: at level 21 a stun of 22 counters
    // and 21 does not, and at level 1 a stun of 2 is still in time. The gauge must be at least 70,
    // as the 69 and 70 cases at level 6 show. The last two cases cover the styles that change the
    // blast or the sound.
    const Case cases[] = {
        {21, 22, 70, STYLE_RUBY, true}, {21, 21, 100, STYLE_RUBY, false},  {1, 2, 100, STYLE_RUBY, true},
        {6, 20, 69, STYLE_RUBY, false}, {6, 20, 70, STYLE_SAPPHIRE, true}, {6, 20, 80, STYLE_JET, true},
    };
    for (const Case& c : cases) {
        reset_actors();
        counter_bombs = bombs_used = 0;
        phase_level = c.level;
        const int slot = controlled();
        actors.f[A_STYLE][slot] = c.style;
        actors.f[A_STUN][slot] = c.stun;
        actors.f[A_VX][slot] = -8;
        actors.f[A_BOMB_GAUGE][slot] = c.gauge;
        actors.f[A_AGE][slot] = 1001;  // no gauge refill this frame
        clear_log();
        frame(slot, GAME_BIT_BOMB);
        const std::string what = "level " + std::to_string(c.level) + " stun " + std::to_string(c.stun) + " gauge " +
                                 std::to_string(c.gauge);
        EXPECT_EQ(counter_bombs, c.counters ? 1 : 0) << what;
        if (!c.counters) {
            // A press that fails the window or the gauge costs nothing extra; the stun just runs
            // on by one frame.
            EXPECT_EQ(actors.f[A_STUN][slot], c.stun - 1) << what;
            continue;
        }
        EXPECT_EQ(bombs_used, 0) << what;  // the same press fires no bomb
        EXPECT_EQ(actors.f[A_STUN][slot], 0);
        // The counter takes this point itself, since the sapphire case loses it without having any
        // blast.
        EXPECT_EQ(actors.f[A_BOMB_GAUGE][slot], c.gauge - 1);
        // The level is capped at 21: 6 becomes 8, while 21 stays where it is.
        EXPECT_EQ(phase_level, std::min(c.level + 2, 21));
        EXPECT_EQ(slow_level, 16);
        EXPECT_EQ(actors.f[A_INVULNERABLE][slot], 120);
        const auto attacks = actors_of(OBJ_BOMB_ATTACK);
        ASSERT_EQ(attacks.size(), 1u);
        EXPECT_EQ(actors.f[BA_COUNTER_BOMB][attacks[0]], 1);  // counter flag
        EXPECT_EQ(actors_of(OBJ_BOMB_BLAST).size(), c.style == STYLE_SAPPHIRE ? 0u : 1u) << what;
        EXPECT_TRUE(played(c.style == STYLE_JET ? SE_ALARM : SE_COUNTER));
        EXPECT_EQ(random_draws().size(), 0u);  // no stun spark on the counter frame
    }
}

TEST_F(Player, BombNeedsANewPressAndAFullGauge)
{
    const int slot = controlled();
    actors.f[A_AGE][slot] = 1001;
    const int level = phase_level;
    frame(slot, GAME_BIT_BOMB);
    EXPECT_EQ(bombs_used, 1);
    EXPECT_EQ(phase_level, level - 1);
    EXPECT_EQ(actors.f[A_INVULNERABLE][slot], 120);
    EXPECT_EQ(actors.f[A_BOMB_GAUGE][slot], 100);  // the blast drains it, not the bomb
    const auto attacks = actors_of(OBJ_BOMB_ATTACK);
    const auto blasts = actors_of(OBJ_BOMB_BLAST);
    ASSERT_EQ(attacks.size(), 1u);
    ASSERT_EQ(blasts.size(), 1u);
    EXPECT_LT(attacks[0], blasts[0]);  // the attack is spawned first
    EXPECT_EQ(actors.f[BA_COUNTER_BOMB][attacks[0]], 0);
    EXPECT_EQ(actors.f[BL_KIND][blasts[0]], BLAST_BOMB);
    EXPECT_EQ(actors.f[BL_OWNER][blasts[0]], slot);
    EXPECT_TRUE(played(SE_BOMB));
    // The gauge still reads 100 here, so it is the held button and not a lack of gauge that
    // prevents a second bomb.
    frame(slot, GAME_BIT_BOMB);  // held
    EXPECT_EQ(bombs_used, 1);

    reset_actors();
    bombs_used = 0;
    const int sapphire = controlled();
    actors.f[A_STYLE][sapphire] = STYLE_SAPPHIRE;
    actors.f[A_AGE][sapphire] = 1001;
    const int level2 = phase_level;
    clear_log();
    frame(sapphire, GAME_BIT_BOMB);
    EXPECT_EQ(bombs_used, 1);
    // In this style the bomb is an attack alone: the level is not lowered, no blast appears and no
    // invulnerability is given.
    EXPECT_EQ(phase_level, level2);
    EXPECT_TRUE(actors_of(OBJ_BOMB_BLAST).empty());
    EXPECT_EQ(actors_of(OBJ_BOMB_ATTACK).size(), 1u);
    EXPECT_EQ(actors.f[A_INVULNERABLE][sapphire], 0);
    EXPECT_TRUE(played(SE_BLAST));

    actors.f[A_BOMB_GAUGE][sapphire] = 99;
    frame(sapphire, 0);
    // The release frame has moved the age on. Setting it back keeps a refill from lifting 99 to
    // 100, which would allow the bomb.
    actors.f[A_AGE][sapphire] = 1001;
    frame(sapphire, GAME_BIT_BOMB);
    EXPECT_EQ(bombs_used, 1);
}

TEST_F(Player, GaugeRefillsAtItsStylesRateAndTheComboTimerRunsDown)
{
    const int slot = controlled();
    actors.f[A_STYLE][slot] = STYLE_SAPPHIRE;  // one point every 50 frames
    actors.f[A_BOMB_GAUGE][slot] = 10;
    actors.f[A_AGE][slot] = 0;
    // The age advances after the refill check, so 101 frames are needed to reach age 100; with 100
    // frames the gauge would end at 12.
    for (int n = 0; n < 101; n++) frame(slot, 0);
    EXPECT_EQ(actors.f[A_BOMB_GAUGE][slot], 13);  // ages 0, 50 and 100

    // The second character's combo breaks twice as fast on even ages.
    reset_actors();
    const int amorvine = controlled(CHARACTER_AMORVINE);
    actors.f[A_AGE][amorvine] = 0;
    actors.f[A_COMBO][amorvine] = 5;
    actors.f[A_COMBO_TIMER][amorvine] = 5;
    // Ages 0, 1 and 2 take 2, 1 and 2 from the timer, so it runs 5, 3, 2, 0, and the combo is
    // cleared in the frame that reaches 0.
    frame(amorvine, 0);
    EXPECT_EQ(actors.f[A_COMBO_TIMER][amorvine], 3);
    frame(amorvine, 0);
    EXPECT_EQ(actors.f[A_COMBO_TIMER][amorvine], 2);
    frame(amorvine, 0);
    EXPECT_EQ(actors.f[A_COMBO_TIMER][amorvine], 0);
    EXPECT_EQ(actors.f[A_COMBO][amorvine], 0);
}

TEST_F(Player, ThirtyFpsDrawsOnEvenFramesAndTheGunFlashWaitsForThem)
{
    settings.frame_rate = FRAME_RATE_30;
    const int slot = controlled();
    actors.f[PL_GUN0_FLASH][slot] = 10;
    set_frame(3);
    clear_log();
    frame(slot, 0);
    EXPECT_EQ(count_calls("DrawGraph"), 0);
    EXPECT_EQ(actors.f[PL_GUN0_FLASH][slot], 10);
    set_frame(4);
    // The flash timer is lowered as part of drawing, so a skipped draw must not use up any of its
    // frames.
    frame(slot, 0);
    EXPECT_GT(count_calls("DrawGraph"), 0);
    EXPECT_EQ(actors.f[PL_GUN0_FLASH][slot], 9);
}

TEST_F(Player, DrawsTheCharactersPartsFromItsBase)
{
    // Character 2 facing right at rest: tilting parts, guns, cannon, body.
    const int slot = controlled(CHARACTER_AMORVINE, 300, 200);
    set_frame(16);  // body frame (16 / 8) mod 3 = 2
    clear_log();
    frame(slot, 0);
    std::vector<int> ids;
    for (const std::string& e : headless_call_log()) {
        int x, y, h;
        // The scan yields three numbers only for DrawGraph entries, so other logged calls drop
        // out. Subtracting the handle base gives back the image id.
        if (std::sscanf(e.c_str(), "DrawGraph(%d,%d,%d", &x, &y, &h) == 3) ids.push_back(h - IMAGE_HANDLE_BASE);
    }
    const std::vector<int> expected = {1096 + 21, 1096 + 21, 1096 + 10, 1096 + 8, 1096 + 2, 1118, 1120, 1096 + 9};
    // Comparing whole vectors also checks the order, which decides what is painted over what.
    EXPECT_EQ(ids, expected);
}
