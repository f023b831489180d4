/*
 * Fills, moves, tests and draws the enemy bullets, which live as parallel field arrays in
 * bullets.f indexed by slot. The spawners store angle, speed and motion flags; after that
 * update_bullet moves a bullet by its velocity, lets motion_step change angle or speed by age, and
 * has set_bullet_velocity rebuild the velocity for the next frame. The player tests come last, on
 * the new position, and lead to graze_bullet or hit_player. The three pattern spawners ignore a
 * full pool, so a pattern then comes out with fewer bullets.
 */
#include "play/enemy_bullets.h"

#include <cstdint>

#include "foundation/frame.h"
#include "foundation/images.h"
#include "foundation/sound.h"
#include "platform/platform.h"
#include "play/particles.h"
#include "play/phase_level.h"
#include "play/play_loop.h"
#include "play/play_state.h"
#include "play/player.h"
#include "play/pools.h"
#include "play/stage_flow.h"

namespace {

constexpr int DEBRIS_LIFETIME = 15;
constexpr int GRAZE_SPARKS = 8;
constexpr int HIT_KNOCK_BACK = 8;
constexpr int ALTERNATE_CELLS = 128;  // the slow-motion look of a bullet cell

// Angles are any int and keep turning for thousands of frames; they wrap
// (wrap_add) rather than overflow.

// One step of a motion kind; true when angle or speed changed.
bool motion_step(int s, int kind, int a)
{
    auto& b = bullets.f;
    // The level stored at the spawn, so a later change of phase_level leaves bullets in flight on
    // their course. It is 64 bits wide to keep the products below from overflowing.
    const int64_t level = b[B_SPAWN_LEVEL][s];
    int& angle = b[B_ANGLE][s];
    int& speed = b[B_SPEED][s];
    switch (kind) {
    case MOTION_HALVING:
        if (a == 16 || a == 32 || a == 48) {
            speed /= 2;
            return true;
        }
        return false;
    case MOTION_WEAVE_CW:
    case MOTION_WEAVE_CCW: {
        const int x = b[B_X][s];
        const int y = b[B_Y][s];
        if (!(x > 16 && y > 32 && y < 448)) return false;
        const int sign = kind == MOTION_WEAVE_CW ? 1 : -1;
        // Both windows last 39 frames and cancel out: level 3 turns 2 * 3 * 39 = 234 units one
        // way, then 234 back.
        const int m = a % 160;
        if (m >= 11 && m <= 49) angle = wrap_add(angle, sign * 2 * level);
        if (m >= 61 && m <= 99) angle = wrap_add(angle, -sign * 2 * level);
        return true;
    }
    case MOTION_ZIGZAG: {
        const int m = a % 40;
        angle = wrap_add(angle, (m >= 10 && m < 30) ? level : -level);
        return true;
    }
    case MOTION_BRAKE:
        // 63 frames at 32 take off 2016 in all, with no floor at zero: a speed of 3000 ends at
        // 984, one of 1000 at -1016.
        if (a >= 17 && a <= 79) {
            speed = wrap_add(speed, -32);
            return true;
        }
        return false;
    case MOTION_CURL_CW:
    case MOTION_CURL_CCW: {
        const int64_t turn = (a >= 31 && a <= 59) ? level : 1;
        angle = wrap_add(angle, kind == MOTION_CURL_CW ? turn : -turn);
        return true;
    }
    case MOTION_DRIFT_RIGHT:
    case MOTION_DRIFT_LEFT:
        // Drift works on the velocity itself and must return false: true would have update_bullet
        // rebuild vx and vy from the untouched angle and speed and lose it.
        b[B_VX][s] = wrap_add(b[B_VX][s], kind == MOTION_DRIFT_RIGHT ? 4 : -4);
        if (a % 4 == 0) b[B_VY][s] = static_cast<int>(int64_t{b[B_VY][s]} * 19 / 20);
        return false;
    case MOTION_BOUNCE: {
        // B_TURNS is raised by update_bullet after a change, so a bullet turns back once. It
        // leaves the edge at a right angle, whatever its angle was on arrival.
        if (b[B_TURNS][s] >= 1) return false;
        const int x = b[B_X][s];
        const int y = b[B_Y][s];
        bool matched = false;
        // A later edge overrides an earlier one.
        if (x < 0) {
            angle = 0;
            matched = true;
        }
        if (x > 640) {
            angle = 512;
            matched = true;
        }
        if (y < 0) {
            angle = 256;
            matched = true;
        }
        if (y > 480) {
            angle = 768;
            matched = true;
        }
        return matched;
    }
    case MOTION_SPIRAL_CW:
    case MOTION_SPIRAL_CCW:
        if (a > 30) {
            angle = wrap_add(angle, kind == MOTION_SPIRAL_CW ? 1 : -1);
            return true;
        }
        return false;
    case MOTION_STOP_AND_GO: {
        if (a <= 60) return false;
        // A 120-frame cycle begins after frame 60. With a start speed of 1600 it drops to 900 at m
        // = 10 and reaches 0 at 19; at level 10, t is 50 and the speed climbs from 100 at m = 51
        // to 1000 at 60. The full start speed does not return.
        const int64_t m = (int64_t{a} - 60) % 120;
        const int64_t t = 2 * level + 30;
        const int64_t start = b[B_START_SPEED][s];
        if (m >= 10 && m <= 19) {
            speed = clamp_to_int(start * (19 - m) / 16);
            return true;
        }
        if (m > t && m < t + 11) {
            speed = clamp_to_int(start * (m - t) / 16);
            return true;
        }
        return false;
    }
    default: return false;
    }
}

void graze_bullet(int s, int player)
{
    auto& b = bullets.f;
    auto& p = actors.f;
    const int mx = static_cast<int>((int64_t{b[B_X][s]} + p[A_X][player]) / 2);
    const int my = static_cast<int>((int64_t{b[B_Y][s]} + p[A_Y][player]) / 2);
    for (int i = 0; i < GRAZE_SPARKS; i++) {
        const int r1 = GetRandomUpTo(33);
        const int r2 = GetRandomUpTo(33);
        const int r3 = GetRandomUpTo(1024);
        spawn_jitter_spark(mx + r1 - 16, my + r2 - 16, r3, 1024, IMG_CYAN_SPARK, 8);
    }
    b[B_GRAZE_COOLDOWN][s] = BULLET_GRAZE_COOLDOWN;
    credit_graze(player);
}

void draw_bullet_pass(int cell_offset)
{
    const auto& b = bullets.f;
    for (int s = 0; s < BULLET_SLOTS; s++) {
        if (b[B_TYPE][s] <= 0) continue;
        // Four cells of four frames: ages 1 to 4 show the first, 13 to 16 the fourth, and 17
        // starts over.
        const int64_t cell = int64_t{b[B_IMAGE][s]} + cell_offset + (((int64_t{b[B_AGE][s]} - 1) / 4) & 3);
        // Cells in the first quarter of their block point along the flight.
        const double rot = cell % 128 < 32 ? angle_to_radians(b[B_ANGLE][s]) : 0.0;
        DrawRotaGraph(b[B_X][s], b[B_Y][s], 1.0, rot, graph_of(clamp_to_int(cell)), 1, 0);
    }
}

}  // namespace

