#include "play/enemy_bullets.h"

#include "foundation/frame.h"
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
    b[B_X][slot] = x;
    b[B_Y][slot] = y;
    b[B_VX][slot] = polar_x(angle, speed);
    b[B_VY][slot] = polar_y(angle, speed);
    b[B_FINE_X][slot] = x * 256;
    b[B_FINE_Y][slot] = y * 256;
    b[B_ANGLE][slot] = angle;
    b[B_SPEED][slot] = speed;
    b[B_IMAGE][slot] = image;
    b[B_FLAGS][slot] = 0;
    b[B_HIT_RADIUS][slot] = 0;
    b[B_LIFETIME][slot] = DEBRIS_LIFETIME;
    b[B_SERIAL][slot] = spawn_serial;
    spawn_serial += 1;
    return slot;
}
