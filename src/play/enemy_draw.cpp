/*
 * Draws one enemy, wrapping the picture of its kind in the red flash and shake that count down
 * here, and putting the brightness back afterwards.
 */
#include "play/enemy_draw.h"

#include <cstdint>

#include "foundation/frame.h"
#include "platform/platform.h"
#include "play/enemy_draw_kinds.h"
#include "play/play_state.h"
#include "play/pools.h"

namespace {

constexpr int FIRST_DRAWN_KIND = 2;
constexpr int LAST_DRAWN_KIND = 56;

}  // namespace

void draw_enemy(int slot)
{
    if (slot < 0 || slot >= ACTOR_SLOTS) return;
    auto& f = actors.f;
    const int type = f[A_TYPE][slot];
    const int flash = f[A_FLASH][slot];
    int x = f[A_X][slot];
    int y = f[A_Y][slot];
    bool tinted = false;
    if (flash > 0) {
        f[A_FLASH][slot] = flash - 1;
        // Deeper red the fresher the hit.
        const int b = clamp_to_int(255 - int64_t{4} * flash);
        // Green and blue sink by 4 for each flash frame left: 20 gives 255 - 80 = 175, 1 gives
        // 251.
        SetDrawBrightness(255, b, b);
        tinted = true;
        // The shake reaches one pixel further right and down than left and up.
        const int shake_x = GetRandomUpTo(3);
        x = clamp_to_int(int64_t{x} + shake_x - 1);
        const int shake_y = GetRandomUpTo(3);
        y = clamp_to_int(int64_t{y} + shake_y - 1);
    }
    set_blend(BLEND_NONE, 255);
    const int kind = type - OBJ_ENEMY;
    if (kind >= FIRST_DRAWN_KIND && kind <= LAST_DRAWN_KIND) draw_enemy_kind(slot, kind, x, y);
    // Brightness holds for later drawing too, so without this the next pictures would stay red.
    if (tinted) SetDrawBrightness(255, 255, 255);
}
