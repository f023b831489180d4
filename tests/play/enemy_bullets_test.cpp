/*
 * Checks enemy bullets from firing to removal: the fields set at spawning, the motion kinds, the
 * edges and the lifetime, grazing and hitting players, the firing patterns and the drawing. Most
 * tests put a bullet into the shared pool, call update_bullet on its slot a known number of times
 * and read the fields back. Phase level, time stop, slow level and the player actors are globals
 * that steer those updates, so cases set or reset them first. Draw calls and random draws are
 * checked through the headless call log.
 */
#include "play/enemy_bullets.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "play/play_loop.h"
#include "play/stage_flow.h"
#include "player_fixture.h"

namespace {

// One logged picture. The angle is in radians, unlike the bullets' own angles, which count 1024 to
// a turn.
struct RotaImage {
    int x, y;
    double angle;
    int image;
};

class Bullets : public PlayerSide {
protected:
    // Repeated calls with the default slot put the enemy into the same place again, so loops can
    // call it for each bullet without filling the actor pool.
    static int enemy(int slot = 20) { return put_enemy(slot, 320, 100, 100, 50); }
    static void run(int slot, int frames)
    {
        // Stops as soon as the bullet is freed, so an emptied slot is not updated. A test that
        // wants the bullet to last must check its type afterwards.
        for (int i = 0; i < frames && bullets.f[B_TYPE][slot] != 0; i++) update_bullet(slot);
    }
    // DrawRotaGraph calls since the last clear, with the image id they drew.
    static std::vector<RotaImage> rotas()
    {
        std::vector<RotaImage> out;
        for (const std::string& e : calls_starting("DrawRotaGraph(")) {
            RotaImage r{};
            double scale = 0;
            int handle = 0;
            // An entry counts only if all five values could be read. The image id is the handle
            // less the base that the headless handles start from.
            if (std::sscanf(e.c_str(), "DrawRotaGraph(%d,%d,%lf,%lf,%d", &r.x, &r.y, &scale, &r.angle, &handle) == 5) {
                r.image = handle - IMAGE_HANDLE_BASE;
                out.push_back(r);
            }
        }
        return out;
    }
    static int bullet_count()
    {
        int n = 0;
        for (int s = 0; s < BULLET_SLOTS; s++)
            if (bullets.f[B_TYPE][s] == OBJ_ENEMY_BULLET) n++;
        return n;
    }
    static void fill_bullet_pool()
    {
        // Debris shares the pool with the bullets, and the spawn call returns a negative slot once
        // nothing is free, which ends the loop.
        while (spawn_bullet_debris(100, 100, 0, 0, 892) >= 0) {}
    }
};

}  // namespace

TEST_F(Bullets, SpawnRecordsOwnerSerialPhaseLevelAndNoGrazeCooldown)
{
    const int e = enemy();
    phase_level = 7;
    // The no-graze flag travels in the same argument as the motion kind and shows up as a start
    // cooldown of 1000. Positions are kept in 1/256 px. Angle 128 is an eighth of a turn, so each
    // part of the velocity is 400 x 0.7071 = 282.8, cut to 282.
    const int s = spawn_bullet(100, 50, 128, 400, 768, MOTION_CURL_CW | BULLET_NO_GRAZE, e);
    ASSERT_GE(s, FIRST_SLOT);
    phase_level = 20;  // later changes do not reach the bullet
    const auto& b = bullets.f;
    EXPECT_EQ(b[B_TYPE][s], OBJ_ENEMY_BULLET);
    EXPECT_EQ(b[B_FINE_X][s], 100 * 256);
    EXPECT_EQ(b[B_FINE_Y][s], 50 * 256);
    EXPECT_EQ(b[B_VX][s], 282);
    EXPECT_EQ(b[B_VY][s], 282);
    EXPECT_EQ(b[B_START_ANGLE][s], 128);
    EXPECT_EQ(b[B_START_SPEED][s], 400);
    EXPECT_EQ(b[B_HIT_RADIUS][s], 64);
    EXPECT_EQ(b[B_LIFETIME][s], 3000);
    EXPECT_EQ(b[B_OWNER][s], e);
    EXPECT_EQ(b[B_GRAZE_COOLDOWN][s], 1000);
    EXPECT_EQ(b[B_SPAWN_LEVEL][s], 7);
    EXPECT_EQ(b[B_OWNER_SERIAL][s], actors.f[A_SERIAL][e]);
    EXPECT_EQ(b[B_SERIAL][s], SPAWN_SERIAL_START);
    EXPECT_EQ(spawn_serial, SPAWN_SERIAL_START + 1);

    const int plain = spawn_bullet(100, 50, 0, 0, 768, MOTION_STRAIGHT, e);
    EXPECT_EQ(b[B_GRAZE_COOLDOWN][plain], 0);
}

