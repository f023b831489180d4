/*
 * Steps enemy lasers and the player's slash by hand, one update at a time, and checks the result
 * against worked-out positions, counts and draw calls. Each test places actors and objects
 * straight into the shared pools, calls the update function itself and reads the pools back. What
 * was drawn, played or rolled is read from the call log, so a test clears the log just before the
 * update it judges. The lasers hang on one enemy that the fixture puts in place, and moving that
 * enemy or changing its serial is how a test moves or detaches the beam.
 */
#include "play/lasers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "play/play_loop.h"
#include "play/stage_flow.h"
#include "player_fixture.h"

namespace {

constexpr int ENEMY = 20;
// Laser steps count 256 to a pixel. Segment i stands i + 1 steps from the root, so with the root
// at x 100 segment 0 is at 110 and segment 1 at 120.
constexpr int STEP = 2560;  // 10 pixels from one segment to the next

// One logged DrawRotaGraph call, its image counted from IMAGE_HANDLE_BASE so that it compares
// directly with the image number given to spawn_laser.
struct RotaImage {
    int x, y;
    double scale;
    int image;
};

class Lasers : public PlayerSide {
protected:
    void SetUp() override
    {
        PlayerSide::SetUp();
        put_enemy(ENEMY, 100, 100, 100, 50);
    }
    // A laser pointing right from the enemy, already grown to age segments.
    static int laser(int age, int power = 100, int width = 400)
    {
        // Only the segment count is set ahead. The hold still has its full power, so the laser
        // goes on growing unless power is 0, when the next update already retracts.
        const int s = spawn_laser(100, 100, 0, STEP, 1046, power, width, ENEMY);
        objects.f[LA_SEGMENTS][s] = age;
        return s;
    }
    static std::vector<RotaImage> rotas()
    {
        std::vector<RotaImage> out;
        for (const std::string& e : calls_starting("DrawRotaGraph(")) {
            RotaImage r{};
            double angle = 0;
            int handle = 0;
            // The angle is read only to get to the handle behind it; a call that doesn't yield all
            // five values is left out.
            if (std::sscanf(e.c_str(), "DrawRotaGraph(%d,%d,%lf,%lf,%d", &r.x, &r.y, &r.scale, &angle, &handle) == 5) {
                r.image = handle - IMAGE_HANDLE_BASE;
                out.push_back(r);
            }
        }
        return out;
    }
    // A barrier shot standing at (x, y) on the target list.
    static int barrier_shot(int x, int y, int durability)
    {
        const int s = spawn_player_shot(x, y, 0, 0, SHOT_WIDE, durability, 0);
        return s;
    }
    // The list holds slot numbers, so this tells whether the shot can still be found as a target.
    static bool listed(int shot) { return std::count(target_list, target_list + TARGET_LIST_SIZE, shot) > 0; }
};

}  // namespace

