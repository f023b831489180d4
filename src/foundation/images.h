// Picture archives: the six loaded at start-up and every sprite, glyph and
// whole picture cut from them once into image_handles.
#pragma once

#include "foundation/image_handles.h"
#include "tables/sprite_rects.h"

// Loads one archive and returns the handle of the whole sheet, -1 when it
// cannot be read or decoded; draws one loading frame afterwards.
int load_image_archive(int sheet);
// Fills image_handles and picture_handles, drawing loading frames as it goes.
void load_images();
