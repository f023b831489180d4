/*
 * Covers finished frames with black, so the fades must be called after a screen's drawing and
 * before its flip.
 */
#include "frontend/fade.h"

#include "foundation/frame.h"
#include "foundation/game_state.h"
#include "platform/platform.h"

void draw_black(int alpha)
{
    SetBlendMode(BLEND_ALPHA, alpha);
    DrawRectangle(0, 0, 640, 480, colour_black, 1);
}

void fade_in()
{
    if (frame_count < 32) draw_black(255 - 8 * frame_count);
}

void fade_out_step(int& counter)
{
    if (counter <= 0) return;
    counter += 1;
    // A counter started at 1 gives alpha 16 first and 248 at FADE_DONE.
    draw_black(8 * counter);
}
