#include "frontend/fade.h"

#include "foundation/frame.h"
#include "foundation/game_state.h"
#include "platform/platform.h"

void draw_black(int alpha) {
  SetBlendMode(BLEND_ALPHA, alpha);
  DrawRectangle(0, 0, 640, 480, colour_black, 1);
}
