/*
 * Player shots and the lock sight are spawned for one owner, stepped by hand against enemies
 * placed at exact points, and checked through pool fields, the owner's score and combo, and the
 * call log. Some kinds of shot also enter a shared target list, which they must leave when they
 * hit or are removed. Random draws, logged with their argument, show on which frames a spin or
 * spark was made. The base fixture resets all shared state, so it has to run before the owner is
 * spawned.
 */
#include "play/player_shots.h"

#include <gtest/gtest.h>

#include "play/player.h"
#include "player_fixture.h"

namespace {

class Shots : public PlayerSide {
protected:
    void SetUp() override
    {
        // An overriding SetUp replaces the base one, so it must be called by hand, and first: it
        // empties the actor pool the owner is about to enter.
        PlayerSide::SetUp();
        owner = spawn_player(0, CHARACTER_KALIX);
        actors.f[A_X][owner] = 100;
        actors.f[A_Y][owner] = 200;
    }
    int owner = 0;
};

}  // namespace

TEST_F(Shots, SpawnSetsMotionSerialAndBarrierFields)
{
    struct Case {
        int kind;
        int durability;
        int ramp;
        bool listed;
    };
    // Only the wide and held kinds keep the power 7 as durability and enter the target list. The
    // fade-in kind starts with its ramp at 1 instead.
    const Case cases[] = {
        {SHOT_PLAIN, 0, 0, false},
        {SHOT_WIDE, 7, 0, true},
        {SHOT_HELD, 7, 0, true},
        {SHOT_FADE_IN, 0, 1, false},
    };
    for (const Case& c : cases) {
        // An empty pool and list for each case, so that a listed shot lands in the first entry.
        reset_object_pools();
        const int serial = spawn_serial;
        const int s = spawn_player_shot(100, 50, 512, 4000, c.kind, 7, owner);
        ASSERT_GE(s, 0);
        const auto& o = objects.f;
        EXPECT_EQ(o[O_TYPE][s], OBJ_PLAYER_SHOT);
        EXPECT_EQ(o[O_VX][s], -3999);  // cos(512 steps) falls just short of -1
        EXPECT_EQ(o[O_VY][s], 0);
        // Still the spawn point, 100 * 256: spawning sets the velocity but does not move the shot.
        EXPECT_EQ(o[O_FINE_X][s], 25600);
        EXPECT_EQ(o[O_SERIAL][s], serial);
        EXPECT_EQ(spawn_serial, serial + 1);
        EXPECT_EQ(o[O_DURABILITY][s], c.durability) << c.kind;
        EXPECT_EQ(o[O_RAMP][s], c.ramp) << c.kind;
        EXPECT_EQ(target_list[0] == s, c.listed) << c.kind;
    }
}

TEST_F(Shots, TargetListFillsFirstFreeEntryAndIgnoresMisses)
{
    for (int i = 0; i < TARGET_LIST_SIZE; i++) add_target(100 + i);
    add_target(999);  // full: nothing changes
    for (int i = 0; i < TARGET_LIST_SIZE; i++) ASSERT_EQ(target_list[i], 100 + i);
    // 999 is not in the list, so removing it must change nothing. Removing 110 leaves a 0 at index
    // 10, and the next add fills that gap.
    remove_target(999);
    remove_target(110);
    EXPECT_EQ(target_list[10], 0);
    add_target(7);
    EXPECT_EQ(target_list[10], 7);
}

