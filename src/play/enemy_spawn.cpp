/*
 * Fills actor slots for new enemies and keeps live_enemies in step. Both creators claim a slot
 * first and return -1 with nothing changed if there is none, then write their own fields, call
 * set_kind_fields and take a serial. Ordinary enemies join live_enemies and missiles do not;
 * free_enemy tells them apart by type, so the slot must still hold its type when it is called.
 */
#include "play/enemy_spawn.h"

#include <cstdint>

#include "foundation/frame.h"
#include "play/boss_registry.h"
#include "play/phase_level.h"
#include "play/play_state.h"
#include "play/pools.h"
#include "tables/enemy_kinds.h"
#include "tables/enemy_scripts.h"

namespace {

// Types outside the table (a script or timeline record naming a bad kind)
// spawn as kind 0's all-zero record rather than reading past the table.
const EnemyKind& kind_record(int kind)
{
    if (kind < 0 || kind >= ENEMY_KIND_COUNT) return enemy_kinds[0];
    return enemy_kinds[kind];
}

// What every enemy takes from its kind and the moment it appears; mana
// starts empty.
void set_kind_fields(int slot, int kind, const EnemyKind& k)
{
    auto& f = actors.f;
    f[A_HIT_RADIUS][slot] = k.hit_radius;
    f[E_WAIT][slot] = 0;
    const int script = find_enemy_script(kind);
    f[E_SCRIPT_POS][slot] = script;
    f[E_SCRIPT_START][slot] = script;
    f[A_SPAWN_LEVEL][slot] = phase_level;
}

}  // namespace

int spawn_enemy(int type, int x, int y)
{
    const int kind = type - OBJ_ENEMY;
    const int slot = alloc_actor();
    if (slot < 0) return -1;
    const EnemyKind& k = kind_record(kind);
    int armour = k.armour;
    auto& f = actors.f;
    f[A_TYPE][slot] = type;
    f[A_X][slot] = x;
    f[A_Y][slot] = y;
    // update_enemy places an enemy that has a parent at parent plus offset, so a caller can make
    // this a child just by setting the parent afterwards.
    f[E_OFFSET_X][slot] = x;
    f[E_OFFSET_Y][slot] = y;
    if (k.gems > LARGE_ENEMY_GEMS) {
        register_boss(slot, kind);
        // With two live players a boss gets 7/4 armour, 1000 becoming 1750. The product is 64-bit
        // because armour * 7 may overflow an int.
        if (count_live_players() > 1) armour = clamp_to_int(int64_t{armour} * 7 / 4);
    }
    f[A_ARMOUR][slot] = armour;
    f[E_FULL_ARMOUR][slot] = armour;
    set_kind_fields(slot, kind, k);
    f[A_MUZZLE_ANGLE][slot] = 0;
    f[A_MUZZLE_DISTANCE][slot] = 0;
    live_enemies += 1;
    enemies_spawned += 1;
    f[A_SERIAL][slot] = take_serial();
    return slot;
}

void free_enemy(int slot)
{
    if (actors.f[A_TYPE][slot] != OBJ_ENEMY_MISSILE) live_enemies -= 1;
    free_actor(slot);
}

int spawn_child_enemy(int type, int x, int y, int angle, int speed)
{
    const int kind = type - OBJ_ENEMY;
    const int slot = alloc_actor();
    if (slot < 0) return -1;
    const EnemyKind& k = kind_record(kind);
    auto& f = actors.f;
    f[A_TYPE][slot] = type;
    place_moving(actors, slot, x, y, angle, speed);
    f[A_ARMOUR][slot] = k.armour;
    f[E_MISSILE_SPEED][slot] = speed;
    set_kind_fields(slot, kind, k);
    f[E_MISSILE_HEADING][slot] = angle;
    f[A_SERIAL][slot] = take_serial();
    enemies_spawned += 1;
    return slot;
}