TEST_F(Lasers, GrowsOneSegmentAFrameFromItsFollowedEnemy)
{
    const int s = spawn_laser(100, 100, 0, STEP, 1046, 10, 400, ENEMY);
    ASSERT_GE(s, FIRST_SLOT);
    const auto& o = objects.f;
    EXPECT_EQ(o[O_TYPE][s], OBJ_ENEMY_LASER);
    EXPECT_EQ(o[LA_STEP_X][s], STEP);
    EXPECT_EQ(o[LA_STEP_Y][s], 0);
    EXPECT_EQ(o[LA_HOLD][s], 10);
    EXPECT_EQ(o[LA_WIDTH][s], 400);
    EXPECT_EQ(o[LA_OWNER][s], ENEMY);
    EXPECT_EQ(o[O_OWNER_SERIAL][s], actors.f[A_SERIAL][ENEMY]);
    EXPECT_EQ(o[O_SERIAL][s], SPAWN_SERIAL_START);
    EXPECT_EQ(o[LA_SEGMENTS][s], 0);

    actors.f[A_X][ENEMY] = 120;
    actors.f[A_Y][ENEMY] = 150;
    update_laser(s);
    update_laser(s);
    // An invalid cached mode makes the next update send its blend mode again, so that the call
    // shows up in the log.
    blend_mode_cache = -1;
    clear_log();
    update_laser(s);
    EXPECT_EQ(o[LA_SEGMENTS][s], 3);
    EXPECT_EQ(o[LA_RETRACTED][s], 0);
    EXPECT_EQ(o[LA_HOLD][s], 7);
    EXPECT_EQ(o[O_X][s], 120);
    EXPECT_EQ(o[O_Y][s], 150);
    // Two segments at the start of the update; the root one is never drawn.
    EXPECT_EQ(calls_starting("SetBlendMode("), std::vector<std::string>{"SetBlendMode(2,255)"});
    const auto r = rotas();
    ASSERT_EQ(r.size(), 1u);
    // The enemy moved to x 120, and segment 1 stands two steps on: 120 + 2 * 10. The width of 400
    // is in hundredths, hence the scale of 4.
    EXPECT_EQ(r[0].x, 140);
    EXPECT_EQ(r[0].y, 150);
    EXPECT_EQ(r[0].scale, 4.0);
    EXPECT_EQ(r[0].image, 1047);
    EXPECT_EQ(random_draws(), std::vector<int>{1024});
}

TEST_F(Lasers, FullPoolSpawnsNothing)
{
    // Slashes and lasers share one pool, so filling it with slashes leaves no slot for a laser
    // either. A failed spawn must not use up a serial.
    while (spawn_slash(0, 0, 0, 0, 0) >= 0) {}
    const int serial = spawn_serial;
    EXPECT_EQ(spawn_laser(100, 100, 0, STEP, 1046, 10, 400, ENEMY), -1);
    EXPECT_EQ(spawn_slash(100, 100, 0, 4, 10), -1);
    EXPECT_EQ(spawn_serial, serial);
}

TEST_F(Lasers, RetractsFromTheRootOncePowerRunsOut)
{
    const int s = spawn_laser(100, 100, 0, STEP, 1046, 3, 400, ENEMY);
    std::vector<int> hits;
    for (int i = 0; i < 7; i++) {
        update_laser(s);
        hits.push_back(objects.f[LA_RETRACTED][s]);
    }
    // Three updates spend the hold, then each one retracts a segment. Growth goes on meanwhile, so
    // after seven updates 7 - 4 leaves three live segments: the beam keeps its length and travels
    // away from the root.
    EXPECT_EQ(hits, (std::vector<int>{0, 0, 0, 1, 2, 3, 4}));
    EXPECT_EQ(objects.f[LA_SEGMENTS][s], 7);

    // Power 1: retracting in its second update, when its one segment goes.
    const int t = spawn_laser(100, 100, 0, STEP, 1046, 1, 400, ENEMY);
    update_laser(t);
    EXPECT_EQ(objects.f[O_TYPE][t], OBJ_ENEMY_LASER);
    update_laser(t);
    EXPECT_EQ(objects.f[O_TYPE][t], 0);
}

TEST_F(Lasers, LetsGoOfAReusedEnemySlotAndRetractsFromItsLastRoot)
{
    const int s = spawn_laser(100, 100, 0, STEP, 1046, 100, 400, ENEMY);
    for (int i = 0; i < 5; i++) update_laser(s);
    EXPECT_EQ(objects.f[LA_RETRACTED][s], 0);
    // Another enemy takes the slot.
    actors.f[A_SERIAL][ENEMY] += 1000;
    // The move makes wrong following visible: a laser that looked at the slot alone would jump to
    // x 400.
    actors.f[A_X][ENEMY] = 400;
    update_laser(s);
    EXPECT_EQ(objects.f[O_X][s], 100);
    // Most of the 100 frames of hold are left, so it is the lost owner that starts the retraction,
    // not spent power.
    EXPECT_EQ(objects.f[LA_RETRACTED][s], 1);
    update_laser(s);
    EXPECT_EQ(objects.f[O_X][s], 100);
    EXPECT_EQ(objects.f[LA_RETRACTED][s], 2);
}

