/*
 * One table backs both names: picture_handles aliases its tail, and graph_of bounds-checks
 * lookups.
 */
#include "foundation/image_handles.h"

int image_handles[IMAGE_COUNT];
int* const picture_handles = image_handles + PICTURE_IMAGE_FIRST;

int graph_of(int id)
{
    if (id < 0 || id >= IMAGE_COUNT) return 0;
    return image_handles[id];
}
