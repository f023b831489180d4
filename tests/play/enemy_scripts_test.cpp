/*
 * Runs enemy scripts through run_enemy_script and, for the built-in table, whole kinds through
 * update_enemy. A record is four ints and the position counts ints, so it moves in steps of 4. The
 * fixture keeps position and wait from run to run, and one run stands for one frame: some records
 * let the run go on to the next, others end it. The early tests feed small tables and watch
 * fields, spawns and bullets; the later ones check the records of enemy_scripts for sound loops
 * and endings, then fly its kinds across the field for many frames.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "foundation/frame.h"
#include "foundation/settings.h"
#include "foundation/sound.h"
#include "platform/headless.h"
#include "platform/platform.h"
#include "play/boss_registry.h"
#include "play/enemy_bullets.h"
#include "play/enemy_scripts.h"
#include "play/enemy_spawn.h"
#include "play/enemy_update.h"
#include "play/phase_level.h"
#include "play/play_loop.h"
#include "play/play_state.h"
#include "play/pools.h"
#include "tables/enemy_kind_ids.h"
#include "tables/enemy_scripts.h"
#include "../support/call_log.h"
#include "stage_world.h"

namespace {

// The slots are fixed and none of them is 0, because an A_PARENT of 0 means no parent.
constexpr int CONTROLLER = 4;
constexpr int PLAYER = 5;
constexpr int ENEMY = 20;
constexpr int DURATION = 3000;
constexpr int IDLE_TYPE = TYPE_UNUSED_58;  // a kind without own code
constexpr int MARK = 28;                   // a field no command here touches

// Arguments left out are 0. For a timed command an a3 of 0 means that it does not run out, so
// R(SC_WAIT, 0, 0, 0) holds a script where it is.
constexpr ScriptRecord R(int op, int a1 = 0, int a2 = 0, int a3 = 0) { return {op, a1, a2, a3}; }
// Sets MARK: shows whether the run went on past the record before it.
constexpr ScriptRecord MARKER_SET = {SC_SET_FIELD, MARK, 77, 0};

class EnemyScripts : public testing::Test {
protected:
    // Also called by hand inside loops to give a case a fresh world. It leaves position and wait
    // alone, so those loops set position back themselves.
    void SetUp() override
    {
        begin_enemy_world();
        // ENEMY itself is the one live enemy; spawns raise this count and a leave lowers it.
        live_enemies = 1;
        auto& a = actors.f;
        place_controller_and_player(CONTROLLER, DURATION, PLAYER, 100, 240);
        a[A_TYPE][ENEMY] = IDLE_TYPE;
        a[A_X][ENEMY] = 400;
        a[A_Y][ENEMY] = 240;
        a[A_SPAWN_LEVEL][ENEMY] = 11;
        a[A_SERIAL][ENEMY] = 999;
        SeedRandom(77);
        headless_call_log_clear();
        headless_call_log_enable(true);
    }
    void TearDown() override
    {
        end_enemy_world();
        live_enemies = 0;
        stage_timer = 0;
    }

    // One run over the given records, as the enemy update makes it.
    bool run(const std::vector<ScriptRecord>& table, int age = 1, int contact = 0)
    {
        auto& a = actors.f;
        // x and y are the enemy's stored place at the start of the run; position and wait are
        // handed over to be changed. The result is false once the script has freed the enemy and
        // true otherwise, even when the position lies outside the table.
        return run_enemy_script(table.data(), static_cast<int>(table.size()), ENEMY, a[A_X][ENEMY], a[A_Y][ENEMY],
                                contact, age, position, wait);
    }

    // Counted in ints, not records: record 3 is position 12. A position of -1 means no script.
    int position = 0;
    // Frames spent so far on the current timed record; back at 0 when that record completes.
    int wait = 0;
};

int bullet_count()
{
    int n = 0;
    for (int s = 0; s < BULLET_SLOTS; s++) n += bullets.f[B_TYPE][s] == OBJ_ENEMY_BULLET;
    return n;
}

// The slots come in rising order, and the tests take the first entry for the bullet fired first.
std::vector<int> bullet_slots()
{
    std::vector<int> v;
    for (int s = 0; s < BULLET_SLOTS; s++)
        if (bullets.f[B_TYPE][s] == OBJ_ENEMY_BULLET) v.push_back(s);
    return v;
}

int actor_count(int type)
{
    int n = 0;
    for (int s = 0; s < ACTOR_SLOTS; s++) n += actors.f[A_TYPE][s] == type;
    return n;
}

// ---------------------------------------------------------------- plain commands

struct FieldCase {
    const char* name;
    ScriptRecord rec;
    int age;
    std::vector<std::pair<int, int>> before;  // field, value
    std::vector<std::pair<int, int>> after;
    // A 2 means that the tested record and MARKER_SET were both passed in the one run, and the
    // endless wait behind them holds the position.
    int records_moved;  // position change in records
    bool goes_on;
};

TEST_F(EnemyScripts, PlainCommandsChangeTheirFieldsMoveOnAndEndOrContinueTheRun)
{
    // Timed commands take their frames from a3: with 1 the record is done in this run, with 2 or
    // more the position stays. The slow forms look at the age: acceleration acts at 8 but not at
    // 9, braking at 12 but not at 6. Braking moves a speed by one toward 0 and does not cross it.
    // Turn adds to speed and heading before it sets the velocity: 1000 + 24 = 1024 and -256 + 256
    // = 0, hence A_VX 1024 and A_VY 0. A field number outside the pool's fields is passed over
    // without a write.
    const FieldCase cases[] = {
        {"wait of 1 completes at once", R(SC_WAIT, 0, 0, 1), 1, {}, {}, 1, false},
        {"wait of 3 counts", R(SC_WAIT, 0, 0, 3), 1, {}, {}, 0, false},
        {"set velocity", R(SC_SET_VELOCITY, -8, 3, 2), 1, {{A_VX, 5}}, {{A_VX, -8}, {A_VY, 3}}, 0, false},
        {"accelerate", R(SC_ACCELERATE, 2, -1, 1), 1, {{A_VX, 5}, {A_VY, 1}}, {{A_VX, 7}, {A_VY, 0}}, 1, false},
        {"slow acceleration on age 8",
         R(SC_ACCELERATE_SLOW, 1, 1, 5),
         8,
         {{A_VX, -3}},
         {{A_VX, -2}, {A_VY, 1}},
         0,
         false},
        {"slow acceleration off age 9",
         R(SC_ACCELERATE_SLOW, 1, 1, 5),
         9,
         {{A_VX, -3}},
         {{A_VX, -3}, {A_VY, 0}},
         0,
         false},
        {"brake toward 0", R(SC_BRAKE, 0, 0, 4), 1, {{A_VX, 3}, {A_VY, -2}}, {{A_VX, 2}, {A_VY, -1}}, 0, false},
        {"brake leaves 0", R(SC_BRAKE, 0, 0, 4), 1, {{A_VX, 0}, {A_VY, 1}}, {{A_VX, 0}, {A_VY, 0}}, 0, false},
        {"slow brake off age 6", R(SC_BRAKE_SLOW, 0, 0, 4), 6, {{A_VX, 3}}, {{A_VX, 3}}, 0, false},
        {"slow brake on age 12", R(SC_BRAKE_SLOW, 0, 0, 4), 12, {{A_VX, 3}}, {{A_VX, 2}}, 0, false},
        {"turn",
         R(SC_TURN, 24, 256, 9),
         1,
         {{E_MISSILE_SPEED, 1000}, {E_MISSILE_HEADING, -256}},
         {{E_MISSILE_SPEED, 1024}, {E_MISSILE_HEADING, 0}, {A_VX, 1024}, {A_VY, 0}},
         0,
         false},
        {"set field", R(SC_SET_FIELD, A_HIT_RADIUS, 6400, 0), 1, {}, {{A_HIT_RADIUS, 6400}, {MARK, 77}}, 2, true},
        {"add field",
         R(SC_ADD_FIELD, E_FIRE_ANGLE, 512, 0),
         1,
         {{E_FIRE_ANGLE, 100}},
         {{E_FIRE_ANGLE, 612}, {MARK, 77}},
         2,
         true},
        {"count below the limit jumps",
         R(SC_COUNT_JUMP, E_LOOP1, 3, 0),
         1,
         {{E_LOOP1, 1}},
         {{E_LOOP1, 2}, {MARK, 0}},
         0,
         false},
        {"count at the limit falls through",
         R(SC_COUNT_JUMP, E_LOOP1, 3, 0),
         1,
         {{E_LOOP1, 5}},
         {{E_LOOP1, 6}, {MARK, 0}},
         1,
         false},
        {"field above 31 is ignored", R(SC_SET_FIELD, 32, 5, 0), 1, {}, {{MARK, 77}}, 2, true},
        {"negative field is ignored", R(SC_ADD_FIELD, -1, 5, 0), 1, {}, {{MARK, 77}}, 2, true},
        {"bad count field falls through", R(SC_COUNT_JUMP, 40, 3, -5), 1, {}, {{MARK, 0}}, 1, false},
        {"fewer enemies: branch runs on", R(SC_BRANCH_FEWER, 3, 0, -1), 1, {}, {{MARK, 77}}, 2, true},
        {"sound continues", R(SC_SOUND, 12), 1, {}, {{MARK, 77}}, 2, true},
        {"marker is skipped and ends the run", R(SC_MARKER), 1, {}, {{MARK, 0}}, 1, false},
    };
    for (const FieldCase& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        actors.f[MARK][ENEMY] = 0;
        for (auto [k, v] : c.before) actors.f[k][ENEMY] = v;
        position = 0;
        wait = 0;
        // The record under test stands first, then the marker write, then a wait without end. If
        // the run goes on, MARK becomes 77 and the position rests at 8; if not, MARK keeps its 0.
        const std::vector<ScriptRecord> table = {c.rec, MARKER_SET, R(SC_WAIT, 0, 0, 0)};
        EXPECT_TRUE(run(table, c.age));
        for (auto [k, v] : c.after) EXPECT_EQ(actors.f[k][ENEMY], v) << "field " << k;
        EXPECT_EQ(position, 4 * c.records_moved);
        EXPECT_EQ(actors.f[MARK][ENEMY] == 77, c.goes_on);
    }
}

// The last argument adds a random 0 up to itself: 400 + 0..224 and then 512 + 0..128 give 912 to
// 1264. The sum is not wrapped at 1024, since a wrapped angle would fall below 912. A ranged
// record costs one draw, so two of them must move the count by exactly 2.
TEST_F(EnemyScripts, RandomRangesDrawOnceAndStayInRange)
{
    for (int i = 0; i < 40; i++) {
        position = 0;
        const int draws = headless_random_draw_count();
        run({R(SC_SET_FIELD, E_FIRE_ANGLE, 400, 224), R(SC_ADD_FIELD, E_FIRE_ANGLE, 512, 128), R(SC_WAIT, 0, 0, 0)});
        EXPECT_EQ(headless_random_draw_count() - draws, 2);
        const int a = actors.f[E_FIRE_ANGLE][ENEMY];
        EXPECT_GE(a, 912);
        EXPECT_LE(a, 1264);
    }
}

// With an a3 of 3, runs 1 and 2 leave the position at 0. Run 3 moves it to 4 and stops there, so
// the record behind it starts in run 4.
TEST_F(EnemyScripts, TimedCommandsOccupyExactlyTheirFramesAndZeroWaitsForEver)
{
    const std::vector<ScriptRecord> table = {R(SC_WAIT, 0, 0, 3), MARKER_SET, R(SC_WAIT, 0, 0, 0)};
    for (int frame = 1; frame <= 3; frame++) {
        run(table);
        EXPECT_EQ(position, frame < 3 ? 0 : 4) << frame;
        EXPECT_EQ(actors.f[MARK][ENEMY], 0) << "the next record waits for the next frame";
    }
    run(table);
    EXPECT_EQ(actors.f[MARK][ENEMY], 77);
    // The endless wait goes on counting: one frame from the run that reached it and 50 from here
    // make 51.
    for (int frame = 0; frame < 50; frame++) run(table);
    EXPECT_EQ(position, 8);
    EXPECT_EQ(wait, 51);
}

// The record asks for fewer than 4 enemies after more than 2 frames, or for 100 frames at the
// latest. With 3 enemies it ends in run 3, when the counter passes 2; with 4 enemies the early end
// stays shut and run 100 finishes it.
TEST_F(EnemyScripts, WaitForFewerEnemiesCompletesEarlyOnlyAfterItsFrames)
{
    const std::vector<ScriptRecord> table = {R(SC_WAIT_FEWER, 4, 2, 100), R(SC_WAIT, 0, 0, 0)};
    live_enemies = 3;
    run(table);
    run(table);
    EXPECT_EQ(position, 0) << "counter 2 is not above 2";
    run(table);
    EXPECT_EQ(position, 4);
    // The counter has to be back at 0, or the next timed record, and the second half of this test,
    // would start part of the way through.
    EXPECT_EQ(wait, 0);

    position = 0;
    live_enemies = 4;
    for (int i = 0; i < 99; i++) run(table);
    EXPECT_EQ(position, 0);
    run(table);
    EXPECT_EQ(position, 4) << "the frame count still ends it";
}

// Branching back ends the run, and the wait in front of the branch takes a frame of its own, so
// the enemies are counted in every second run. 3 enemies are not fewer than 3; with 2 the branch
// lets the run go on.
TEST_F(EnemyScripts, BranchPollsEveryOtherFrameUntilFewerEnemiesThenRunsOn)
{
    const std::vector<ScriptRecord> table = {R(SC_WAIT, 0, 0, 1), R(SC_BRANCH_FEWER, 3, 0, -1), MARKER_SET,
                                             R(SC_WAIT, 0, 0, 0)};
    live_enemies = 3;
    std::vector<int> positions;
    for (int i = 0; i < 4; i++) {
        run(table);
        positions.push_back(position);
    }
    EXPECT_EQ(positions, (std::vector<int>{4, 0, 4, 0}));
    live_enemies = 2;
    run(table);
    run(table);
    EXPECT_EQ(actors.f[MARK][ENEMY], 77) << "the branch and the record after it run in one frame";
}

// A jump distance counts from the jump's own record, so -1 leads from record 2 to record 1. The
// counter is raised first and compared afterwards: 1, 2 and 3 are below 4 and jump, 4 falls
// through, which makes four passes of the body.
TEST_F(EnemyScripts, CountedLoopRunsItsCountAndFallsThroughAtOnceWhenAtTheLimit)
{
    const std::vector<ScriptRecord> table = {R(SC_SET_FIELD, E_LOOP1, 0, 0), R(SC_ADD_FIELD, MARK, 1, 0),
                                             R(SC_COUNT_JUMP, E_LOOP1, 4, -1), R(SC_WAIT, 0, 0, 0)};
    for (int i = 0; i < 20; i++) run(table);
    EXPECT_EQ(actors.f[MARK][ENEMY], 4);
    EXPECT_EQ(position, 12);

    // Without the reset the loop body runs once more and falls through.
    position = 4;
    // The counter still stands at 4. This pass makes it 5, which is not below the limit, so MARK
    // rises once more and the script moves on to the wait.
    run(table);
    run(table);
    EXPECT_EQ(actors.f[MARK][ENEMY], 5);
    EXPECT_EQ(position, 12);
}

// Both spawns count as live enemies, 1 + 2 = 3, but only SC_SPAWN_CHILD notes the spawning slot as
// parent and stores its numbers as an offset.
TEST_F(EnemyScripts, SpawnsMakeChildrenOnlyThroughTheChildCommand)
{
    live_enemies = 1;
    run({R(SC_SPAWN_CHILD, TYPE_FANGER, -48, -104), R(SC_SPAWN, TYPE_DRAVOBONE, 600, 100), MARKER_SET,
         R(SC_WAIT, 0, 0, 0)});
    EXPECT_EQ(actors.f[MARK][ENEMY], 77);
    EXPECT_EQ(live_enemies, 3);
    int child = -1, loose = -1;
    for (int s = 0; s < ACTOR_SLOTS; s++) {
        if (actors.f[A_TYPE][s] == TYPE_FANGER) child = s;
        if (actors.f[A_TYPE][s] == TYPE_DRAVOBONE) loose = s;
    }
    ASSERT_GE(child, 0);
    ASSERT_GE(loose, 0);
    EXPECT_EQ(actors.f[A_PARENT][child], ENEMY);
    EXPECT_EQ(actors.f[E_OFFSET_X][child], -48);
    EXPECT_EQ(actors.f[A_PARENT][loose], 0);

    // A full pool spawns nothing and writes no parent anywhere.
    for (int s = 4; s < ACTOR_SLOTS; s++)
        if (actors.f[A_TYPE][s] == 0) actors.f[A_TYPE][s] = OBJ_STAGE_CONTROLLER;
    // The record is consumed all the same: a full pool costs the script a child but does not hold
    // it up.
    position = 0;
    EXPECT_TRUE(run({R(SC_SPAWN_CHILD, TYPE_FANGER, 0, 0), R(SC_WAIT, 0, 0, 0)}));
    EXPECT_EQ(position, 4);
    EXPECT_EQ(actors.f[A_PARENT][0], 0);
}

TEST_F(EnemyScripts, PhaseTimerMovesOnlyWhileThePhaseRuns)
{
    auto& timer = actors.f[S_PHASE_TIMER][CONTROLLER];
    run({R(SC_SET_PHASE_TIMER, 1, 0), R(SC_SET_PHASE_TIMER, 0, 30), MARKER_SET, R(SC_WAIT, 0, 0, 0)});
    EXPECT_EQ(timer, 31);
    EXPECT_EQ(actors.f[MARK][ENEMY], 77);

    // A timer that has reached the duration marks a phase that is over. The record then writes
    // nothing, yet it is passed and the run still reaches MARKER_SET.
    timer = DURATION;
    position = 0;
    actors.f[MARK][ENEMY] = 0;
    run({R(SC_SET_PHASE_TIMER, 1, 5), MARKER_SET, R(SC_WAIT, 0, 0, 0)});
    EXPECT_EQ(timer, DURATION);
    EXPECT_EQ(actors.f[MARK][ENEMY], 77) << "consumed and continues";
}

// The argument of SC_LEAVE decides about the children: 0 takes the armour of slot 30 down to 0, 1
// leaves its 50. Either way the leaver's type becomes 0, and the run stops before the next record
// and returns false, which tells the caller that the slot is no longer its enemy.
TEST_F(EnemyScripts, LeavingFreesTheEnemyAndOptionallyBreaksItsChildren)
{
    for (int keep : {0, 1}) {
        SCOPED_TRACE(keep);
        SetUp();
        live_enemies = 2;
        actors.f[A_TYPE][30] = IDLE_TYPE;
        actors.f[A_PARENT][30] = ENEMY;
        actors.f[A_ARMOUR][30] = 50;
        position = 0;
        EXPECT_FALSE(run({R(SC_LEAVE, keep), MARKER_SET}));
        EXPECT_EQ(actors.f[A_TYPE][ENEMY], 0);
        EXPECT_EQ(actors.f[MARK][ENEMY], 0);
        EXPECT_EQ(live_enemies, 1);
        EXPECT_EQ(actors.f[A_ARMOUR][30], keep ? 50 : 0);
    }
    // The missile is not counted among the live enemies.
    SetUp();
    actors.f[A_TYPE][ENEMY] = OBJ_ENEMY_MISSILE;
    EXPECT_FALSE(run({R(SC_LEAVE, 0)}));
    EXPECT_EQ(live_enemies, 1);
}

// ---------------------------------------------------------------- steering

int place_player_at_angle(int x, int y, int target)
{
    // With integer coordinates a given radius may miss the wanted angle by a step, so radii from
    // 100 to 299 and small vertical shifts are tried until aim_at_player gives exactly the target.
    // -1 means that none fitted; the player then stands at the last place tried, which is why the
    // caller asserts the result.
    for (int r = 100; r < 300; r++) {
        for (int d = -3; d <= 3; d++) {
            actors.f[A_X][PLAYER] = x + polar_x(target, r);
            actors.f[A_Y][PLAYER] = y + polar_y(target, r) + d;
            if (aim_at_player(x, y, -1) == target) return target;
        }
    }
    return -1;
}

TEST_F(EnemyScripts, SteeringTurnsAtMost32StepsAndBelowAlwaysDownward)
{
    struct Case {
        int heading, target, result;
    };
    // Headings run from 0 to 1023. Toward 300 the turn from 0 is cut to 32; 600 lies more than
    // half a turn ahead, so 0 goes back to 992. Exactly half a turn, 100 to 612, changes nothing.
    // A target with a smaller number lowers the heading, so 1000 toward 10 gives 968. A gap of 10
    // is closed in one step.
    const Case cases[] = {{0, 300, 32}, {0, 600, 992}, {100, 612, 100}, {1000, 10, 968}, {100, 110, 110}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.heading << " -> " << c.target);
        ASSERT_EQ(place_player_at_angle(400, 240, c.target), c.target);
        actors.f[E_MISSILE_HEADING][ENEMY] = c.heading;
        actors.f[E_MISSILE_SPEED][ENEMY] = 1024;
        position = 0;
        run({R(SC_STEER), MARKER_SET, R(SC_WAIT, 0, 0, 0)});
        EXPECT_EQ(actors.f[E_MISSILE_HEADING][ENEMY], c.result);
        EXPECT_EQ(actors.f[A_VX][ENEMY], polar_x(c.result, 1024));
        EXPECT_EQ(actors.f[A_VY][ENEMY], polar_y(c.result, 1024));
        EXPECT_EQ(position, 4);
        EXPECT_EQ(actors.f[MARK][ENEMY], 0) << "steering ends the run";
    }
}

// ---------------------------------------------------------------- contact

TEST_F(EnemyScripts, ContactHitsPlayersInReachWhoAreNotInvulnerable)
{
    auto& a = actors.f;
    a[A_X][PLAYER] = 410;
    a[A_Y][PLAYER] = 240;
    a[A_ARMOUR][ENEMY] = 100;
    // The 444 is compared with the squared distance. At x 410 that is 10 * 10 = 100, so the player
    // is hit and the enemy pays 64 armour, 100 to 36.
    run({R(SC_WAIT | SC_CONTACT, 0, 0, 10)}, 1, 444);
    EXPECT_EQ(a[A_INVULNERABLE][PLAYER], 120);
    EXPECT_EQ(a[A_ARMOUR][ENEMY], 36);

    // Now invulnerable: untouched.
    run({R(SC_WAIT | SC_CONTACT, 0, 0, 10)}, 1, 444);
    EXPECT_EQ(a[A_ARMOUR][ENEMY], 36);

    // Out of reach (distance 21: 441 is below 444, 484 is not).
    a[A_INVULNERABLE][PLAYER] = 0;
    a[A_X][PLAYER] = 422;
    run({R(SC_WAIT | SC_CONTACT, 0, 0, 10)}, 1, 444);
    EXPECT_EQ(a[A_ARMOUR][ENEMY], 36);
    EXPECT_EQ(a[A_INVULNERABLE][PLAYER], 0);

    // The contact flag also works on an attack record, which then is a shot.
    a[A_X][PLAYER] = 400;
    run({R(SC_SET_FIRING | SC_CONTACT, 48, 0, 22)}, 1, 444);
    // The armour may drop below zero within a run: 36 - 64 = -28.
    EXPECT_EQ(a[A_ARMOUR][ENEMY], -28);
    EXPECT_EQ(a[E_SPEED_PER_LEVEL][ENEMY], 0) << "not a set command with the contact flag";
}

// ---------------------------------------------------------------- attacks

TEST_F(EnemyScripts, SetCommandsAndShotsRunInOneFrameUntilAShotOutsideItsWindow)
{
    auto& a = actors.f;
    // The spawn level is 15 and phase_level 20, so the speeds below show which one counts: 48 * 15
    // + 384 = 1104, where the phase level would give 1344.
    a[A_SPAWN_LEVEL][ENEMY] = 15;
    phase_level = 20;
    const std::vector<ScriptRecord> table = {
        R(63, 816, 512, 0),  // image, angle, flags
        R(55, 48, 0, 22),    // every level
        R(33, 384),          // single
        R(55, 48, 15, 22),   // only when spawned above 15
        R(33, 384),          // does not fire: ends the run
        R(62, 820, 999, 5),  // image and flags; the angle stays
        R(55, 48, 0, 22),   R(33, 100), R(SC_WAIT, 0, 0, 0),
    };
    run(table);
    ASSERT_EQ(bullet_count(), 1);
    const int b = bullet_slots()[0];
    EXPECT_EQ(bullets.f[B_SPEED][b], 48 * 15 + 384);
    EXPECT_EQ(bullets.f[B_ANGLE][b], 512);
    EXPECT_EQ(bullets.f[B_IMAGE][b], 816);
    EXPECT_EQ(bullets.f[B_OWNER][b], ENEMY);
    // Record 4 did not fire but was consumed, so the next run begins at record 5, which is
    // position 20.
    EXPECT_EQ(position, 20);
    run(table);
    ASSERT_EQ(bullet_count(), 2);
    const int c = bullet_slots()[1];
    EXPECT_EQ(bullets.f[B_IMAGE][c], 820);
    EXPECT_EQ(bullets.f[B_FLAGS][c], 5);
    EXPECT_EQ(bullets.f[B_ANGLE][c], 512);
    EXPECT_EQ(bullets.f[B_SPEED][c], 48 * 15 + 100);
}

// 15 and 22 are the bounds themselves and do not fire; 16 and 21 do. phase_level is 1, outside the
// window, so a check against it in place of the spawn level would silence all four.
TEST_F(EnemyScripts, LevelWindowUsesTheSpawnLevelWithStrictBounds)
{
    for (int level : {15, 16, 21, 22}) {
        SetUp();
        actors.f[A_SPAWN_LEVEL][ENEMY] = level;
        phase_level = 1;
        position = 0;
        run({R(63, 816, 512, 0), R(55, 48, 15, 22), R(33, 0), R(SC_WAIT, 0, 0, 0)});
        EXPECT_EQ(bullet_count(), level > 15 && level < 22 ? 1 : 0) << level;
        EXPECT_EQ(position, 12) << "fired or not, the record is consumed";
    }
}

TEST_F(EnemyScripts, ShotFormsSpawnTheirPatternsSparksAndSounds)
{
    struct Case {
        const char* name;
        ScriptRecord shot;
        int bullets, lasers, missiles, se;
    };
    // With phase_level 20 and the arguments 3 and 4 the stream has 5 + 3 = 8 bullets; a divisor of
    // 0 adds nothing and leaves the 3. An se of 0 means that neither of the two sounds is played.
    const Case cases[] = {
        {"single", R(33, 0), 1, 0, 0, 0},
        {"stream: PhaseLevel / 4 + 3", R(34, 0, 3, 4), 20 / 4 + 3, 0, 0, SE_FIRE},
        {"stream with a zero divisor", R(34, 0, 3, 0), 3, 0, 0, SE_FIRE},
        {"fan", R(35, 0, 6, 96), 6, 0, 0, SE_FAN},
        {"spread", R(36, 0, 5, 128), 5, 0, 0, SE_FIRE},
        {"laser", R(37, 2048, 60, 144), 0, 1, 0, SE_FIRE},
        {"missile", R(38, 2048), 0, 0, 1, SE_FIRE},
        {"form 0 never fires", R(32, 0), 0, 0, 0, 0},
        {"form 7 never fires", R(39, 0), 0, 0, 0, 0},
        {"no attack flag: skipped", R(3, 0), 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        phase_level = 20;
        position = 0;
        run({R(63, 816, 512, 0), R(55, 0, 0, 22), c.shot, R(SC_WAIT, 0, 0, 0)});
        EXPECT_EQ(bullet_count(), c.bullets);
        int lasers = 0;
        for (int s = 0; s < OBJECT_SLOTS; s++) lasers += objects.f[O_TYPE][s] == OBJ_ENEMY_LASER;
        EXPECT_EQ(lasers, c.lasers);
        EXPECT_EQ(actor_count(OBJ_ENEMY_MISSILE), c.missiles);
        // Both sounds are tested for every form, so a pattern that plays the wrong one, or both,
        // fails as well.
        for (int se : {SE_FIRE, SE_FAN}) EXPECT_EQ(se_played(se), se == c.se) << se;
    }
}

// The muzzle offset is applied before each shot and builds on the one before: 400 + 20 = 420, then
// 440. It shifts the x of the run, not A_X, so the enemy does not move with its muzzle.
TEST_F(EnemyScripts, MuzzleOffsetsAddUpWithinARunAndTheStoredPositionStays)
{
    run({R(63, 816, 512, 0), R(55, 0, 0, 22), R(57, 0, 20, 0), R(33, 0), R(33, 0), R(SC_WAIT, 0, 0, 0)});
    const std::vector<int> b = bullet_slots();
    ASSERT_EQ(b.size(), 2u);
    EXPECT_EQ(bullets.f[B_X][b[0]], 420);
    EXPECT_EQ(bullets.f[B_X][b[1]], 440);
    EXPECT_EQ(actors.f[A_X][ENEMY], 400);
}

// The first shot follows the player below, at about 256, and not the 512 set just before it. A
// negative angle stands for turning: -6 gives 6 for each frame of age, so age 50 makes 300, which
// is also stored in E_FIRE_ANGLE.
TEST_F(EnemyScripts, AimedShotsFollowThePlayerAndTurningAnglesFollowAge)
{
    auto& a = actors.f;
    a[A_X][PLAYER] = 400;
    a[A_Y][PLAYER] = 440;  // straight below
    run({R(63, 816, 512, 0), R(55, 0, 0, 22), R(41, 0), R(63, 816, -6, 0), R(33, 0), R(SC_WAIT, 0, 0, 0)}, 50);
    const std::vector<int> b = bullet_slots();
    ASSERT_EQ(b.size(), 2u);
    EXPECT_EQ(bullets.f[B_ANGLE][b[0]], aim_at_player(400, 240, 512));
    EXPECT_NEAR(bullets.f[B_ANGLE][b[0]], 256, 1);
    EXPECT_EQ(a[E_FIRE_ANGLE][ENEMY], 300);
    EXPECT_EQ(bullets.f[B_ANGLE][b[1]], 300);
}

// At a stage_timer of 3000 the phase time is used up. An attack record, even one that merely sets
// image or speed, is then passed without effect and ends the run. Three of them take three frames,
// and E_BULLET_IMAGE stays 0.
TEST_F(EnemyScripts, AttacksAreSkippedOneAFrameOnceThePhaseTimeIsOver)
{
    stage_timer = DURATION;
    const std::vector<ScriptRecord> table = {R(63, 816, 512, 0), R(55, 0, 0, 22), R(33, 0), MARKER_SET,
                                             R(SC_WAIT, 0, 0, 0)};
    for (int frame = 1; frame <= 3; frame++) {
        run(table);
        EXPECT_EQ(position, 4 * frame);
    }
    EXPECT_EQ(bullet_count(), 0);
    EXPECT_EQ(actors.f[E_BULLET_IMAGE][ENEMY], 0);
    run(table);
    EXPECT_EQ(actors.f[MARK][ENEMY], 77) << "other commands go on";
}

// ---------------------------------------------------------------- bounds

TEST_F(EnemyScripts, PositionsOutsideTheTableStopTheScriptWithoutReadingPastIt)
{
    // Continuing records run to the table's end, then nothing more runs.
    std::vector<ScriptRecord> open_end = {R(SC_ADD_FIELD, MARK, 1, 0), R(SC_ADD_FIELD, MARK, 1, 0)};
    run(open_end);
    run(open_end);
    EXPECT_EQ(actors.f[MARK][ENEMY], 2);
    EXPECT_EQ(position, 8);

    struct Case {
        const char* name;
        std::vector<ScriptRecord> table;
        int start, result;
    };
    // A jump that leaves the table puts the position at -1, where it stays through the later runs.
    // 2000000000 records of 4 ints are more than a 32-bit int can count, and the result must still
    // be -1. The branch asks for fewer than 0 enemies, which cannot be met, so it takes its jump.
    // Position 2 lies inside a record and is left as it is.
    const Case cases[] = {
        {"count jump before the start", {R(SC_COUNT_JUMP, E_LOOP1, 5, -3)}, 0, -1},
        {"count jump past the end", {R(SC_COUNT_JUMP, E_LOOP1, 5, 2000000000)}, 0, -1},
        {"branch past the end", {R(SC_BRANCH_FEWER, 0, 0, 7)}, 0, -1},
        {"no script", {R(SC_ADD_FIELD, MARK, 1, 0)}, -1, -1},
        {"not on a record", {R(SC_ADD_FIELD, MARK, 1, 0)}, 2, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        actors.f[MARK][ENEMY] = 0;
        position = c.start;
        // A stopped script still returns true: the enemy stays in its slot and merely gets no more
        // commands.
        for (int i = 0; i < 3; i++) EXPECT_TRUE(run(c.table));
        EXPECT_EQ(position, c.result);
        if (c.start != 0) {
            EXPECT_EQ(actors.f[MARK][ENEMY], 0);
        }
    }
}

// ---------------------------------------------------------------- the built-in table

std::vector<ScriptRecord> script_of(int kind)
{
    // Collects the records from the kind's start up to the next marker or the table's end, or
    // through the first wait without end, which is kept. Record 0 is a marker, so a start of 0
    // gives an empty vector, and so does a start of -1, because -1 / 4 is 0.
    std::vector<ScriptRecord> v;
    const int start = find_enemy_script(kind);
    for (int r = start / 4; r < ENEMY_SCRIPT_RECORDS && enemy_scripts[r].op != SC_MARKER; r++) {
        v.push_back(enemy_scripts[r]);
        if (enemy_scripts[r].op == 0 && enemy_scripts[r].a3 == 0 && enemy_scripts[r].a1 == 0) break;
    }
    return v;
}

// A script is found by counting markers, so kind 1 starts at record 1 and kind 2 at record 2.
// Record 1 is itself the marker before kind 2, which makes the script of kind 1 empty. Kind 59
// starts behind the last marker; for 60 to 63 there is none left and the answer is -1.
TEST(EnemyScriptTable, MarkersSeparateTheKindsScripts)
{
    EXPECT_EQ(find_enemy_script(0), 0);
    EXPECT_EQ(find_enemy_script(-3), 0);
    EXPECT_EQ(find_enemy_script(1), 4);
    EXPECT_EQ(find_enemy_script(2), 8);
    for (int kind = 1; kind <= KIND_UNUSED_59; kind++) {
        const int p = find_enemy_script(kind);
        ASSERT_GT(p, 0) << kind;
        EXPECT_EQ(p % 4, 0);
        EXPECT_EQ(enemy_scripts[p / 4 - 1].op, SC_MARKER) << kind;
    }
    // After the last marker: one all-zero record, a wait that never ends.
    const ScriptRecord& z = enemy_scripts[find_enemy_script(KIND_UNUSED_59) / 4];
    EXPECT_EQ(z.op | z.a1 | z.a2 | z.a3, 0);
    for (int kind = 60; kind <= 63; kind++) EXPECT_EQ(find_enemy_script(kind), -1) << kind;
}

TEST(EnemyScriptTable, KeepsTheMissileAndTheFirstWaveExactly)
{
    const std::vector<ScriptRecord> missile = script_of(KIND_MISSOWWWWWE);
    // Raw numbers stand here in place of the SC_ names, so a renumbered command fails as well as
    // changed data.
    const int expected[][4] = {{0, 0, 0, 12},    {25, -64, 0, 24}, {72, 24, 0, 0},   {24, 0, 0, 0},
                               {73, 24, 20, -1}, {153, 96, 0, 30}, {128, 0, 0, 1000}};
    // Has to stop the test on a mismatch, because the loop below indexes both lists with one
    // counter.
    ASSERT_EQ(missile.size(), std::size(expected));
    for (size_t i = 0; i < missile.size(); i++) {
        const ScriptRecord& r = missile[i];
        EXPECT_EQ((std::vector<int>{r.op, r.a1, r.a2, r.a3}),
                  (std::vector<int>{expected[i][0], expected[i][1], expected[i][2], expected[i][3]}))
            << i;
    }
    const ScriptRecord first = script_of(KIND_KABOCHA_DART)[0];
    EXPECT_EQ((std::vector<int>{first.op, first.a1, first.a2, first.a3}), (std::vector<int>{17, -8, 0, 2}));
}

// Data faults the interpreter survives but a player would see: loops whose
// counter is reset inside them, jumps out of the script, streams that divide
// by zero, scripts that run on into the next kind.
TEST(EnemyScriptTable, EveryScriptStaysInsideItselfAndEndsInALongWaitOrALeave)
{
    for (int kind = KIND_KABOCHA_DART; kind <= KIND_UNUSED_58; kind++) {
        SCOPED_TRACE(kind);
        const std::vector<ScriptRecord> s = script_of(kind);
        ASSERT_FALSE(s.empty());
        const int n = static_cast<int>(s.size());
        for (int i = 0; i < n; i++) {
            const ScriptRecord& r = s[i];
            // The mask leaves the command without its flags, so a flagged record gets the same
            // checks as a plain one.
            const int code = r.op & SC_CODE_MASK;
            if (code == SC_SET_FIELD || code == SC_ADD_FIELD || code == SC_COUNT_JUMP) {
                EXPECT_GE(r.a1, 0) << i;
                EXPECT_LT(r.a1, POOL_FIELDS) << i;
            }
            // Here the whole op is compared, since attack flag and form together make a3 the
            // divisor of the stream's count.
            if (r.op == (SC_ATTACK | FORM_STREAM) || r.op == (SC_ATTACK | SC_AIMED | FORM_STREAM)) {
                EXPECT_NE(r.a3, 0) << i;
            }
            if (r.op == SC_SET_MUZZLE) {
                EXPECT_GE(r.a3, 0) << i;
            }
            if (code == SC_COUNT_JUMP || code == SC_BRANCH_FEWER) {
                const int target = i + r.a3;
                EXPECT_GE(target, 0) << i;
                EXPECT_LT(target, n) << i;
                EXPECT_LE(target, i) << "loops go back";
                // Looks for a reset between the jump's target and the jump. In a script of set,
                // add, jump -1 the target is the add, so the set before it is allowed. The max is
                // needed because EXPECT_GE does not stop the test, and a negative target would
                // index before the vector.
                for (int j = std::max(target, 0); j < i && code == SC_COUNT_JUMP; j++)
                    EXPECT_FALSE((s[j].op & SC_CODE_MASK) == SC_SET_FIELD && s[j].a1 == r.a1)
                        << "loop at " << i << " resets its own counter at " << j;
            }
        }
        const ScriptRecord& last = s.back();
        const int code = last.op & SC_CODE_MASK;
        // A frame count of 0 or less is taken as endless, so the script cannot run past this
        // record.
        const bool long_timed = (code == SC_WAIT || code == SC_SET_VELOCITY) && (last.a3 >= 1000 || last.a3 <= 0);
        EXPECT_TRUE(long_timed || code == SC_LEAVE) << "last record " << last.op;
    }
}

// Empty pools, a controller whose phase time runs and one player at (120, 240)
// for scripts run straight through update_enemy.
void begin_script_field(int level)
{
    reset_actors();
    reset_object_pools();
    reset_bullets();
    clear_boss_registry();
    phase_level = level;
    live_enemies = 0;
    time_stop = 0;
    slow_level = 0;
    half_speed = 0;
    auto& a = actors.f;
    a[A_TYPE][CONTROLLER] = OBJ_STAGE_CONTROLLER;
    // Attack records run while stage_timer is below this duration and are skipped once it is
    // reached, so a flight without it would test no shots.
    a[S_PHASE_DURATION][CONTROLLER] = DURATION;
    controller_slot = CONTROLLER;
    a[A_TYPE][PLAYER] = OBJ_PLAYER;
    a[PL_LIVES][PLAYER] = 3;
    a[A_X][PLAYER] = 120;
    a[A_Y][PLAYER] = 240;
    player_slots[0] = PLAYER;
}

// Where a script's way out begins: its last record that moves the enemy or
// frees it, and never inside a loop. Before it the enemy flies its course and
// must stay in the field.
int way_out(const std::vector<ScriptRecord>& s)
{
    // The result is a record index, 0 for a script that neither moves, jumps nor leaves. A jump at
    // record 4 puts the way out at 5 or later, because the records before it may be run again. If
    // the jump is the last record, the index equals the script's size.
    int out = 0;
    for (int i = 0; i < static_cast<int>(s.size()); i++) {
        const ScriptRecord& r = s[i];
        const int code = r.op & SC_CODE_MASK;
        const bool moves = code == SC_SET_VELOCITY || code == SC_ACCELERATE || code == SC_ACCELERATE_SLOW ||
                           code == SC_BRAKE || code == SC_BRAKE_SLOW || code == SC_TURN || code == SC_STEER ||
                           ((code == SC_SET_FIELD || code == SC_ADD_FIELD) && (r.a1 == A_VX || r.a1 == A_VY));
        if (moves || code == SC_LEAVE) out = std::max(out, i);
        if (code == SC_COUNT_JUMP || code == SC_BRANCH_FEWER) out = std::max(out, i + 1);
    }
    return out;
}

// Every kind spawned the way the game brings it (a child on its parent, a
// missile from a shot, a boss part by its control) and run for 3000 frames:
// its script position never leaves its own script, and it leaves the field
// only once its script has reached its way out.
TEST(EnemyScriptTable, EveryKindRuns3000FramesInsideItsScript)
{
    // The host decides how a kind comes in. Under KIND_UNUSED_58 the test spawns both and links
    // them, with x and y given to the child. Under a control, the control is spawned alone and has
    // to bring the kind in itself.
    struct Host {
        int kind, host, x, y;
    };
    // Children of a still host (KIND_UNUSED_58) or of the control that brings them.
    const Host hosts[] = {
        {KIND_CHATNOIR, KIND_BOSS_CTRL1, 0, 0},        {KIND_LE_PAILLE_AU_NEZ, KIND_BOSS_CTRL1, 0, 0},
        {KIND_FANGER, KIND_BOSS_CTRL1, 0, 0},          {KIND_DRAVOBONE, KIND_BOSS_CTRL1, 0, 0},
        {KIND_DRAVOWING, KIND_BOSS_CTRL1, 0, 0},       {KIND_DRAVOLUNE, KIND_BOSS_CTRL1, 0, 0},
        {KIND_FOXBLAZE, KIND_UNUSED_58, 0, 0},         {KIND_SHARLEY_SHIELD, KIND_UNUSED_58, -40, -96},
        {KIND_MARIEL, KIND_UNUSED_58, -40, 96},        {KIND_R_CANNON, KIND_UNUSED_58, -32, 0},
        {KIND_SCARABE_SPIRAL, KIND_UNUSED_58, -40, 0}, {KIND_ELYSIUM, KIND_BOSS_CTRL2, 0, 0},
    };
    headless_reset();
    reset_settings();
    headless_set_no_raster(true);
    settings.frame_rate = FRAME_RATE_60;
    for (int kind = KIND_KABOCHA_DART; kind <= KIND_UNUSED_58; kind++) {
        SCOPED_TRACE(kind);
        // Spreads the kinds over levels 1 to 21: kind 20 gets 21, kind 21 gets 1.
        begin_script_field(1 + kind % 21);
        auto& a = actors.f;
        const Host* host = nullptr;
        for (const Host& h : hosts)
            if (h.kind == kind) host = &h;
        // Stays -1 for a part that its control has yet to bring; the frame loop then looks for it.
        int slot = -1;
        if (kind == KIND_MISSOWWWWWE) {
            slot = spawn_child_enemy(TYPE_MISSOWWWWWE, 600, 240, 512, 2304);
        } else if (host && host->host == KIND_UNUSED_58) {
            const int parent = spawn_enemy(TYPE_UNUSED_58, 480, 240);
            slot = spawn_enemy(OBJ_ENEMY + kind, host->x, host->y);
            a[A_PARENT][slot] = parent;
        } else if (host) {
            spawn_enemy(OBJ_ENEMY + host->host, 528, 704);
        } else {
            // The field is 640 by 480, so the usual start is just beyond the right edge, the
            // rightward kinds begin at -32 and KIND_MARIENORE comes from below at y 560.
            int x = 672, y = 240;
            if (kind == KIND_BOSS_CTRL1 || kind == KIND_BOSS_CTRL2) x = 528, y = 704;
            if (kind == KIND_ASSROCK_RIGHTWARD || kind == KIND_USA_BEAMER_RIGHTWARD || kind == KIND_TRAINZ) x = -32;
            if (kind == KIND_MARIENORE) x = 320, y = 560;
            slot = spawn_enemy(OBJ_ENEMY + kind, x, y);
        }
        const std::vector<ScriptRecord> script = script_of(kind);
        const int start = find_enemy_script(kind);
        // The first position past the script. A script of 7 records that starts at 40 ends at 68,
        // and 64 is its last valid position.
        const int end = start + 4 * static_cast<int>(script.size());
        const int out = start + 4 * way_out(script);
        // The serial tells this enemy from another of the same kind that may take the freed slot
        // later.
        int serial = slot > 0 ? a[A_SERIAL][slot] : -1;
        int last_position = start, x = 0, y = 0;
        bool gone = false;
        for (int frame = 0; frame < 3000 && !gone; frame++) {
            // Both clocks stay below the phase's 3000 frames, so commands that depend on a running
            // phase work for the whole flight.
            a[S_PHASE_TIMER][CONTROLLER] = stage_timer = std::min(frame, DURATION - 1);
            a[A_INVULNERABLE][PLAYER] = 10;  // keeps the target on the field
            // The type is read slot by slot while the updates go on, so an enemy spawned into a
            // higher slot gets its first update in this same frame.
            for (int s = 0; s < ACTOR_SLOTS; s++)
                if (a[A_TYPE][s] & 0x200) update_enemy(s);
            for (int s = 0; s < BULLET_SLOTS; s++)
                if (bullets.f[B_TYPE][s] == OBJ_ENEMY_BULLET) update_bullet(s);
            if (serial < 0) {  // a part not yet brought in
                for (int s = 0; s < ACTOR_SLOTS && serial < 0; s++)
                    if (a[A_TYPE][s] == OBJ_ENEMY + kind) slot = s, serial = a[A_SERIAL][s];
                // A part found in this frame is checked from the next one on; until then
                // last_position stays at the script's start.
                continue;
            }
            // last_position, x and y are from the frame before, since a freed or reused slot can
            // no longer tell where this enemy stood.
            if (a[A_TYPE][slot] != OBJ_ENEMY + kind || a[A_SERIAL][slot] != serial) {
                gone = true;
                EXPECT_GE(last_position, out) << "left the field at " << x << ", " << y << " in frame " << frame
                                              << " at record " << (last_position - start) / 4 << " of its course";
                break;
            }
            const int p = a[E_SCRIPT_POS][slot];
            ASSERT_GE(p, start) << "frame " << frame;
            ASSERT_LT(p, end) << "frame " << frame;
            last_position = p;
            x = a[A_X][slot];
            y = a[A_Y][slot];
        }
        // Without this a kind that its control failed to spawn would pass with no check made at
        // all.
        EXPECT_GE(serial, 0) << "never brought in";
    }
    // There is no fixture here to tidy up, so the globals are cleared by hand for the tests that
    // follow.
    player_slots[0] = 0;
    controller_slot = 0;
    live_enemies = 0;
    stage_timer = 0;
}

// KIND_SCARABE_SPIRAL's own code spirals it round its offset only while it is a child:
// BALMYA's two SCARABE stay inside the field through their spiral and leave
// only on their last record, flying off to the left.
TEST(EnemyScriptTable, BalmyaSendsItsScarabeOnABoundedSpiral)
{
    headless_reset();
    reset_settings();
    headless_set_no_raster(true);
    begin_script_field(11);
    auto& a = actors.f;
    const int balmya = spawn_enemy(TYPE_BALMYA, 672, 240);
    const std::vector<ScriptRecord> script = script_of(KIND_SCARABE_SPIRAL);
    // The position of the script's last record: start + 4 * (n - 1) for n records.
    const int last = find_enemy_script(KIND_SCARABE_SPIRAL) + 4 * (static_cast<int>(script.size()) - 1);
    struct Scarabe {
        int serial, position, x, y;
        bool gone;
    };
    // Holds the SCARABE now in the field with their latest state. serials keeps every one ever
    // met, so the count of 2 at the end outlives the removals below.
    std::vector<Scarabe> seen;
    std::vector<int> serials;
    for (int frame = 0; frame < 1000 && a[A_TYPE][balmya] == TYPE_BALMYA; frame++) {
        a[S_PHASE_TIMER][CONTROLLER] = stage_timer = frame;
        a[A_INVULNERABLE][PLAYER] = 10;
        for (int s = 0; s < ACTOR_SLOTS; s++)
            if (a[A_TYPE][s] & 0x200) update_enemy(s);
        // All are taken for gone first, and the scan below clears the mark of those it finds. What
        // stays marked has left since the last frame.
        for (Scarabe& c : seen) c.gone = true;
        for (int s = 0; s < ACTOR_SLOTS; s++) {
            if (a[A_TYPE][s] != TYPE_SCARABE_SPIRAL) continue;
            auto it =
                std::find_if(seen.begin(), seen.end(), [&](const Scarabe& c) { return c.serial == a[A_SERIAL][s]; });
            if (it == seen.end()) {
                // insert may move the vector's storage, so the iterator has to be taken anew from
                // its result.
                it = seen.insert(seen.end(), {a[A_SERIAL][s], 0, 0, 0, false});
                serials.push_back(a[A_SERIAL][s]);
            }
            EXPECT_EQ(a[A_PARENT][s], balmya);
            it->gone = false;
            it->position = a[E_SCRIPT_POS][s];
            it->x = a[A_X][s];
            it->y = a[A_Y][s];
            if (it->position < last) {  // still spiralling: inside the field
                EXPECT_GE(it->x, 0) << "frame " << frame;
                EXPECT_LE(it->x, 640) << "frame " << frame;
                EXPECT_GE(it->y, 0) << "frame " << frame;
                EXPECT_LE(it->y, 480) << "frame " << frame;
            }
        }
        // The checks sit in the predicate, which runs once for each entry. They see the last
        // recorded place and position of a SCARABE in the frame it is missed, just before its
        // entry is dropped.
        seen.erase(std::remove_if(seen.begin(), seen.end(),
                                  [&](const Scarabe& c) {
                                      if (!c.gone) return false;
                                      EXPECT_EQ(c.position, last) << "left before its way out";
                                      EXPECT_LT(c.x, 0) << "leaves to the left";
                                      return true;
                                  }),
                   seen.end());
    }
    EXPECT_EQ(serials.size(), 2u);
    // An entry left here means that BALMYA went, or the 1000 frames ran out, before its SCARABE
    // had gone.
    EXPECT_TRUE(seen.empty()) << "SCARABE still in the field when BALMYA left";
    player_slots[0] = 0;
    controller_slot = 0;
    live_enemies = 0;
    stage_timer = 0;
}

}  // namespace