TEST_F(Lasers, TimeStopFreezesGrowthButTheLaserFollowsAndHits)
{
    const int p = controlled_player(CHARACTER_KALIX, 300, 200, 1000);
    const int s = laser(5, 0);  // already retracting
    objects.f[LA_RETRACTED][s] = 1;
    // Without the stop this update would bring the counts to 6 and 2.
    time_stop = 10;
    actors.f[A_X][ENEMY] = 250;
    actors.f[A_Y][ENEMY] = 200;
    update_laser(s);
    EXPECT_EQ(objects.f[LA_SEGMENTS][s], 5);
    EXPECT_EQ(objects.f[LA_RETRACTED][s], 1);
    EXPECT_EQ(objects.f[O_X][s], 250);
    // Segments 2..4 at x 280..300 reach the player.
    EXPECT_EQ(actors.f[A_STUN][p], 32);
}

TEST_F(Lasers, PointingOffTheFieldItLastsUntilItRetracts)
{
    actors.f[A_X][ENEMY] = 600;
    // A step of 25600 is 100 pixels, so even the first segment, at x 700, lies outside the field.
    const int s = spawn_laser(600, 100, 0, 25600, 1046, 5, 400, ENEMY);
    for (int i = 0; i < 5; i++) update_laser(s);
    EXPECT_EQ(objects.f[O_TYPE][s], OBJ_ENEMY_LASER);
    // The sixth update is the first to retract. Segments are left over by count, yet the laser
    // goes at once, where one inside the field would live on until its last segment had left.
    update_laser(s);
    EXPECT_EQ(objects.f[O_TYPE][s], 0);
}

TEST_F(Lasers, EverySegmentInReachGrazesThenFourQuietFrames)
{
    // The players stand 30 pixels to either side of the beam, near enough to graze it and too far
    // to be hit.
    const int p0 = controlled_player(CHARACTER_KALIX, 250, 130, 1000);
    const int p1 = spawn_player(1, CHARACTER_KALIX);
    actors.f[A_X][p1] = 250;
    actors.f[A_Y][p1] = 70;
    actors.f[A_MANA][p0] = 50;
    phase_level = 3;
    const int s = laser(30);
    clear_log();
    update_laser(s);
    // Segments at x 170..330 lie within the graze reach of each player.
    EXPECT_EQ(actors.f[PL_FRICT][p0], 17);
    EXPECT_EQ(actors.f[PL_FRICT][p1], 17);
    EXPECT_EQ(frict_total, 34);
    // Each graze pays the phase level into the pool: 17 segments for each of two players at level
    // 3 make 102.
    EXPECT_EQ(bonus_pool, 34 * 3);
    EXPECT_EQ(actors.f[A_MANA][p0], 67);
    EXPECT_EQ(objects.f[LA_GRAZE_COOLDOWN][s], 4);
    EXPECT_EQ(objects_of(OBJ_JITTER_SPARK).size(), 68u);
    EXPECT_EQ(actors.f[A_STUN][p0], 0);
    const std::vector<int> draws = random_draws();
    ASSERT_GE(draws.size(), 4u);
    EXPECT_EQ(std::vector<int>(draws.begin(), draws.begin() + 4), (std::vector<int>{33, 33, 1024, 1024}));
    // Each graze makes two sparks and takes four draws, 34 * 4 = 136. Segments 1 to 29 are drawn,
    // the root one is not, which gives 165 in all.
    EXPECT_EQ(draws.size(), 34u * 4 + 29);  // then one turn per drawn segment

    // These updates run the cooldown of 4 down; the fifth grazes with all 17 segments again.
    for (int i = 0; i < 4; i++) update_laser(s);
    EXPECT_EQ(frict_total, 34);
    update_laser(s);
    EXPECT_EQ(frict_total, 68);
}

