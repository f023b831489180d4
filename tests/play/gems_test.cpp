/*
 * Checks how gems and life items move, are collected and pay out, by calling update_gem and
 * update_life_item directly on hand-placed actors instead of running the game loop. A test places
 * players and an item, runs one or more updates, then reads the outcome from the shared actor,
 * object and popup pools, the play globals and the log of draws, sounds and random numbers. The
 * gem quota and phase duration live in the fields of a stage controller, so the fixture puts one
 * in a fixed slot. Positions are whole pixels, speeds are in 1/256 pixel per update, and a full
 * turn is 1024 angle steps.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cstdio>
#include <string>
#include <vector>

#include "foundation/high_scores.h"
#include "play/blasts.h"
#include "play/gems.h"
#include "play/play_loop.h"
#include "play/stage_flow.h"
#include "tables/display_strings.h"
#include "tables/sprite_rects.h"
#include "player_fixture.h"

namespace {

constexpr int CONTROLLER = 10;
constexpr int P1 = 20;
constexpr int P2 = 21;
constexpr int QUOTA_FRAMES = 2400;

class Gems : public PlayerSide {
protected:
    void SetUp() override
    {
        // The base set-up runs first, so the values below are laid over whatever it leaves. They
        // describe a phase in progress: timer 600 of 2400 frames, time_left 0 and a quota of 30. A
        // normal gem therefore counts toward the quota unless a test changes one of them.
        PlayerSide::SetUp();
        gem_multiplier = 0;
        gems_total = 0;
        alterbreak_count = 0;
        bonus_pool = 0;
        time_left = 0;
        stage = 1;
        stage_timer = 600;
        actors.f[A_TYPE][CONTROLLER] = OBJ_STAGE_CONTROLLER;
        actors.f[S_GEM_QUOTA][CONTROLLER] = 30;
        actors.f[S_PHASE_DURATION][CONTROLLER] = QUOTA_FRAMES;
        controller_slot = CONTROLLER;
    }

    // A player of the given character at rest, with lives out of five slots.
    static int put_player(int p, int slot, int x, int y, int character = 2, int lives = 3)
    {
        // Writes just the fields below. Score, mana, gem count and invulnerability keep what the
        // slot already held, so a test that runs several cases on one slot has to set them itself
        // or call reset_actors first.
        auto& a = actors.f;
        a[A_TYPE][slot] = OBJ_PLAYER;
        a[A_X][slot] = x;
        a[A_Y][slot] = y;
        a[A_CHARACTER][slot] = character;
        a[PL_LIVES][slot] = lives;
        a[PL_LIFE_SLOTS][slot] = 5;
        a[PL_NUMBER][slot] = p;
        player_slots[p] = slot;
        return slot;
    }
    // A gem at rest at (x, y), past its first 16 frames.
    static int put_gem(int x, int y, int image = IMG_GEM, int age = GEM_STEER_AGE + 1)
    {
        // Spawned with speed 0, so the first update leaves the gem at (x, y) and the distance to a
        // player is exactly what the test set. Age 17, the default, is the first at which the
        // magnet and the leftward drift act; at age 16 both are still off.
        const int slot = spawn_gem(x, y, 0, 0, image);
        objects.f[O_AGE][slot] = age;
        return slot;
    }
    static int quota() { return actors.f[S_GEM_QUOTA][CONTROLLER]; }
};

}  // namespace

TEST_F(Gems, SpawnVelocityHoldsForSixteenFramesThenDriftsLeftToSixteenPixels)
{
    const int g = spawn_gem(300, 100, 256, 1024, IMG_GEM);
    // The bound is inclusive, so this runs 17 updates, for ages 0 to 16. That is where the factor
    // 17 in the expected y comes from.
    for (int i = 0; i <= GEM_STEER_AGE; i++) update_gem(g);
    EXPECT_EQ(objects.f[O_VX][g], 0);
    EXPECT_EQ(objects.f[O_VY][g], polar_y(256, 1024));
    EXPECT_EQ(objects.f[O_Y][g], (100 * 256 + 17 * polar_y(256, 1024)) / 256);

    update_gem(g);  // first steering frame: vertical motion stops
    EXPECT_EQ(objects.f[O_VX][g], -256);
    EXPECT_EQ(objects.f[O_VY][g], 0);
    // Steering adds 256 of leftward speed per update. With the one above these make 15 updates, 15
    // * -256 = -3840; the 16th reaches -4096, which is 16 pixels per update, and the next one
    // shows that the speed is held there.
    for (int i = 0; i < 14; i++) update_gem(g);
    EXPECT_EQ(objects.f[O_VX][g], -3840);
    update_gem(g);
    EXPECT_EQ(objects.f[O_VX][g], -4096);
    update_gem(g);
    EXPECT_EQ(objects.f[O_VX][g], -4096);
}

TEST_F(Gems, LeavesOnlyPastTheLeftEdgeWithoutDrawing)
{
    const int g = put_gem(-31, 700);  // far below the field: no other edge test
    // The gem moves with the speed it already has before steering changes it, so the first update
    // goes exactly one pixel, from -31 to -32. At -32 it is still kept; the second update carries
    // it past that limit and frees the slot before anything is drawn.
    objects.f[O_VX][g] = -256;
    update_gem(g);
    ASSERT_EQ(objects.f[O_TYPE][g], OBJ_GEM);
    EXPECT_EQ(objects.f[O_X][g], -32);
    clear_log();
    update_gem(g);
    EXPECT_EQ(objects.f[O_TYPE][g], 0);
    EXPECT_TRUE(rota_draws().empty());
}

TEST_F(Gems, MagnetRadiusByCharacter)
{
    struct Case {
        int character;
        int dx;
        int age;
        bool homes;
    };
    // The radius is 160 pixels for character 1 and 120 for characters 2 and 3, and the comparison
    // is strict: 159 homes, 160 does not. The distances are all above the 64-pixel collection
    // reach, so no gem is taken before its target can be read. A target of 0 means none.
    const Case cases[] = {
        {1, 159, 17, true},  {1, 160, 17, false}, {2, 119, 17, true},
        {2, 120, 17, false}, {3, 119, 17, true},  {1, 100, 16, false},  // not before its 17th update
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "character " << c.character << " dx " << c.dx << " age " << c.age);
        reset_object_pools();
        put_player(0, P1, 300 + c.dx, 200, c.character);
        const int g = put_gem(300, 200, IMG_GEM, c.age);
        update_gem(g);
        EXPECT_EQ(objects.f[G_TARGET][g], c.homes ? P1 : 0);
    }
}

TEST_F(Gems, BothInMagnetRangeHomesOnPlayerTwoAndTargetIsKept)
{
    // Both players are 100 pixels away, inside the 120-pixel radius of character 2. With equal
    // distances the result comes from the order of the players: the later one overwrites the
    // target set for the first.
    put_player(0, P1, 400, 200);
    put_player(1, P2, 200, 200);
    const int g = put_gem(300, 200);
    update_gem(g);
    EXPECT_EQ(objects.f[G_TARGET][g], P2);

    // A target already set is not taken over, and stays when its player is out.
    actors.f[PL_LIVES][P2] = 0;
    // P2 now lies 200 pixels below the gem, so homing on it gives a downward speed, where the free
    // drift would hold the vertical speed at 0. P1 is still about 104 pixels away, inside its
    // radius, and even so does not take the gem over.
    actors.f[A_X][P2] = 300;
    actors.f[A_Y][P2] = 400;
    update_gem(g);
    EXPECT_EQ(objects.f[G_TARGET][g], P2);
    EXPECT_GT(objects.f[O_VY][g], 0);
}

TEST_F(Gems, HomingEasesAnEighthTowardThirtyTwoPixelsTruncatingTowardZero)
{
    put_player(0, P1, 100, 400);  // far outside every radius
    const int g = put_gem(300, 400);
    objects.f[G_TARGET][g] = P1;
    // A starting speed of 100 makes the sum negative and not a multiple of 8, so the rounding
    // shows: truncation gives -936, rounding down would give -937.
    objects.f[O_VX][g] = 100;
    update_gem(g);
    // The axis comes out one step short of 512: (700 - 8191) / 8 = -936.4.
    EXPECT_EQ(angle_to(300, 400, 100, 400), 511);
    EXPECT_EQ(objects.f[O_VX][g], -936);
    EXPECT_EQ(objects.f[O_VY][g], polar_y(511, 8192) / 8);

    // Straight below: the player sits one step short of 256 off the axis.
    reset_object_pools();
    actors.f[A_X][P1] = 300;
    actors.f[A_Y][P1] = 900;
    const int h = put_gem(300, 100);
    objects.f[G_TARGET][h] = P1;
    // The expected speed is carried along as an integer, truncated at every step just as the gem's
    // own is; one closed formula at the end would drift away from it. For a pull of exactly 8192
    // the first steps would be 1024 and then (7 * 1024 + 8192) / 8 = 1920. The angle is read after
    // the update because the gem moves first and then aims from its new place.
    int vx = 0, vy = 0;
    for (int i = 0; i < 5; i++) {
        update_gem(h);
        const int t = angle_to(objects.f[O_X][h], objects.f[O_Y][h], 300, 900);
        vx = (7 * vx + polar_x(t, 8192)) / 8;
        vy = (7 * vy + polar_y(t, 8192)) / 8;
        EXPECT_EQ(objects.f[O_VX][h], vx);
        EXPECT_EQ(objects.f[O_VY][h], vy);
    }
}

TEST_F(Gems, CollectionPaysTheMultiplierAndFeedsManaOrTheBonusPool)
{
    struct Case {
        int image;
        int before;
        int slow;
        int after;
        int paid;
    };
    // A normal gem raises the multiplier by 1 up to 9999, a bad gem lowers it by 1 down to 0, and
    // images 106 and 108 leave it alone. The score paid is the multiplier after that change, but
    // at least 1: a bad gem at 5 pays 4, and one at 0 still pays 1.
    const Case cases[] = {
        {IMG_GEM, 0, 0, 1, 1},     {IMG_GEM, 9999, 0, 9999, 9999},
        {IMG_BAD_GEM, 0, 0, 0, 1}, {IMG_BAD_GEM, 5, 0, 4, 4},
        {108, 5, 0, 5, 5},         {106, 0, 0, 0, 1},
        {IMG_GEM, 7, 3, 8, 8},  // slow motion: the old multiplier to the pool, no mana
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "image " << c.image << " multiplier " << c.before);
        reset_object_pools();
        // The player is 30 pixels across and 20 down from the gem, about 36 in all, and so inside
        // the 64-pixel reach.
        put_player(0, P1, 330, 220);
        actors.f[A_SCORE][P1] = 1000;
        actors.f[A_MANA][P1] = 10;
        actors.f[A_GEMS][P1] = 2;
        gem_multiplier = c.before;
        slow_level = c.slow;
        bonus_pool = 50;
        gems_total = 40;
        const int g = put_gem(300, 200, c.image);
        update_gem(g);
        EXPECT_EQ(objects.f[O_TYPE][g], 0);
        EXPECT_EQ(gem_multiplier, c.after);
        EXPECT_EQ(actors.f[A_SCORE][P1], 1000 + c.paid);
        EXPECT_EQ(actors.f[A_MANA][P1], c.slow > 0 ? 10 : 11);
        EXPECT_EQ(bonus_pool, c.slow > 0 ? 50 + c.before : 50);
        EXPECT_EQ(actors.f[A_GEMS][P1], 3);
        EXPECT_EQ(gems_total, 41);
        // The pools were reset for this case, so the first popup lands in the first slot. It sits
        // 24 pixels left of the gem and 64 above it, and has five cells whatever the value.
        const int pop = FIRST_SLOT;
        EXPECT_EQ(popups.f[P_TYPE][pop], OBJ_NUMBER_POPUP);
        EXPECT_EQ(popups.f[P_X][pop], 276);
        EXPECT_EQ(popups.f[P_Y][pop], 136);
        EXPECT_EQ(popups.f[P_VALUE][pop], c.paid);
        EXPECT_EQ(popups.f[NP_CELLS][pop], 5);
    }
}

TEST_F(Gems, CollectionRadiusScoreClampAndDeadPlayers)
{
    put_player(0, P1, 363, 200);  // 63 pixels: collects
    // The multiplier rises from 20 to 21, so the payment would go 20 past INT_MAX. The score has
    // to stop at the limit, since signed overflow is undefined in C++.
    actors.f[A_SCORE][P1] = INT_MAX - 1;
    gem_multiplier = 20;
    const int g = put_gem(300, 200);
    update_gem(g);
    EXPECT_EQ(objects.f[O_TYPE][g], 0);
    EXPECT_EQ(actors.f[A_SCORE][P1], INT_MAX);

    actors.f[A_X][P1] = 364;  // 64 pixels: only the magnet
    const int h = put_gem(300, 200);
    update_gem(h);
    EXPECT_EQ(objects.f[O_TYPE][h], OBJ_GEM);
    EXPECT_EQ(objects.f[G_TARGET][h], P1);

    actors.f[A_X][P1] = 300;  // on it, but out of lives
    actors.f[PL_LIVES][P1] = 0;
    update_gem(h);
    EXPECT_EQ(objects.f[O_TYPE][h], OBJ_GEM);
    // The total is still 1: neither the gem pulled from 64 pixels nor the one lying on a player
    // without lives was counted.
    EXPECT_EQ(gems_total, 1);
}

TEST_F(Gems, LaterGemInTheSamePassSeesTheRaisedMultiplier)
{
    put_player(0, P1, 300, 200);
    // Both gems are within reach in the same pass. The first raises the multiplier to 1 and pays
    // 1, the second raises it to 2 and pays 2, so the multiplier must be updated per gem and not
    // once per frame.
    const int a = put_gem(300, 200);
    const int b = put_gem(300, 200);
    update_gem(a);
    update_gem(b);
    EXPECT_EQ(actors.f[A_SCORE][P1], 1 + 2);
}

TEST_F(Gems, QuotaCountsOnlyNormalGemsWhileThePhaseRuns)
{
    struct Case {
        const char* what;
        int image;
        int timer;
        int left;
        int quota;
        bool counts;
    };
    // Four conditions have to hold together: the image is IMG_GEM, the timer is below the phase
    // duration, time_left is 0 and the quota is above 0. A negative timer still counts, a timer
    // equal to the duration does not, and a quota of 0 stays at 0 instead of going negative.
    const Case cases[] = {
        {"normal gem", IMG_GEM, 600, 0, 5, true},
        {"intro", IMG_GEM, -100, 0, 5, true},
        {"bad gem", IMG_BAD_GEM, 600, 0, 5, false},
        {"bullet gem", 108, 600, 0, 5, false},
        {"phase time over", IMG_GEM, QUOTA_FRAMES, 0, 5, false},
        {"boss ended the phase", IMG_GEM, 600, 1, 5, false},
        {"quota already met", IMG_GEM, 600, 0, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        reset_object_pools();
        put_player(0, P1, 300, 200);
        stage_timer = c.timer;
        time_left = c.left;
        actors.f[S_GEM_QUOTA][CONTROLLER] = c.quota;
        clear_log();
        update_gem(put_gem(300, 200, c.image));
        EXPECT_EQ(quota(), c.counts ? c.quota - 1 : c.quota);
        EXPECT_EQ(sounds(), std::vector<int>{SE_GEM});
        EXPECT_EQ(alterbreak_count, 0);
    }
}

TEST_F(Gems, LastGemOfTheQuotaSetsOffAlterbreak)
{
    // The gem lies 30 pixels left of the player and 40 above, 50 in all, so it is within reach.
    // Because the two places differ, a blast or spark at x 330 is known to start from the player
    // and not from the gem.
    put_player(0, P1, 330, 240, 2, 3);
    actors.f[A_INVULNERABLE][P1] = 0;
    actors.f[S_GEM_QUOTA][CONTROLLER] = 1;
    stage_timer = 659;  // 10 whole seconds
    phase_level = 6;
    bonus_pool = 7;
    const int g = put_gem(300, 200);
    clear_log();
    update_gem(g);

    EXPECT_EQ(quota(), 0);
    EXPECT_EQ(alterbreak_count, 1);
    // 659 / 60 gives 10 whole seconds, and the phase is lengthened by those 600 frames.
    EXPECT_EQ(actors.f[S_PHASE_DURATION][CONTROLLER], QUOTA_FRAMES + 600);
    EXPECT_EQ(actors.f[S_ALTERBREAK_FLASH][CONTROLLER], 128);
    // The pool is paid with the phase level from before the rise: 10 * 6 * 1 * 10 = 600 on top of
    // the 7. Raising the level to 7 first would pay 700.
    EXPECT_EQ(bonus_pool, 7 + 10 * 6 * 1 * 10);
    EXPECT_EQ(actors.f[A_INVULNERABLE][P1], 60);
    EXPECT_EQ(actors.f[PL_LIVES][P1], 4);
    EXPECT_EQ(phase_level, 7);
    EXPECT_EQ(screen_shake, 30);
    // The ALTERBREAK sound replaces the gem's chime for this collection; the two are not played
    // together.
    EXPECT_EQ(sounds(), std::vector<int>{SE_ALTERBREAK});

    const auto blasts = actors_of(OBJ_BOMB_BLAST);
    ASSERT_EQ(blasts.size(), 1u);
    EXPECT_EQ(actors.f[A_X][blasts[0]], 330);
    EXPECT_EQ(actors.f[A_Y][blasts[0]], 240);
    EXPECT_EQ(actors.f[BL_KIND][blasts[0]], BLAST_ALTERBREAK);
    EXPECT_EQ(actors.f[BL_OWNER][blasts[0]], P1);

    // 32 sparks at the player over the lower half-turn, taken before the
    // gem's slot is given back.
    const auto sparks = objects_of(OBJ_JITTER_SPARK);
    ASSERT_EQ(sparks.size(), 32u);
    for (int j = 0; j < 32; j++) {
        EXPECT_EQ(objects.f[O_X][sparks[j]], 330);
        // Steps of 16 run from 0 to 496, so the 32 sparks stop one step short of the half-turn at
        // 512 and none is doubled.
        EXPECT_EQ(objects.f[O_ANGLE][sparks[j]], 16 * j);
        EXPECT_EQ(objects.f[O_IMAGE][sparks[j]], 1080);
        EXPECT_NE(sparks[j], g);
    }
    EXPECT_EQ(objects_of(OBJ_FLASH).size(), 8u);

    // The quota stays met: the next gem only chimes.
    clear_log();
    update_gem(put_gem(300, 200));
    EXPECT_EQ(quota(), 0);
    EXPECT_EQ(alterbreak_count, 1);
    EXPECT_EQ(sounds(), std::vector<int>{SE_GEM});
}

TEST_F(Gems, AlterbreakFlashesDrawTheirNumbersInOrder)
{
    put_player(0, P1, 300, 200);
    actors.f[S_GEM_QUOTA][CONTROLLER] = 1;
    SeedRandom(777);
    clear_log();
    update_gem(put_gem(300, 200));
    std::vector<int> want;
    for (int i = 0; i < 8; i++) want.insert(want.end(), {10, 100, 1024});
    // Exactly 24 numbers, three for each of eight flashes. Nothing else in this update may draw
    // one, or the sequence would shift for whatever draws next.
    EXPECT_EQ(random_draws(), want);

    // The same seed replays the same numbers, so each flash can be matched to its own three. The
    // order matters: the first goes to the scale step, the second to the scale, the third to the
    // angle.
    SeedRandom(777);
    const auto flashes = objects_of(OBJ_FLASH);
    ASSERT_EQ(flashes.size(), 8u);
    for (int f : flashes) {
        const int s1 = GetRandomUpTo(10);
        const int s2 = GetRandomUpTo(100);
        const int s3 = GetRandomUpTo(1024);
        EXPECT_EQ(objects.f[O_ANGLE][f], s3);
        EXPECT_EQ(objects.f[PT_SCALE][f], 200 + s2);
        EXPECT_EQ(objects.f[PT_SCALE_STEP][f], 10 + s1);
        EXPECT_EQ(objects.f[O_IMAGE][f], IMG_FLASH);
        EXPECT_EQ(objects.f[O_X][f], 300);
    }
}

TEST_F(Gems, AlterbreakLivesAndPhaseLevelByDifficulty)
{
    struct Case {
        int difficulty;
        int lives;
        int slots;
        int lives_after;
        int level_rise;
    };
    // Novice fills all life slots, 1 to 5, and raises the level by 1 even when they were full
    // already. On the other two difficulties the player gains one life, or, with every slot full,
    // a second level instead: 5 of 5 lives on standard takes the level from 5 to 7.
    const Case cases[] = {
        {DIFFICULTY_NOVICE, 1, 5, 5, 1},   {DIFFICULTY_NOVICE, 5, 5, 5, 1},   {DIFFICULTY_STANDARD, 2, 5, 3, 1},
        {DIFFICULTY_STANDARD, 5, 5, 5, 2}, {DIFFICULTY_ADVANCED, 3, 3, 3, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "difficulty " << c.difficulty << " lives " << c.lives);
        reset_object_pools();
        reset_actors();
        put_player(0, P1, 300, 200, 2, c.lives);
        actors.f[PL_LIFE_SLOTS][P1] = c.slots;
        // reset_actors wiped the controller along with the players, so its type, quota and
        // duration are written again before the gem is updated. controller_slot is a separate
        // global and still points here.
        actors.f[A_TYPE][CONTROLLER] = OBJ_STAGE_CONTROLLER;
        actors.f[S_GEM_QUOTA][CONTROLLER] = 1;
        actors.f[S_PHASE_DURATION][CONTROLLER] = QUOTA_FRAMES;
        game_difficulty = c.difficulty;
        settings.difficulty = DIFFICULTY_DEMONIC;  // play reads the game's own
        phase_level = 5;
        update_gem(put_gem(300, 200));
        EXPECT_EQ(actors.f[PL_LIVES][P1], c.lives_after);
        EXPECT_EQ(phase_level, 5 + c.level_rise);
    }
}

TEST_F(Gems, BothPlayersOnOneGemBothCollectIt)
{
    struct Case {
        int quota;
        int alterbreaks;
        std::vector<int> sounds;
    };
    const Case cases[] = {{3, 0, {SE_GEM, SE_GEM}}, {2, 1, {SE_GEM, SE_ALTERBREAK}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.quota);
        reset_object_pools();
        reset_actors();
        put_player(0, P1, 290, 200);
        put_player(1, P2, 310, 200);
        actors.f[A_TYPE][CONTROLLER] = OBJ_STAGE_CONTROLLER;
        actors.f[S_GEM_QUOTA][CONTROLLER] = c.quota;
        actors.f[S_PHASE_DURATION][CONTROLLER] = QUOTA_FRAMES;
        alterbreak_count = 0;
        gems_total = 0;
        // Players collect in order and each raises the multiplier before being paid: P1 takes it
        // to 4 and gets 4, P2 takes it to 5 and gets 5. The quota drops by one for each of them,
        // so a quota of 2 is met by the second.
        gem_multiplier = 3;
        const int g = put_gem(300, 200);
        clear_log();
        update_gem(g);

        EXPECT_EQ(gem_multiplier, 5);
        EXPECT_EQ(actors.f[A_SCORE][P1], 4);
        EXPECT_EQ(actors.f[A_SCORE][P2], 5);
        EXPECT_EQ(actors.f[A_GEMS][P1], 1);
        EXPECT_EQ(actors.f[A_GEMS][P2], 1);
        EXPECT_EQ(gems_total, 2);
        EXPECT_EQ(quota(), c.quota - 2);
        EXPECT_EQ(sounds(), c.sounds);
        EXPECT_EQ(alterbreak_count, c.alterbreaks);
        // Drawn once at its place although its slot was already given back.
        const auto draws = rota_draws();
        ASSERT_FALSE(draws.empty());
        EXPECT_EQ(draws[0].x, 300);
        EXPECT_EQ(draws[0].handle, IMAGE_HANDLE_BASE + IMG_GEM);
        if (c.alterbreaks == 0) {
            // Nothing (the second magnet included) wrote into the freed slot.
            for (int k = 0; k < POOL_FIELDS; k++) EXPECT_EQ(objects.f[k][g], 0) << "field " << k;
        } else {
            // The second collector met the quota and gets the ALTERBREAK.
            EXPECT_EQ(actors.f[A_INVULNERABLE][P2], 60);
            EXPECT_EQ(actors.f[A_INVULNERABLE][P1], 0);
            EXPECT_EQ(actors.f[BL_OWNER][actors_of(OBJ_BOMB_BLAST)[0]], P2);
        }
    }
}

TEST_F(Gems, FullPoolsLoseOnlyTheEffects)
{
    put_player(0, P1, 300, 200);
    actors.f[S_GEM_QUOTA][CONTROLLER] = 1;
    // The gem takes its slot before the pool is filled, otherwise there would be none left for it.
    const int g = put_gem(300, 200);
    while (true) {
        const int s = alloc_object();
        if (s < 0) break;
        // The nonzero type marks the slot as in use, which lets the next allocation move on and
        // the loop reach the negative result of a full pool.
        objects.f[O_TYPE][s] = OBJ_FADE_SPRITE;
    }
    while (true) {
        const int s = alloc_popup();
        if (s < 0) break;
        popups.f[P_TYPE][s] = OBJ_TEXT_POPUP;
    }
    for (int s = FIRST_SLOT; s <= ACTOR_LAST_SLOT; s++)
        if (actors.f[A_TYPE][s] == 0) actors.f[A_TYPE][s] = OBJ_BARRIER;
    clear_log();
    update_gem(g);
    EXPECT_EQ(objects.f[O_TYPE][g], 0);
    EXPECT_EQ(actors.f[A_SCORE][P1], 1);
    EXPECT_EQ(alterbreak_count, 1);
    EXPECT_EQ(random_draws().size(), 24u);  // the flashes' numbers are drawn all the same
    // Collecting the gem frees one slot, yet no flash gets in: the effects are spawned before that
    // slot is given back. Score, ALTERBREAK and invulnerability do not depend on free slots.
    EXPECT_EQ(objects_of(OBJ_FLASH).size(), 0u);
    EXPECT_EQ(actors_of(OBJ_BOMB_BLAST).size(), 0u);
    EXPECT_EQ(actors.f[A_INVULNERABLE][P1], 60);
}

TEST_F(Gems, DrawnSpinningAndGrowingWithTheMultiplier)
{
    struct Case {
        int image;
        int multiplier;
        double scale;
    };
    // The scale is a base plus the multiplier / 10000: 1.5 for a normal gem and 1.0 for the
    // others. At 2500 that gives 1.75 and 1.25.
    const Case cases[] = {{IMG_GEM, 0, 1.5}, {IMG_GEM, 2500, 1.75}, {IMG_BAD_GEM, 2500, 1.25}, {108, 0, 1.0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.image);
        reset_object_pools();
        gem_multiplier = c.multiplier;
        const int g = put_gem(300, 200, c.image, 48);
        clear_log();
        update_gem(g);
        const auto draws = rota_draws();
        ASSERT_EQ(draws.size(), 1u);
        EXPECT_NEAR(draws[0].scale, c.scale, 1e-9);
        EXPECT_NEAR(draws[0].angle, PI_F, 1e-5);  // half a turn at age 48 (log keeps 6 digits)
        EXPECT_EQ(draws[0].handle, IMAGE_HANDLE_BASE + c.image);
    }

    // At 30 FPS the odd frames move the gem but draw nothing.
    settings.frame_rate = FRAME_RATE_30;
    set_frame(3);
    // 80 pixels lies between the collection reach of 64 and the magnet radius of 120, so the gem
    // survives the update and the new target proves that the undrawn frame still ran.
    put_player(0, P1, 380, 200);
    const int g = put_gem(300, 200);
    clear_log();
    update_gem(g);
    EXPECT_TRUE(rota_draws().empty());
    EXPECT_EQ(objects.f[G_TARGET][g], P1);
}

TEST_F(Gems, LifeItemBouncesInTheRightOfTheFieldThenLeaves)
{
    struct Case {
        int x, y, vx, vy, age;
        int want_vx, want_vy;
    };
    // The bounce sets the direction by the side the item is on; it does not merely flip the sign.
    // An item at x 200 already moving right keeps +512, where a flip would send it back out. At
    // age 1199 it still bounces, at 1200 it no longer does.
    const Case cases[] = {
        {200, 100, -512, 0, 0, 512, 0},  // left of 240: turns right at once
        {200, 100, 512, 0, 0, 512, 0},     {650, 100, 512, 0, 0, -512, 0},
        {400, -10, 0, -256, 0, 0, 256},    {400, 490, 0, 256, 0, 0, -256},
        {200, 100, -512, 0, 1199, 512, 0}, {200, 100, -512, 0, 1200, -512, 0},  // done bouncing
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y << " age " << c.age);
        reset_object_pools();
        // spawn_gem makes a life item when given this image; the edge cases below check the
        // resulting type.
        const int s = spawn_gem(c.x, c.y, 0, 0, IMG_LIFE_ITEM);
        objects.f[O_VX][s] = c.vx;
        objects.f[O_VY][s] = c.vy;
        objects.f[O_AGE][s] = c.age;
        update_life_item(s);
        EXPECT_EQ(objects.f[O_VX][s], c.want_vx);
        EXPECT_EQ(objects.f[O_VY][s], c.want_vy);
    }

    struct Edge {
        int x, y;
        bool stays;
    };
    const Edge edges[] = {{-32, 100, true},  {-33, 100, false}, {676, 100, true}, {677, 100, false},
                          {400, -33, false}, {400, 512, true},  {400, 513, false}};
    for (const Edge& e : edges) {
        SCOPED_TRACE(testing::Message() << "edge " << e.x << "," << e.y);
        reset_object_pools();
        const int s = spawn_gem(e.x, e.y, 0, 0, IMG_LIFE_ITEM);
        // At this age the bouncing is over, so an item past a limit is removed instead of turned
        // back. It has no speed, which makes x and y the exact values tested: -32 and 676 stay,
        // -33 and 677 go. One that stays is drawn twice, glow and item.
        objects.f[O_AGE][s] = 2000;
        clear_log();
        update_life_item(s);
        EXPECT_EQ(objects.f[O_TYPE][s], e.stays ? OBJ_LIFE_ITEM : 0);
        EXPECT_EQ(rota_draws().size(), e.stays ? 2u : 0u);
    }
}

TEST_F(Gems, LifeItemPulledToAPlayerAndGivesALife)
{
    put_player(0, P1, 450, 200, 1, 2);
    const int s = spawn_gem(300, 200, 0, 0, IMG_LIFE_ITEM);
    objects.f[O_AGE][s] = 17;
    clear_log();
    update_life_item(s);  // 150 pixels: inside the first character's pull
    EXPECT_EQ(objects.f[O_VX][s], 2000);
    EXPECT_EQ(objects.f[O_VY][s], 0);
    // A glow turning once per 64 frames under the unturned item.
    const auto draws = rota_draws();
    ASSERT_EQ(draws.size(), 2u);
    EXPECT_EQ(draws[0].handle, IMAGE_HANDLE_BASE + 1074);
    EXPECT_NEAR(draws[0].angle, 17 * PI_F / 32, 1e-5);
    EXPECT_EQ(draws[1].handle, IMAGE_HANDLE_BASE + IMG_LIFE_ITEM);
    EXPECT_EQ(draws[1].angle, 0);
    EXPECT_EQ(calls_starting("SetBlendMode("),
              (std::vector<std::string>{"SetBlendMode(2,255)", "SetBlendMode(0,255)"}));

    // The same 150 pixels are outside the pull of character 2. The speed stays 0, so unlike a gem
    // the item does not drift left on its own.
    actors.f[A_CHARACTER][P1] = 2;
    objects.f[O_VX][s] = 0;
    update_life_item(s);
    EXPECT_EQ(objects.f[O_VX][s], 0);

    struct Case {
        int lives;
        int slots;
        int after;
    };
    // Both players stand on the item, but unlike a gem it goes to the first one alone. With all
    // slots full it is still used up, with sound and popup, and the lives stay at 5.
    for (const Case& c : {Case{2, 5, 3}, Case{5, 5, 5}}) {
        SCOPED_TRACE(c.lives);
        reset_object_pools();
        put_player(0, P1, 300, 200, 2, c.lives);
        put_player(1, P2, 300, 200, 2, c.lives);
        actors.f[PL_LIFE_SLOTS][P1] = c.slots;
        const int item = spawn_gem(300, 200, 0, 0, IMG_LIFE_ITEM);
        objects.f[O_AGE][item] = 17;
        clear_log();
        update_life_item(item);
        EXPECT_EQ(objects.f[O_TYPE][item], 0);
        EXPECT_EQ(actors.f[PL_LIVES][P1], c.after);
        EXPECT_EQ(actors.f[PL_LIVES][P2], c.lives);  // the first player took it
        EXPECT_EQ(sounds(), std::vector<int>{SE_LIFE_UP});
        const int pop = FIRST_SLOT;
        EXPECT_EQ(popups.f[P_TYPE][pop], OBJ_TEXT_POPUP);
        EXPECT_EQ(popups.f[TX_STRING][pop], STR_LIFE_UP);
        EXPECT_EQ(popups.f[P_X][pop], 268);
        EXPECT_TRUE(rota_draws().empty());
    }
}
