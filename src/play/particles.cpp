/*
 * Spawns and runs short-lived effect pictures in the object pool. Each spawn function takes a slot
 * and returns -1 when none is free; the matching update ages the object, moves it, and either
 * frees or draws it. Moving kinds keep their position in 1/256 pixel and derive whole pixels from
 * it each frame. Ageing and movement come before the undrawn-frame check, so effects last equally
 * long whether or not frames are drawn.
 */
#include "play/particles.h"

#include <algorithm>

#include "foundation/frame.h"
#include "foundation/images.h"
#include "platform/platform.h"
#include "play/phase_level.h"
#include "play/play_state.h"
#include "play/pools.h"

namespace {

// Matches the picture run: age / 2 goes through eight pictures, 0 to 7, before the spark is freed.
constexpr int SPARK_FRAMES = 16;
constexpr int FLASH_FRAMES = 32;
constexpr int FADE_SPRITE_FRAMES = 65;

// Fields common to sparks and flashes: position, polar velocity, look.
int spawn_moving(int type, int x, int y, int angle, int speed, int image, int scale)
{
    const int slot = alloc_object();
    if (slot < 0) return -1;
    objects.f[O_TYPE][slot] = type;
    place_moving(objects, slot, x, y, angle, speed);
    objects.f[O_IMAGE][slot] = image;
    objects.f[PT_SCALE][slot] = scale;
    return slot;
}

// Ages the particle and returns its age before this frame.
int step_age(int slot)
{
    // A new object sees age 0 on its first update; the updates test this earlier value, not the
    // stored one.
    const int t = objects.f[O_AGE][slot];
    objects.f[O_AGE][slot] = t + 1;
    return t;
}

// Adding up in 1/256 pixel keeps slow movement: a velocity of 64 moves one pixel every four frames
// instead of being rounded away.
void move_fine(int slot)
{
    objects.f[O_FINE_X][slot] += objects.f[O_VX][slot];
    objects.f[O_FINE_Y][slot] += objects.f[O_VY][slot];
}

// Must follow the move, since the off-screen tests and the drawing read the whole-pixel position.
void place_from_fine(int slot)
{
    objects.f[O_X][slot] = objects.f[O_FINE_X][slot] / 256;
    objects.f[O_Y][slot] = objects.f[O_FINE_Y][slot] / 256;
}

// Flash scales are in hundredths, so 100 is natural size, whereas sparks and debris use tenths.
int spawn_flash_kind(int type, int x, int y, int angle, int speed, int image, int scale, int scale_step, int angle_step)
{
    const int slot = spawn_moving(type, x, y, angle, speed, image, scale);
    if (slot < 0) return -1;
    objects.f[PT_SCALE_STEP][slot] = scale_step;
    objects.f[PT_ANGLE_STEP][slot] = angle_step;
    return slot;
}

void update_flash_kind(int slot, int blend)
{
    const int t = step_age(slot);
    // Steps come before the move, so the first drawn frame already shows them.
    objects.f[O_ANGLE][slot] += objects.f[PT_ANGLE_STEP][slot];
    // A scale of 100 with a step of 5 is drawn first at 105 and last, at age 31, at 260.
    objects.f[PT_SCALE][slot] += objects.f[PT_SCALE_STEP][slot];
    move_fine(slot);
    place_from_fine(slot);
    // Freed at age 32, while the alpha below is still positive: age 31 draws with 255 - 248 = 7.
    if (is_off_screen(objects.f[O_X][slot], objects.f[O_Y][slot]) || t >= FLASH_FRAMES) {
        free_object(slot);
        return;
    }
    if (is_undrawn_frame()) return;
    set_blend(blend, 255 - 8 * t);
    DrawRotaGraph(objects.f[O_X][slot], objects.f[O_Y][slot], objects.f[PT_SCALE][slot] / 100.0,
                  angle_to_radians(objects.f[O_ANGLE][slot]), graph_of(objects.f[O_IMAGE][slot]), 1, 0);
}

}  // namespace

int spawn_spark(int x, int y, int angle, int speed, int image, int scale)
{
    return spawn_moving(OBJ_SPARK, x, y, angle, speed, image, scale);
}

// With speed 0 the spark stays where it was spawned and just flickers; any other speed adds random
// jitter to its path.
int spawn_jitter_spark(int x, int y, int angle, int speed, int image, int scale)
{
    return spawn_moving(OBJ_JITTER_SPARK, x, y, angle, speed, image, scale);
}

int spawn_flash(int x, int y, int angle, int speed, int image, int scale, int scale_step, int angle_step)
{
    return spawn_flash_kind(OBJ_FLASH, x, y, angle, speed, image, scale, scale_step, angle_step);
}

int spawn_dark_flash(int x, int y, int angle, int speed, int image, int scale, int scale_step, int angle_step)
{
    return spawn_flash_kind(OBJ_DARK_FLASH, x, y, angle, speed, image, scale, scale_step, angle_step);
}

int spawn_debris(int x, int y, int direction, int speed, int image, int scale)
{
    const int slot = alloc_object();
    if (slot < 0) return -1;
    const int lift = GetRandomUpTo(256);
    objects.f[O_TYPE][slot] = OBJ_DEBRIS;
    objects.f[O_X][slot] = x;
    objects.f[O_Y][slot] = y;
    // Direction 0 gives -512, two pixels a frame to the left; direction 1 gives 512, the same to
    // the right.
    objects.f[O_VX][slot] = direction * 1024 - 512;
    // Starts upward at up to three pixels a frame; the random lift makes some pieces rise less.
    objects.f[O_VY][slot] = lift - 768;
    objects.f[O_FINE_X][slot] = x * 256;
    objects.f[O_FINE_Y][slot] = y * 256;
    objects.f[O_ANGLE][slot] = 0;
    objects.f[O_SPEED][slot] = speed;
    objects.f[O_IMAGE][slot] = image;
    objects.f[PT_SCALE][slot] = scale;
    return slot;
}

