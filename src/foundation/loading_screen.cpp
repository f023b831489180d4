/*
 * Repaints the whole screen from two shared counters: frame_count, stepped here, sets the bar's
 * length, and measured_fps, stepped by the loaders, sets how many text lines show.
 */
#include "foundation/loading_screen.h"

#include "foundation/frame.h"
#include "foundation/game_state.h"
#include "foundation/image_handles.h"
#include "platform/platform.h"
#include "tables/display_strings.h"

void draw_loading_screen()
{
    DrawRectangle(0, 0, 640, 480, colour_black, 1);
    int loading = picture_handles[PIC_LOADING];
    if (loading != 0) DrawGraph(220, 168, loading, 0);
    frame_count += 1;
    // Columns start 2 pixels apart, so i = 10 begins at x 28.
    for (int i = 0; i < frame_count; ++i) {
        DrawRectangle(8 + 2 * i, 464, 11 + 2 * i, 479, colour_purple, 1);
        DrawRectangle(9 + 2 * i, 465, 10 + 2 * i, 478, colour_white, 1);
    }
    // The newest line stands at y 450; older ones move up a line per step.
    int step = measured_fps;
    for (int i = 0; i <= step + 1; ++i)
        DrawStringDefaultFont(4, 436 - 14 * step + 14 * i, display_string(STR_LOADING_LINES + i), colour_white,
                              colour_purple);
    FlipScreen();
}
