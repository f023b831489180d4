#include "play/bomb_attacks.h"

#include "play/player.h"
#include "play/pools.h"

namespace {

// Where each style's figure enters, how it moves in and how long it acts
// before fading. f is the owner's facing (0 right, 1 left).
struct AttackStart {
    int x, y, vx, vy, active;
};

AttackStart attack_start(int kind, int px, int py, int f, bool counter)
{
    switch (kind) {
    case STYLE_RUBY: return {px, py, 8 - 16 * f, 0, 240};
    case STYLE_DIAMOND: return {640 * f, 240, 11 - 22 * f, 0, 240};
    case STYLE_SAPPHIRE: return {320, 480, 0, -10, 220};
    case STYLE_EMERALD: return {px, py, 8 - 16 * f, 0, 196};
    case STYLE_JET: return {640 * f, 240, 10 - 20 * f, 0, 200};
    case STYLE_PEARL:
        // The judgement beam backs away from where the player faces.
        if (counter) return {px, py, 16 * f - 8, 0, 200};
        return {px, py, 8 - 16 * f, 0, 80};
    case STYLE_AMORVINE: return {0, 0, 0, 0, 240};  // path follows the age
    default: return {0, 0, 0, 0, 0};
    }
}

}  // namespace

int spawn_bomb_attack(int px, int py, int facing, int owner_slot, int counter)
{
    const int slot = alloc_actor();
    if (slot < 0) return -1;
    auto& a = actors.f;
    const int kind = a[A_STYLE][owner_slot];
    const AttackStart s = attack_start(kind, px, py, facing, counter != 0);
    a[A_TYPE][slot] = OBJ_BOMB_ATTACK;
    a[A_X][slot] = s.x;
    a[A_Y][slot] = s.y;
    a[A_VX][slot] = s.vx;
    a[A_VY][slot] = s.vy;
    a[A_FLASH][slot] = facing;
    a[A_OWNER][slot] = owner_slot;
    a[A_MANA][slot] = kind;
    a[A_GEMS][slot] = s.active;
    if (counter) a[A_PARENT][slot] += 1;
    a[A_SERIAL][slot] = take_serial();
    return slot;
}