int spawn_bullet(int x, int y, int angle, int speed, int image, int flags, int owner)
{
    const int slot = alloc_bullet();
    if (slot < 0) return -1;
    auto& b = bullets.f;
    b[B_TYPE][slot] = OBJ_ENEMY_BULLET;
    place_moving(bullets, slot, x, y, angle, speed);
    b[B_START_ANGLE][slot] = angle;
    b[B_START_SPEED][slot] = speed;
    b[B_IMAGE][slot] = image;
    b[B_FLAGS][slot] = flags;
    b[B_HIT_RADIUS][slot] = BULLET_HIT_RADIUS;
    b[B_LIFETIME][slot] = BULLET_LIFETIME;
    b[B_OWNER][slot] = owner;
    // Counts down like the cooldown after a graze, so the flag holds grazing off for 1000 updates,
    // not for the bullet's whole lifetime of 3000.
    if (flags & BULLET_NO_GRAZE) b[B_GRAZE_COOLDOWN][slot] = BULLET_NO_GRAZE_COOLDOWN;
    b[B_SPAWN_LEVEL][slot] = phase_level;
    b[B_OWNER_SERIAL][slot] = is_actor_slot(owner) ? actors.f[A_SERIAL][owner] : 0;
    b[B_SERIAL][slot] = take_serial();
    return slot;
}