TEST_F(Lasers, HitsOnceAlongItsLengthAndStunnedPlayersAreSkipped)
{
    const int p = controlled_player(CHARACTER_KALIX, 205, 100, 1000);
    const int s = laser(30);
    clear_log();
    update_laser(s);
    EXPECT_EQ(actors.f[A_STUN][p], 32);
    EXPECT_EQ(actors.f[A_INVULNERABLE][p], 120);
    // Grazes from x 120 up to the hit at 190, none after it.
    EXPECT_EQ(frict_total, 8);
    const std::vector<int> se = sounds();
    // The segments at 200 and beyond also reach the player, but the stun from the first hit makes
    // them pass over it, so there is one hit and one sound.
    EXPECT_EQ(std::count(se.begin(), se.end(), SE_MISS), 1);
}

TEST_F(Lasers, BarrierShotAtTheHeadHoldsItBackUntilWornOut)
{
    // The spark angles turn with the frame number, so it is fixed here for the angle check at the
    // end.
    set_frame(5);
    const int shot = barrier_shot(150, 100, 3);
    ASSERT_TRUE(listed(shot));
    const int s = spawn_laser(100, 100, 0, STEP, 1046, 100, 400, ENEMY);
    std::vector<int> ages;
    for (int i = 0; i < 9; i++) {
        update_laser(s);
        ages.push_back(objects.f[LA_SEGMENTS][s]);
    }
    // The head at x 120 meets the shot every second update.
    EXPECT_EQ(ages, (std::vector<int>{1, 2, 1, 2, 1, 2, 1, 2, 3}));
    EXPECT_EQ(objects.f[O_DURABILITY][shot], 0);
    EXPECT_EQ(objects.f[SH_HIT_FRAMES][shot], 3);
    EXPECT_EQ(objects.f[O_FADE][shot], 1);
    EXPECT_FALSE(listed(shot));
    const auto sparks = objects_of(OBJ_JITTER_SPARK);
    ASSERT_EQ(sparks.size(), 24u);
    // A full turn is 1024, so eight sparks a meeting lie 128 apart, the whole ring turned by 13
    // for each frame.
    EXPECT_EQ(objects.f[O_ANGLE][sparks[1]], 128 + 13 * 5);
}

TEST_F(Lasers, BarrierShotAtAnOnlyLiveHeadRemovesTheLaser)
{
    const int s = laser(2);
    actors.f[A_SERIAL][ENEMY] += 1;  // detached: the root segment is retracted
    barrier_shot(120, 100, 3);
    update_laser(s);
    // Growth and the loss of two segments leave 2 + 1 - 2 = 1, and that one is already retracted,
    // so nothing live remains.
    EXPECT_EQ(objects.f[O_TYPE][s], 0);
}

TEST_F(Lasers, CutBehindTheHeadShortensByTwiceTheShotsDurability)
{
    const int shot = barrier_shot(160, 100, 3);
    const int s = laser(20);
    update_laser(s);
    // The loss depends on the shot's durability, not on where it stands: 15 segments still reach x
    // 250, well past the shot at 160.
    EXPECT_EQ(objects.f[LA_SEGMENTS][s], 21 - 6);
    EXPECT_FALSE(listed(shot));
    EXPECT_EQ(objects.f[O_FADE][shot], 1);
    // Unlike at the head, the shot is not worn down step by step; one cut spends it whole, with
    // its durability left as it was.
    EXPECT_EQ(objects.f[O_DURABILITY][shot], 3);

    // A strong shot takes the laser below zero: it shows nothing and grows back.
    barrier_shot(160, 100, 20);
    const int t = laser(20);
    update_laser(t);
    EXPECT_EQ(objects.f[LA_SEGMENTS][t], 21 - 40);
    clear_log();
    update_laser(t);
    EXPECT_EQ(objects.f[O_TYPE][t], OBJ_ENEMY_LASER);
    EXPECT_EQ(objects.f[LA_SEGMENTS][t], -18);
    EXPECT_TRUE(rotas().empty());
    // Once retracting with nothing live it is removed.
    objects.f[LA_HOLD][t] = 0;
    update_laser(t);
    EXPECT_EQ(objects.f[O_TYPE][t], 0);
}

