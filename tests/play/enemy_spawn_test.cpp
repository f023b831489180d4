/*
 * Drives spawn_enemy and spawn_child_enemy directly and reads back the global actor arrays,
 * counters and boss registry they share. A spawn fills a free actor slot from the kind's table
 * row, takes a serial and, for a large kind, enters the slot in the registry; the cases pin these
 * effects and what happens when the pool or the registry is full. Since the state is global, the
 * fixture resets it before each test, and loops that spawn repeatedly reset it again. The last
 * test needs no play state and checks the constant kind tables alone.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>

#include "foundation/frame.h"
#include "play/boss_registry.h"
#include "play/enemy_spawn.h"
#include "play/phase_level.h"
#include "play/play_state.h"
#include "play/pools.h"
#include "tables/enemy_kind_ids.h"
#include "tables/enemy_kinds.h"
#include "tables/enemy_scripts.h"

namespace {

constexpr int P1 = 4;
constexpr int P2 = 5;

// Starts each test with an empty pool, zeroed counters, phase level 11 and two players with three
// lives each, so expected slots, serials and levels can be written as plain numbers.
class EnemySpawn : public testing::Test {
protected:
    void SetUp() override
    {
        reset_actors();
        clear_boss_registry();
        spawn_serial = SPAWN_SERIAL_START;
        live_enemies = 0;
        enemies_spawned = 0;
        phase_level = 11;
        set_players(3, 3);
    }
    void TearDown() override { player_slots[0] = player_slots[1] = 0; }
    // Players in slots 4 and 5 (lives 0 = out); lives -1 = absent.
    static void set_players(int lives1, int lives2)
    {
        const int lives[2] = {lives1, lives2};
        const int slots[2] = {P1, P2};
        for (int p = 0; p < 2; p++) {
            // The slot is emptied before the lives are looked at, so a player passed as -1 leaves
            // no actor behind from an earlier call, while one with 0 lives still has an actor and
            // an entry in player_slots.
            free_actor(slots[p]);
            player_slots[p] = 0;
            if (lives[p] < 0) continue;
            actors.f[A_TYPE][slots[p]] = OBJ_PLAYER;
            actors.f[PL_LIVES][slots[p]] = lives[p];
            actors.f[PL_NUMBER][slots[p]] = p;
            player_slots[p] = slots[p];
        }
    }
};

}  // namespace

TEST_F(EnemySpawn, LargeKindsAreTougherWithTwoLivePlayers)
{
    struct Case {
        int kind, lives1, lives2, armour;
        bool registered;
    };
    // Two players with lives left raise a large kind's armour to 7/4 in whole numbers: 240 becomes
    // 420, and 9999999 gives 17499998.25, cut to 17499998.
    const Case cases[] = {
        {KIND_SHARLEY, 3, 3, 420, true},      {KIND_PAMELAH, 3, 3, 490, true},
        {KIND_ELYSIUM, 3, 3, 17499998, true}, {KIND_SHARLEY, 3, -1, 240, true},         // one player
        {KIND_SHARLEY, 3, 0, 240, true},                                                // two players, one out of lives
        {KIND_SHARLEY, 0, 3, 240, true},      {KIND_ASSROCK_LEFTWARD, 3, 3, 7, false},  // 10 gems: not large
        {KIND_KABOCHA_DART, 3, 3, 4, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.kind << " lives " << c.lives1 << "/" << c.lives2);
        // Without the two resets the enemy of the case before would keep registry entry 0, and the
        // checks on boss_slots[0] would see the wrong slot.
        reset_actors();
        clear_boss_registry();
        set_players(c.lives1, c.lives2);
        const int slot = spawn_enemy(OBJ_ENEMY + c.kind, 100, 200);
        ASSERT_GE(slot, 0);
        EXPECT_EQ(actors.f[A_ARMOUR][slot], c.armour);
        EXPECT_EQ(actors.f[E_FULL_ARMOUR][slot], c.armour);
        EXPECT_EQ(boss_slots[0], c.registered ? slot : 0);
        EXPECT_EQ(boss_kinds[0], c.registered ? c.kind : 0);
    }
}

TEST_F(EnemySpawn, EnemyFieldsComeFromTheKindAndThePlay)
{
    const int first = spawn_enemy(TYPE_HELLISHER, -40, 120);
    ASSERT_EQ(first, 6);  // lowest free slot after the players
    const auto& f = actors.f;
    EXPECT_EQ(f[A_TYPE][first], 522);  // TYPE_HELLISHER
    EXPECT_EQ(f[A_X][first], -40);
    EXPECT_EQ(f[A_Y][first], 120);
    EXPECT_EQ(f[E_OFFSET_X][first], -40);
    EXPECT_EQ(f[E_OFFSET_Y][first], 120);
    EXPECT_EQ(f[A_VX][first], 0);
    EXPECT_EQ(f[A_VY][first], 0);
    EXPECT_EQ(f[A_ARMOUR][first], 16);
    EXPECT_EQ(f[A_HIT_RADIUS][first], 5000);
    // A fresh enemy stands at the start of its script, so the running position and the remembered
    // start are equal.
    EXPECT_EQ(f[E_SCRIPT_POS][first], find_enemy_script(KIND_HELLISHER));
    EXPECT_EQ(f[E_SCRIPT_START][first], find_enemy_script(KIND_HELLISHER));
    EXPECT_EQ(f[A_SPAWN_LEVEL][first], 11);
    EXPECT_EQ(f[A_PARENT][first], 0);
    EXPECT_EQ(f[A_SERIAL][first], 12345);
    EXPECT_EQ(live_enemies, 1);
    EXPECT_EQ(enemies_spawned, 1);

    // Each spawn takes one serial; a missile counts as spawned but not alive.
    const int second = spawn_enemy(TYPE_KABOCHA_DART, 0, 0);
    const int missile = spawn_child_enemy(OBJ_ENEMY_MISSILE, 10, 20, 0, 1024);
    EXPECT_EQ(f[A_SERIAL][second], 12346);
    EXPECT_EQ(f[A_SERIAL][missile], 12347);
    // The counter holds the next serial to hand out, one past the missile's 12347.
    EXPECT_EQ(spawn_serial, 12348);
    EXPECT_EQ(live_enemies, 2);
    EXPECT_EQ(enemies_spawned, 3);
}

TEST_F(EnemySpawn, MissileMovesInFinePixelsOnItsHeading)
{
    struct Case {
        int angle, speed, vx, vy;
    };
    // Angles count 1024 to a full turn and speeds 256 to a pixel, so speed 1024 is 4 pixels a
    // frame. At 128, an eighth of a turn, each part is 1024 * 0.7071 = 724.08, cut to 724.
    const Case cases[] = {
        {0, 1024, 1024, 0},
        {128, 1024, 724, 724},
        {256, 1024, polar_x(256, 1024), polar_y(256, 1024)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.angle);
        reset_actors();
        clear_boss_registry();
        const int slot = spawn_child_enemy(OBJ_ENEMY_MISSILE, 30, 40, c.angle, c.speed);
        ASSERT_GE(slot, 0);
        const auto& f = actors.f;
        EXPECT_EQ(f[A_VX][slot], c.vx);
        EXPECT_EQ(f[A_VY][slot], c.vy);
        EXPECT_EQ(f[A_FINE_X][slot], 30 * 256);
        EXPECT_EQ(f[A_FINE_Y][slot], 40 * 256);
        EXPECT_EQ(f[E_MISSILE_SPEED][slot], c.speed);
        EXPECT_EQ(f[A_ARMOUR][slot], 2);
        EXPECT_EQ(f[A_HIT_RADIUS][slot], 2000);
        EXPECT_EQ(f[E_MISSILE_HEADING][slot], c.angle);
        EXPECT_EQ(f[A_SPAWN_LEVEL][slot], 11);
    }
    EXPECT_EQ(live_enemies, 0);
    EXPECT_EQ(boss_slots[0], 0);
    // The larger part at a quarter turn is 1023 or 1024 by precision; it is one of them.
    EXPECT_TRUE(polar_y(256, 1024) == 1023 || polar_y(256, 1024) == 1024);
}

TEST_F(EnemySpawn, FullPoolSpawnsNothingAndCountsNothing)
{
    // Types are written straight into the free slots, without spawning, so the serial and both
    // counters are still untouched when the two refused spawns are checked.
    for (int s = FIRST_SLOT; s <= ACTOR_LAST_SLOT; s++)
        if (actors.f[A_TYPE][s] == 0) actors.f[A_TYPE][s] = TYPE_KABOCHA_DART;
    EXPECT_EQ(spawn_enemy(TYPE_SHARLEY, 0, 0), -1);
    EXPECT_EQ(spawn_child_enemy(OBJ_ENEMY_MISSILE, 0, 0, 0, 512), -1);
    EXPECT_EQ(spawn_serial, SPAWN_SERIAL_START);
    EXPECT_EQ(live_enemies, 0);
    EXPECT_EQ(enemies_spawned, 0);
    EXPECT_EQ(boss_slots[0], 0);
    // The slots above the spawning range stay empty: a spawn that finds no room must not spill
    // into them.
    for (int s = 125; s < ACTOR_SLOTS; s++) EXPECT_EQ(actors.f[A_TYPE][s], 0);
}

TEST_F(EnemySpawn, BossRegistryTakesTheFirstFreeEntryAndSixteenAtMost)
{
    // Plain numbers serve as slots here, with no actors behind them; 10 + i makes each entry
    // recognisable and keeps clear of 0, the mark of a free entry.
    for (int i = 0; i < BOSS_REGISTRY_SIZE; i++) register_boss(10 + i, KIND_SHARLEY);
    register_boss(99, KIND_RAPHAEL);  // the 17th is left out
    for (int i = 0; i < BOSS_REGISTRY_SIZE; i++) EXPECT_EQ(boss_slots[i], 10 + i);
    boss_slots[3] = 0;  // the HUD frees an entry once its enemy is gone
    // The other fifteen entries are still taken, so 50 has to land in the gap at 3, and the kind
    // left there has to be overwritten as well.
    register_boss(50, KIND_ATODELIE);
    EXPECT_EQ(boss_slots[3], 50);
    EXPECT_EQ(boss_kinds[3], KIND_ATODELIE);
    clear_boss_registry();
    for (int i = 0; i < BOSS_REGISTRY_SIZE; i++) {
        EXPECT_EQ(boss_slots[i], 0);
        EXPECT_EQ(boss_kinds[i], 0);
    }
}

TEST(EnemyKinds, TableAndNamesAgreeWithTheDesign)
{
    struct Row {
        int kind;
        EnemyKind k;
        const char* name;
    };
    // The inner braces hold armour, hit radius, gems and spare, in that order.
    const Row rows[] = {
        {KIND_KABOCHA_DART, {4, 4000, 3, 10}, "KABOCHA"},
        {KIND_SHARLEY, {240, 8000, 24, 480}, "SHARLEY"},
        {KIND_WAVEWAVE, {65536, 0, 3, 0}, "WAVEWAVE"},
        {KIND_MISSOWWWWWE, {2, 2000, 2, 20}, "MISSOWWWWWE"},
        {KIND_BOSS_CTRL1, {9999999, 0, 0, 0}, "BOSS CTRL1"},
        {KIND_LE_PAILLE_AU_NEZ, {200, 4000, 30, 320}, "LE PAILLE AU NEZ"},
        {KIND_CUCURBITA_MOSCHATA, {400, 0, 48, 480}, "CUCURBITA MOSCHATA"},
        {KIND_ELYSIUM, {9999999, 0, 48, 4400}, "ELYSIUM"},
        {KIND_BOSS_CTRL2, {9999999, 0, 0, 0}, "BOSS CTRL2"},
        {KIND_UNUSED_58, {10, 0, 10, 120}, ""},
        {63, {10, 0, 10, 120}, ""},  // a table row with no script
        {0, {0, 0, 0, 0}, ""},       // never spawned
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.kind);
        const EnemyKind& k = enemy_kinds[r.kind];
        EXPECT_EQ(k.armour, r.k.armour);
        EXPECT_EQ(k.hit_radius, r.k.hit_radius);
        EXPECT_EQ(k.gems, r.k.gems);
        EXPECT_EQ(k.spare, r.k.spare);
        EXPECT_STREQ(boss_names[r.kind], r.name);
    }
    // Every name is a text, and exactly the bosses' kinds are large.
    const int large[] = {KIND_SHARLEY,
                         KIND_RAPHAEL,
                         KIND_ATODELIE,
                         KIND_MARIENORE,
                         KIND_CHATNOIR,
                         KIND_LE_PAILLE_AU_NEZ,
                         KIND_DRAVOLUNE,
                         KIND_PAMELAH,
                         KIND_L_ETOIRS,
                         KIND_MARICANOSO,
                         KIND_BALMYA,
                         KIND_GABRIEL,
                         KIND_CUCURBITA_MOSCHATA,
                         KIND_EL_DORADA,
                         KIND_ELYSIUM};
    for (int kind = 0; kind < ENEMY_KIND_COUNT; kind++) {
        ASSERT_NE(boss_names[kind], nullptr) << kind;
        const bool listed = std::find(std::begin(large), std::end(large), kind) != std::end(large);
        // Comparing two truth values catches both a listed kind with too few gems and an unlisted
        // one with too many.
        EXPECT_EQ(enemy_kinds[kind].gems > LARGE_ENEMY_GEMS, listed) << kind;
    }
}