TEST_F(Shots, PlainShotHitsTheLowestSlotEnemyOnceAndIsFreed)
{
    // Slot 40 is filled before slot 20 at the same point, so the result shows that slot order
    // decides and not the order of placing.
    put_enemy(40, 300, 200, 400, 10);
    put_enemy(20, 300, 200, 400, 10);
    live_shots = 3;
    const int s = spawn_player_shot(300, 200, 0, 0, SHOT_PLAIN, 3, owner);
    update_player_shot(s);
    EXPECT_EQ(objects.f[O_TYPE][s], 0);
    const auto sparks = objects_of(OBJ_SPARK);
    ASSERT_EQ(sparks.size(), 1u);
    EXPECT_EQ(objects.f[O_IMAGE][sparks[0]], 1064);
    // Power 3 takes the armour from 10 to 7. The shot is used up by this one hit, so the enemy in
    // slot 40 keeps its 10.
    EXPECT_EQ(actors.f[A_ARMOUR][20], 7);
    EXPECT_EQ(actors.f[A_ARMOUR][40], 10);
    EXPECT_EQ(actors.f[A_FLASH][20], 20);
    EXPECT_EQ(actors.f[E_LAST_HITTER][20], owner);
    EXPECT_EQ(actors.f[A_SCORE][owner], 1);
    EXPECT_EQ(actors.f[A_COMBO][owner], 1);
    EXPECT_EQ(actors.f[A_COMBO_TIMER][owner], 3);  // the shot's power
    EXPECT_EQ(live_shots, 2);
    EXPECT_TRUE(played(SE_HIT));
}

TEST_F(Shots, HitRulesByArmourRadiusAndKind)
{
    struct Case {
        int kind;
        int radius;
        int armour;
        int power;
        int dx;
        bool hit;
        int armour_after;
        bool shot_down;
    };
    // Radii are squared, so 400 means 20 pixels, and a wide shot adds 14400, or 120 squared. A hit
    // scores even when there is no armour to take, but only armour that goes from above 0 to 0
    // counts as shot down.
    const Case cases[] = {
        {SHOT_PLAIN, 0, 10, 3, 0, false, 10, false},     // radius 0 is never hit
        {SHOT_WIDE, 0, 10, 3, 0, false, 10, false},      // not even by a wide shot
        {SHOT_PLAIN, 400, 10, 3, 25, false, 10, false},  // 625 is outside 400
        {SHOT_WIDE, 400, 10, 3, 100, true, 7, false},    // 10000 is inside 400 + 14400
        {SHOT_PLAIN, 400, 5, 5, 0, true, 0, true},       // down to 0: shot down, no hit sound
        {SHOT_PLAIN, 400, 0, 3, 0, true, 0, false},      // no armour left: no damage, still scores
    };
    for (const Case& c : cases) {
        reset_object_pools();
        reset_actors();
        // reset_actors removes the owner as well, so it has to be spawned again before the shot
        // refers to it.
        owner = spawn_player(0, CHARACTER_KALIX);
        enemies_shot_down = 0;
        put_enemy(30, 300 + c.dx, 200, c.radius, c.armour);
        const int s = spawn_player_shot(300, 200, 0, 0, c.kind, c.power, owner);
        clear_log();
        update_player_shot(s);
        EXPECT_EQ(actors.f[A_ARMOUR][30], c.armour_after) << c.kind << " r " << c.radius << " dx " << c.dx;
        EXPECT_EQ(actors.f[A_SCORE][owner], c.hit ? 1 : 0) << c.kind << " r " << c.radius;
        EXPECT_EQ(enemies_shot_down, c.shot_down ? 1 : 0);
        if (c.shot_down) {
            EXPECT_EQ(actors.f[A_COMBO_TIMER][owner], 65);  // 60 + the power
        }
        // The hit sound needs armour left after the hit, so neither the final blow nor a hit on an
        // enemy without armour plays it.
        EXPECT_EQ(played(SE_HIT), c.hit && c.armour_after > 0);
    }
}

