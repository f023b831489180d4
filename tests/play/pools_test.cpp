/*
 * Checks how slots are handed out, freed and cleared in the object, bullet, backdrop, popup and
 * actor pools. The first four search from a cursor, so a table of pools and a table of cases are
 * crossed and each case starts from cleared pools. Actors have no cursor here and are tested
 * apart. A slot counts as free while its type is 0: allocation finds a slot, and the caller's
 * write of a type claims it.
 */
#include <gtest/gtest.h>

#include "play/pools.h"
#include "tables/enemy_kind_ids.h"

namespace {

// The four rotating pools seen through one shape, so every case runs on each.
struct RotatingPool {
    const char* name;
    int* types;
    int* cursor;
    int slots;
    int last;
    int (*alloc)();
    void (*free_slot)(int);
};

RotatingPool rotating_pools[] = {
    {"object", objects.f[O_TYPE], &objects.cursor, OBJECT_SLOTS, OBJECT_LAST_SLOT, alloc_object, free_object},
    {"bullet", bullets.f[B_TYPE], &bullets.cursor, BULLET_SLOTS, BULLET_LAST_SLOT, alloc_bullet, free_bullet},
    {"backdrop", backdrops.f[D_TYPE], &backdrops.cursor, BACKDROP_SLOTS, BACKDROP_LAST_SLOT, alloc_backdrop,
     free_backdrop},
    {"popup", popups.f[P_TYPE], &popups.cursor, POPUP_SLOTS, POPUP_LAST_SLOT, alloc_popup, free_popup},
};

// reset_object_pools leaves bullets as they are, so the other two resets are needed for a clean
// start.
void reset_all()
{
    reset_object_pools();
    reset_bullets();
    reset_actors();
}

// Slots [from, to] take a type. L stands for the pool's last slot and L - n
// for n slots before it, so one table serves pools of both sizes.
struct Range {
    int from, to;
};
constexpr int L = -1000;
// With last = 253, L gives 253 and L - 1 gives 252. Results such as -1 and plain slots lie above L
// + 100 and pass through unchanged.
int resolve(int v, int last) { return v == L ? last : v <= L + 100 ? last + (v - L) : v; }

struct AllocCase {
    const char* what;
    int cursor;
    // The ranges written in alloc_cases live as long as that table. Copying an AllocCase copies a
    // view of them, not the ranges.
    std::initializer_list<Range> taken;
    int expect_slot;
    int expect_cursor;
    int expect_next;  // a second call with nothing changed
};

// In the third case the search covers 10 to the last slot, wraps to 4 and stops on 9 without
// testing it. The call fails though 9 is free, and the next call starts on 9 and returns it.
const AllocCase alloc_cases[] = {
    {"empty pool", 4, {}, 4, 4, 4},
    {"last slot taken wraps to 4", L, {{L, L}}, 4, 4, 4},
    {"slot before the cursor is never examined", 10, {{10, L}, {4, 8}}, -1, 9, 9},
    {"full pool fails and keeps the cursor on 4", 4, {{4, L}}, -1, 4, -1},
    {"only the last slot free", 4, {{4, L - 1}}, L, L, L},
    {"only slot 4 free behind cursor 5", 5, {{5, L}}, -1, 4, 4},
    {"skips taken slots from the cursor", 20, {{20, 24}}, 25, 25, 25},
};

}  // namespace

TEST(Pools, RotatingAllocationCases)
{
    for (const RotatingPool& p : rotating_pools) {
        for (const AllocCase& c : alloc_cases) {
            SCOPED_TRACE(std::string(p.name) + ": " + c.what);
            reset_all();
            for (const Range& r : c.taken)
                for (int s = resolve(r.from, p.last); s <= resolve(r.to, p.last); s++) p.types[s] = 1;
            *p.cursor = resolve(c.cursor, p.last);
            EXPECT_EQ(p.alloc(), resolve(c.expect_slot, p.last));
            EXPECT_EQ(*p.cursor, resolve(c.expect_cursor, p.last));
            // The first call wrote no type, so a slot it found is still free and comes back again.
            EXPECT_EQ(p.alloc(), resolve(c.expect_next, p.last));
        }
    }
}

TEST(Pools, RotatingAllocationHandsOutInOrderAndNeverTheReservedSlots)
{
    for (const RotatingPool& p : rotating_pools) {
        SCOPED_TRACE(p.name);
        reset_all();
        for (int expect = FIRST_SLOT; expect <= p.last; expect++) {
            int slot = p.alloc();
            ASSERT_EQ(slot, expect);
            // The cursor rests on the slot just given, not on the one after it. The next call
            // finds that slot taken and moves on.
            EXPECT_EQ(*p.cursor, slot);
            p.types[slot] = 1;
        }
        // Slots 0..3 and those above the last are still free but never given.
        EXPECT_EQ(p.alloc(), -1);
        EXPECT_EQ(p.types[0], 0);
        EXPECT_EQ(p.types[p.slots - 1], 0);
        // A freed slot behind the cursor is found after the wrap.
        p.free_slot(100);
        EXPECT_EQ(p.alloc(), 100);
    }
}

