#include "play/gems.h"

#include "foundation/frame.h"
#include "play/pools.h"
#include "foundation/images.h"

int spawn_gem(int x, int y, int angle, int speed, int image)
{
    const int slot = alloc_object();
    if (slot < 0) return -1;
    auto& o = objects.f;
    o[O_TYPE][slot] = image == IMG_LIFE_ITEM ? OBJ_LIFE_ITEM : OBJ_GEM;
    o[O_X][slot] = x;
    o[O_Y][slot] = y;
    o[O_VX][slot] = polar_x(angle, speed);
    o[O_VY][slot] = polar_y(angle, speed);
    o[O_FINE_X][slot] = x * 256;
    o[O_FINE_Y][slot] = y * 256;
    o[O_ANGLE][slot] = angle;
    o[O_SPEED][slot] = speed;
    o[O_IMAGE][slot] = image;
    o[O_SERIAL][slot] = spawn_serial;
    spawn_serial += 1;
    return slot;
}