TEST_F(Shots, BarrierShotStopsOnItsHitGrowsFadesAndLeavesTheList)
{
    put_enemy(30, 300, 200, 400, 100);
    const int s = spawn_player_shot(300, 200, 0, 1024, SHOT_WIDE, 7, owner);
    actors.f[A_COMBO_TIMER][owner] = 10;
    clear_log();
    update_player_shot(s);
    EXPECT_EQ(objects.f[O_TYPE][s], OBJ_PLAYER_SHOT);
    EXPECT_EQ(objects.f[SH_HIT_FRAMES][s], 1);
    EXPECT_EQ(target_list[0], 0);
    EXPECT_EQ(actors.f[A_COMBO_TIMER][owner], 34);  // raised to 30, then + 4
    EXPECT_EQ(count_calls("DrawRotaGraph"), 0);     // the hit frame draws no spin
    EXPECT_TRUE(random_draws().empty());
    // Taken after the hit, so every later position can be compared with the place where the shot
    // stopped.
    const int x = objects.f[O_X][s];
    std::vector<double> scales;
    int updates = 1;
    while (objects.f[O_TYPE][s] == OBJ_PLAYER_SHOT && updates < 40) {
        clear_log();
        update_player_shot(s);
        updates++;
        for (double scale : rota_scales()) scales.push_back(scale);
        // The update that frees the shot is left out, since the slot then no longer holds one.
        if (objects.f[O_TYPE][s] == OBJ_PLAYER_SHOT) {
            EXPECT_EQ(objects.f[O_X][s], x);                      // stopped
            EXPECT_EQ(random_draws(), (std::vector<int>{1024}));  // the spin, each drawn frame
        }
    }
    // The count starts at 1 for the hit itself, and 16 fading updates follow.
    EXPECT_EQ(updates, 17);  // removed 16 updates after the hit
    ASSERT_FALSE(scales.empty());
    EXPECT_NEAR(scales.front(), 1.12, 1e-9);
    EXPECT_EQ(actors.f[A_SCORE][owner], 1);  // hit once only
}

TEST_F(Shots, HeldShotFollowsItsOwnerAndFadesOnceShotIsLetGo)
{
    const int s = spawn_player_shot(120, 200, 0, 4000, SHOT_HELD, 3, owner);
    // A held shot looks at its owner's last input bits, so setting or clearing them here stands
    // for holding or letting go of the button.
    actors.f[PL_LAST_BITS][owner] = GAME_BIT_SHOT;
    actors.f[A_Y][owner] = 230;
    update_player_shot(s);
    EXPECT_EQ(objects.f[O_Y][s], 230);
    EXPECT_EQ(objects.f[O_FADE][s], 0);
    actors.f[PL_LAST_BITS][owner] = 0;
    std::vector<double> scales;
    int n = 0;
    while (objects.f[O_TYPE][s] == OBJ_PLAYER_SHOT && n < 20) {
        clear_log();
        update_player_shot(s);
        n++;
        for (double scale : rota_scales()) scales.push_back(scale);
    }
    EXPECT_EQ(n, 10);
    // The scale falls by a tenth a frame: nine draws from 0.90 to 0.10, and the tenth update frees
    // the shot without drawing.
    ASSERT_EQ(scales.size(), 9u);
    EXPECT_NEAR(scales.front(), 0.90, 1e-9);
    EXPECT_NEAR(scales.back(), 0.10, 1e-9);
    EXPECT_EQ(target_list[0], 0);  // every removal leaves the list
}

TEST_F(Shots, RemovalOffScreenLowersTheCountNotBelowZero)
{
    live_shots = 1;
    // Speed 1024 is 4 pixels a frame, so x goes from 670 to 674, past the limit of 672. The first
    // removal takes live_shots to 0 and the second must leave it there.
    const int a = spawn_player_shot(670, 100, 0, 1024, SHOT_PLAIN, 1, owner);
    const int b = spawn_player_shot(670, 100, 0, 1024, SHOT_PLAIN, 1, owner);
    update_player_shot(a);
    update_player_shot(b);
    EXPECT_EQ(objects.f[O_TYPE][a], 0);
    EXPECT_EQ(objects.f[O_TYPE][b], 0);
    EXPECT_EQ(live_shots, 0);
}