TEST_F(Bullets, FullPoolSpawnsNothingAndKeepsTheSerial)
{
    fill_bullet_pool();
    // Read after the pool was filled, since the debris may have used up serials too; from here on
    // the failed spawns must not take one.
    const int serial = spawn_serial;
    EXPECT_EQ(spawn_bullet(10, 10, 0, 100, 768, 0, enemy()), -1);
    EXPECT_EQ(spawn_bullet_debris(10, 10, 0, 100, 892), -1);
    EXPECT_EQ(spawn_serial, serial);
}

// Runs each kind for a number of frames and compares angle, speed and the count of updates that
// changed the motion. Age starts at 0, so n frames cover the ages 0 to n - 1.
TEST_F(Bullets, EachMotionKindTurnsOrChangesSpeedByItsRule)
{
    struct Case {
        int kind, level, x, y, angle, speed, frames;
        int want_angle, want_speed, want_turns;
    };
    // Worked rows: halving acts at ages 16, 32 and 48, so speed 3 becomes 1, 0 and 0 with three
    // changes. The zigzag at level 2 turns 2 a frame: down 20 in ten frames, up 40 in twenty, then
    // back to 500. The curl turns 1 a frame, but the level's amount over ages 31 to 59, so level 4
    // gives 31 + 29 x 4 = 147 after 60 frames. Angles are not wrapped, which is why a
    // counter-clockwise curl goes below 0.
    const Case cases[] = {
        {MOTION_STRAIGHT, 5, 300, 200, 40, 256, 30, 40, 256, 0},
        {MOTION_HALVING, 5, 300, 200, 0, 3, 17, 0, 1, 1},
        {MOTION_HALVING, 5, 300, 200, 0, 3, 60, 0, 0, 3},
        // In the window: +2L over ages 11..49, -2L over 61..99, changed every update.
        {MOTION_WEAVE_CW, 3, 300, 200, 100, 0, 50, 100 + 39 * 6, 0, 50},
        {MOTION_WEAVE_CW, 3, 300, 200, 100, 0, 100, 100, 0, 100},
        {MOTION_WEAVE_CCW, 3, 300, 200, 100, 0, 50, 100 - 39 * 6, 0, 50},
        {MOTION_WEAVE_CW, 3, 10, 200, 100, 0, 50, 100, 0, 0},    // left of the window
        {MOTION_WEAVE_CCW, 3, 300, 450, 100, 0, 50, 100, 0, 0},  // below it
        {MOTION_ZIGZAG, 2, 300, 200, 500, 0, 10, 480, 0, 10},
        {MOTION_ZIGZAG, 2, 300, 200, 500, 0, 30, 520, 0, 30},
        {MOTION_ZIGZAG, 2, 300, 200, 500, 0, 40, 500, 0, 40},
        {MOTION_BRAKE, 5, 300, -30, 256, 2016, 80, 256, 0, 63},
        {MOTION_BRAKE, 5, 300, -30, 256, 2016, 200, 256, 0, 63},
        {MOTION_CURL_CW, 4, 300, 200, 0, 0, 60, 31 + 29 * 4, 0, 60},
        {MOTION_CURL_CCW, 4, 300, 200, 0, 0, 70, -(31 + 29 * 4 + 10), 0, 70},
        {MOTION_SPIRAL_CW, 9, 300, 200, 10, 0, 40, 19, 0, 9},
        {MOTION_SPIRAL_CCW, 9, 300, 200, 10, 0, 40, 1, 0, 9},
        // Level 1: T = 32; 9/16 at age 70 down to 0 at 79, back up over 93..102.
        {MOTION_STOP_AND_GO, 1, 100, 200, 0, 1600, 71, 0, 900, 1},
        {MOTION_STOP_AND_GO, 1, 100, 200, 0, 1600, 80, 0, 0, 10},
        {MOTION_STOP_AND_GO, 1, 100, 200, 0, 1600, 103, 0, 1000, 20},
        {MOTION_STOP_AND_GO, 1, 100, 200, 0, 1600, 180, 0, 1000, 20},
        {14, 9, 300, 200, 10, 0, 40, 10, 0, 0},  // unknown kinds fly straight
    };
    for (const Case& c : cases) {
        phase_level = c.level;
        const int s = spawn_bullet(c.x, c.y, c.angle, c.speed, 768, c.kind, enemy());
        // Stop-and-go bullets wait still for their first change, to stay on the field.
        if (c.kind == MOTION_STOP_AND_GO) bullets.f[B_VX][s] = bullets.f[B_VY][s] = 0;
        run(s, c.frames);
        SCOPED_TRACE(testing::Message() << "kind " << c.kind << " frames " << c.frames);
        // If the bullet had left the field, the values below would come from a freed slot, so this
        // check ends the test first.
        ASSERT_EQ(bullets.f[B_TYPE][s], OBJ_ENEMY_BULLET);
        EXPECT_EQ(bullets.f[B_ANGLE][s], c.want_angle);
        EXPECT_EQ(bullets.f[B_SPEED][s], c.want_speed);
        EXPECT_EQ(bullets.f[B_TURNS][s], c.want_turns);
        EXPECT_EQ(bullets.f[B_AGE][s], c.frames);
        free_bullet(s);
    }
}

