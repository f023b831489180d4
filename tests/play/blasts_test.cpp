/*
 * Checks how bomb blasts and barriers remove enemy bullets and lasers and leave gems behind. Each
 * test places its targets in the shared bullet or object pools, spawns a blast or barrier as an
 * actor, and calls its update once per simulated frame. It then reads the pools and the call log,
 * which is cleared before an update whose draws or sounds matter. The number, bounds and order of
 * random draws are checked as closely as positions, since one extra or missing draw would shift
 * every later random result.
 */
#include "play/blasts.h"

#include <gtest/gtest.h>

#include "play/player.h"
#include "player_fixture.h"

namespace {

class Blasts : public PlayerSide {
protected:
    void SetUp() override
    {
        // The base set-up has to run first, because the player is spawned into the state it
        // prepares.
        PlayerSide::SetUp();
        owner = spawn_player(0, CHARACTER_KALIX);
        actors.f[A_X][owner] = 300;
        actors.f[A_Y][owner] = 240;
    }
    static int bullet_count()
    {
        int n = 0;
        for (int s = 0; s < BULLET_SLOTS; s++)
            if (bullets.f[B_TYPE][s] == OBJ_ENEMY_BULLET) n++;
        return n;
    }
    int owner = 0;
};

}  // namespace

TEST_F(Blasts, BombBlastTurnsTheBulletsInsideItsGrowingCircleIntoGems)
{
    // A field of bullets at 20, 40, 60 and 200 pixels from the centre, in
    // slot order far, near, middle.
    put_bullet(10, 300 + 200, 240);
    put_bullet(11, 300 + 20, 240);
    put_bullet(12, 300, 240 - 40);
    put_bullet(13, 300 - 60, 240);
    const int blast = spawn_bomb_blast(300, 240, BLAST_BOMB, owner);
    // An odd start value exercises the clamp: the gauge goes 3, 1, 0 and stays there.
    actors.f[A_BOMB_GAUGE][owner] = 3;

    std::vector<std::vector<int>> converted;  // bullet slots freed per frame
    std::vector<std::vector<int>> draws;
    for (int t = 0; t < 10; t++) {
        bool before[4];
        // The update frees converted bullets in place, so occupancy is noted beforehand and a slot
        // that turns to 0 counts as converted in this frame.
        for (int i = 0; i < 4; i++) before[i] = bullets.f[B_TYPE][10 + i] != 0;
        clear_log();
        update_bomb_blast(blast);
        std::vector<int> freed;
        for (int i = 0; i < 4; i++)
            if (before[i] && bullets.f[B_TYPE][10 + i] == 0) freed.push_back(10 + i);
        converted.push_back(freed);
        draws.push_back(random_draws());
    }
    // Radius 8t: nothing at t = 0; the 20 px bullet at t = 3, 40 px at 6...
    const std::vector<std::vector<int>> expected = {{}, {}, {}, {11}, {}, {}, {12}, {}, {13}, {}};
    EXPECT_EQ(converted, expected);
    // Each converted bullet costs one draw with bound 1024, and a frame that converts nothing
    // draws nothing. The bullet 40 pixels out survives t = 5, when the radius is exactly 40, so
    // the edge itself does not count as inside.
    for (size_t t = 0; t < draws.size(); t++) EXPECT_EQ(draws[t], std::vector<int>(expected[t].size(), 1024)) << t;
    EXPECT_EQ(bullets.f[B_TYPE][10], OBJ_ENEMY_BULLET);
    const auto gems = objects_of(OBJ_GEM);
    ASSERT_EQ(gems.size(), 3u);
    for (int g : gems) {
        EXPECT_EQ(objects.f[O_IMAGE][g], 108);
        EXPECT_EQ(objects.f[G_TARGET][g], owner);  // they home on the bomber
    }
    EXPECT_EQ(actors.f[A_BOMB_GAUGE][owner], 0);  // -2 a frame, not below 0
}

