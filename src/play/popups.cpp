/*
 * Spawns trails and rising popups as pool slots and runs them one frame at a time. A spawn
 * function claims a slot by writing its type; the matching update function ages and moves it,
 * frees it once it has faded or a trail has left the screen, and otherwise draws it. Aging comes
 * before the undrawn-frame check, so skipped drawing does not alter lifetimes.
 */
#include "play/popups.h"

#include <algorithm>
#include <cstdint>

#include "foundation/frame.h"
#include "foundation/images.h"
#include "foundation/sprite_font.h"
#include "platform/platform.h"
#include "play/play_state.h"
#include "play/pools.h"
#include "tables/display_strings.h"

namespace {

constexpr int TRAIL_SCROLL = 4;

int spawn_popup(int type, int x, int y, int value, int detail)
{
    // P_AGE is not written here, so starting at full opacity relies on free slots being zeroed, as
    // free_popup does.
    const int slot = alloc_popup();
    if (slot < 0) return -1;
    popups.f[P_TYPE][slot] = type;
    popups.f[P_X][slot] = x;
    popups.f[P_Y][slot] = y;
    popups.f[P_VALUE][slot] = value;
    popups.f[P_DETAIL][slot] = detail;
    return slot;
}

// Shared by both popups: rise a pixel a frame and fade out over 64 frames.
// Returns the opacity to draw with, or 0 when the popup was freed; y0 gets
// the height to draw at.
int rise_popup(int slot, int& y0)
{
    const int a0 = popups.f[P_AGE][slot];
    y0 = popups.f[P_Y][slot];
    popups.f[P_AGE][slot] = a0 + 1;
    popups.f[P_Y][slot] = y0 - 1;
    // Age 0 gives 255 and age 63 gives 3; age 64 gives -1, which frees the slot.
    const int64_t alpha = 255 - 4 * int64_t{a0};
    if (alpha < 1) {
        free_popup(slot);
        return 0;
    }
    return static_cast<int>(alpha);
}

}  // namespace

int spawn_trail(int x, int y, int enemy_slot)
{
    const int slot = alloc_backdrop();
    if (slot < 0) return -1;
    backdrops.f[D_TYPE][slot] = OBJ_TRAIL;
    backdrops.f[D_X][slot] = x;
    backdrops.f[D_Y][slot] = y;
    backdrops.f[TR_ENEMY][slot] = enemy_slot;  // kept for reference, never read
    return slot;
}

void update_trail(int slot)
{
    const int a0 = backdrops.f[D_AGE][slot];
    const int x0 = backdrops.f[D_X][slot];
    backdrops.f[D_AGE][slot] = a0 + 1;
    backdrops.f[D_X][slot] = x0 - TRAIL_SCROLL;

    // Fades in over 16 frames; fades out once the phase's time is over.
    int64_t alpha = std::min<int64_t>(16 * int64_t{a0}, 255);
    const int64_t over = int64_t{stage_timer} - actors.f[S_PHASE_DURATION][controller_slot];
    // A full trail reaches -1 at 16 frames past the phase end; one born after the end is negative
    // on its first update.
    if (over > 0) alpha -= 16 * over;

    if (x0 < -32 || alpha < 0) {
        free_backdrop(slot);
        return;
    }
    if (is_undrawn_frame()) return;
    const int a = static_cast<int>(alpha);
    set_blend(BLEND_ALPHA, a);
    // Drawn 31 pixels low at alpha 0, rising to its own height at 255.
    DrawGraph(x0, backdrops.f[D_Y][slot] + (255 - a) / 8, graph_of(IMG_TRAIL), 1);
}

int spawn_text_popup(int x, int y, int string_index) { return spawn_popup(OBJ_TEXT_POPUP, x, y, string_index, 0); }

int spawn_number_popup(int x, int y, int value, int digit_cells)
{
    return spawn_popup(OBJ_NUMBER_POPUP, x, y, value, digit_cells);
}

void update_text_popup(int slot)
{
    int y0 = 0;
    const int alpha = rise_popup(slot, y0);
    // Zero means the slot was just freed and its fields cleared, so nothing may be read from it.
    if (alpha == 0 || is_undrawn_frame()) return;
    set_blend(BLEND_ALPHA, alpha);
    draw_text(popups.f[P_X][slot], y0, display_string(popups.f[TX_STRING][slot]));
}

void update_number_popup(int slot)
{
    int y0 = 0;
    const int alpha = rise_popup(slot, y0);
    if (alpha == 0 || is_undrawn_frame()) return;
    set_blend(BLEND_ALPHA, alpha);
    draw_number_suffixed(popups.f[P_X][slot], y0, popups.f[P_VALUE][slot], popups.f[NP_CELLS][slot], 0);
}