TEST_F(Bullets, CurvesFollowTheLevelAtFiringNotTheCurrentOne)
{
    phase_level = 2;
    const int s = spawn_bullet(300, 200, 0, 0, 768, MOTION_CURL_CW, enemy());
    // Raised after firing. With the current level the nine fast frames, ages 31 to 39, would turn
    // 21 each and not 2.
    phase_level = 21;
    run(s, 40);
    EXPECT_EQ(bullets.f[B_ANGLE][s], 31 + 9 * 2);
}

TEST_F(Bullets, ChangedMotionRecomputesVelocityAndMovesAlongIt)
{
    // Halving at age 16: 16 px a frame for 17 frames, then 8.
    const int s = spawn_bullet(100, 200, 0, 4096, 768, MOTION_HALVING, enemy());
    run(s, 18);
    EXPECT_EQ(bullets.f[B_VX][s], 2048);
    // The bullet moves before its motion rule is applied: the halving at age 16 is felt from the
    // next update on. That makes 17 steps of 16 px and one of 8, so x is 380.
    EXPECT_EQ(bullets.f[B_X][s], 100 + 17 * 16 + 8);

    // A brake below 2016 reverses before age 80.
    const int b = spawn_bullet(300, 200, 0, 1000, 768, MOTION_BRAKE, enemy());
    run(b, 80);
    // The brake takes 32 off the speed 63 times, 2016 in all, and does not stop at 0: a start
    // speed of 1000 ends at -1016, and the bullet flies back.
    EXPECT_EQ(bullets.f[B_SPEED][b], 1000 - 63 * 32);
    EXPECT_LT(bullets.f[B_VX][b], 0);
}

TEST_F(Bullets, DriftsBendVelocityWithoutTurningTheDrawnAngle)
{
    for (int kind : {MOTION_DRIFT_RIGHT, MOTION_DRIFT_LEFT}) {
        const int s = spawn_bullet(300, 200, 128, 400, 768, kind, enemy());
        run(s, 8);
        const int dx = kind == MOTION_DRIFT_RIGHT ? 32 : -32;
        EXPECT_EQ(bullets.f[B_VX][s], 282 + dx);
        // The cut happens at each step: 282 x 19/20 is 267, and 267 x 19/20 is 253. The sideways
        // push adds up to 32 over the eight frames.
        EXPECT_EQ(bullets.f[B_VY][s], 253);  // 282 * 19/20 at ages 0 and 4
        EXPECT_EQ(bullets.f[B_ANGLE][s], 128);
        EXPECT_EQ(bullets.f[B_TURNS][s], 0);
        free_bullet(s);
    }
}