TEST_F(Blasts, AFieldOfBulletsDrawsOneNumberPerConvertedBulletInSlotOrder)
{
    // All twelve lie within 3 pixels of the centre, so the radius of 8 at t = 1 takes them
    // together. Slots 100, 107, ... 177 leave gaps, which shows that order follows the slot number
    // and not adjacency.
    for (int i = 0; i < 12; i++) put_bullet(100 + 7 * i, 300 + (i % 3), 240 - (i % 2));
    const int blast = spawn_bomb_blast(300, 240, BLAST_AUTO_COUNTER, owner);
    update_bomb_blast(blast);  // t = 0 converts nothing
    SeedRandom(11);
    std::vector<int> angles;
    for (int i = 0; i < 12; i++) angles.push_back(GetRandomUpTo(1024));
    // Seeding again replays the sequence just recorded, so gem i must receive the i-th angle.
    // Clearing the log then drops the draws made for the prediction.
    SeedRandom(11);
    clear_log();
    update_bomb_blast(blast);
    EXPECT_EQ(random_draws(), std::vector<int>(12, 1024));
    const auto gems = objects_of(OBJ_GEM);
    ASSERT_EQ(gems.size(), 12u);
    // Each gem is followed by its spark, so gems take every other slot.
    for (int i = 0; i < 12; i++) {
        EXPECT_EQ(objects.f[O_ANGLE][gems[i]], angles[i]) << i;
        EXPECT_EQ(objects.f[O_X][gems[i]], 300 + (i % 3));
        EXPECT_EQ(objects.f[O_IMAGE][gems[i]], IMG_BAD_GEM);
        EXPECT_EQ(objects.f[O_TYPE][gems[i] + 1], OBJ_JITTER_SPARK);
    }
    EXPECT_EQ(bullet_count(), 0);
}

TEST_F(Blasts, ClearsEveryBulletAtOnceForPhaseClearAndAlterbreak)
{
    struct Case {
        int kind;
        int owner_slot;
        int image;
    };
    // An owner_slot of -1 stands for the player spawned by the fixture, whose slot is known only
    // at run time.
    const Case cases[] = {{BLAST_PHASE_CLEAR, 0, 106}, {BLAST_ALTERBREAK, -1, 108}};
    for (const Case& c : cases) {
        // Without these resets the gems of the first case would be counted in the second.
        reset_object_pools();
        reset_bullets();
        const int who = c.owner_slot < 0 ? owner : c.owner_slot;
        put_bullet(20, 10, 10);
        put_bullet(21, 600, 470);
        const int blast = spawn_bomb_blast(320, 240, c.kind, who);
        clear_log();
        update_bomb_blast(blast);
        EXPECT_EQ(bullet_count(), 0) << c.kind;
        EXPECT_EQ(actors.f[A_TYPE][blast], 0) << c.kind;  // gone on its first frame
        EXPECT_EQ(count_calls("DrawRotaGraph"), 0);       // no ring
        const auto gems = objects_of(OBJ_GEM);
        ASSERT_EQ(gems.size(), 2u);
        EXPECT_EQ(objects.f[O_IMAGE][gems[0]], c.image);
        EXPECT_EQ(objects.f[G_TARGET][gems[0]], who);
    }
}

TEST_F(Blasts, FirstFrameTurnsLasersIntoGemsAlongTheirSegments)
{
    // A laser rooted at (600, 100), grown 6 segments of 16 px to the right
    // with 1 retracted: five steps from the root reach 616, 632, 648, 664,
    // and 680 lies off the field.
    const int laser = 30;
    objects.f[O_TYPE][laser] = OBJ_ENEMY_LASER;
    objects.f[O_X][laser] = 600;
    objects.f[O_Y][laser] = 100;
    // Steps are in 1/256 pixel, so this is 16 pixels to the right for each segment.
    objects.f[LA_STEP_X][laser] = 16 * 256;
    objects.f[LA_RETRACTED][laser] = 1;
    objects.f[LA_SEGMENTS][laser] = 6;
    objects.cursor = 100;
    const int blast = spawn_bomb_blast(300, 240, BLAST_RING, owner);
    clear_log();
    update_bomb_blast(blast);
    EXPECT_EQ(objects.f[O_TYPE][laser], 0);
    // Only the four points on the field take a number; the one at 680 is dropped before any draw.
    EXPECT_EQ(random_draws(), std::vector<int>(4, 1024));
    const auto gems = objects_of(OBJ_GEM);
    ASSERT_EQ(gems.size(), 4u);
    EXPECT_EQ(objects.f[O_X][gems[0]], 616);
    EXPECT_EQ(objects.f[O_X][gems[3]], 664);
    // The blast was given an owner, yet gems made from a laser do not home on that player.
    EXPECT_EQ(objects.f[G_TARGET][gems[0]], 0);  // no target
}

