#include "play/enemy_bullets.h"

#include "play/pools.h"

namespace {

constexpr int DEBRIS_LIFETIME = 15;

}  // namespace

// Debris shares the bullet type so it moves and draws like one; hit radius 0
// keeps it from grazing or hitting, and no owner ties it to an enemy.
int spawn_bullet_debris(int x, int y, int angle, int speed, int image)
{
    const int slot = alloc_bullet();
    if (slot < 0) return -1;
    auto& b = bullets.f;
    b[B_TYPE][slot] = OBJ_ENEMY_BULLET;
    place_moving(bullets, slot, x, y, angle, speed);
    b[B_IMAGE][slot] = image;
    b[B_FLAGS][slot] = 0;
    b[B_HIT_RADIUS][slot] = 0;
    b[B_LIFETIME][slot] = DEBRIS_LIFETIME;
    b[B_SERIAL][slot] = take_serial();
    return slot;
}