TEST_F(Bullets, BounceTurnsBackOnceAndTheLaterEdgeWins)
{
    struct Case {
        int x, y, angle, want;
    };
    // The new heading points straight back into the field: 0 from the left edge, 512 from the
    // right, 256 from the top and 768 from the bottom. In the corner both edges apply, and the
    // top, looked at later, decides.
    const Case cases[] = {
        {-10, 200, 512, 0},   {650, 200, 0, 512},  {300, -5, 768, 256},
        {300, 490, 256, 768}, {-10, -5, 640, 256},  // past the left and the top edge
    };
    for (const Case& c : cases) {
        const int s = spawn_bullet(c.x, c.y, c.angle, 256, 768, MOTION_BOUNCE, enemy());
        update_bullet(s);
        EXPECT_EQ(bullets.f[B_ANGLE][s], c.want) << c.x << "," << c.y;
        EXPECT_EQ(bullets.f[B_TURNS][s], 1);
        free_bullet(s);
    }
    // Redirected once, it leaves the field the next time.
    const int s = spawn_bullet(-10, 200, 512, 2560, 768, MOTION_BOUNCE, enemy());
    // At 10 px a frame the first update still moves left, to -20, before the bullet is turned. The
    // other 67 bring it to 650. The right edge does not turn it again, since it has used its one
    // bounce.
    run(s, 68);  // now at x = 650, past the right edge
    EXPECT_EQ(bullets.f[B_TYPE][s], OBJ_ENEMY_BULLET);
    EXPECT_EQ(bullets.f[B_X][s], 650);
    EXPECT_EQ(bullets.f[B_ANGLE][s], 0);
    run(s, 20);
    EXPECT_EQ(bullets.f[B_TYPE][s], 0);
}

TEST_F(Bullets, LeavesTheFieldPastItsEdgesAndAfterItsLifetime)
{
    struct Case {
        int x, y, angle;
        bool gone;
    };
    // The heading matters at the edge: at x = 672 a bullet flying out is removed, while one flying
    // in stays.
    const Case cases[] = {
        {672, 200, 0, true},   {672, 200, 512, false}, {-32, 200, 512, true},
        {300, -32, 768, true}, {300, 512, 256, true},  {300, 511, 256, false},
    };
    for (const Case& c : cases) {
        const int s = spawn_bullet(c.x, c.y, c.angle, 512, 768, 0, enemy());
        update_bullet(s);
        EXPECT_EQ(bullets.f[B_TYPE][s] == 0, c.gone) << c.x << "," << c.y;
        free_bullet(s);
    }

    const int still = spawn_bullet(300, 200, 0, 0, 768, 0, enemy());
    // Age starts at 0 and the lifetime is 3000, so 3001 updates leave the bullet alive at age
    // 3001, and the next one frees it.
    run(still, 3001);
    EXPECT_EQ(bullets.f[B_TYPE][still], OBJ_ENEMY_BULLET);
    update_bullet(still);  // the 3002nd update
    EXPECT_EQ(bullets.f[B_TYPE][still], 0);

    const int debris = spawn_bullet_debris(300, 200, 0, 0, 892);
    // Debris goes through the same end with a far shorter life: 16 updates pass and the 17th frees
    // it.
    run(debris, 16);
    EXPECT_EQ(bullets.f[B_TYPE][debris], OBJ_ENEMY_BULLET);
    update_bullet(debris);
    EXPECT_EQ(bullets.f[B_TYPE][debris], 0);
}

TEST_F(Bullets, TimeStopFreezesPositionAndAgeButStillHits)
{
    const int p = controlled_player(CHARACTER_KALIX, 300, 200, 1000);
    const int s = spawn_bullet(300, 150, 256, 512, 768, MOTION_SPIRAL_CW, enemy());
    // Puts the bullet well into its spiral, so that it would move and turn if the time stop did
    // not hold it.
    bullets.f[B_AGE][s] = 40;
    time_stop = 100;
    // update_bullet does not count time_stop down, so the stop of 100 outlasts these 500 updates.
    for (int i = 0; i < 500; i++) update_bullet(s);  // well past a lifetime of frames
    EXPECT_EQ(bullets.f[B_Y][s], 150);
    EXPECT_EQ(bullets.f[B_AGE][s], 40);
    EXPECT_EQ(bullets.f[B_ANGLE][s], 256);
    // The player walks into it.
    actors.f[A_Y][p] = 152;
    update_bullet(s);
    EXPECT_EQ(bullets.f[B_TYPE][s], 0);
    EXPECT_EQ(actors.f[A_STUN][p], 32);
}