TEST_F(Lasers, DrawsPastTheRetractedTailWithASparkThereOnlyOnDrawnFrames)
{
    const int s = laser(6, 0);
    objects.f[LA_RETRACTED][s] = 2;  // with power out, three segments are retracted
    clear_log();
    update_laser(s);
    const auto r = rotas();
    // Segments 0 to 2 are retracted. Segment 3, at x 140, is the live tail and gets the spark
    // instead of a picture, so only 4 and 5 are drawn.
    ASSERT_EQ(r.size(), 2u);
    EXPECT_EQ(r[0].x, 150);
    EXPECT_EQ(r[0].image, 1046);
    EXPECT_EQ(r[1].x, 160);
    EXPECT_EQ(r[1].image, 1047);
    EXPECT_EQ(random_draws(), (std::vector<int>{1024, 1024}));
    const auto sparks = objects_of(OBJ_JITTER_SPARK);
    ASSERT_EQ(sparks.size(), 1u);
    EXPECT_EQ(objects.f[O_X][sparks[0]], 140 + STEP / 128);

    settings.frame_rate = FRAME_RATE_30;
    // At 30 frames a second frame 7 is one that isn't drawn; the tail spark belongs to the drawing
    // and is skipped with it.
    set_frame(7);
    clear_log();
    update_laser(s);
    EXPECT_EQ(objects.f[LA_RETRACTED][s], 4);  // the logic still runs
    EXPECT_TRUE(rotas().empty());
    EXPECT_TRUE(random_draws().empty());
    EXPECT_EQ(objects_of(OBJ_JITTER_SPARK).size(), 1u);
}

TEST_F(Lasers, SlashSweepsOutStrikesAtSixteenAndSweepsBack)
{
    const int owner = controlled_player(CHARACTER_AMORVINE, 300, 240, 1000);
    const int s = spawn_slash(300, 240, 512, owner, 50);
    const int vx = objects.f[O_VX][s];
    EXPECT_LT(vx, -22);
    std::vector<int> alphas;
    int alive = 0;
    // The limit of 40 ends the loop even if the slash is never removed.
    for (int i = 0; i < 40 && objects.f[O_TYPE][s]; i++) {
        // Ages 8 to 24 share one alpha, so without this reset those updates could log no blend
        // call to read back.
        blend_mode_cache = -1;
        clear_log();
        const int age = objects.f[O_AGE][s];
        update_slash(s);
        if (!objects.f[O_TYPE][s]) break;
        alive++;
        int mode = 0, alpha = 0;
        ASSERT_EQ(std::sscanf(calls_starting("SetBlendMode(").back().c_str(), "SetBlendMode(%d,%d)", &mode, &alpha), 2);
        alphas.push_back(alpha);
        if (age == 16) {
            // The slash moves in every update from age 0 on, so by the end of age 16 it has made
            // 17 moves.
            EXPECT_EQ(objects.f[O_X][s], 300 + 17 * vx);
            EXPECT_EQ(screen_shake, 2);
            EXPECT_TRUE(played(SE_CRASH));
            EXPECT_EQ(random_draws(), std::vector<int>(16, 1024));
            const auto flashes = objects_of(OBJ_DARK_FLASH);
            ASSERT_EQ(flashes.size(), 1u);
            EXPECT_EQ(objects.f[O_X][flashes[0]], 300 + 17 * vx + 8 * vx);
            EXPECT_EQ(objects_of(OBJ_JITTER_SPARK).size(), 8u);
        }
        const std::string draw = calls_starting("DrawGraph(").at(0);
        // The picture's corner lies 256 left of and 128 above the slash, hence 240 - 128 = 112.
        EXPECT_EQ(draw, "DrawGraph(" + std::to_string(objects.f[O_X][s] - 256) + ",112," +
                            std::to_string(IMAGE_HANDLE_BASE + 4082 + PIC_SLASH) + ",1)");
    }
    // Alpha climbs by 16 a frame to 128 at age 8, holds to age 24 and falls back to 0 at age 32,
    // so ages 0 to 32 make 33 live updates.
    EXPECT_EQ(alive, 33);
    EXPECT_EQ(objects.f[O_TYPE][s], 0);
    EXPECT_EQ(alphas[0], 0);
    EXPECT_EQ(alphas[1], 16);
    EXPECT_EQ(alphas[8], 128);
    EXPECT_EQ(alphas[24], 128);
    EXPECT_EQ(alphas[25], 112);
    EXPECT_EQ(alphas[32], 0);

    // Pointing right it draws the picture mirrored.
    const int r = spawn_slash(300, 240, 0, owner, 50);
    clear_log();
    update_slash(r);
    EXPECT_EQ(count_calls("DrawMirrorGraph("), 1);
    EXPECT_EQ(count_calls("DrawGraph("), 0);
}

