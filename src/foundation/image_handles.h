// The ImageId table every drawing call looks up: one handle per sprite, glyph
// and whole picture, filled once by load_images.
#pragma once

#include "tables/sprite_rects.h"

// Indexed by ImageId; 0 where nothing was cut.
extern int image_handles[IMAGE_COUNT];
// The whole pictures, index i held at ImageId 4082 + i.
extern int* const picture_handles;

// The handle of an ImageId; 0 (no picture) for an id outside 0..4095, since
// sprite numbers also come from entity fields and files.
int graph_of(int id);