int spawn_fade_sprite(int x, int y, int image, int delay)
{
    const int slot = alloc_object();
    if (slot < 0) return -1;
    objects.f[O_TYPE][slot] = OBJ_FADE_SPRITE;
    objects.f[O_X][slot] = x;
    objects.f[O_Y][slot] = y;
    objects.f[O_IMAGE][slot] = image;
    // A negative age is the delay: 30 starts at -30, and the sprite stays unseen for 30 updates
    // before age 0.
    objects.f[O_AGE][slot] = -delay;
    return slot;
}

void update_spark(int slot)
{
    const int t = step_age(slot);
    move_fine(slot);
    place_from_fine(slot);
    if (is_off_screen(objects.f[O_X][slot], objects.f[O_Y][slot]) || t >= SPARK_FRAMES) {
        free_object(slot);
        return;
    }
    if (is_undrawn_frame()) return;
    int alpha = 255;
    int scale = objects.f[PT_SCALE][slot];
    // The second half fades and swells: alpha goes from 231 at age 8 to 63 at age 15, while the
    // scale gains 0.1 to 0.8.
    if (t >= 8) {
        alpha = 255 - 24 * (t - 7);
        scale += t - 7;
    }
    set_blend(BLEND_ADD, alpha);
    DrawRotaGraph(objects.f[O_X][slot], objects.f[O_Y][slot], scale / 10.0, angle_to_radians(objects.f[O_ANGLE][slot]),
                  graph_of(objects.f[O_IMAGE][slot] + t / 2), 1, 0);
    set_blend(BLEND_ADD, 255);
}

void update_jitter_spark(int slot)
{
    const int t = step_age(slot);
    // Drawn or not, every frame takes the angle draw, then x and y jitter.
    const int spin = GetRandomUpTo(1024);
    // A still spark takes no jitter draws, so its speed affects how many random numbers are used
    // up.
    if (objects.f[O_SPEED][slot] != 0) {
        const int jitter_x = GetRandomUpTo(5);
        // The jitter is in whole pixels around the set course: a draw of 2 adds nothing, a draw of
        // 0 pulls back by two pixels.
        objects.f[O_FINE_X][slot] += objects.f[O_VX][slot] + (jitter_x - 2) * 256;
        const int jitter_y = GetRandomUpTo(5);
        objects.f[O_FINE_Y][slot] += objects.f[O_VY][slot] + (jitter_y - 2) * 256;
    }
    place_from_fine(slot);
    if (is_off_screen(objects.f[O_X][slot], objects.f[O_Y][slot]) || t >= SPARK_FRAMES) {
        free_object(slot);
        return;
    }
    if (is_undrawn_frame()) return;
    set_blend(BLEND_ADD, 255);
    // spin is in 2048 steps a turn: half the usual angle.
    DrawRotaGraph(objects.f[O_X][slot], objects.f[O_Y][slot], objects.f[PT_SCALE][slot] / 10.0,
                  angle_to_radians(spin) / 2, graph_of(objects.f[O_IMAGE][slot] + t / 2), 1, 0);
}

// The two flash kinds differ just in blend: this one brightens what lies behind it, the dark one
// subtracts from it.
void update_flash(int slot) { update_flash_kind(slot, BLEND_ADD); }
void update_dark_flash(int slot) { update_flash_kind(slot, BLEND_SUB); }

void update_debris(int slot)
{
    const int t = step_age(slot);
    move_fine(slot);
    // Applied after the move, so the first step uses the spawn velocity. From -768 a piece stops
    // rising after 12 frames when gravity_sign is 1.
    objects.f[O_VY][slot] += 64 * gravity_sign;
    place_from_fine(slot);
    // Debris has no age limit; leaving the screen is what ends it.
    if (is_off_screen(objects.f[O_X][slot], objects.f[O_Y][slot])) {
        free_object(slot);
        return;
    }
    if (is_undrawn_frame()) return;
    set_blend(BLEND_NONE, 255);
    // One turn in 128 frames.
    DrawRotaGraph(objects.f[O_X][slot], objects.f[O_Y][slot], objects.f[PT_SCALE][slot] / 10.0,
                  angle_to_radians(8.0 * t), graph_of(objects.f[O_IMAGE][slot]), 1, 0);
}

void update_fade_sprite(int slot)
{
    const int t = step_age(slot);
    if (t < 0) return;  // still waiting out its delay
    if (t >= FADE_SPRITE_FRAMES) {
        free_object(slot);
        return;
    }
    // The sprite is drawn at its height from before this frame's one-pixel rise.
    const int y0 = objects.f[O_Y][slot];
    objects.f[O_Y][slot] = y0 - 1;
    if (is_undrawn_frame()) return;
    // Full alpha is reached at age 32 and held to 48, then 16 is lost each frame, leaving 15 at
    // age 63.
    int alpha = std::min(8 * t, 255);
    if (t > 48) alpha = 255 - 16 * (t - 48);
    set_blend(BLEND_ALPHA, alpha);
    // Size follows alpha in steps of a hundredth: at age 16 the alpha of 128 gives half size, so
    // the sprite grows in and shrinks away.
    DrawRotaGraph(objects.f[O_X][slot], y0, (alpha * 100 / 255) / 100.0, 0.0, graph_of(objects.f[O_IMAGE][slot]), 1, 0);
}