TEST_F(Lasers, SlashStrikesTheHalfOfTheScreenItFaces)
{
    struct Case {
        int direction;
        std::vector<bool> struck;  // enemies at x 100, 300, 500, 0, 640, and a strong one at 300
    };
    // The enemy level with the owner at x 300 is struck both ways, those exactly on the edges at 0
    // and 640 never, and a vertical slash strikes nobody.
    const Case cases[] = {
        {512, {true, true, false, false, false, false}},
        {0, {false, true, true, false, false, false}},
        {256, {false, false, false, false, false, false}},
    };
    const int xs[] = {100, 300, 500, 0, 640, 300};
    for (const Case& c : cases) {
        // Each case starts from empty pools; this also removes the fixture's own enemy, which
        // would otherwise be struck and counted in the score.
        reset_actors();
        reset_object_pools();
        const int owner = controlled_player(CHARACTER_AMORVINE, 300, 240, 1000);
        for (int i = 0; i < 6; i++) put_enemy(30 + i, xs[i], 200, 100, 500);
        // Full armour equal to the limit is already enough to be spared.
        actors.f[E_FULL_ARMOUR][35] = SLASH_MAX_ARMOUR;
        const int s = spawn_slash(300, 240, c.direction, owner, 50);
        // Seventeen updates run ages 0 to 16, so the strike falls in the last one.
        for (int i = 0; i < 17; i++) update_slash(s);
        for (int i = 0; i < 6; i++) {
            const int e = 30 + i;
            SCOPED_TRACE(testing::Message() << "direction " << c.direction << " enemy " << i);
            EXPECT_EQ(actors.f[A_FLASH][e] == 20, c.struck[i]);
            EXPECT_EQ(actors.f[A_ARMOUR][e], c.struck[i] ? 450 : 500);
            EXPECT_EQ(actors.f[E_LAST_HITTER][e], c.struck[i] ? owner : 0);
        }
        const int n = static_cast<int>(std::count(c.struck.begin(), c.struck.end(), true));
        EXPECT_EQ(actors.f[A_SCORE][owner], n);
        EXPECT_EQ(actors.f[A_COMBO][owner], n);
    }
}

TEST_F(Lasers, SlashKillsCountAndFeedTheCombo)
{
    // The fixture's enemy at x 100 would be struck as well and upset the counts.
    free_actor(ENEMY);
    const int owner = controlled_player(CHARACTER_AMORVINE, 300, 240, 1000);
    put_enemy(30, 100, 200, 100, 30);  // killed by 50
    put_enemy(31, 200, 200, 100, 0);   // no armour left: struck, not killed again
    actors.f[E_FULL_ARMOUR][31] = 40;
    enemies_shot_down = 0;
    const int s = spawn_slash(300, 240, 512, owner, 50);
    for (int i = 0; i < 17; i++) update_slash(s);
    EXPECT_EQ(actors.f[A_ARMOUR][30], -20);
    EXPECT_EQ(actors.f[A_ARMOUR][31], 0);
    EXPECT_EQ(enemies_shot_down, 1);
    EXPECT_EQ(actors.f[A_SCORE][owner], 2);
    // Each struck enemy adds one, and the kill adds one more: 2 + 1.
    EXPECT_EQ(actors.f[A_COMBO][owner], 3);
    EXPECT_EQ(actors.f[A_COMBO_TIMER][owner], 60 + 2 + 2);
}