TEST_F(Blasts, RingGrowsHoldsAndFadesOverSeventyFourFrames)
{
    const int blast = spawn_bomb_blast(300, 240, BLAST_RING, owner);
    std::vector<double> scales;
    int frames = 0;
    // The bound of 100 turns a blast that never ends into a failed count instead of an endless
    // loop.
    while (actors.f[A_TYPE][blast] == OBJ_BOMB_BLAST && frames < 100) {
        clear_log();
        update_bomb_blast(blast);
        frames++;
        for (double scale : rota_scales()) scales.push_back(scale);
    }
    EXPECT_EQ(frames, BLAST_FRAMES);
    ASSERT_EQ(scales.size(), 74u);
    EXPECT_NEAR(scales[0], 0.0, 1e-9);
    EXPECT_NEAR(scales[50], 2.0, 1e-9);
    EXPECT_NEAR(scales[60], 2.0, 1e-9);
    // After the hold the ring grows again by 0.04 a frame, so frame 73 is 13 steps past frame 60:
    // 2.0 + 13 * 0.04 = 2.52.
    EXPECT_NEAR(scales[61], 2.04, 1e-9);
    EXPECT_NEAR(scales[73], 2.52, 1e-9);
}

TEST_F(Blasts, FullObjectPoolStillFreesTheBullet)
{
    for (int s = 0; s < OBJECT_SLOTS; s++) objects.f[O_TYPE][s] = OBJ_DEBRIS;
    put_bullet(40, 300, 240);
    const int blast = spawn_bomb_blast(300, 240, BLAST_PHASE_CLEAR, 0);
    clear_log();
    update_bomb_blast(blast);
    EXPECT_EQ(bullet_count(), 0);
    // The angle is drawn even though no gem fits, so the random sequence does not depend on how
    // full the pool is.
    EXPECT_EQ(random_draws(), (std::vector<int>{1024}));
}

TEST_F(Blasts, BarrierOrbitsItsOwnerAndWidensToNinetySix)
{
    phase_level = 1;
    const int b = spawn_barrier(300, 240, 0, owner);
    ASSERT_GE(b, 0);
    EXPECT_EQ(actors.f[BR_DURABILITY][b], 255);
    update_barrier(b);
    EXPECT_EQ(actors.f[A_X][b], 300);            // radius 0 in its first frame
    EXPECT_EQ(actors.f[BR_ORBIT_ANGLE][b], 13);  // (28 - 1) / 2 a frame
    for (int n = 0; n < 200; n++) update_barrier(b);
    // The angle is read before the update because the barrier is placed with the old angle and
    // only then turns on. By now the radius has stopped at 96.
    const int a = actors.f[BR_ORBIT_ANGLE][b];
    update_barrier(b);
    EXPECT_EQ(actors.f[A_X][b], 300 + polar_x(a, 96));
    EXPECT_EQ(actors.f[A_Y][b], 240 + polar_y(a, 96));
    EXPECT_EQ(actors.f[BR_ORBIT_ANGLE][b], (a + 13) % 1024);
    // A higher level slows the orbit: (28 - 21) / 2 is 3 in integer division.
    phase_level = 21;
    update_barrier(b);
    EXPECT_EQ(actors.f[BR_ORBIT_ANGLE][b], (a + 13 + 3) % 1024);
}