// Debris shares the bullet type so it moves and draws like one; hit radius 0
// keeps it from grazing or hitting, and no owner ties it to an enemy.
int spawn_bullet_debris(int x, int y, int angle, int speed, int image)
{
    const int slot = alloc_bullet();
    if (slot < 0) return -1;
    auto& b = bullets.f;
    b[B_TYPE][slot] = OBJ_ENEMY_BULLET;
    place_moving(bullets, slot, x, y, angle, speed);
    b[B_IMAGE][slot] = image;
    b[B_FLAGS][slot] = 0;
    b[B_HIT_RADIUS][slot] = 0;
    b[B_LIFETIME][slot] = DEBRIS_LIFETIME;
    b[B_SERIAL][slot] = take_serial();
    return slot;
}

void set_bullet_velocity(int slot)
{
    auto& b = bullets.f;
    b[B_VX][slot] = polar_x(b[B_ANGLE][slot], b[B_SPEED][slot]);
    b[B_VY][slot] = polar_y(b[B_ANGLE][slot], b[B_SPEED][slot]);
}

void update_bullet(int s)
{
    auto& b = bullets.f;
    const int a = b[B_AGE][s];
    const int c0 = b[B_GRAZE_COOLDOWN][s];

    // Time stop freezes age, motion and the lifetime test, but the cooldown and the player tests
    // below still run, so a player can walk into a hanging bullet.
    if (time_stop > 0) {
        b[B_X][s] = b[B_FINE_X][s] / 256;
        b[B_Y][s] = b[B_FINE_Y][s] / 256;
    } else {
        b[B_AGE][s] = wrap_add(a, 1);
        // Fine positions are in 1/256 pixel: a velocity of 512 moves two pixels. The velocity is
        // the one set before this frame, since the motion step comes after the move.
        b[B_FINE_X][s] = wrap_add(b[B_FINE_X][s], b[B_VX][s]);
        b[B_FINE_Y][s] = wrap_add(b[B_FINE_Y][s], b[B_VY][s]);
        b[B_X][s] = b[B_FINE_X][s] / 256;
        b[B_Y][s] = b[B_FINE_Y][s] / 256;
        if (is_off_screen(b[B_X][s], b[B_Y][s]) || a > b[B_LIFETIME][s]) {
            free_bullet(s);
            return;
        }
        if (motion_step(s, b[B_FLAGS][s] & BULLET_MOTION_MASK, a)) {
            set_bullet_velocity(s);
            b[B_TURNS][s] = wrap_add(b[B_TURNS][s], 1);
        }
    }

    if (c0 > 0) b[B_GRAZE_COOLDOWN][s] -= 1;
    if (b[B_HIT_RADIUS][s] < 1) return;

    for (int p = 0; p < 2; p++) {
        const int player = player_slots[p];
        if (!is_actor_slot(player)) continue;
        const auto& f = actors.f;
        if (f[A_TYPE][player] != OBJ_PLAYER || f[A_STUN][player] >= 1) continue;
        // Compared with squared limits: 64 hits within 8 pixels, 4000 grazes within about 63.
        const int d = distance_sq(b[B_X][s], b[B_Y][s], f[A_X][player], f[A_Y][player]);
        // The cooldown as it was on entry: both players may graze one bullet.
        if (c0 < 1 && d < BULLET_GRAZE_RADIUS_SQ) graze_bullet(s, player);
        // Tested after the graze, so a hit can earn a graze in the same frame, and an invulnerable
        // player still grazes. The first player hit uses the bullet up.
        if (f[A_INVULNERABLE][player] < 1 && d < b[B_HIT_RADIUS][s]) {
            hit_player(player);
            free_bullet(s);
            return;
        }
    }
}