TEST_F(Bullets, GrazeAndHitByDistance)
{
    // Offsets from the player to a bullet that stands still.
    struct Case {
        int dx, dy;
        bool graze, hit;
    };
    // d is the squared distance. A graze needs less than 4000 and a hit less than 64, the bullet's
    // hit radius, which is thus already a square. Both limits are exclusive: 60 and 20 give
    // exactly 4000 and no graze, 8 and 0 give exactly 64 and no hit. A bullet that hits also
    // counts as a graze.
    const Case cases[] = {
        {5, 63, true, false},    // d = 3994
        {60, 20, false, false},  // d = 4000
        {8, 0, true, false},     // d = 64
        {5, 6, true, true},      // d = 61
    };
    for (const Case& c : cases) {
        reset_actors();
        reset_bullets();
        // The graze total is cleared by hand for each row, as the expected 0 or 1 is not a running
        // count.
        frict_total = 0;
        const int p = controlled_player(CHARACTER_KALIX, 300, 200, 1000);
        const int s = spawn_bullet(300 + c.dx, 200 + c.dy, 0, 0, 768, 0, enemy());
        update_bullet(s);
        SCOPED_TRACE(testing::Message() << c.dx << "," << c.dy);
        EXPECT_EQ(frict_total, c.graze ? 1 : 0);
        EXPECT_EQ(actors.f[A_STUN][p], c.hit ? 32 : 0);
        EXPECT_EQ(bullets.f[B_TYPE][s] == 0, c.hit);
    }
}

TEST_F(Bullets, GrazeRewardsSparksAndSoundAndCoolsDown)
{
    const int p = controlled_player(CHARACTER_KALIX, 300, 200, 1000);
    actors.f[A_MANA][p] = 50;
    actors.f[PL_FRICT][p] = 7;
    // In normal time a graze pays the current phase level into the bonus pool, hence the 9
    // expected below.
    phase_level = 9;
    const int s = spawn_bullet(330, 210, 0, 0, 768, 0, enemy());
    clear_log();
    update_bullet(s);
    EXPECT_EQ(frict_total, 1);
    EXPECT_EQ(actors.f[PL_FRICT][p], 8);
    EXPECT_EQ(bonus_pool, 9);
    EXPECT_EQ(actors.f[A_MANA][p], 51);
    EXPECT_EQ(bullets.f[B_GRAZE_COOLDOWN][s], 240);
    EXPECT_TRUE(played(SE_GRAZE));
    std::vector<int> want;
    for (int i = 0; i < 8; i++) want.insert(want.end(), {33, 33, 1024});
    EXPECT_EQ(random_draws(), want);
    // Sparks round the midpoint (315, 205), each offset -16..17 from it.
    const auto sparks = objects_of(OBJ_JITTER_SPARK);
    ASSERT_EQ(sparks.size(), 8u);
    for (int k : sparks) {
        // The midpoint is halfway between the player at (300, 200) and the bullet at (330, 210).
        // The widest offset, 17, sets the tolerance.
        EXPECT_NEAR(objects.f[O_X][k], 315, 17);
        EXPECT_NEAR(objects.f[O_Y][k], 205, 17);
        EXPECT_EQ(objects.f[O_IMAGE][k], 1080);
    }

    // Once per bullet until the cooldown has run: 240 quiet updates.
    for (int i = 0; i < 240; i++) update_bullet(s);
    EXPECT_EQ(frict_total, 1);
    update_bullet(s);
    EXPECT_EQ(frict_total, 2);

    // In slow motion the pool gets 1; full mana stays at 99.
    slow_level = 3;
    actors.f[A_MANA][p] = 99;
    const int t = spawn_bullet(330, 210, 0, 0, 768, 0, enemy());
    update_bullet(t);
    // Two grazes in normal time paid 9 each, the third, in slow motion, 1.
    EXPECT_EQ(bonus_pool, 9 + 9 + 1);
    EXPECT_EQ(actors.f[A_MANA][p], 99);
}

