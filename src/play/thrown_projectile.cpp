#include "play/thrown_projectile.h"

#include <algorithm>
#include <cstdint>

#include "foundation/frame.h"
#include "foundation/images.h"
#include "platform/platform.h"
#include "play/particles.h"
#include "play/phase_level.h"
#include "play/play_state.h"
#include "play/pools.h"
#include "play/enemy_draw.h"
#include "play/stage_flow.h"

namespace {

constexpr int TOP_SPEED = 4096;     // 16 pixels a frame
constexpr int KNOCKED_SPEED = 768;  // 3 pixels a frame after a hit
// A phase duration above this means its ALTERBREAK has happened.

}  // namespace

int spawn_thrown_projectile(int x, int y, int direction, int owner_slot)
{
    const int slot = alloc_actor();
    if (slot < 0) return -1;
    auto& a = actors.f;
    a[A_TYPE][slot] = OBJ_THROWN_PROJECTILE;
    a[A_X][slot] = x;
    a[A_Y][slot] = y;
    a[A_FINE_X][slot] = x * 256;
    a[A_FINE_Y][slot] = y * 256;
    // Sparks fly back toward the thrower.
    a[TH_SPARK_ANGLE][slot] = 256 * direction + 256;
    a[TH_DIRECTION][slot] = direction;
    a[A_OWNER][slot] = owner_slot;
    a[A_SERIAL][slot] = take_serial();
    return slot;
}

void update_thrown_projectile(int slot)
{
    auto& a = actors.f;
    const int t = a[A_AGE][slot];
    const int direction = a[TH_DIRECTION][slot];
    const int owner = a[A_OWNER][slot];
    a[A_AGE][slot] = t + 1;
    a[A_FINE_X][slot] += a[A_VX][slot];
    a[A_FINE_Y][slot] += a[A_VY][slot];
    int& vx = a[A_VX][slot];
    if (-TOP_SPEED < vx && vx < TOP_SPEED) vx += 256 * direction;

    const int x = a[A_FINE_X][slot] / 256;
    const int y = a[A_FINE_Y][slot] / 256;
    a[A_X][slot] = x;
    a[A_Y][slot] = y;
    if (is_off_screen(x, y)) {
        free_actor(slot);
        return;
    }

    const int hits = phase_extended() ? 5 : 2;

    for (int e = 0; e < ACTOR_SLOTS; e++) {
        if (!is_enemy_type(a[A_TYPE][e])) continue;
        const int r = a[A_HIT_RADIUS][e];
        if (r <= 0) continue;
        if (distance_sq(x, y, a[A_X][e], a[A_Y][e]) >= 2 * int64_t{r}) continue;

        a[A_FLASH][e] = ENEMY_FLASH_FRAMES;
        a[E_LAST_HITTER][e] = owner;
        int& armour = a[A_ARMOUR][e];
        if (armour > 0) {
            armour -= 1;
            if (armour > 0) {
                for (int k = 0; k < hits; k++) add_hit_combo(owner, 1);
                slow_frames = std::min(slow_frames + 1, 30);
            } else {
                add_hit_combo(owner, 60);
                enemies_shot_down += 1;
            }
        }
        int& score = a[A_SCORE][owner];
        score = clamp_to_int(int64_t{score} + 1);
        const int dy = GetRandomUpTo(33);
        const int dx = GetRandomUpTo(33);
        spawn_spark(x + dx - 16, y + dy - 16, a[TH_SPARK_ANGLE][slot], 1024, IMG_GOLD_SPARK, 20);
        vx = KNOCKED_SPEED * direction;
        break;
    }

    if (is_undrawn_frame()) return;
    set_blend(BLEND_NONE, 255);
    DrawRotaGraph(x, y, 1.5, angle_to_radians(t * 16.0), graph_of(IMG_THROWN_PROJECTILE), 1, 0);
}
