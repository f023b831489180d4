/*
 * Turns enemy fire into gems, either through a short-lived blast or through barriers that circle
 * an owner. Each spawn function fills an actor slot, and the matching update function takes that
 * slot once a frame, counts its age up and frees it at the end. A caught bullet is replaced by a
 * gem at the same spot and then freed from its own pool. These effects run on undrawn frames too,
 * where just the drawing is skipped.
 */
#include "play/blasts.h"

#include <algorithm>
#include <cstdint>

#include "foundation/frame.h"
#include "foundation/images.h"
#include "foundation/sound.h"
#include "platform/platform.h"
#include "play/gems.h"
#include "play/particles.h"
#include "play/phase_level.h"
#include "play/play_state.h"
#include "play/pools.h"

namespace {

// In squared pixels, so a bullet is absorbed within about 63 pixels of the barrier's centre.
constexpr int BARRIER_REACH_SQ = 4000;
constexpr int BARRIER_ORBIT = 96;

// Every enemy laser turns into gems along its grown segments and goes.
void clear_lasers()
{
    auto& o = objects.f;
    for (int s = 0; s < OBJECT_SLOTS; s++) {
        if (o[O_TYPE][s] != OBJ_ENEMY_LASER) continue;
        // The walk works in 1/256 pixel, steps before placing a gem and starts at the laser's own
        // position whatever the retracted count: with 3 of 10 segments retracted, gems fall 1 to 7
        // steps out.
        int64_t fx = int64_t{o[O_X][s]} * 256;
        int64_t fy = int64_t{o[O_Y][s]} * 256;
        for (int k = o[LA_RETRACTED][s]; k < o[LA_SEGMENTS][s]; k++) {
            fx += o[LA_STEP_X][s];
            fy += o[LA_STEP_Y][s];
            const int px = static_cast<int>(fx / 256);
            const int py = static_cast<int>(fy / 256);
            if (is_off_screen(px, py)) break;
            spawn_jitter_spark(px, py, 0, 0, IMG_SPARK, 30);
            const int angle = GetRandomUpTo(1024);
            spawn_gem(px, py, angle, 1024, IMG_BULLET_GEM);
        }
        // Freed last, since the loop above reads this slot's steps while gems are being taken from
        // the same pool.
        free_object(s);
    }
}

// Bullets within the squared radius (all when it is negative) become gems
// homing on target.
void bullets_to_gems(int cx, int cy, int64_t radius_sq, int image, int target)
{
    auto& b = bullets.f;
    for (int s = 0; s < BULLET_SLOTS; s++) {
        if (b[B_TYPE][s] != OBJ_ENEMY_BULLET) continue;
        const int bx = b[B_X][s];
        const int by = b[B_Y][s];
        if (radius_sq >= 0 && distance_sq(cx, cy, bx, by) >= radius_sq) continue;
        const int angle = GetRandomUpTo(1024);
        const int gem = spawn_gem(bx, by, angle, 1024, image);
        // A failed gem spawn costs just the gem; the bullet goes either way.
        if (gem >= 0) objects.f[G_TARGET][gem] = target;
        spawn_jitter_spark(bx, by, 0, 0, IMG_SPARK, 32);
        free_bullet(s);
    }
}

}  // namespace

int spawn_bomb_blast(int x, int y, int kind, int owner_slot)
{
    const int slot = alloc_actor();
    if (slot < 0) return -1;
    auto& a = actors.f;
    a[A_TYPE][slot] = OBJ_BOMB_BLAST;
    a[A_X][slot] = x;
    a[A_Y][slot] = y;
    a[BL_KIND][slot] = kind;
    a[BL_OWNER][slot] = owner_slot;
    a[A_SERIAL][slot] = take_serial();
    return slot;
}

