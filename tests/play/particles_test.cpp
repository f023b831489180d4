/*
 * Each test spawns one particle straight into the object pool, steps it by calling its update
 * function by hand, and then reads two kinds of evidence: the slot's fields and the log of
 * headless platform calls. The fixture resets the globals the updates depend on, namely pools,
 * frame remainder, gravity sign, blend cache and random seed. Since image handles are numbered
 * after their image index, a logged draw tells which picture was shown. Several tests also count
 * random draws, because the number and order of draws is part of the behaviour being fixed.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "foundation/frame.h"
#include "foundation/images.h"
#include "foundation/settings.h"
#include "platform/headless.h"
#include "platform/platform.h"
#include "play/particles.h"
#include "play/play_state.h"
#include "play/pools.h"
#include "../support/call_log.h"

namespace {

std::vector<std::string> blend_calls() { return calls_starting("SetBlendMode("); }

class Particles : public testing::Test {
protected:
    void SetUp() override
    {
        reset_object_pools();
        settings.frame_rate = FRAME_RATE_60;
        // With remainder 0 at 60 FPS the updates draw on every call; the 30 FPS cases below set it
        // to 1 to get an undrawn frame.
        frame_mod2 = 0;
        gravity_sign = 1;
        blend_mode_cache = -1;
        // Handles that name their ImageId, so a draw shows which frame it took.
        for (int i = 0; i < IMAGE_COUNT; i++) image_handles[i] = 100000 + i;
        headless_call_log_clear();
        headless_call_log_enable(true);
        SeedRandom(2024);
    }
    void TearDown() override
    {
        headless_call_log_enable(false);
        headless_call_log_clear();
        for (int i = 0; i < IMAGE_COUNT; i++) image_handles[i] = 0;
    }
    // Updates the slot until it is freed; returns the number of updates.
    static int run_until_freed(int slot, void (*update)(int), int limit = 1000)
    {
        // The freeing update is counted too, so a particle that draws 16 times gives 17. Reaching
        // the limit gives -1, which no expected count can match.
        for (int n = 1; n <= limit; n++) {
            update(slot);
            if (objects.f[O_TYPE][slot] == 0) return n;
        }
        return -1;
    }
};

}  // namespace

TEST_F(Particles, SparkLivesSixteenFramesAndAnimates)
{
    const int slot = spawn_spark(100, 50, 256, 0, 1046, 20);
    ASSERT_GE(slot, 0);
    EXPECT_EQ(objects.f[O_TYPE][slot], OBJ_SPARK);
    EXPECT_EQ(objects.f[O_FINE_X][slot], 100 * 256);
    EXPECT_EQ(objects.f[PT_SCALE][slot], 20);
    EXPECT_EQ(objects.f[O_SERIAL][slot], 0);  // particles take no serial

    EXPECT_EQ(run_until_freed(slot, update_spark), 17);
    const auto draws = rota_draws();
    ASSERT_EQ(draws.size(), 16u);
    for (int t = 0; t < 16; t++) {
        EXPECT_EQ(draws[t].x, 100);
        EXPECT_EQ(draws[t].y, 50);
        // Each picture lasts two updates, so the 16 draws run from image 1046 up to 1053.
        EXPECT_EQ(draws[t].handle, 100000 + 1046 + t / 2) << t;
        // Scale is stored in tenths: 20 draws at 2.0 up to t = 7, then grows by one tenth a frame
        // to 28, or 2.8, at t = 15.
        EXPECT_DOUBLE_EQ(draws[t].scale, (t <= 7 ? 20 : 20 + t - 7) / 10.0) << t;
    }
    // From the 9th frame the spark fades: 255 - 24 (t - 7), then back to 255.
    const auto blends = blend_calls();
    // These are the two ends of the fade: t = 8 gives 255 - 24 = 231 and the last draw, t = 15,
    // gives 255 - 192 = 63.
    EXPECT_NE(std::find(blends.begin(), blends.end(), "SetBlendMode(2,231)"), blends.end());
    EXPECT_NE(std::find(blends.begin(), blends.end(), "SetBlendMode(2,63)"), blends.end());

    // x 700 is outside the screen, so the very first update frees the spark whatever its age.
    const int far = spawn_spark(700, 50, 0, 0, 1046, 20);
    EXPECT_EQ(run_until_freed(far, update_spark), 1);
}

TEST_F(Particles, SparkMovesByPolarVelocityInFinePixels)
{
    const int slot = spawn_spark(10, 10, 128, 512, 1046, 20);
    EXPECT_EQ(objects.f[O_VX][slot], polar_x(128, 512));
    EXPECT_EQ(objects.f[O_VY][slot], polar_y(128, 512));
    update_spark(slot);
    update_spark(slot);
    // Position is kept in 1/256 pixel, so 10 pixels start as 2560 and both updates add the whole
    // velocity. O_X is only derived from it by division, which keeps fractions from being lost
    // between frames.
    EXPECT_EQ(objects.f[O_FINE_X][slot], 2560 + 2 * polar_x(128, 512));
    EXPECT_EQ(objects.f[O_X][slot], (2560 + 2 * polar_x(128, 512)) / 256);
}

TEST_F(Particles, JitterSparkDrawsAngleThenXThenY)
{
    // Expected values from the same seed, drawn in the order the update must use.
    // A seed whose x and y jitter differ, so a swapped order shows.
    int seed = 0, spin = 0, jx = 0, jy = 0;
    // The loop ends with a seed whose second and third draws differ, and leaves that seed's three
    // values behind as the expected ones.
    do {
        SeedRandom(++seed);
        spin = GetRandomUpTo(1024);
        jx = GetRandomUpTo(5);
        jy = GetRandomUpTo(5);
    } while (jx == jy);

    const int slot = spawn_jitter_spark(200, 200, 0, 512, 1046, 32);
    // Seeding again after the spawn makes the update's first draw the seed's first number,
    // whatever the spawn may have drawn.
    SeedRandom(seed);
    const int before = headless_random_draw_count();
    update_jitter_spark(slot);
    EXPECT_EQ(headless_random_draw_count() - before, 3);
    // Speed 512 at angle 0 moves 2 pixels right, and the jitter shifts by whole pixels around
    // that: a draw of 0 means 2 pixels left, 2 means none.
    EXPECT_EQ(objects.f[O_FINE_X][slot], 200 * 256 + 512 + (jx - 2) * 256);
    EXPECT_EQ(objects.f[O_FINE_Y][slot], 200 * 256 + (jy - 2) * 256);
    const auto draws = rota_draws();
    ASSERT_EQ(draws.size(), 1u);
    EXPECT_NEAR(draws[0].angle, spin * PI_F / 1024, 1e-4);
    EXPECT_DOUBLE_EQ(draws[0].scale, 3.2);
}

TEST_F(Particles, JitterSparkTakesItsDrawsOnUndrawnFramesToo)
{
    struct Case {
        int speed;
        int frame_rate;
        int mod2;
        int draws_per_update;
        bool drawn;
    };
    // A spark at rest draws only its angle, a moving one draws x and y jitter as well. The counts
    // stay the same when nothing is shown, so the random sequence does not depend on which frames
    // are drawn: four updates at speed 512 take 12 numbers either way.
    const Case cases[] = {
        {0, FRAME_RATE_60, 0, 1, true},    {512, FRAME_RATE_60, 0, 3, true}, {0, FRAME_RATE_30, 1, 1, false},
        {512, FRAME_RATE_30, 1, 3, false}, {512, FRAME_RATE_30, 0, 3, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "speed " << c.speed << " rate " << c.frame_rate << " mod2 " << c.mod2);
        reset_object_pools();
        headless_call_log_clear();
        settings.frame_rate = c.frame_rate;
        frame_mod2 = c.mod2;
        const int slot = spawn_jitter_spark(300, 300, 64, c.speed, 1046, 20);
        const int before = headless_random_draw_count();
        for (int i = 0; i < 4; i++) update_jitter_spark(slot);
        EXPECT_EQ(headless_random_draw_count() - before, 4 * c.draws_per_update);
        EXPECT_EQ(rota_draws().size(), c.drawn ? 4u : 0u);
        if (c.speed == 0) {
            EXPECT_EQ(objects.f[O_FINE_X][slot], 300 * 256);
        }
    }
}

TEST_F(Particles, FlashAppliesItsStepsBeforeTheFirstDraw)
{
    for (int type : {OBJ_FLASH, OBJ_DARK_FLASH}) {
        SCOPED_TRACE(type);
        // SetUp runs once per test, so the second type needs its own clean pool, log and blend
        // cache.
        reset_object_pools();
        headless_call_log_clear();
        blend_mode_cache = -1;
        const int slot = type == OBJ_FLASH ? spawn_flash(320, 240, 100, 0, 98, 100, 5, 8)
                                           : spawn_dark_flash(320, 240, 100, 0, 98, 100, 5, 8);
        EXPECT_EQ(objects.f[O_TYPE][slot], type);
        EXPECT_EQ(objects.f[PT_SCALE_STEP][slot], 5);
        EXPECT_EQ(objects.f[PT_ANGLE_STEP][slot], 8);
        EXPECT_EQ(run_until_freed(slot, type == OBJ_FLASH ? update_flash : update_dark_flash), 33);
        const auto draws = rota_draws();
        ASSERT_EQ(draws.size(), 32u);
        // The spawn scale 100 and angle 100 are never shown as they are: the steps 5 and 8 come
        // first, giving 1.05 and 108. After 32 steps the scale is 2.6.
        EXPECT_NEAR(draws[0].scale, 1.05, 1e-9);
        EXPECT_NEAR(draws[0].angle, angle_to_radians(108), 1e-5);
        EXPECT_NEAR(draws[31].scale, 1.0 + 32 * 0.05, 1e-9);
        EXPECT_EQ(draws[0].handle, 100000 + 98);
        const int mode = type == OBJ_FLASH ? BLEND_ADD : BLEND_SUB;
        const auto blends = blend_calls();
        ASSERT_FALSE(blends.empty());
        EXPECT_EQ(blends.front(), "SetBlendMode(" + std::to_string(mode) + ",255)");
        // Alpha loses 8 a frame, so the 32nd draw has 255 - 31 * 8 = 7. No other blend call
        // follows it.
        EXPECT_EQ(blends.back(), "SetBlendMode(" + std::to_string(mode) + ",7)");
    }
}

TEST_F(Particles, DebrisDrawsOnceAtSpawnAndFallsWithGravity)
{
    SeedRandom(5);
    // Takes the number the spawn is about to draw, then seeds again so that the spawn gets the
    // same one.
    const int lift = GetRandomUpTo(256);
    SeedRandom(5);
    const int before = headless_random_draw_count();
    const int slot = spawn_debris(320, 240, 0, 300, 1094, 10);
    EXPECT_EQ(headless_random_draw_count() - before, 1);
    EXPECT_EQ(objects.f[O_VX][slot], -512);
    EXPECT_EQ(objects.f[O_VY][slot], lift - 768);
    EXPECT_EQ(objects.f[O_SPEED][slot], 300);

    // From vy -768 it rises for 12 frames, then falls; 2 pixels a frame leftwards.
    objects.f[O_VY][slot] = -768;
    int fine_y = 240 * 256;
    for (int t = 1; t <= 12; t++) {
        update_debris(slot);
        EXPECT_LT(objects.f[O_FINE_Y][slot], fine_y) << t;
        fine_y = objects.f[O_FINE_Y][slot];
        EXPECT_EQ(objects.f[O_X][slot], 320 - 2 * t);
    }
    // 768 / 12 = 64 of gravity a frame. The move comes before gravity is added, so the 12th update
    // still rises and only then leaves the speed at 0; the 13th stands still and the 14th is the
    // first to fall.
    EXPECT_EQ(objects.f[O_VY][slot], 0);
    update_debris(slot);
    EXPECT_EQ(objects.f[O_FINE_Y][slot], fine_y);
    update_debris(slot);
    EXPECT_GT(objects.f[O_FINE_Y][slot], fine_y);
    EXPECT_EQ(headless_random_draw_count() - before, 1);  // no draws while it flies

    // Gravity upside down: it falls up the screen and leaves at the top.
    gravity_sign = -1;
    const int up = spawn_debris(320, 240, 1, 0, 1072, 10);
    // The third spawn argument picks the side: 0 flies left at -512, 1 flies right at 512.
    EXPECT_EQ(objects.f[O_VX][up], 512);
    EXPECT_GT(run_until_freed(up, update_debris), 0);
}

TEST_F(Particles, FadeSpriteWaitsThenRisesAndFades)
{
    const int slot = spawn_fade_sprite(100, 200, 150, 10);
    EXPECT_EQ(objects.f[O_AGE][slot], -10);
    // Ten waiting updates that draw nothing, 65 drawn ones and the one that frees the slot make
    // 76.
    EXPECT_EQ(run_until_freed(slot, update_fade_sprite), 10 + 65 + 1);
    const auto draws = rota_draws();
    ASSERT_EQ(draws.size(), 65u);
    for (int t = 0; t < 65; t++) {
        EXPECT_EQ(draws[t].y, 200 - t) << t;
        // Alpha reaches 248 at t = 31, is capped at 255 from t = 32 to 48, then loses 16 a frame.
        // At t = 64 it is -1, which the integer division below turns into scale 0.
        const int alpha = t > 48 ? 255 - 16 * (t - 48) : std::min(8 * t, 255);
        EXPECT_NEAR(draws[t].scale, (alpha * 100 / 255) / 100.0, 1e-9) << t;
        EXPECT_EQ(draws[t].angle, 0.0);
    }
    EXPECT_EQ(draws[0].scale, 0.0);    // starts at alpha 0, scale 0
    EXPECT_EQ(draws[31].scale, 0.97);  // alpha 248
}

TEST_F(Particles, FullPoolSpawnsNothingAndDrawsNoNumber)
{
    for (int s = FIRST_SLOT; s <= OBJECT_LAST_SLOT; s++) objects.f[O_TYPE][s] = OBJ_GEM;
    const int before = headless_random_draw_count();
    EXPECT_EQ(spawn_debris(1, 1, 0, 0, 1094, 10), -1);
    EXPECT_EQ(spawn_spark(1, 1, 0, 0, 1046, 10), -1);
    EXPECT_EQ(spawn_jitter_spark(1, 1, 0, 0, 1046, 10), -1);
    EXPECT_EQ(spawn_flash(1, 1, 0, 0, 98, 100, 5, 0), -1);
    EXPECT_EQ(spawn_dark_flash(1, 1, 0, 0, 98, 100, 5, 0), -1);
    EXPECT_EQ(spawn_fade_sprite(1, 1, 150, 0), -1);
    // A spawn must find its slot before it draws a number; the other order would shift the random
    // sequence whenever the pool is full.
    EXPECT_EQ(headless_random_draw_count(), before);
    // These slots lie outside the range filled above, so a nonzero field here would mean that a
    // failed spawn wrote to a slot it did not own.
    for (int k = 0; k < POOL_FIELDS; k++)
        for (int s : {0, 1, 2, 3, 798, 799}) EXPECT_EQ(objects.f[k][s], 0);
}