TEST_F(Shots, SpinIsDrawnOnlyOnDrawnFrames)
{
    settings.frame_rate = FRAME_RATE_30;
    const int s = spawn_player_shot(100, 100, 0, 256, SHOT_HELD, 3, owner);
    actors.f[PL_LAST_BITS][owner] = GAME_BIT_SHOT;
    set_frame(3);
    clear_log();
    update_player_shot(s);
    EXPECT_TRUE(random_draws().empty());
    // The log is not cleared between the two updates, so the single draw found below belongs to
    // frame 4. A shot's spin thus takes no number on undrawn frames, unlike that of the jitter
    // spark.
    set_frame(4);
    update_player_shot(s);
    EXPECT_EQ(random_draws(), (std::vector<int>{1024}));
}

TEST_F(Shots, LockSightBeamStrikesAlongItsLineAtAge32)
{
    // Origin (40, 100), target at (200, 100): the beam runs right to the edge.
    put_enemy(10, 200, 100, 400, 5);
    put_enemy(11, 520, 100, 400, 1);  // beyond the target, still on the line
    put_enemy(12, 300, 300, 400, 5);  // off the line
    const int s = spawn_lock_sight(40, 100, 10, owner);
    ASSERT_GE(s, 0);
    EXPECT_EQ(popups.f[SG_TARGET_SERIAL][s], actors.f[A_SERIAL][10]);
    // These 32 updates cover ages 0 to 31, so the beam has not struck yet; the next one does.
    for (int n = 0; n < 32; n++) update_lock_sight(s);
    EXPECT_EQ(actors.f[A_ARMOUR][10], 5);
    clear_log();
    update_lock_sight(s);
    // Samples every 32 px from x 40: 200 (target) and 520 lie on them.
    EXPECT_EQ(actors.f[A_ARMOUR][10], 4);
    EXPECT_EQ(actors.f[A_ARMOUR][11], 0);
    EXPECT_EQ(actors.f[A_ARMOUR][12], 5);
    EXPECT_EQ(enemies_shot_down, 1);
    EXPECT_EQ(actors.f[A_SCORE][owner], 2);
    // Two enemies are struck, so two groups of four draws are expected.
    EXPECT_EQ(random_draws(), (std::vector<int>(8, 1024)));  // four sparks per strike
    EXPECT_TRUE(played(SE_BOMB));
    EXPECT_EQ(objects_of(OBJ_FLASH).size(), 2u);
    int n = 33;
    while (popups.f[P_TYPE][s] == OBJ_LOCK_SIGHT && n < 100) {
        update_lock_sight(s);
        n++;
    }
    EXPECT_EQ(n, 66);  // freed in the update that starts at age 65
}

TEST_F(Shots, LockSightLetsGoOfAReusedTargetAndFiresFromOffScreen)
{
    put_enemy(10, 200, 100, 400, 5);
    const int s = spawn_lock_sight(40, 100, 10, owner);
    update_lock_sight(s);
    actors.f[A_SERIAL][10] += 1;  // the slot was reused
    update_lock_sight(s);
    EXPECT_EQ(popups.f[P_TYPE][s], 0);

    // Frees the old sight but keeps the enemy, whose new serial the next sight takes as its
    // target.
    reset_object_pools();
    // Sampling stops at the first point off the screen. Carried on from x -10 in steps of 32 it
    // would reach 182, only 18 pixels from the enemy and inside its radius of 20, so the untouched
    // armour shows that it ended at once.
    const int off = spawn_lock_sight(-10, 100, 10, owner);
    for (int n = 0; n < 32; n++) update_lock_sight(off);
    clear_log();
    update_lock_sight(off);
    EXPECT_EQ(actors.f[A_ARMOUR][10], 5);  // no sample inside the screen
    EXPECT_TRUE(played(SE_BOMB));
    // Two flashes appear with nobody struck, just as with two enemies struck above, so they belong
    // to the firing and not to the hits.
    EXPECT_EQ(objects_of(OBJ_FLASH).size(), 2u);
}