void update_bomb_blast(int slot)
{
    auto& a = actors.f;
    const int x = a[A_X][slot];
    const int y = a[A_Y][slot];
    const int kind = a[BL_KIND][slot];
    const int owner = a[BL_OWNER][slot];
    const int t = a[A_AGE][slot];
    a[A_AGE][slot] = t + 1;
    // The radius grows 8 pixels a frame: at age 10 it is 80, squared 6400. At age 0 it is 0 and
    // catches nothing.
    const int64_t radius_sq = 64 * int64_t{t} * t;

    // Comes before the kind is looked at, so a ring-only blast removes the lasers as well.
    if (t < 1) clear_lasers();

    switch (kind) {
    case BLAST_BOMB:
    case BLAST_AUTO_COUNTER: {
        int& gauge = a[A_BOMB_GAUGE][owner];
        gauge = std::max(gauge - 2, 0);
        bullets_to_gems(x, y, radius_sq, kind == BLAST_BOMB ? IMG_BULLET_GEM : IMG_BAD_GEM, owner);
        break;
    }
    case BLAST_PHASE_CLEAR:
    case BLAST_ALTERBREAK:
        bullets_to_gems(x, y, -1, kind == BLAST_PHASE_CLEAR ? IMG_CLEAR_GEM : IMG_BULLET_GEM, owner);
        free_actor(slot);
        return;
    default: break;
    }

    if (!is_undrawn_frame()) {
        // The scale climbs to 2.0 at age 50 and holds until 60, then grows on without a jump (s is
        // 51 at age 61) while the opacity drops 10 a frame.
        int s = std::min(t, 50);
        int opacity = 128;
        if (t > 60) {
            opacity = 128 - 10 * (t - 60);
            s = t - 10;
        }
        set_blend(BLEND_ADD, opacity);
        DrawRotaGraph(x, y, 0.04 * s, 0.0, graph_of(IMG_EMBLEM), 1, 0);
    }
    // Age 73 is the last one, which makes 74 frames counting age 0.
    if (t > BLAST_FRAMES - 2) free_actor(slot);
}

int spawn_barrier(int x, int y, int angle, int owner_slot)
{
    const int slot = alloc_actor();
    if (slot < 0) return -1;
    auto& a = actors.f;
    a[A_TYPE][slot] = OBJ_BARRIER;
    a[A_X][slot] = x;
    a[A_Y][slot] = y;
    a[BR_ORBIT_ANGLE][slot] = angle;
    a[BR_DURABILITY][slot] = BARRIER_DURABILITY;
    a[A_OWNER][slot] = owner_slot;
    a[A_SERIAL][slot] = take_serial();
    return slot;
}

void update_barrier(int slot)
{
    auto& a = actors.f;
    const int t = a[A_AGE][slot];
    const int d = a[BR_DURABILITY][slot];
    const int f = a[BR_FLASH][slot];
    const int angle = a[BR_ORBIT_ANGLE][slot];
    const int owner = a[A_OWNER][slot];
    a[A_AGE][slot] = t + 1;
    if (f > 0) a[BR_FLASH][slot] -= 1;

    // Tests the durability left by earlier frames, so a barrier worn out further down still
    // finishes that frame and bursts on the next.
    if (t > BARRIER_LIFETIME || d < 1) {
        spawn_flash(a[A_X][slot], a[A_Y][slot], angle, 256, IMG_BARRIER_FLASH, 100, -1, 12);
        free_actor(slot);
        return;
    }

    // Slides out from the owner one pixel a frame up to 96, so the spawn position is already
    // replaced on the first update.
    const int r = std::min(t, BARRIER_ORBIT);
    const int x = a[A_X][owner] + polar_x(angle, r);
    const int y = a[A_Y][owner] + polar_y(angle, r);
    a[A_X][slot] = x;
    a[A_Y][slot] = y;
    a[BR_ORBIT_ANGLE][slot] = (angle + (28 - phase_level) / 2) % 1024;

    auto& b = bullets.f;
    for (int s = 0; s < BULLET_SLOTS; s++) {
        if (b[B_TYPE][s] != OBJ_ENEMY_BULLET) continue;
        const int bx = b[B_X][s];
        const int by = b[B_Y][s];
        if (distance_sq(x, y, bx, by) >= BARRIER_REACH_SQ) continue;
        const int gem_angle = GetRandomUpTo(1024);
        const int gem = spawn_gem(bx, by, gem_angle, 1024, IMG_BULLET_GEM);
        if (gem >= 0 && a[A_TYPE][owner] == OBJ_PLAYER) objects.f[G_TARGET][gem] = owner;
        const int spark_angle = GetRandomUpTo(1024);
        spawn_jitter_spark(bx, by, spark_angle, 1024, IMG_SPARK, 32);
        free_bullet(s);
        // At phase level 5 a fresh barrier wears out after 51 bullets.
        a[BR_DURABILITY][slot] -= phase_level;
        a[BR_FLASH][slot] = 20;
        play_se(SE_CRASH);
    }

    if (is_undrawn_frame()) return;
    // The barrier reddens as it wears.
    const int tint = std::min(d + 1, 255);
    SetDrawBrightness(255, tint, tint);
    set_blend(BLEND_ALPHA, 2 * r);
    int draw_x = x;
    int draw_y = y;
    if (f > 0) {
        draw_x += GetRandomUpTo(5) - 2;
        draw_y += GetRandomUpTo(5) - 2;
    }
    DrawRotaGraph(draw_x, draw_y, 1.0, angle_to_radians(angle + 256), graph_of(IMG_BARRIER), 1, 0);
    // Brightness stays set for later draws, so it has to be put back.
    SetDrawBrightness(255, 255, 255);
}