TEST_F(Blasts, BarrierAbsorbsAndShakesInItsDrawOrder)
{
    phase_level = 6;
    const int b = spawn_barrier(300, 240, 0, owner);
    actors.f[A_AGE][b] = 50;  // orbit radius 50: at (350, 240)
    put_bullet(10, 350, 240);
    put_bullet(11, 360, 250);
    put_bullet(12, 500, 240);  // out of reach
    SeedRandom(5);
    // These two draws predict the first bullet's results, gem angle before spark angle; swapping
    // the two spawns would break the match.
    const int gem_angle = GetRandomUpTo(1024);
    const int spark_angle = GetRandomUpTo(1024);
    SeedRandom(5);
    clear_log();
    update_barrier(b);
    // Two per absorbed bullet (gem, then spark); no shake before the flash.
    EXPECT_EQ(random_draws(), (std::vector<int>{1024, 1024, 1024, 1024}));
    // Each absorbed bullet costs the current phase level in durability, here 2 * 6.
    EXPECT_EQ(actors.f[BR_DURABILITY][b], 255 - 12);
    EXPECT_EQ(actors.f[BR_FLASH][b], 20);
    EXPECT_EQ(bullets.f[B_TYPE][12], OBJ_ENEMY_BULLET);
    EXPECT_TRUE(played(SE_CRASH));
    const auto gems = objects_of(OBJ_GEM);
    ASSERT_EQ(gems.size(), 2u);
    EXPECT_EQ(objects.f[G_TARGET][gems[0]], owner);
    EXPECT_EQ(objects.f[O_ANGLE][gems[0]], gem_angle);
    EXPECT_EQ(objects.f[O_ANGLE][gems[0] + 1], spark_angle);
    EXPECT_EQ(objects.f[O_TYPE][gems[0] + 1], OBJ_JITTER_SPARK);

    clear_log();
    update_barrier(b);  // the flash runs: the picture shakes, x then y
    EXPECT_EQ(random_draws(), (std::vector<int>{5, 5}));
    EXPECT_EQ(actors.f[BR_FLASH][b], 19);

    // At 30 FPS frame 7 is not drawn. The flash is still running, so the missing draws come from
    // the skipped picture alone.
    settings.frame_rate = FRAME_RATE_30;
    set_frame(7);
    clear_log();
    update_barrier(b);  // undrawn: no shake
    EXPECT_TRUE(random_draws().empty());
}

TEST_F(Blasts, BarrierWearsOutAtLevel21OnTheThirteenthBulletAndEndsNextFrame)
{
    phase_level = 21;
    const int b = spawn_barrier(300, 240, 0, owner);
    actors.f[A_AGE][b] = 50;
    for (int i = 0; i < 15; i++) put_bullet(10 + i, 350 + (i % 5), 240 + (i % 3));
    update_barrier(b);
    EXPECT_EQ(bullet_count(), 0);  // every bullet in reach, though it broke on the 13th
    // Twelve bullets cost 252 and leave 3, and the thirteenth takes durability to -18. The
    // remaining two are still charged, so it ends at -60 with no clamp at 0.
    EXPECT_EQ(actors.f[BR_DURABILITY][b], 255 - 15 * 21);
    EXPECT_EQ(actors.f[A_TYPE][b], OBJ_BARRIER);
    // The position is saved because the closing flash appears where the barrier stood after its
    // previous update.
    const int x = actors.f[A_X][b];
    update_barrier(b);
    EXPECT_EQ(actors.f[A_TYPE][b], 0);
    const auto flashes = objects_of(OBJ_FLASH);
    ASSERT_EQ(flashes.size(), 1u);
    EXPECT_EQ(objects.f[O_IMAGE][flashes[0]], IMG_BARRIER_FLASH);
    EXPECT_EQ(objects.f[O_X][flashes[0]], x);
}

TEST_F(Blasts, BarrierLives1202Updates)
{
    const int b = spawn_barrier(300, 240, 0, owner);
    int n = 0;
    // No bullets are placed, so age alone ends the barrier. The count includes the update that
    // frees it, and the limit of 2000 keeps a barrier that never expires from hanging the test.
    while (actors.f[A_TYPE][b] == OBJ_BARRIER && n < 2000) {
        update_barrier(b);
        n++;
    }
    EXPECT_EQ(n, 1202);
}
