#include "play/gems.h"

#include "play/pools.h"
#include "foundation/images.h"

int spawn_gem(int x, int y, int angle, int speed, int image)
{
    const int slot = alloc_object();
    if (slot < 0) return -1;
    auto& o = objects.f;
    o[O_TYPE][slot] = image == IMG_LIFE_ITEM ? OBJ_LIFE_ITEM : OBJ_GEM;
    place_moving(objects, slot, x, y, angle, speed);
    o[O_IMAGE][slot] = image;
    o[O_SERIAL][slot] = take_serial();
    return slot;
}
