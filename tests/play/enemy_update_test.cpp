/*
 * Runs update_enemy on hand-placed enemies and checks what one update, or a run of them, leaves in
 * the global pools of actors, objects, bullets, popups and backdrops. A test places an enemy
 * without a script, sets the few fields its rule depends on, updates, and compares fields, spawned
 * objects, logged calls and the number of random draws. Draw counts, and replays from a fixed
 * seed, pin the order in which random numbers are used. The globals outlive a case, so the loops
 * over case tables call SetUp again before they place anything.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <initializer_list>
#include <iterator>
#include <string>
#include <vector>

#include "foundation/frame.h"
#include "foundation/high_scores.h"
#include "foundation/images.h"
#include "foundation/settings.h"
#include "foundation/sound.h"
#include "platform/headless.h"
#include "platform/platform.h"
#include "play/enemy_bullets.h"
#include "play/enemy_update.h"
#include "play/phase_level.h"
#include "play/play_loop.h"
#include "play/play_state.h"
#include "play/pools.h"
#include "play/stage_flow.h"
#include "tables/enemy_kind_ids.h"
#include "tables/enemy_kinds.h"
#include "tables/sprite_rects.h"
#include "../support/call_log.h"
#include "stage_world.h"

namespace {

constexpr int CONTROLLER = 4;
constexpr int PLAYER = 5;
// Slot 20 leaves room on both sides, so relatives can go in slots 10 and 30 and be reached before
// or after this enemy in a pass.
constexpr int ENEMY = 20;
constexpr int DURATION = 3000;
// SetUp seeds with this value; a test that seeds with it again gets the same numbers once more and
// can replay the draws the update made.
constexpr unsigned SEED = 2024;
constexpr int CONVERTED_GEM = 108;

class EnemyUpdate : public testing::Test {
protected:
    void SetUp() override
    {
        begin_enemy_world();
        frame_mod2 = 0;
        game_difficulty = DIFFICULTY_STANDARD;
        half_speed = 0;
        screen_shake = 0;
        // Totals that the checks compare with absolute numbers start from 0 here, since tests call
        // SetUp again in the middle of their body to begin a new case.
        shoot_down_total = 0;
        live_enemies = 0;
        time_left = 0;
        place_controller_and_player(CONTROLLER, DURATION, PLAYER, 320, 400);
        SeedRandom(SEED);
        headless_call_log_enable(true);
    }
    void TearDown() override
    {
        end_enemy_world();
        // These globals change how every later update behaves, so they are cleared here rather
        // than left set for the next test.
        time_stop = half_speed = slow_level = 0;
    }

    // An enemy of kind in slot as spawning would leave it, without a script
    // so that only the update's own rules move it.
    static void place(int slot, int kind, int x, int y, int parent = 0)
    {
        auto& a = actors.f;
        a[A_TYPE][slot] = OBJ_ENEMY + kind;
        // For a child, x and y are offsets from the parent; the position holds them only until the
        // child's first update works out the real one.
        a[A_X][slot] = x;
        a[A_Y][slot] = y;
        a[E_OFFSET_X][slot] = x;
        a[E_OFFSET_Y][slot] = y;
        a[A_ARMOUR][slot] = enemy_kinds[kind].armour;
        a[E_FULL_ARMOUR][slot] = enemy_kinds[kind].armour;
        a[A_HIT_RADIUS][slot] = enemy_kinds[kind].hit_radius;
        a[E_SCRIPT_POS][slot] = -1;
        a[A_SPAWN_LEVEL][slot] = phase_level;
        a[A_PARENT][slot] = parent;
        // The serial tells apart enemies that use one slot in turn; bullets remember it together
        // with the slot of their owner.
        a[A_SERIAL][slot] = take_serial();
        if (OBJ_ENEMY + kind != OBJ_ENEMY_MISSILE) live_enemies += 1;
    }
    // One actor pass over the enemies, as the play loop runs it.
    static void enemy_pass()
    {
        // Slots go upward and the type is read just before each update, so an enemy freed earlier
        // in the pass is skipped, and what a lower slot did to a higher one takes effect in the
        // same pass.
        for (int s = 0; s < ACTOR_SLOTS; s++)
            if (actors.f[A_TYPE][s] > 0 && is_enemy_type(actors.f[A_TYPE][s])) update_enemy(s);
    }
    // Slots come back in ascending order, which in a freshly reset pool is the order of spawning;
    // the checks that number gems and step sprites depend on it. A negative image matches whatever
    // image the object has.
    static std::vector<int> objects_of(int type, int image = -1)
    {
        std::vector<int> out;
        for (int s = 0; s < OBJECT_SLOTS; s++)
            if (objects.f[O_TYPE][s] == type && (image < 0 || objects.f[O_IMAGE][s] == image)) out.push_back(s);
        return out;
    }
    // Death debris and shots share the bullet pool, so the image is what tells them apart.
    static std::vector<int> bullets_of(int image)
    {
        std::vector<int> out;
        for (int s = 0; s < BULLET_SLOTS; s++)
            if (bullets.f[B_TYPE][s] != 0 && bullets.f[B_IMAGE][s] == image) out.push_back(s);
        return out;
    }
    static int actors_of(int type)
    {
        int n = 0;
        for (int s = 0; s < ACTOR_SLOTS; s++) n += actors.f[A_TYPE][s] == type;
        return n;
    }
    static bool played(int se) { return se_played(se); }
};

}  // namespace

TEST_F(EnemyUpdate, DestroyedEnemiesPayByKindLevelAndHitter)
{
    struct Case {
        const char* what;
        int kind, difficulty, level;
        bool hit_by_player;
        int level_after, life_items, score, popup, fans, draws;
        int shake, se;
    };
    // Draws: sparks 3 each, debris 2 each (16, or 144 when large), a gem
    // angle each, and the life item's angle.
    const Case cases[] = {
        {"small", KIND_KABOCHA_DART, DIFFICULTY_STANDARD, 11, true, 11, 0, 33, -1, 0, 16 * 3 + 16 * 2 + 3, 0, SE_CRASH},
        {"large", KIND_SHARLEY, DIFFICULTY_STANDARD, 11, true, 12, 1, 264, 264, 0, 144 * 2 + 48 + 1 + 24, 30,
         SE_EXPLOSION},
        {"large, no life item", KIND_SHARLEY, DIFFICULTY_ADVANCED, 11, true, 12, 0, 264, 264, 0, 144 * 2 + 48 + 24, 30,
         SE_EXPLOSION},
        {"unhit", KIND_SHARLEY, DIFFICULTY_STANDARD, 11, false, 12, 1, 0, 264, 0, 144 * 2 + 48 + 1 + 24, 30,
         SE_EXPLOSION},
        // The bonus takes the level before the large kill's rise; the death
        // fans follow it.
        {"large at 20", KIND_SHARLEY, DIFFICULTY_STANDARD, 20, true, 21, 1, 480, 480, 8, 144 * 2 + 48 + 1 + 24, 30,
         SE_EXPLOSION},
        {"small at 21", KIND_KABOCHA_DART, DIFFICULTY_STANDARD, 21, true, 21, 0, 63, -1, 8, 16 * 3 + 16 * 2 + 3, 0,
         SE_CRASH},
        {"two gems at 21", KIND_MISSOWWWWWE, DIFFICULTY_STANDARD, 21, true, 21, 0, 42, -1, 0, 16 * 3 + 16 * 2 + 2, 0,
         SE_CRASH},
    };
    // The kill bonus is gems times level: 3 * 11 = 33 for the small kind, 24 * 20 = 480 for the
    // large one at 20. A large kill shows the bonus as a popup and raises the level by one even
    // when no player hit the enemy, but the score rises only for a player who did. The draws in
    // the first row come to 48 + 32 + 3 = 83.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        game_difficulty = c.difficulty;
        phase_level = c.level;
        place(ENEMY, c.kind, 400, 150);
        // Armour 0 is enough: the enemy's next update carries out its death.
        actors.f[A_ARMOUR][ENEMY] = 0;
        actors.f[E_LAST_HITTER][ENEMY] = c.hit_by_player ? PLAYER : 0;
        const int live_before = live_enemies;
        const int draws = headless_random_draw_count();
        headless_call_log_clear();
        update_enemy(ENEMY);

        EXPECT_EQ(actors.f[A_TYPE][ENEMY], 0);
        // A missile was never added to live_enemies, so its death must not take one off.
        EXPECT_EQ(live_enemies, live_before - (c.kind == KIND_MISSOWWWWWE ? 0 : 1));
        EXPECT_EQ(phase_level, c.level_after);
        EXPECT_EQ(actors.f[A_SCORE][PLAYER], c.score);
        EXPECT_EQ(shoot_down_total, c.hit_by_player ? 1 : 0);
        EXPECT_EQ(screen_shake, c.shake);
        EXPECT_TRUE(played(c.se));
        EXPECT_EQ(headless_random_draw_count() - draws, c.draws);
        EXPECT_EQ(objects_of(OBJ_LIFE_ITEM).size(), static_cast<size_t>(c.life_items));
        EXPECT_EQ(objects_of(OBJ_JITTER_SPARK).size(), 16u);
        const bool large = enemy_kinds[c.kind].gems > LARGE_ENEMY_GEMS;
        EXPECT_EQ(bullets_of(IMG_SMOKE_PUFF).size(), large ? 144u : 16u);

        // Gems fly out to the right, each 128 faster than the one before.
        const std::vector<int> gems = objects_of(OBJ_GEM, IMG_GEM);
        ASSERT_EQ(gems.size(), static_cast<size_t>(enemy_kinds[c.kind].gems));
        for (size_t j = 0; j < gems.size(); j++) {
            EXPECT_EQ(objects.f[O_SPEED][gems[j]], 1024 + 128 * static_cast<int>(j));
            // 1024 is a full turn and so points right like 0; the range reaches an eighth of a
            // turn, 128, to either side.
            EXPECT_GE(objects.f[O_ANGLE][gems[j]], 896);
            EXPECT_LE(objects.f[O_ANGLE][gems[j]], 1152);
        }

        const std::vector<int> fans = bullets_of(880);
        ASSERT_EQ(fans.size(), static_cast<size_t>(c.fans));
        for (size_t i = 0; i < fans.size(); i++) {
            // i / 2 gives both bullets of a pair the same speed: the eight make pairs at 512, 640,
            // 768 and 896.
            EXPECT_EQ(bullets.f[B_SPEED][fans[i]], 512 + 128 * static_cast<int>(i / 2));
            EXPECT_EQ(bullets.f[B_OWNER][fans[i]], 0);
        }

        int popups_seen = 0;
        for (int s = 0; s < POPUP_SLOTS; s++) {
            if (popups.f[P_TYPE][s] != OBJ_NUMBER_POPUP) continue;
            popups_seen += 1;
            EXPECT_EQ(popups.f[P_VALUE][s], c.popup);
            EXPECT_EQ(popups.f[P_X][s], 400 - 48);
        }
        EXPECT_EQ(popups_seen, c.popup < 0 ? 0 : 1);
        EXPECT_TRUE(objects_of(OBJ_FADE_SPRITE).empty());
        EXPECT_TRUE(calls_starting("Draw").empty());
    }
}

// The gem angles come after every spark and debris draw, in that order.
TEST_F(EnemyUpdate, DeathDrawsComeInTheirOrder)
{
    place(ENEMY, KIND_KABOCHA_DART, 300, 200);
    actors.f[A_ARMOUR][ENEMY] = 0;
    update_enemy(ENEMY);
    std::vector<int> sparks;
    for (int s : objects_of(OBJ_JITTER_SPARK)) sparks.push_back(s);
    std::vector<int> gem_angles;
    for (int s : objects_of(OBJ_GEM)) gem_angles.push_back(objects.f[O_ANGLE][s]);

    // Starting over from the same seed works only because nothing draws between SetUp and the
    // death: placing the enemy takes no random number.
    SeedRandom(SEED);
    ASSERT_EQ(sparks.size(), 16u);
    for (int s : sparks) {
        // The scale is not compared, but its draw has to be taken: without it, speed and angle
        // would read numbers one place too early.
        const int scale = GetRandomUpTo(24) + 8;
        const int speed = GetRandomUpTo(1024) + 1024;
        const int angle = GetRandomUpTo(1024);
        EXPECT_EQ(objects.f[O_SPEED][s], speed);
        EXPECT_EQ(objects.f[O_ANGLE][s], angle);
        (void)scale;
    }
    // Skips the two draws of each of the 16 debris pieces. Only their number matters here, so the
    // bound of 1 will do as long as each call moves the generator on by one.
    for (int i = 0; i < 32; i++) GetRandomUpTo(1);
    for (int a : gem_angles) EXPECT_EQ(a, GetRandomUpTo(256) + 896);
}

// Twenty bullets of the enemy in slow motion: the chain's step sprites,
// their delays, the homing gems, and the step multiplying the bonus.
TEST_F(EnemyUpdate, SlowMotionTurnsTheEnemysOwnBulletsIntoGems)
{
    // The large kill raises the level from 10 to 11 before the bullets pay, which lets the score
    // show which of the two levels each part was multiplied by.
    phase_level = 10;
    place(ENEMY, KIND_SHARLEY, 400, 150);
    // x rises by 10 with each bullet, so a step sprite's x shows which bullet it came from: the
    // last one stands at 290.
    for (int i = 0; i < 20; i++) spawn_bullet(100 + 10 * i, 300, 0, 0, 816, 0, ENEMY);
    // A bullet of an earlier enemy that had the same slot.
    const int stale = spawn_bullet(50, 50, 0, 0, 816, 0, ENEMY);
    // Same slot, other serial: the conversion has to compare both, or this bullet would be turned
    // into a gem too.
    bullets.f[B_OWNER_SERIAL][stale] -= 1;
    actors.f[A_ARMOUR][ENEMY] = 0;
    actors.f[E_LAST_HITTER][ENEMY] = PLAYER;

    // The normal round comes first because it leaves all 21 bullets in place for the slow-motion
    // round.
    for (int slow : {0, 1}) {
        SCOPED_TRACE(slow);
        reset_object_pools();
        for (int s = 0; s < POPUP_SLOTS; s++) free_popup(s);
        slow_level = slow;
        actors.f[A_SCORE][PLAYER] = 0;
        phase_level = 10;
        const int serial = actors.f[A_SERIAL][ENEMY];
        const int live = live_enemies;
        update_enemy(ENEMY);

        const std::vector<int> converted = objects_of(OBJ_GEM, CONVERTED_GEM);
        const std::vector<int> steps = objects_of(OBJ_FADE_SPRITE);
        int popup_value = -1;
        for (int s = 0; s < POPUP_SLOTS; s++)
            if (popups.f[P_TYPE][s] == OBJ_NUMBER_POPUP) popup_value = popups.f[P_VALUE][s];
        if (slow == 0) {
            EXPECT_TRUE(converted.empty());
            EXPECT_TRUE(steps.empty());
            EXPECT_EQ(bullets_of(816).size(), 21u);
            EXPECT_EQ(popup_value, 240);
            EXPECT_EQ(actors.f[A_SCORE][PLAYER], 240);
            // Put the enemy back for the slow-motion round.
            live_enemies = live;
            place(ENEMY, KIND_SHARLEY, 400, 150);
            // Placing takes a new serial; without the old one the 20 bullets would no longer count
            // as this enemy's and none would be converted.
            actors.f[A_SERIAL][ENEMY] = serial;
            actors.f[A_ARMOUR][ENEMY] = 0;
            actors.f[E_LAST_HITTER][ENEMY] = PLAYER;
            continue;
        }
        EXPECT_EQ(bullets_of(816), std::vector<int>{stale});
        ASSERT_EQ(converted.size(), 20u);
        for (int g : converted) EXPECT_EQ(objects.f[G_TARGET][g], PLAYER);
        // 19 chain sprites (none for the first bullet) and the bonus's own.
        ASSERT_EQ(steps.size(), 20u);
        for (int i = 0; i < 19; i++) {
            const int n = i + 1;  // bullets converted before this one
            SCOPED_TRACE(n);
            // The images run from 144 for n = 1 up to 158 at n = 15 and stay there, because the
            // step is held at 16.
            EXPECT_EQ(objects.f[O_IMAGE][steps[i]], 142 + std::min(n + 1, 16));
            // A negative age makes the sprite wait: the delay is 0 up to n = 7, 1 from n = 8 and 2
            // from n = 16.
            EXPECT_EQ(-objects.f[O_AGE][steps[i]], n / 8);
            EXPECT_EQ(objects.f[O_X][steps[i]], 100 + 10 * n);
        }
        EXPECT_EQ(objects.f[O_IMAGE][steps[19]], 158);
        EXPECT_EQ(objects.f[O_X][steps[19]], 436);
        EXPECT_EQ(objects.f[O_Y][steps[19]], 166);
        EXPECT_EQ(-objects.f[O_AGE][steps[19]], 0);
        // Bullets pay 2, 3, ..., 16 and then 16 each, times PhaseLevel as
        // the large kill left it (11); the kill bonus, at the level before
        // (10), is multiplied by the last step.
        const int chain = 11 * (135 + 5 * 16);
        EXPECT_EQ(popup_value, 240 * 16);
        // 2 + 3 + ... + 16 is 135 for the first 15 bullets and the last five add 80, so the chain
        // pays 11 * 215 = 2365; with the multiplied bonus of 3840 the score is 6205.
        EXPECT_EQ(actors.f[A_SCORE][PLAYER], chain + 240 * 16);
    }
}

TEST_F(EnemyUpdate, LeavesTheFieldOnlyWhenOldEnoughOrThePhaseIsOver)
{
    struct Case {
        int x, age, timer;
        bool leaves;
    };
    // The limits are strict: x 672 is still inside, age 60 is not yet old enough, and a timer
    // equal to DURATION is not yet over. An enemy may start outside the bounds, at 704 for
    // example, and without the age rule it would be freed before it came in.
    const Case cases[] = {
        {704, 60, 100, false},                                    // still coming in
        {704, 61, 100, true},      {672, 500, 100, false},        // the bounds are on the field
        {673, 500, 100, true},     {-40, 0, DURATION + 1, true},  // phase over: whatever its age
        {-40, 0, DURATION, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "x " << c.x << " age " << c.age << " timer " << c.timer);
        SetUp();
        stage_timer = c.timer;
        place(ENEMY, KIND_KABOCHA_DART, c.x, 200);
        actors.f[A_AGE][ENEMY] = c.age;
        const int draws = headless_random_draw_count();
        update_enemy(ENEMY);
        EXPECT_EQ(actors.f[A_TYPE][ENEMY] == 0, c.leaves);
        EXPECT_EQ(live_enemies, c.leaves ? 0 : 1);
        // Leaving is no death: there are no sparks, debris or gems, hence no random draw.
        EXPECT_EQ(headless_random_draw_count(), draws);
        EXPECT_TRUE(objects_of(OBJ_GEM).empty());
    }
}

// Leaving takes the children along at once, with no rewards; a missile
// child is not counted among the live enemies.
TEST_F(EnemyUpdate, LeavingFreesTheChildrenToo)
{
    place(ENEMY, KIND_KABOCHA_DART, 700, 200);
    actors.f[A_AGE][ENEMY] = 100;
    place(10, KIND_KABOCHA_DART, 10, 10, ENEMY);
    place(30, KIND_KABOCHA_DART, 10, 10, ENEMY);
    place(31, KIND_MISSOWWWWWE, 10, 10, ENEMY);
    place(40, KIND_KABOCHA_DART, 300, 200);  // not a child
    // With a hitter set, the score of 0 below shows that leaving pays nothing even for an enemy
    // the player had hit.
    actors.f[E_LAST_HITTER][ENEMY] = PLAYER;
    update_enemy(ENEMY);
    for (int s : {10, ENEMY, 30, 31}) EXPECT_EQ(actors.f[A_TYPE][s], 0) << s;
    EXPECT_EQ(actors.f[A_TYPE][40], TYPE_KABOCHA_DART);
    // Four enemies were counted, in slots 10, 20, 30 and 40, and three of them leave. Taking one
    // off for the missile in slot 31 as well would give 0.
    EXPECT_EQ(live_enemies, 1);
    EXPECT_EQ(actors.f[A_SCORE][PLAYER], 0);
    EXPECT_TRUE(objects_of(OBJ_GEM).empty());
}

// Children lose their armour with their parent and die at their own next
// update: later slots in the same pass, earlier ones in the next.
TEST_F(EnemyUpdate, ChildrenDieWithTheirParentInSlotOrder)
{
    place(ENEMY, KIND_KABOCHA_DART, 300, 200);
    place(10, KIND_KABOCHA_DART, 5, 5, ENEMY);
    place(30, KIND_KABOCHA_DART, -5, -5, ENEMY);
    actors.f[A_ARMOUR][ENEMY] = 0;
    actors.f[E_LAST_HITTER][ENEMY] = PLAYER;
    enemy_pass();
    EXPECT_EQ(actors.f[A_TYPE][ENEMY], 0);
    EXPECT_EQ(actors.f[A_TYPE][30], 0);
    // Slot 10 had its turn before the parent died in slot 20, so it only waits with armour 0 until
    // the next pass.
    EXPECT_EQ(actors.f[A_TYPE][10], TYPE_KABOCHA_DART);
    EXPECT_EQ(actors.f[A_ARMOUR][10], 0);
    EXPECT_EQ(objects_of(OBJ_GEM).size(), 6u);
    EXPECT_EQ(live_enemies, 1);
    enemy_pass();
    EXPECT_EQ(actors.f[A_TYPE][10], 0);
    EXPECT_EQ(objects_of(OBJ_GEM).size(), 9u);
    EXPECT_EQ(live_enemies, 0);
    // Only the parent was hit by the player.
    EXPECT_EQ(shoot_down_total, 1);
}

// A child sits at its offset from the parent, and its velocity moves the
// offset.
TEST_F(EnemyUpdate, ChildFollowsItsParent)
{
    place(10, KIND_ASSROCK_LEFTWARD, 300, 200);
    place(ENEMY, KIND_ASSROCK_LEFTWARD, 10, -20, 10);
    actors.f[A_VX][ENEMY] = 2;
    actors.f[A_VY][ENEMY] = 1;
    update_enemy(10);
    update_enemy(ENEMY);
    // This frame's velocity moves the child beyond the offset, and the
    // offset itself.
    EXPECT_EQ(actors.f[A_X][ENEMY], 312);
    EXPECT_EQ(actors.f[A_Y][ENEMY], 181);
    EXPECT_EQ(actors.f[E_OFFSET_X][ENEMY], 12);
    EXPECT_EQ(actors.f[E_OFFSET_Y][ENEMY], -19);
    actors.f[A_X][10] = 100;
    update_enemy(ENEMY);
    // The parent's new x of 100, the offset of 12 and this frame's velocity of 2 make 114; the
    // child's former x of 312 plays no part.
    EXPECT_EQ(actors.f[A_X][ENEMY], 114);
}

// During a time stop an enemy neither ages nor moves, but is drawn and can
// still be destroyed with its full rewards.
TEST_F(EnemyUpdate, TimeStopFreezesButStillDestroys)
{
    time_stop = 10;
    place(ENEMY, KIND_ASSROCK_LEFTWARD, 300, 200);
    actors.f[A_VX][ENEMY] = 5;
    actors.f[A_AGE][ENEMY] = 7;
    actors.f[A_FLASH][ENEMY] = 20;
    update_enemy(ENEMY);
    EXPECT_EQ(actors.f[A_X][ENEMY], 300);
    EXPECT_EQ(actors.f[A_AGE][ENEMY], 7);
    // The flash counts down even while the age and the position stand still.
    EXPECT_EQ(actors.f[A_FLASH][ENEMY], 19);

    actors.f[A_ARMOUR][ENEMY] = 0;
    actors.f[E_LAST_HITTER][ENEMY] = PLAYER;
    update_enemy(ENEMY);
    EXPECT_EQ(actors.f[A_TYPE][ENEMY], 0);
    EXPECT_EQ(actors.f[A_SCORE][PLAYER], 10 * 11);
    EXPECT_EQ(objects_of(OBJ_GEM).size(), 10u);
}

// Once the phase time is over an enemy drops its parent and speeds up
// toward the nearer side, falling back to 8 once past 16.
TEST_F(EnemyUpdate, DriftsSidewaysAfterThePhaseTime)
{
    stage_timer = DURATION + 1;
    place(10, KIND_ASSROCK_LEFTWARD, 300, 200);
    place(ENEMY, KIND_ASSROCK_LEFTWARD, 30, 0, 10);
    // The parent's 300 plus the offset of 30 is where the drift begins. This counts as nearer the
    // right side, so the velocity grows upward from 0.
    int x = 330;
    int vx = 0;
    for (int frame = 1; frame <= 18; frame++) {
        SCOPED_TRACE(frame);
        update_enemy(ENEMY);
        // The parent was dropped on the first frame.
        EXPECT_EQ(actors.f[A_PARENT][ENEMY], 0);
        // The move uses the velocity from the frame before, which is raised only afterwards: x is
        // 330 after frame 1 and 331 after frame 2.
        if (frame > 1) x += vx;
        vx += 1;
        // In frame 17 the velocity would reach 17 and becomes 8 instead, so x gains 16 in that
        // frame and 8 in the next.
        if (vx > 16) vx = 8;
        EXPECT_EQ(actors.f[A_VX][ENEMY], vx);
        EXPECT_EQ(actors.f[A_X][ENEMY], x);
    }
}

// The boss control ends the phase only as the last enemy, after age 600
// and while the phase time runs; then a minute of explosions and it goes.
TEST_F(EnemyUpdate, BossControlEndsThePhaseWhenLastLeft)
{
    struct Case {
        int age, others, timer;
        bool triggers;
        int time_left;
    };
    // time_left is the share of the phase still to run, in percent, cut to a whole number and held
    // between 1 and 100: 2900 of 3000 gives 96, 3200 of 3000 gives 100 rather than 106, and 10 of
    // 3000 gives 1 rather than 0.
    const Case cases[] = {
        {601, 0, 100, true, 96}, {601, 0, -200, true, 100}, {601, 0, DURATION - 10, true, 1},
        {600, 0, 100, false, 0}, {601, 1, 100, false, 0},   {601, 0, DURATION, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "age " << c.age << " others " << c.others << " timer " << c.timer);
        SetUp();
        place(ENEMY, KIND_BOSS_CTRL1, 320, 100);
        // Only the count is raised and no actor is placed, because the boss control goes by
        // live_enemies.
        live_enemies += c.others;
        actors.f[A_AGE][ENEMY] = c.age;
        actors.f[S_PHASE_TIMER][CONTROLLER] = c.timer;
        headless_call_log_clear();
        const int draws = headless_random_draw_count();
        update_enemy(ENEMY);
        // The frame that starts the ending also runs its first step, so the value is already 2
        // after one update.
        EXPECT_EQ(actors.f[E_END_STEP][ENEMY], c.triggers ? 2 : 0);
        EXPECT_EQ(half_speed, c.triggers ? 1 : 0);
        EXPECT_EQ(time_left, c.time_left);
        // The phase timer jumps ahead so that 60 frames are left, matching the length of the
        // explosions.
        EXPECT_EQ(actors.f[S_PHASE_TIMER][CONTROLLER], c.triggers ? DURATION - 60 : c.timer);
        EXPECT_EQ(actors_of(OBJ_BOMB_BLAST), c.triggers ? 1 : 0);
        EXPECT_EQ(headless_random_draw_count() - draws, c.triggers ? 1 + 8 * 2 + 8 * 2 : 0);
    }

    // Sixty frames of explosions, then it is destroyed without pay.
    SetUp();
    place(ENEMY, KIND_BOSS_CTRL1, 320, 100);
    actors.f[A_AGE][ENEMY] = 601;
    // The first update brings the step to 2 and each later one adds 1, so 60 updates end at 61.
    // There the armour drops to 0, and the enemy is destroyed only by the update after that.
    for (int frame = 1; frame <= 60; frame++) update_enemy(ENEMY);
    EXPECT_EQ(actors.f[E_END_STEP][ENEMY], 61);
    EXPECT_EQ(actors.f[A_ARMOUR][ENEMY], 0);
    EXPECT_EQ(half_speed, 0);
    EXPECT_GT(screen_shake, 0);
    update_enemy(ENEMY);
    EXPECT_EQ(actors.f[A_TYPE][ENEMY], 0);
    EXPECT_EQ(actors.f[A_SCORE][PLAYER], 0);
    EXPECT_EQ(live_enemies, 0);
}

// Shields pass the damage they take to what they guard and stay at 200.
TEST_F(EnemyUpdate, ShieldsPassDamageToTheirParent)
{
    place(10, KIND_SHARLEY, 300, 200);
    actors.f[A_ARMOUR][10] = 1000;
    place(ENEMY, KIND_SHARLEY_SHIELD, 0, 0, 10);
    // This is 50 short of the 200 a shield returns to. The 50 are the damage passed on, so the
    // parent goes from 1000 to 950 and the shield is filled up again.
    actors.f[A_ARMOUR][ENEMY] = 150;
    place(30, KIND_MARIEL, 100, 100);  // on its own
    actors.f[A_ARMOUR][30] = 20;
    update_enemy(ENEMY);
    update_enemy(30);
    EXPECT_EQ(actors.f[A_ARMOUR][10], 950);
    EXPECT_EQ(actors.f[A_ARMOUR][ENEMY], 200);
    // With no parent the 180 missing points go nowhere, but the armour still returns to 200.
    EXPECT_EQ(actors.f[A_ARMOUR][30], 200);
}

// MARICANOSO calls in beamers from the right edge at five rows in turn.
TEST_F(EnemyUpdate, CallerSpawnsBeamersAtItsRows)
{
    place(ENEMY, KIND_MARICANOSO, 500, 200);
    std::vector<int> rows;
    for (int frame = 0; frame < 600; frame++) {
        update_enemy(ENEMY);
        for (int s = 0; s < ACTOR_SLOTS; s++) {
            if (actors.f[A_TYPE][s] != TYPE_USA_BEAMER_LEFTWARD) continue;
            EXPECT_EQ(actors.f[A_X][s], 704);
            EXPECT_EQ(actors.f[A_PARENT][s], 0);
            rows.push_back(actors.f[A_Y][s]);
            // Freed at once, so the scan does not record the same beamer again after the next
            // update.
            free_actor(s);
        }
    }
    EXPECT_EQ(rows, (std::vector<int>{64, 352, 144, 432, 272}));
}

namespace {

using Spot = std::array<int, 2>;  // x, y
using Shot = std::array<int, 6>;  // x, y, angle, speed, image, flags

// The four-row wall that HIGHWAY fires from the right edge.
std::vector<Shot> wall(int speed, int image, int flags)
{
    std::vector<Shot> out;
    // Angle 512 is half a turn, so the shots go left; the four rows are 144 apart.
    for (int row : {32, 176, 320, 464}) out.push_back({656, row, 512, speed, image, flags});
    return out;
}

// EL_DORADA's pairs of bullets, half a turn apart, for each muzzle x.
std::vector<Shot> pairs(std::initializer_list<int> xs, int y, int first)
{
    std::vector<Shot> out;
    for (int x : xs) {
        out.push_back({x, y, first, 384, 820, 0});
        // The second angle is not wrapped to one turn: 768 gives 1280, and the bullet is expected
        // to hold that very number.
        out.push_back({x, y, first + 512, 384, 820, 0});
    }
    return out;
}

}  // namespace

// One frame of each kind that runs its own code. Drawing is skipped (an odd
// frame at 30 FPS), so whatever spawns and draws here is the own code's.
TEST_F(EnemyUpdate, KindsRunTheirOwnCode)
{
    constexpr int PARENT = 10;
    struct Case {
        const char* what;
        int kind;
        // The defaults describe an enemy at rest at (300, 200) that its kind's code leaves alone.
        // A case names only what differs, in the order of these fields, as designated initializers
        // require. One that starts elsewhere has to state the wanted position as well, even if
        // nothing moves.
        int x = 300, y = 200, vx = 0, vy = 0, age = 0;
        // FOXBLAZE and R_CANNON take their starting angle from the serial, so their cases fix it.
        // FOXBLAZE stands at angle 256 * serial + 4 * age: serial 101 at age 32 comes to three
        // eighths of a turn, and with a radius of 32 the offset is (-22, 22).
        int serial = -1;  // -1: as placed
        // state goes into E_SPEED_LEVEL. In the GUNABBIT cases a speed of 2 raises it by 2, to at
        // most 64, and a speed of 3 lowers it by 1, to no less than 0, whichever way the enemy
        // moves: 63 becomes 64, and 10 becomes 12 or 9.
        int flash = 0, state = 0, level = 11;
        bool child = false;  // x, y are offsets from a parent at (300, 200)
        // Results are cut toward zero after the product. R_CANNON circles at radius 64, so an
        // eighth of a turn moves it 45.25 on each axis, which counts as 45. DANCING_EDGE dives at
        // 3 * (11 / 4 + 1) = 9 with a whole-number division; at angle 255 the y part falls just
        // short of 9 and becomes 8.
        int want_x = 300, want_y = 200, want_vx = 0, want_vy = 0;
        std::vector<std::pair<int, int>> fields = {};  // field, value afterwards
        std::vector<Spot> trails = {};
        // HIGHWAY's shot speed is 1024 + 32 * level: 1376 at level 11, 1056 at level 1.
        // EL_DORADA's first angle is 768 + 2 * age, so 784 at age 8. Its muzzles lie 120 and 360
        // to the left, 380 and 140 for x 500; one at -63 still fires, while the next in line at
        // -100 does not.
        std::vector<Shot> shots = {};
        int flashes = 0;
        // TRAINZ hangs the next car 128 to its left at x 100 and age 24, but none at x 0 or at age
        // 25.
        std::vector<Spot> cars = {};  // offsets of the new children
        int draws = 0;
        int se = 0;
        // CHATNOIR's first case shows the order of its two steps: 5 is lifted to 32 and then gains
        // one, which gives 33.
        int armour = -1;  // -1: as placed
        int combo_timer = 0;
        // These count 256 to a pixel. A fine_x of -100 with velocity -200 becomes -300, which is
        // pixel -1 when cut toward zero; rounding down would give -2.
        std::vector<int> fine = {};  // fine_x, fine_y before the frame; empty: as placed
    };
    const Case cases[] = {
        // The missile moves in 1/256 pixel; its whole pixels truncate toward
        // zero, also left of and above the field.
        {.what = "MISSOWWWWWE fine position",
         .kind = KIND_MISSOWWWWWE,
         .vx = 300,
         .vy = -20,
         .want_x = 301,
         .want_y = 200,
         .want_vx = 300,
         .want_vy = -20,
         .fields = {{A_FINE_X, 77110}, {A_FINE_Y, 51430}},
         .fine = {300 * 256 + 10, 200 * 256 + 250}},
        {.what = "MISSOWWWWWE negative position truncates toward zero",
         .kind = KIND_MISSOWWWWWE,
         .vx = -200,
         .vy = 5,
         .want_x = -1,
         .want_y = 0,
         .want_vx = -200,
         .want_vy = 5,
         .fields = {{A_FINE_X, -300}, {A_FINE_Y, -5}},
         .fine = {-100, -10}},
        {.what = "MISSOWWWWWE exact pixel below zero",
         .kind = KIND_MISSOWWWWWE,
         .vx = -256,
         .vy = -512,
         .want_x = -2,
         .want_y = -3,
         .want_vx = -256,
         .want_vy = -512,
         .fields = {{A_FINE_X, -512}, {A_FINE_Y, -768}},
         .fine = {-256, -256}},
        // Attached, CHATNOIR's armour is held at 32 at least and climbs back
        // by one a frame up to 240; free, it is not held.
        {.what = "CHATNOIR attached: held at 32, then one back",
         .kind = KIND_CHATNOIR,
         .x = -48,
         .y = -104,
         .child = true,
         .want_x = 252,
         .want_y = 96,
         .fields = {{A_ARMOUR, 33}},
         .armour = 5},
        {.what = "CHATNOIR attached: climbs to 240",
         .kind = KIND_CHATNOIR,
         .x = -48,
         .y = -104,
         .child = true,
         .want_x = 252,
         .want_y = 96,
         .fields = {{A_ARMOUR, 240}},
         .armour = 239},
        {.what = "CHATNOIR attached: not above 240",
         .kind = KIND_CHATNOIR,
         .x = -48,
         .y = -104,
         .child = true,
         .want_x = 252,
         .want_y = 96,
         .fields = {{A_ARMOUR, 240}},
         .armour = 240},
        {.what = "CHATNOIR attached: more armour kept",
         .kind = KIND_CHATNOIR,
         .x = -48,
         .y = -104,
         .child = true,
         .want_x = 252,
         .want_y = 96,
         .fields = {{A_ARMOUR, 700}},
         .armour = 700},
        {.what = "CHATNOIR free: no hold", .kind = KIND_CHATNOIR, .fields = {{A_ARMOUR, 5}}, .armour = 5},
        // DRAVOLUNE keeps 64 armour until its script sets combo_timer.
        {.what = "DRAVOLUNE floor while combo_timer is 0",
         .kind = KIND_DRAVOLUNE,
         .fields = {{A_ARMOUR, 64}},
         .armour = 10},
        {.what = "DRAVOLUNE floor below combo_timer 1",
         .kind = KIND_DRAVOLUNE,
         .fields = {{A_ARMOUR, 64}},
         .armour = 1,
         .combo_timer = -3},
        {.what = "DRAVOLUNE more armour kept", .kind = KIND_DRAVOLUNE, .fields = {{A_ARMOUR, 100}}, .armour = 100},
        {.what = "DRAVOLUNE no floor once combo_timer is set",
         .kind = KIND_DRAVOLUNE,
         .fields = {{A_ARMOUR, 10}},
         .armour = 10,
         .combo_timer = 1},
        {.what = "GUNABBIT slow: level up to its cap",
         .kind = KIND_GUNABBIT,
         .vx = 2,
         .state = 63,
         .want_x = 302,
         .want_vx = 2,
         .fields = {{E_SPEED_LEVEL, 64}}},
        {.what = "GUNABBIT slow leftward",
         .kind = KIND_GUNABBIT,
         .vx = -2,
         .state = 10,
         .want_x = 298,
         .want_vx = -2,
         .fields = {{E_SPEED_LEVEL, 12}}},
        {.what = "GUNABBIT fast: level down",
         .kind = KIND_GUNABBIT,
         .vx = 3,
         .state = 10,
         .want_x = 303,
         .want_vx = 3,
         .fields = {{E_SPEED_LEVEL, 9}}},
        {.what = "GUNABBIT fast: level stays at 0",
         .kind = KIND_GUNABBIT,
         .vx = -3,
         .state = 0,
         .want_x = 297,
         .want_vx = -3,
         .fields = {{E_SPEED_LEVEL, 0}}},
        {.what = "FOXBLAZE quarter turn on, radius 32",
         .kind = KIND_FOXBLAZE,
         .age = 32,
         .serial = 101,
         .fields = {{E_OFFSET_X, -22}, {E_OFFSET_Y, 22}}},
        // sin of the quarter turn at PI_F falls just short of 1.
        {.what = "FOXBLAZE straight down",
         .kind = KIND_FOXBLAZE,
         .age = 64,
         .serial = 100,
         .fields = {{E_OFFSET_X, 0}, {E_OFFSET_Y, 63}}},
        {.what = "FOXBLAZE radius capped at 112",
         .kind = KIND_FOXBLAZE,
         .age = 200,
         .serial = 103,
         .fields = {{E_OFFSET_X, -109}, {E_OFFSET_Y, -21}}},
        // The trail is left before the recoil moves it.
        {.what = "SAMOHT_JR trail and recoil",
         .kind = KIND_SAMOHT_JR,
         .age = 12,
         .flash = 16,
         .want_x = 299,
         .trails = {{380, 190}}},
        {.what = "SAMOHT_JR neither", .kind = KIND_SAMOHT_JR, .age = 13, .flash = 15},
        {.what = "GABRIEL front trail", .kind = KIND_GABRIEL, .age = 6, .trails = {{380, 192}}},
        {.what = "GABRIEL rear trail while young", .kind = KIND_GABRIEL, .age = 57, .trails = {{348, 190}}},
        {.what = "GABRIEL no rear trail from 60", .kind = KIND_GABRIEL, .age = 63},
        {.what = "TRAINZ calls the next car",
         .kind = KIND_TRAINZ,
         .x = 100,
         .age = 24,
         .want_x = 100,
         .cars = {{-128, 0}}},
        {.what = "TRAINZ at x 0", .kind = KIND_TRAINZ, .x = 0, .age = 24, .want_x = 0},
        {.what = "TRAINZ after age 24", .kind = KIND_TRAINZ, .x = 100, .age = 25, .want_x = 100},
        // Angle, both offsets of the small flash, the beam's image.
        {.what = "CUCURBITA_MOSCHATA age 0", .kind = KIND_CUCURBITA_MOSCHATA, .age = 0, .flashes = 2, .draws = 4},
        {.what = "CUCURBITA_MOSCHATA age 3",
         .kind = KIND_CUCURBITA_MOSCHATA,
         .age = 3,
         .flashes = 1,
         .draws = 2,
         .se = SE_BLAST},
        {.what = "CUCURBITA_MOSCHATA done at 120", .kind = KIND_CUCURBITA_MOSCHATA, .age = 120},
        {.what = "R_CANNON even serial, age 0", .kind = KIND_R_CANNON, .age = 0, .serial = 100, .want_x = 364},
        // cos of the half turn at PI_F is just above -1.
        {.what = "R_CANNON odd serial, age 0", .kind = KIND_R_CANNON, .age = 0, .serial = 101, .want_x = 237},
        {.what = "R_CANNON even serial, age 16",
         .kind = KIND_R_CANNON,
         .age = 16,
         .serial = 100,
         .want_x = 345,
         .want_y = 155},
        {.what = "R_CANNON odd serial, age 16",
         .kind = KIND_R_CANNON,
         .age = 16,
         .serial = 101,
         .want_x = 255,
         .want_y = 245},
        {.what = "DANCING_EDGE appears", .kind = KIND_DANCING_EDGE, .age = 0, .flashes = 1},
        {.what = "DANCING_EDGE waits", .kind = KIND_DANCING_EDGE, .age = 30},
        // The player is straight below: angle_to gives 255; speed 3 * (11/4 + 1).
        {.what = "DANCING_EDGE dives at the player",
         .kind = KIND_DANCING_EDGE,
         .x = 320,
         .y = 100,
         .age = 60,
         .want_x = 320,
         .want_y = 108,
         .want_vy = 8,
         .fields = {{E_DASH_ANGLE, 255}},
         .se = SE_FLIP},
        {.what = "HIGHWAY grazeable wall", .kind = KIND_HIGHWAY, .age = 0, .shots = wall(1376, 848, 0)},
        {.what = "HIGHWAY ungrazeable wall", .kind = KIND_HIGHWAY, .age = 4, .shots = wall(1376, 848, BULLET_NO_GRAZE)},
        {.what = "HIGHWAY last wall of the burst", .kind = KIND_HIGHWAY, .age = 32, .shots = wall(1376, 848, 0)},
        {.what = "HIGHWAY burst over", .kind = KIND_HIGHWAY, .age = 36},
        {.what = "HIGHWAY between walls", .kind = KIND_HIGHWAY, .age = 2},
        {.what = "HIGHWAY third burst's image",
         .kind = KIND_HIGHWAY,
         .age = 132,
         .shots = wall(1376, 856, BULLET_NO_GRAZE)},
        {.what = "HIGHWAY level 1 burst",
         .kind = KIND_HIGHWAY,
         .age = 12,
         .level = 1,
         .shots = wall(1056, 848, BULLET_NO_GRAZE)},
        {.what = "HIGHWAY level 1 burst over", .kind = KIND_HIGHWAY, .age = 16, .level = 1},
        {.what = "EL_DORADA two muzzles",
         .kind = KIND_EL_DORADA,
         .x = 500,
         .age = 0,
         .want_x = 500,
         .shots = pairs({380, 140}, 216, 768)},
        {.what = "EL_DORADA turning with age",
         .kind = KIND_EL_DORADA,
         .x = 500,
         .age = 8,
         .want_x = 500,
         .shots = pairs({380, 140}, 216, 784)},
        {.what = "EL_DORADA next cycle",
         .kind = KIND_EL_DORADA,
         .x = 500,
         .age = 96,
         .want_x = 500,
         .shots = pairs({380, 140}, 216, 960)},
        {.what = "EL_DORADA pause", .kind = KIND_EL_DORADA, .x = 500, .age = 64, .want_x = 500},
        {.what = "EL_DORADA last muzzle at -63",
         .kind = KIND_EL_DORADA,
         .x = 57,
         .age = 0,
         .want_x = 57,
         .shots = pairs({-63}, 216, 768)},
        {.what = "EL_DORADA low level", .kind = KIND_EL_DORADA, .x = 500, .age = 0, .level = 5, .want_x = 500},
        {.what = "EL_DORADA moving", .kind = KIND_EL_DORADA, .x = 500, .vx = 1, .age = 0, .want_x = 501, .want_vx = 1},
        // Odd radius: the half is taken after the product.
        {.what = "SCARABE_SPIRAL circling", .kind = KIND_SCARABE_SPIRAL, .age = 7, .want_x = 309, .want_y = 209},
        {.what = "SCARABE_SPIRAL radius capped at 200",
         .kind = KIND_SCARABE_SPIRAL,
         .age = 75,
         .want_x = 319,
         .want_y = 4},
        {.what = "SCARABE_SPIRAL moving", .kind = KIND_SCARABE_SPIRAL, .vx = 2, .age = 7, .want_x = 302, .want_vx = 2},
        {.what = "ELYSIUM leaves its parent past 520",
         .kind = KIND_ELYSIUM,
         .x = 221,
         .y = -50,
         .child = true,
         .want_x = 521,
         .want_y = 150,
         .fields = {{A_PARENT, 0}}},
        {.what = "ELYSIUM stays at 520",
         .kind = KIND_ELYSIUM,
         .x = 220,
         .y = -50,
         .child = true,
         .want_x = 520,
         .want_y = 150,
         .fields = {{A_PARENT, PARENT}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        settings.frame_rate = FRAME_RATE_30;
        frame_mod2 = 1;
        phase_level = c.level;
        if (c.child) place(PARENT, KIND_ASSROCK_LEFTWARD, 300, 200);
        place(ENEMY, c.kind, c.x, c.y, c.child ? PARENT : 0);
        auto& a = actors.f;
        a[A_VX][ENEMY] = c.vx;
        a[A_VY][ENEMY] = c.vy;
        a[A_AGE][ENEMY] = c.age;
        a[A_FLASH][ENEMY] = c.flash;
        a[E_SPEED_LEVEL][ENEMY] = c.state;
        a[E_FLOOR_RELEASE][ENEMY] = c.combo_timer;
        if (c.armour >= 0) a[A_ARMOUR][ENEMY] = c.armour;
        if (c.fine.size() == 2) {
            a[A_FINE_X][ENEMY] = c.fine[0];
            a[A_FINE_Y][ENEMY] = c.fine[1];
        }
        // Overwrites the serial that place took, so the result does not depend on how many enemies
        // were placed before.
        if (c.serial >= 0) a[A_SERIAL][ENEMY] = c.serial;
        headless_call_log_clear();
        const int draws = headless_random_draw_count();
        update_enemy(ENEMY);

        // The checks below read this slot, so the case stops here if the enemy died, left or
        // changed its kind.
        ASSERT_EQ(a[A_TYPE][ENEMY], OBJ_ENEMY + c.kind);
        EXPECT_EQ(a[A_AGE][ENEMY], c.age + 1);
        EXPECT_EQ(a[A_X][ENEMY], c.want_x);
        EXPECT_EQ(a[A_Y][ENEMY], c.want_y);
        EXPECT_EQ(a[A_VX][ENEMY], c.want_vx);
        EXPECT_EQ(a[A_VY][ENEMY], c.want_vy);
        for (const auto& [field, value] : c.fields) EXPECT_EQ(a[field][ENEMY], value) << "field " << field;
        EXPECT_EQ(headless_random_draw_count() - draws, c.draws);
        if (c.se != 0) {
            EXPECT_TRUE(played(c.se));
        }
        // Counts sounds of whatever kind, so a case without a sound has to be silent and a case
        // with one must not play a second.
        EXPECT_EQ(count_calls_starting("PlaySoundHandle("), c.se != 0 ? 1 : 0);

        std::vector<Spot> trails;
        for (int s = 0; s < BACKDROP_SLOTS; s++)
            if (backdrops.f[D_TYPE][s] == OBJ_TRAIL) trails.push_back({backdrops.f[D_X][s], backdrops.f[D_Y][s]});
        std::vector<Shot> shots;
        for (int s = 0; s < BULLET_SLOTS; s++) {
            if (bullets.f[B_TYPE][s] == 0) continue;
            const auto& b = bullets.f;
            shots.push_back({b[B_X][s], b[B_Y][s], b[B_ANGLE][s], b[B_SPEED][s], b[B_IMAGE][s], b[B_FLAGS][s]});
            EXPECT_EQ(b[B_OWNER][s], ENEMY);
        }
        std::vector<Spot> cars;
        int other_enemies = 0;
        for (int s = 0; s < ACTOR_SLOTS; s++) {
            if (s == ENEMY || s == PARENT || a[A_TYPE][s] == 0 || !is_enemy_type(a[A_TYPE][s])) continue;
            // Counted before the parent is looked at, so an enemy spawned without a link to this
            // one still fails the comparison at the end.
            other_enemies += 1;
            if (a[A_PARENT][s] != ENEMY) continue;
            EXPECT_EQ(a[A_TYPE][s], OBJ_ENEMY + c.kind);
            cars.push_back({a[E_OFFSET_X][s], a[E_OFFSET_Y][s]});
        }
        std::vector<Spot> want_trails = c.trails;
        std::vector<Shot> want_shots = c.shots;
        // Sorted on both sides, so the comparison asks which trails and shots exist and not which
        // slots they took.
        std::sort(trails.begin(), trails.end());
        std::sort(want_trails.begin(), want_trails.end());
        std::sort(shots.begin(), shots.end());
        std::sort(want_shots.begin(), want_shots.end());
        EXPECT_EQ(trails, want_trails);
        EXPECT_EQ(shots, want_shots);
        EXPECT_EQ(objects_of(OBJ_FLASH).size(), static_cast<size_t>(c.flashes));
        EXPECT_EQ(cars, c.cars);
        EXPECT_EQ(other_enemies, static_cast<int>(c.cars.size()));
    }

    // CUCURBITA_MOSCHATA's draws in their order: the beam angle, the small flash's y
    // offset before its x, then the beam flash's image.
    SetUp();
    settings.frame_rate = FRAME_RATE_30;
    frame_mod2 = 1;
    place(ENEMY, KIND_CUCURBITA_MOSCHATA, 300, 200);
    update_enemy(ENEMY);
    // SetUp seeded with SEED and the update was the first to draw, so seeding again replays its
    // four numbers.
    SeedRandom(SEED);
    const int r = GetRandomUpTo(1024);
    const int dy = GetRandomUpTo(64);
    const int dx = GetRandomUpTo(64);
    // The result lies between 2096 and 2103 and cannot equal the small flash's 2055, so the two
    // flashes can be looked up by image.
    const int beam_image = GetRandomUpTo(7) + 2096;
    const std::vector<int> small = objects_of(OBJ_FLASH, 2055);
    const std::vector<int> beam = objects_of(OBJ_FLASH, beam_image);
    ASSERT_EQ(small.size(), 1u);
    ASSERT_EQ(beam.size(), 1u);
    const auto& o = objects.f;
    EXPECT_EQ(o[O_X][small[0]], 300 + dx - 32);
    EXPECT_EQ(o[O_Y][small[0]], 200 + dy - 32);
    EXPECT_EQ(o[O_ANGLE][small[0]], r);
    EXPECT_EQ(o[O_SPEED][small[0]], 0);
    EXPECT_EQ(o[PT_SCALE][small[0]], 100);
    // 1024 units make a full turn, so r * PI_F / 512 is the angle in radians, and the flash starts
    // 320 out from the enemy. The cast cuts the offset alone, before 300 is added: an offset of
    // -10.5 gives 290, where cutting the sum would give 289.
    EXPECT_EQ(o[O_X][beam[0]], 300 + static_cast<int>(std::cos(r * PI_F / 512) * 320));
    EXPECT_EQ(o[O_Y][beam[0]], 200 + static_cast<int>(std::sin(r * PI_F / 512) * 320));
    // Half a turn on from r, so the beam points from its far end back to the enemy.
    EXPECT_EQ(o[O_ANGLE][beam[0]], r + 512);
    EXPECT_EQ(o[O_SPEED][beam[0]], 3000);
    EXPECT_EQ(o[PT_SCALE][beam[0]], 300);
    EXPECT_EQ(o[PT_SCALE_STEP][beam[0]], -10);
}