TEST_F(Bullets, NoGrazeBulletBecomesGrazableAfterAThousandFrames)
{
    controlled_player(CHARACTER_KALIX, 300, 200, 1000);
    const int s = spawn_bullet(330, 200, 0, 0, 768, BULLET_NO_GRAZE, enemy());
    time_stop = 1;  // the cooldown counts down in a time stop too
    // The start cooldown of 1000 is worked off one per update, so the graze falls to update 1001.
    for (int i = 0; i < 1000; i++) update_bullet(s);
    EXPECT_EQ(frict_total, 0);
    update_bullet(s);
    EXPECT_EQ(frict_total, 1);
}

TEST_F(Bullets, StunnedPlayersAreSkippedAndInvulnerableOnesOnlyGraze)
{
    const int p = controlled_player(CHARACTER_KALIX, 300, 200, 1000);
    const int s = spawn_bullet(302, 200, 0, 0, 768, 0, enemy());
    // A stunned player is passed over before the distance matters, so there is no graze and the
    // stun is not set anew.
    actors.f[A_STUN][p] = 1;
    update_bullet(s);
    EXPECT_EQ(frict_total, 0);
    EXPECT_EQ(actors.f[A_STUN][p], 1);

    actors.f[A_STUN][p] = 0;
    actors.f[A_INVULNERABLE][p] = 1;
    update_bullet(s);
    EXPECT_EQ(frict_total, 1);
    EXPECT_EQ(actors.f[A_STUN][p], 0);
    EXPECT_EQ(bullets.f[B_TYPE][s], OBJ_ENEMY_BULLET);

    const int debris = spawn_bullet_debris(300, 200, 0, 0, 892);
    // Taken off again so that the missing hit comes from the debris itself and not from the
    // player's protection. It lies right on the player and yet neither grazes nor hits.
    actors.f[A_INVULNERABLE][p] = 0;
    update_bullet(debris);
    EXPECT_EQ(frict_total, 1);
    EXPECT_EQ(actors.f[A_STUN][p], 0);
}

TEST_F(Bullets, BothPlayersGrazeOneBulletAndAHitOnPlayerOneSparesPlayerTwo)
{
    const int p0 = controlled_player(CHARACTER_KALIX, 300, 200, 1000);
    const int p1 = spawn_player(1, CHARACTER_KALIX);
    actors.f[A_X][p1] = 301;
    actors.f[A_Y][p1] = 200;
    // Cleared for player 2, who would otherwise keep whatever protection the spawn gave and might
    // not be hit.
    actors.f[A_INVULNERABLE][p1] = 0;
    // Player 1 invulnerable: both graze, player 2 is hit.
    actors.f[A_INVULNERABLE][p0] = 50;
    const int s = spawn_bullet(300, 201, 0, 0, 768, 0, enemy());
    update_bullet(s);
    // Player 1 adds one graze without being hit; player 2 is looked at next, grazes too and is
    // hit, which frees the bullet.
    EXPECT_EQ(frict_total, 2);
    EXPECT_EQ(actors.f[PL_FRICT][p0], 1);
    EXPECT_EQ(actors.f[PL_FRICT][p1], 1);
    EXPECT_EQ(actors.f[A_STUN][p0], 0);
    EXPECT_EQ(actors.f[A_STUN][p1], 32);
    EXPECT_EQ(bullets.f[B_TYPE][s], 0);

    // Player 1 hit: the bullet is gone before player 2 is looked at.
    actors.f[A_INVULNERABLE][p0] = actors.f[A_INVULNERABLE][p1] = 0;
    actors.f[A_STUN][p1] = 0;
    const int t = spawn_bullet(300, 201, 0, 0, 768, 0, enemy());
    update_bullet(t);
    // One more than before: player 1 grazes and is hit by the same bullet, and player 2 gets
    // neither.
    EXPECT_EQ(frict_total, 3);
    EXPECT_EQ(actors.f[PL_FRICT][p1], 1);
    EXPECT_EQ(actors.f[A_STUN][p0], 32);
    EXPECT_EQ(actors.f[A_STUN][p1], 0);
    EXPECT_EQ(bullets.f[B_TYPE][t], 0);
}

