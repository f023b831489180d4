#include "play/pools.h"

#include <cstring>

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
    const int stop = cursor - 1;
    bool wrapped = false;
    for (;;) {
        if (wrapped && cursor >= stop) return -1;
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
    if (slot < 0 || slot >= N) return;
    for (int k = 0; k < POOL_FIELDS; k++) f[k][slot] = 0;
}

} // namespace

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
    std::memset(target_list, 0, sizeof target_list);
}

void reset_bullets()
{
    std::memset(bullets.f, 0, sizeof bullets.f);
    bullets.cursor = FIRST_SLOT;
}

void reset_actors()
{
    std::memset(actors.f, 0, sizeof actors.f);
}

void reset_actors_except_players()
{
    for (int slot = 0; slot < ACTOR_SLOTS; slot++)
        if (actors.f[A_TYPE][slot] != OBJ_PLAYER) free_actor(slot);
}
