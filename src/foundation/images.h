// Picture handles: the six picture archives loaded at start-up and every
// sprite, glyph and whole picture cut from them once, kept for the whole run.
#pragma once

#include "tables/sprite_rects.h"

// Indexed by ImageId; 0 where nothing was cut.
extern int image_handles[IMAGE_COUNT];
// The whole pictures, index i held at ImageId 4082 + i.
extern int* const picture_handles;

// The handle of an ImageId; 0 (no picture) for an id outside 0..4095, since
// sprite numbers also come from entity fields and files.
int graph_of(int id);

// Loads one archive and returns the handle of the whole sheet, -1 when it
// cannot be read or decoded; draws one loading frame afterwards.
int load_image_archive(int sheet);
// Fills image_handles and picture_handles, drawing loading frames as it goes.
void load_images();