TEST_F(Bullets, HitPlayerKnocksBackByFacingAndTakesNoRandomDraws)
{
    for (int facing : {0, 1}) {
        reset_actors();
        const int p = controlled_player(CHARACTER_KALIX, 300, 200, 1000);
        actors.f[A_FACING][p] = facing;
        // Set inside the loop because each hit takes one level off.
        phase_level = 6;
        clear_log();
        hit_player(p);
        // The knock-back goes against the facing: facing 0 looks right and is thrown left.
        EXPECT_EQ(actors.f[A_VX][p], facing == 0 ? -8 : 8);
        EXPECT_EQ(actors.f[A_INVULNERABLE][p], 120);
        EXPECT_EQ(actors.f[A_STUN][p], 32);
        EXPECT_EQ(phase_level, 5);
        EXPECT_EQ(sounds(), std::vector<int>{SE_MISS});
        EXPECT_TRUE(random_draws().empty());
    }
    // PhaseLevel keeps its floor.
    phase_level = 1;
    hit_player(player_slots[0]);
    EXPECT_EQ(phase_level, 1);
}

TEST_F(Bullets, FanAndStreamPlaceTheirBulletsWithoutDraws)
{
    struct Fan {
        int angle, count, step;
        std::vector<int> want;
    };
    // The first angle is (angle - step x (count - 1) / 2 + 1024) % 1024, and each further bullet
    // adds the step without wrapping. For 100 with four bullets 10 apart the offset is 15, so the
    // fan starts at 1109 - 1024 = 85. For -2000 the sum is -976, and C++ keeps the sign.
    const Fan fans[] = {
        {0, 3, 10, {1014, 1024, 1034}},  // not wrapped after the first
        {100, 4, 10, {1109 - 1024, 95, 105, 115}},
        {700, 1, 30, {700}},
        {-2000, 1, 30, {-976}},  // the remainder keeps the dividend's sign
        {0, 0, 30, {}},
    };
    for (const Fan& f : fans) {
        reset_bullets();
        clear_log();
        fire_fan(320, 100, f.angle, 512, 768, 0, f.count, f.step, enemy());
        std::vector<int> got;
        for (int s = 0; s < BULLET_SLOTS; s++)
            if (bullets.f[B_TYPE][s]) got.push_back(bullets.f[B_ANGLE][s]);
        EXPECT_EQ(got, f.want) << f.angle << " x" << f.count;
        EXPECT_TRUE(random_draws().empty());
    }

    reset_bullets();
    fire_stream(320, 100, 300, 1000, 768, 0, 4, enemy());
    std::vector<int> speeds;
    for (int s = 0; s < BULLET_SLOTS; s++)
        if (bullets.f[B_TYPE][s]) {
            speeds.push_back(bullets.f[B_SPEED][s]);
            EXPECT_EQ(bullets.f[B_ANGLE][s], 300);
        }
    // Each bullet is 5 percent faster than the one before, with the fraction cut: 1050 x 1.05 =
    // 1102.5 becomes 1102, and then 1157.
    EXPECT_EQ(speeds, (std::vector<int>{1000, 1050, 1102, 1157}));
}

TEST_F(Bullets, SpreadDrawsLookSpeedAndAngleForEachBulletInOrder)
{
    struct Case {
        int angle, speed, spread, range;
    };
    // range is half the speed and at least 1. A spread of 0 still takes its angle draw, so the
    // number of draws per bullet does not depend on the arguments.
    const Case cases[] = {
        {256, 800, 100, 400},
        {0, 1, 64, 1},  // speed/2 = 0 counts as 1
        {300, 500, 0, 250},
    };
    for (const Case& c : cases) {
        reset_bullets();
        SeedRandom(77);
        int want_angle[3], want_speed[3], want_image[3];
        for (int i = 0; i < 3; i++) {
            // The look comes first and moves the image by 16 cells or not at all, then the extra
            // speed, then the place within the spread. Swapping two of them in the code would give
            // other bullets from the same seed.
            const int v = GetRandomUpTo(1);
            const int s = GetRandomUpTo(c.range);
            const int t = GetRandomUpTo(c.spread);
            want_angle[i] = (c.angle - c.spread / 2 + 1024) % 1024 + t;
            want_speed[i] = c.speed + s;
            want_image[i] = 768 + 16 * v;
        }
        SeedRandom(77);
        // Seeding again replays the numbers taken above, and clearing the log removes the test's
        // own draws from it.
        clear_log();
        fire_spread(320, 100, c.angle, c.speed, 768, 0, 3, c.spread, enemy());
        EXPECT_EQ(random_draws(), (std::vector<int>{1, c.range, c.spread, 1, c.range, c.spread, 1, c.range, c.spread}));
        int i = 0;
        // The pool was just reset, so the bullets lie in slot order in the order they were fired.
        for (int s = 0; s < BULLET_SLOTS && i < 3; s++) {
            if (!bullets.f[B_TYPE][s]) continue;
            EXPECT_EQ(bullets.f[B_ANGLE][s], want_angle[i]);
            EXPECT_EQ(bullets.f[B_SPEED][s], want_speed[i]);
            EXPECT_EQ(bullets.f[B_IMAGE][s], want_image[i]);
            i++;
        }
        EXPECT_EQ(i, 3);
    }
}

