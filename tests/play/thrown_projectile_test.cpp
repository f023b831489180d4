/*
 * Steps a thrown projectile by hand, one update call per frame, and reads the results from the
 * shared actor table. The fixture spawns the owner, who gets the score and combo for hits, and
 * makes slot 3 the controller whose phase duration affects the combo reward. The tests follow the
 * flight from rest to removal, then the choice between two overlapping enemies with its knockback
 * and spark, then the rewards for different armour values.
 */
#include "play/thrown_projectile.h"

#include <gtest/gtest.h>

#include "play/player.h"
#include "player_fixture.h"

namespace {

class Thrown : public PlayerSide {
protected:
    void SetUp() override
    {
        PlayerSide::SetUp();
        owner = spawn_player(0, CHARACTER_KALIX);
        controller_slot = 3;
        // At 2400 a hit leaves the combo at 2, at 2401 it leaves 5, so the tests start on the
        // ordinary side of that step.
        actors.f[S_PHASE_DURATION][3] = 2400;
    }
    int owner = 0;
};

}  // namespace

TEST_F(Thrown, AcceleratesFromRestToSixteenPixelsAFrame)
{
    const int s = spawn_thrown_projectile(100, 200, 1, owner);
    ASSERT_GE(s, 0);
    EXPECT_EQ(actors.f[TH_SPARK_ANGLE][s], 512);  // sparks fly back toward the thrower
    EXPECT_EQ(actors.f[A_SERIAL][s], SPAWN_SERIAL_START);
    std::vector<int> xs;
    for (int n = 0; n < 20; n++) {
        update_thrown_projectile(s);
        xs.push_back(actors.f[A_X][s]);
    }
    // The velocity of the frame's start moves it: 0, 1, 2, ... pixels.
    EXPECT_EQ(xs[0], 100);
    EXPECT_EQ(xs[1], 101);
    EXPECT_EQ(xs[2], 103);
    // Velocity counts 1/256 pixel and gains 256 a frame. Twenty updates would give 5120, so 4096,
    // or 16 pixels, shows the limit.
    EXPECT_EQ(actors.f[A_VX][s], 4096);
    EXPECT_EQ(xs[19] - xs[18], 16);
    while (actors.f[A_TYPE][s] == OBJ_THROWN_PROJECTILE) update_thrown_projectile(s);
    EXPECT_EQ(actors.f[A_X][s], 0);  // freed past x 672

    const int left = spawn_thrown_projectile(100, 200, -1, owner);
    EXPECT_EQ(actors.f[TH_SPARK_ANGLE][left], 0);
    update_thrown_projectile(left);
    update_thrown_projectile(left);
    EXPECT_EQ(actors.f[A_X][left], 99);
}

TEST_F(Thrown, HitsTheFirstOverlappingEnemyEachFrameAndIsKnockedBack)
{
    // Slot 30 is filled first and lies nearer, at x 300 against 305, so a hit on slot 20 shows
    // that slot order decides.
    put_enemy(30, 300, 200, 100, 10);
    put_enemy(20, 305, 200, 100, 10);
    const int s = spawn_thrown_projectile(300, 200, 1, owner);
    actors.f[A_VX][s] = 2048;
    // Fine x is x times 256. Starting 2048 (8 pixels) short at speed 2048 brings the projectile to
    // exactly 300.
    actors.f[A_FINE_X][s] = 300 * 256 - 2048;
    // Drawing here and then seeding again gives the update the same two numbers, so the spark's
    // position can be predicted.
    SeedRandom(7);
    const int dy = GetRandomUpTo(33);
    const int dx = GetRandomUpTo(33);
    SeedRandom(7);
    clear_log();
    update_thrown_projectile(s);
    // (300, 200) is within twice the squared radius of both; slot 20 wins.
    EXPECT_EQ(actors.f[A_ARMOUR][20], 9);
    EXPECT_EQ(actors.f[A_ARMOUR][30], 10);
    EXPECT_EQ(actors.f[E_LAST_HITTER][20], owner);
    EXPECT_EQ(actors.f[A_COMBO][owner], 2);
    EXPECT_EQ(actors.f[A_SCORE][owner], 1);
    EXPECT_EQ(slow_frames, 1);
    EXPECT_EQ(actors.f[A_VX][s], 768);
    EXPECT_EQ(random_draws(), (std::vector<int>{33, 33}));  // y offset first
    const auto sparks = objects_of(OBJ_SPARK);
    ASSERT_EQ(sparks.size(), 1u);
    EXPECT_EQ(objects.f[O_X][sparks[0]], 300 + dx - 16);
    EXPECT_EQ(objects.f[O_Y][sparks[0]], 200 + dy - 16);
    EXPECT_EQ(objects.f[O_ANGLE][sparks[0]], 512);
}

TEST_F(Thrown, HitRewardsByArmourAndAlterbreak)
{
    struct Case {
        int duration;
        int armour;
        int radius;
        int combo;
        int armour_after;
        int shot_down;
        int score;
    };
    const Case cases[] = {
        {2400, 5, 100, 2, 4, 0, 1},
        {2401, 5, 100, 5, 4, 0, 1},  // after this phase's ALTERBREAK
        {2400, 1, 100, 1, 0, 1, 1},  // the kill counts once, timer + 60
        {2400, 0, 100, 0, 0, 0, 1},  // no armour: a point and a spark only
        {2400, 5, 0, 0, 5, 0, 0},    // radius 0 cannot be hit
        {2400, 9999999, 100, 2, 9999998, 0, 1},
    };
    for (const Case& c : cases) {
        reset_actors();
        owner = spawn_player(0, CHARACTER_KALIX);
        actors.f[S_PHASE_DURATION][3] = c.duration;
        enemies_shot_down = 0;
        // One below the limit: cases that end with a combo above 1 reach 30, while the kill, zero
        // armour and zero radius leave 29.
        slow_frames = 29;
        put_enemy(30, 300, 200, c.radius, c.armour);
        const int s = spawn_thrown_projectile(300, 200, 1, owner);
        update_thrown_projectile(s);
        EXPECT_EQ(actors.f[A_ARMOUR][30], c.armour_after) << c.armour;
        EXPECT_EQ(actors.f[A_COMBO][owner], c.combo) << c.armour << " " << c.duration;
        EXPECT_EQ(enemies_shot_down, c.shot_down);
        EXPECT_EQ(actors.f[A_SCORE][owner], c.score);
        EXPECT_EQ(slow_frames, c.combo > 1 ? 30 : 29);  // capped at 30
        if (c.shot_down) {
            EXPECT_EQ(actors.f[A_COMBO_TIMER][owner], 60);
        }
    }
}