// With 4 to 6 taken and 5 freed, the next call must return 5, whatever was given last.
TEST(Pools, ActorAllocationTakesTheLowestFreeSlot)
{
    reset_all();
    for (int s = 4; s <= 6; s++) {
        ASSERT_EQ(alloc_actor(), s);
        actors.f[A_TYPE][s] = TYPE_KABOCHA_DART;
    }
    free_actor(5);
    EXPECT_EQ(alloc_actor(), 5);

    for (int s = 4; s <= ACTOR_LAST_SLOT; s++) actors.f[A_TYPE][s] = TYPE_KABOCHA_DART;
    EXPECT_EQ(alloc_actor(), -1);  // 125..127 stay free but are never given
    free_actor(124);
    EXPECT_EQ(alloc_actor(), 124);
}

TEST(Pools, FreeZeroesEveryFieldAndIgnoresSlotsOutsideThePool)
{
    reset_all();
    // Values k + 1 are nonzero in every field, so a field that free skips shows up. Slot 8 holds
    // the same values to catch a free that reaches its neighbour.
    for (int k = 0; k < POOL_FIELDS; k++) {
        objects.f[k][7] = k + 1;
        objects.f[k][8] = k + 1;
    }
    free_object(7);
    for (int k = 0; k < POOL_FIELDS; k++) {
        EXPECT_EQ(objects.f[k][7], 0) << k;
        EXPECT_EQ(objects.f[k][8], k + 1) << k;
    }
    free_object(7);  // already free: stays zero
    // -1 and OBJECT_SLOTS lie just outside the two ends of the pool, where an unchecked write
    // would hit other memory.
    free_object(-1);
    free_object(OBJECT_SLOTS);
    free_actor(-1);
    EXPECT_EQ(objects.f[A_TYPE][8], 1);
}

TEST(Pools, ResetsClearWhatTheyOwn)
{
    reset_all();
    // Players sit in 4 and 6 with another actor between them, so the reset has to judge each slot
    // by its type rather than keep a leading run.
    actors.f[A_TYPE][4] = OBJ_PLAYER;
    actors.f[A_SCORE][4] = 1000;
    actors.f[A_TYPE][5] = OBJ_STAGE_CONTROLLER;
    actors.f[A_TYPE][6] = OBJ_PLAYER;
    actors.f[A_TYPE][7] = TYPE_SHARLEY;
    actors.f[A_X][7] = 50;
    reset_actors_except_players();
    EXPECT_EQ(actors.f[A_TYPE][4], OBJ_PLAYER);
    EXPECT_EQ(actors.f[A_SCORE][4], 1000);
    EXPECT_EQ(actors.f[A_TYPE][6], OBJ_PLAYER);
    EXPECT_EQ(actors.f[A_TYPE][5], 0);
    EXPECT_EQ(actors.f[A_TYPE][7], 0);
    EXPECT_EQ(actors.f[A_X][7], 0);
    reset_actors();
    EXPECT_EQ(actors.f[A_TYPE][4], 0);

    objects.f[O_TYPE][30] = OBJ_GEM;
    objects.cursor = 30;
    popups.f[P_TYPE][9] = OBJ_TEXT_POPUP;
    popups.cursor = 9;
    backdrops.f[D_TYPE][12] = OBJ_TRAIL;
    backdrops.cursor = 12;
    bullets.f[B_TYPE][40] = OBJ_ENEMY_BULLET;
    bullets.cursor = 40;
    target_list[63] = 30;
    reset_object_pools();
    EXPECT_EQ(objects.f[O_TYPE][30], 0);
    EXPECT_EQ(popups.f[P_TYPE][9], 0);
    EXPECT_EQ(backdrops.f[D_TYPE][12], 0);
    EXPECT_EQ(target_list[63], 0);
    // The cursor has to go back as well as the types: left at 30, the next allocation would give
    // slot 30 instead of 4.
    EXPECT_EQ(objects.cursor, 4);
    EXPECT_EQ(popups.cursor, 4);
    EXPECT_EQ(backdrops.cursor, 4);
    EXPECT_EQ(bullets.f[B_TYPE][40], OBJ_ENEMY_BULLET);  // only a game start clears bullets
    EXPECT_EQ(bullets.cursor, 40);
    reset_bullets();
    EXPECT_EQ(bullets.f[B_TYPE][40], 0);
    EXPECT_EQ(bullets.cursor, 4);
}

TEST(Pools, OnlyEnemyTypesCarryTheEnemyBit)
{
    for (int kind = 2; kind <= 63; kind++) EXPECT_TRUE(is_enemy_type(OBJ_ENEMY + kind));
    for (int t :
         {OBJ_STAGE_CONTROLLER, OBJ_PLAYER, OBJ_THROWN_PROJECTILE, OBJ_BOMB_ATTACK, OBJ_BARRIER, OBJ_BOMB_BLAST})
        EXPECT_FALSE(is_enemy_type(t)) << t;
}