TEST_F(Bullets, PatternsIntoAFullPoolStillTakeTheirDraws)
{
    fill_bullet_pool();
    const int before = bullet_count();
    clear_log();
    fire_spread(320, 100, 0, 600, 768, 0, 3, 40, enemy());
    fire_fan(320, 100, 0, 600, 768, 0, 5, 10, enemy());
    // Three draws for each of the three spread bullets, none for the fan. The draws are taken
    // although nothing can be spawned, so a full pool does not shift the random numbers that
    // follow.
    EXPECT_EQ(random_draws().size(), 9u);
    EXPECT_EQ(bullet_count(), before);
}

TEST_F(Bullets, DrawBatchesCrossFadeToTheAlternateCells)
{
    // Cell 768 lies in the turned quarter of its block; 840 does not.
    const int turned = spawn_bullet(100, 120, 256, 0, 768, 0, enemy());
    const int upright = spawn_bullet(200, 140, 256, 0, 840, 0, enemy());
    bullets.f[B_AGE][turned] = 9;   // (9 - 1) / 4 = 2
    // Integer division cuts -1 / 4 to 0, so a new bullet shows its first cell and not the one
    // before it.
    bullets.f[B_AGE][upright] = 0;  // (0 - 1) / 4 = 0
    struct Case {
        int slow, stop;
        std::vector<std::string> blends;
        std::vector<int> images;
    };
    // The alternate cell lies 128 further on: 770 becomes 898 and 840 becomes 968. At slow level 5
    // the two strengths are 255 - 120 = 135 and 120. In a time stop the normal batch is set to
    // strength 0 and draws no picture.
    const Case cases[] = {
        {0, 0, {"SetBlendMode(1,255)"}, {770, 840}},
        {5, 0, {"SetBlendMode(1,135)", "SetBlendMode(1,120)"}, {770, 840, 898, 968}},
        {0, 180, {"SetBlendMode(1,0)", "SetBlendMode(1,255)"}, {898, 968}},
    };
    for (const Case& c : cases) {
        slow_level = c.slow;
        time_stop = c.stop;
        // The value -1 stands for no known mode, so the first blend call of each case is really
        // made and appears in the log.
        blend_mode_cache = -1;
        clear_log();
        draw_bullets();
        SCOPED_TRACE(testing::Message() << "slow " << c.slow << " stop " << c.stop);
        EXPECT_EQ(calls_starting("SetBlendMode("), c.blends);
        const auto r = rotas();
        std::vector<int> images;
        for (const RotaImage& d : r) images.push_back(d.image);
        EXPECT_EQ(images, c.images);
        for (const RotaImage& d : r) {
            // Cells 0 to 31 of each block of 128 are turned with the bullet: 770 % 128 = 2 is, 840
            // % 128 = 72 is not. Angle 256 is a quarter turn, pi / 2. The tolerance allows for the
            // angle having been printed as text and read back.
            if (d.image % 128 < 32) EXPECT_NEAR(d.angle, 256 * PI_F / 512, 1e-5);
            else EXPECT_EQ(d.angle, 0.0);
        }
    }
    // A frame 30 FPS skips draws nothing.
    slow_level = time_stop = 0;
    settings.frame_rate = FRAME_RATE_30;
    set_frame(3);
    clear_log();
    draw_bullets();
    // The whole log must be empty, so not even the blend mode may be set on a skipped frame.
    EXPECT_TRUE(headless_call_log().empty());
}