void draw_bullets()
{
    if (is_undrawn_frame()) return;
    // Slow motion and time stop cross-fade to the alternate cells.
    const int64_t g = int64_t{slow_level} * 24 + int64_t{time_stop} * 4;
    const int n = g >= 255 ? 0 : static_cast<int>(255 - g);
    set_blend(BLEND_ALPHA, n);
    if (n > 0) draw_bullet_pass(0);
    if (g < 1) return;
    set_blend(BLEND_ALPHA, clamp_to_int(g));
    draw_bullet_pass(ALTERNATE_CELLS);
}

void fire_fan(int x, int y, int angle, int speed, int image, int flags, int count, int step, int owner)
{
    // Half the fan's width back from the centre: five bullets 32 apart around 256 start at 256 -
    // 64 = 192 and end at 320. The later angles may pass 1023, which is allowed.
    int64_t a = (int64_t{angle} - (int64_t{count} - 1) * step / 2 + 1024) % 1024;
    for (int i = 0; i < count; i++) {
        spawn_bullet(x, y, clamp_to_int(a), speed, image, flags, owner);
        a += step;
    }
}

void fire_stream(int x, int y, int angle, int speed, int image, int flags, int count, int owner)
{
    int v = speed;
    for (int i = 0; i < count; i++) {
        spawn_bullet(x, y, angle, v, image, flags, owner);
        // Grows by a twentieth, rounded toward zero: 400, 420, 441, 463. Below 20 the step rounds
        // away and the speed stays as it is.
        v = clamp_to_int(int64_t{v} * 21 / 20);
    }
}

void fire_spread(int x, int y, int angle, int speed, int image, int flags, int count, int spread, int owner)
{
    int range = speed / 2;
    if (range == 0) range = 1;
    const int64_t first = (int64_t{angle} - spread / 2 + 1024) % 1024;
    for (int i = 0; i < count; i++) {
        const int v = GetRandomUpTo(1);
        const int s = GetRandomUpTo(range);
        const int t = GetRandomUpTo(spread);
        spawn_bullet(x, y, clamp_to_int(first + t), clamp_to_int(int64_t{speed} + s),
                     clamp_to_int(int64_t{image} + 16 * v), flags, owner);
    }
}

void hit_player(int slot)
{
    if (!is_actor_slot(slot)) return;
    auto& p = actors.f;
    add_phase_level(-1);
    p[A_VX][slot] = p[A_FACING][slot] == 0 ? -HIT_KNOCK_BACK : HIT_KNOCK_BACK;
    p[A_INVULNERABLE][slot] = PLAYER_INVULNERABLE_FRAMES;
    p[A_STUN][slot] = PLAYER_STUN_FRAMES;
    play_se(SE_MISS);
}

void credit_graze(int player)
{
    auto& p = actors.f;
    frict_total = clamp_to_int(int64_t{frict_total} + 1);
    p[PL_FRICT][player] = clamp_to_int(int64_t{p[PL_FRICT][player]} + 1);
    // Outside slow motion a graze is worth the phase level, so 7 at level 7; in slow motion it is
    // worth 1.
    bonus_pool = clamp_to_int(int64_t{bonus_pool} + (slow_level <= 0 ? phase_level : 1));
    if (p[A_MANA][player] < PLAYER_MAX_MANA) p[A_MANA][player] += 1;
    play_se(SE_GRAZE);
}
