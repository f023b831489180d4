/*
 * Holds the fixed arrays behind actors, objects, bullets, backdrops and popups, and hands out and
 * clears their slots. A slot is free exactly when its type field is 0. The alloc functions only
 * find such a slot, so the caller must write the type before allocating again, or the same slot
 * can be returned twice. Fields are zeroed on freeing, not on allocation, and spawning code relies
 * on that for whatever it does not set.
 */
#include "play/pools.h"

#include <cstring>

#include "foundation/frame.h"
#include "play/play_state.h"

ActorPool actors;
ObjectPool objects{{}, FIRST_SLOT};
BulletPool bullets{{}, FIRST_SLOT};
BackdropPool backdrops{{}, FIRST_SLOT};
PopupPool popups{{}, FIRST_SLOT};

int target_list[TARGET_LIST_SIZE];
int spawn_serial = SPAWN_SERIAL_START;

namespace {

// One pass from the cursor: s .. last, then 4 .. s - 2. The slot just before
// the cursor is never examined, and a failed pass leaves the cursor there.
int alloc_rotating(const int* types, int& cursor, int last)
{
    // With the cursor on FIRST_SLOT, stop lies below the pool, so the whole pool is examined and
    // the search ends as soon as the cursor wraps.
    const int stop = cursor - 1;
    bool wrapped = false;
    for (;;) {
        if (wrapped && cursor >= stop) return -1;
        // The cursor stays on the slot it returns. The next call finds it taken and moves on, or
        // hands it out again if it has been freed meanwhile.
        if (types[cursor] == 0) return cursor;
        cursor += 1;
        if (cursor > last) {
            cursor = FIRST_SLOT;
            wrapped = true;
        }
    }
}

template <int N>
void free_slot(int (&f)[POOL_FIELDS][N], int slot)
{
    // A slot of -1 from a failed allocation is ignored here instead of writing outside the array.
    if (slot < 0 || slot >= N) return;
    for (int k = 0; k < POOL_FIELDS; k++) f[k][slot] = 0;
}

// The moving fields share their numbers across these pools.
static_assert(A_X == int{O_X} && A_Y == int{O_Y} && A_VX == int{O_VX} && A_VY == int{O_VY} &&
              A_FINE_X == int{O_FINE_X} && A_FINE_Y == int{O_FINE_Y});
static_assert(B_X == int{O_X} && B_Y == int{O_Y} && B_VX == int{O_VX} && B_VY == int{O_VY} &&
              B_FINE_X == int{O_FINE_X} && B_FINE_Y == int{O_FINE_Y} && B_ANGLE == int{O_ANGLE} &&
              B_SPEED == int{O_SPEED});
static_assert(D_X == int{O_X} && D_Y == int{O_Y} && D_VX == int{O_VX} && D_VY == int{O_VY} &&
              D_FINE_X == int{O_FINE_X} && D_FINE_Y == int{O_FINE_Y} && D_ANGLE == int{O_ANGLE} &&
              D_SPEED == int{O_SPEED});

// The O_ numbers index whichever pool is passed in, which holds only while the assertions above
// do. Actors get just this part, because their angle and speed are not among the numbers checked.
template <int N>
void place_position(int (&f)[POOL_FIELDS][N], int slot, int x, int y, int angle, int speed)
{
    f[O_X][slot] = x;
    f[O_Y][slot] = y;
    f[O_VX][slot] = polar_x(angle, speed);
    f[O_VY][slot] = polar_y(angle, speed);
    // Whole pixels to 1/256; a position far off the field wraps, never overflows.
    f[O_FINE_X][slot] = wrap_int(int64_t{x} * 256);
    // The fine position must agree with the whole one from the start, as movement adds velocity to
    // it and derives the pixels from it: x -64 is stored as -16384.
    f[O_FINE_Y][slot] = wrap_int(int64_t{y} * 256);
}

template <int N>
void place_heading(int (&f)[POOL_FIELDS][N], int slot, int x, int y, int angle, int speed)
{
    place_position(f, slot, x, y, angle, speed);
    f[O_ANGLE][slot] = angle;
    f[O_SPEED][slot] = speed;
}

}  // namespace

// Takes the lowest free slot, so a freed actor slot may be refilled at once. Code that keeps an
// actor slot across frames needs its serial as well, as the lock sights do.
int alloc_actor()
{
    for (int slot = FIRST_SLOT; slot <= ACTOR_LAST_SLOT; slot++)
        if (actors.f[A_TYPE][slot] == 0) return slot;
    return -1;
}

int alloc_object() { return alloc_rotating(objects.f[O_TYPE], objects.cursor, OBJECT_LAST_SLOT); }
int alloc_bullet() { return alloc_rotating(bullets.f[B_TYPE], bullets.cursor, BULLET_LAST_SLOT); }
int alloc_backdrop() { return alloc_rotating(backdrops.f[D_TYPE], backdrops.cursor, BACKDROP_LAST_SLOT); }
int alloc_popup() { return alloc_rotating(popups.f[P_TYPE], popups.cursor, POPUP_LAST_SLOT); }

void place_moving(ActorPool& pool, int slot, int x, int y, int angle, int speed)
{
    place_position(pool.f, slot, x, y, angle, speed);
}
void place_moving(ObjectPool& pool, int slot, int x, int y, int angle, int speed)
{
    place_heading(pool.f, slot, x, y, angle, speed);
}
void place_moving(BulletPool& pool, int slot, int x, int y, int angle, int speed)
{
    place_heading(pool.f, slot, x, y, angle, speed);
}
void place_moving(BackdropPool& pool, int slot, int x, int y, int angle, int speed)
{
    place_heading(pool.f, slot, x, y, angle, speed);
}

// Each call uses up a number, and the resets below leave the counter alone, so serials go on
// rising across them.
int take_serial()
{
    const int serial = spawn_serial;
    spawn_serial += 1;
    return serial;
}

void free_actor(int slot) { free_slot(actors.f, slot); }
void free_object(int slot) { free_slot(objects.f, slot); }
void free_bullet(int slot) { free_slot(bullets.f, slot); }
void free_backdrop(int slot) { free_slot(backdrops.f, slot); }
void free_popup(int slot) { free_slot(popups.f, slot); }

void reset_object_pools()
{
    std::memset(objects.f, 0, sizeof objects.f);
    objects.cursor = FIRST_SLOT;
    std::memset(popups.f, 0, sizeof popups.f);
    popups.cursor = FIRST_SLOT;
    std::memset(backdrops.f, 0, sizeof backdrops.f);
    backdrops.cursor = FIRST_SLOT;
    // The list holds object slots, so it is cleared together with the objects; an old entry would
    // otherwise point at whatever takes that slot next.
    std::memset(target_list, 0, sizeof target_list);
}

void reset_bullets()
{
    std::memset(bullets.f, 0, sizeof bullets.f);
    // A reset cursor makes the order of slots handed out the same after each reset.
    bullets.cursor = FIRST_SLOT;
}

void reset_actors() { std::memset(actors.f, 0, sizeof actors.f); }

// Players keep their slots and all their fields, so slot numbers held in player_slots stay valid.
void reset_actors_except_players()
{
    for (int slot = 0; slot < ACTOR_SLOTS; slot++)
        if (actors.f[A_TYPE][slot] != OBJ_PLAYER) free_actor(slot);
}
