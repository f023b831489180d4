/*
 * Moves player shots, tests them against enemies and draws them, and runs the lock-on sights,
 * which fire a single beam at a set age. Both kinds of hit go through wound_enemy for armour,
 * flash and kill, while the callers add the score and combo of the hit itself. Shots with
 * durability above 0 are barrier shots and also stand in target_list, which stores bare slot
 * numbers, so an entry has to go no later than its object. live_shots is raised by the weapons
 * code when it fires and lowered here on removal.
 */
#include "play/player_shots.h"

#include <algorithm>
#include <cstdint>

#include "foundation/frame.h"
#include "foundation/images.h"
#include "foundation/input.h"
#include "foundation/sound.h"
#include "platform/platform.h"
#include "play/particles.h"
#include "play/phase_level.h"
#include "play/play_state.h"
#include "play/pools.h"
#include "play/enemy_draw.h"

int live_shots;

namespace {

// Wide shots reach this much further into an enemy's squared radius.
constexpr int WIDE_SHOT_REACH_SQ = 14400;
constexpr int SIGHT_FIRE_AGE = 32;
constexpr int SIGHT_LAST_AGE = 64;

bool is_barrier_shot(int slot) { return objects.f[O_DURABILITY][slot] > 0; }

// Not every shot raised the count when it was fired (Kalix's shots and held shots do not), yet
// each removal lowers it. The floor keeps it from going negative.
void lower_live_shots()
{
    if (live_shots > 0) live_shots -= 1;
}

void remove_shot(int slot)
{
    lower_live_shots();
    // Must run before free_object, which zeroes the durability that marks a barrier shot.
    if (is_barrier_shot(slot)) remove_target(slot);
    free_object(slot);
}

// The hit of one shot on one enemy; the shot's own fate is the caller's.
void strike_enemy(int enemy, int owner, int power)
{
    if (wound_enemy(enemy, owner, power)) play_se(SE_HIT);
}

}  // namespace

bool wound_enemy(int enemy, int owner, int damage)
{
    actors.f[E_LAST_HITTER][enemy] = owner;
    actors.f[A_FLASH][enemy] = ENEMY_FLASH_FRAMES;
    int& armour = actors.f[A_ARMOUR][enemy];
    // An enemy whose armour is already gone still flashes and remembers its hitter, but the kill
    // is not counted again. With armour 3, a hit of 2 leaves 1 and returns true; the next hit of 2
    // leaves -1, counts the kill and returns false, so strike_enemy plays no hit sound for it.
    if (armour <= 0) return false;
    armour -= damage;
    if (armour > 0) return true;
    add_hit_combo(owner, 60);
    enemies_shot_down += 1;
    return false;
}

void add_target(int slot)
{
    for (int& entry : target_list) {
        if (entry < 1) {
            entry = slot;
            return;
        }
    }
}

void remove_target(int slot)
{
    for (int& entry : target_list) {
        if (entry == slot) {
            entry = 0;
            return;
        }
    }
}

int spawn_player_shot(int x, int y, int angle, int speed, int kind, int power, int owner)
{
    const int slot = alloc_object();
    if (slot < 0) return -1;
    objects.f[O_TYPE][slot] = OBJ_PLAYER_SHOT;
    place_moving(objects, slot, x, y, angle, speed);
    objects.f[SH_KIND][slot] = kind;
    objects.f[O_POWER][slot] = power;
    objects.f[O_OWNER][slot] = owner;
    objects.f[O_SERIAL][slot] = take_serial();
    // Later code recognises a barrier shot by its durability, not its kind. These two kinds
    // therefore need a power above 0; otherwise the list entry would outlast the shot.
    if (kind == SHOT_WIDE || kind == SHOT_HELD) {
        objects.f[O_DURABILITY][slot] = power;
        add_target(slot);
    }
    if (kind == SHOT_FADE_IN) objects.f[O_RAMP][slot] = 1;
    return slot;
}

void update_player_shot(int slot)
{
    auto& o = objects.f;
    const int h0 = o[SH_HIT_FRAMES][slot];
    const int f0 = o[O_FADE][slot];
    const int a0 = o[O_AGE][slot];
    const int kind = o[SH_KIND][slot];
    const int owner = o[O_OWNER][slot];
    const bool barrier = is_barrier_shot(slot);

    o[O_AGE][slot] = a0 + 1;
    // A barrier shot stops where it first hit.
    if (h0 < 1) {
        o[O_FINE_X][slot] += o[O_VX][slot];
        o[O_FINE_Y][slot] += o[O_VY][slot];
    }
    const int x = o[O_FINE_X][slot] / 256;
    // A held shot still moves its own fine y, but the owner's y replaces it here, so it rises and
    // falls with the player.
    const int y = kind == SHOT_HELD ? actors.f[A_Y][owner] : o[O_FINE_Y][slot] / 256;
    o[O_X][slot] = x;
    o[O_Y][slot] = y;

    if (is_off_screen(x, y) || h0 > 15) {
        remove_shot(slot);
        return;
    }

    // A shot strikes one enemy at most, the one in the lowest actor slot within reach, because a
    // hit leaves the function. A barrier shot that has hit stays alive but skips this search from
    // then on.
    if (h0 < 1) {
        for (int e = 0; e < ACTOR_SLOTS; e++) {
            if (!is_enemy_type(actors.f[A_TYPE][e])) continue;
            const int d = distance_sq(x, y, actors.f[A_X][e], actors.f[A_Y][e]);
            int64_t r = actors.f[A_HIT_RADIUS][e];
            // The stored radius is already squared, like the distance. A radius below 1 means the
            // enemy cannot be hit, and this is tested before the wide reach is added, so a wide
            // shot cannot hit it either. For a wide shot a radius of 400 (20 pixels) becomes
            // 14800, nearly 122 pixels.
            if (r < 1) continue;
            if (kind == SHOT_WIDE) r += WIDE_SHOT_REACH_SQ;
            if (d >= r) continue;

            strike_enemy(e, owner, o[O_POWER][slot]);
            int combo = o[O_POWER][slot];
            if (barrier) {
                // A barrier hit is worth a flat 4 to the combo whatever its power, and keeps the
                // owner's combo timer at 30 or more.
                combo = 4;
                int& timer = actors.f[A_COMBO_TIMER][owner];
                if (timer < 30) timer = 30;
            }
            add_score(owner, 1);
            add_hit_combo(owner, combo);
            if (barrier) {
                const int spin = static_cast<int>((int64_t{frame_count} * 73) % 1024);
                spawn_spark(x + o[O_VX][slot] / 64, y + o[O_VY][slot] / 64, spin, 0, IMG_FLASH, 40);
                // Going from 0 to 1 stops the shot and starts its burst; the code below the search
                // then adds 1 a frame until the count passes 15 and the shot is removed.
                o[SH_HIT_FRAMES][slot] += 1;
                // The spent shot leaves the list at once, though its burst is still being drawn.
                // The second removal in remove_shot then finds nothing.
                remove_target(slot);
            } else {
                spawn_spark(x, y, o[O_ANGLE][slot], 1024, IMG_GOLD_SPARK, 20);
                lower_live_shots();
                free_object(slot);
            }
            return;
        }
    }

    const int h = h0 > 0 ? h0 + 1 : h0;
    // Once the fade has begun, f0 > 0 keeps it going, so pressing SHOT again does not bring the
    // held shot back.
    const bool let_go = kind == SHOT_HELD && (actors.f[PL_LAST_BITS][owner] & GAME_BIT_SHOT) == 0;
    const int f = (f0 > 0 || let_go) ? f0 + 1 : f0;
    o[O_FADE][slot] = f;
    o[SH_HIT_FRAMES][slot] = h;

    // In percent: a burst grows by 6 a frame, a fade shrinks by 10. Without a burst, fade 9 still
    // gives 10 and is kept; fade 10 gives 0 and the shot is removed.
    int scale = h * 6 + 100 - f * 10;
    if (scale < 10) {
        remove_shot(slot);
        return;
    }

    if (is_undrawn_frame()) return;
    // The burst keeps full opacity for its first frames, then drops from 223 at h 3 to 15 at h 16,
    // the last frame before removal.
    const int opacity = h > 2 ? 271 - 16 * h : (barrier ? 255 : 127);
    if (o[O_RAMP][slot] >= 1) {
        // Reaches its cap of 191 at age 16, when the scale has gained 47.
        const int b = std::min(a0 * 12, 191);
        scale += b / 4;
        set_blend(BLEND_ALPHA, b);
    } else {
        set_blend(BLEND_ADD, opacity);
    }
    const int cell = kind + frame_mod8 / 4;
    int angle = o[O_ANGLE][slot];
    if (barrier) {
        const int spin = GetRandomUpTo(1024);
        angle += spin;
    }
    DrawRotaGraph(x, y, scale * 0.01, angle_to_radians(angle), graph_of(cell), 1, 0);
}

int spawn_lock_sight(int x, int y, int target, int owner)
{
    const int slot = alloc_popup();
    if (slot < 0) return -1;
    popups.f[P_TYPE][slot] = OBJ_LOCK_SIGHT;
    popups.f[P_X][slot] = x;
    popups.f[P_Y][slot] = y;
    popups.f[SG_TARGET][slot] = target;
    // The serial shows later whether the actor slot still holds the same enemy, as freed slots are
    // reused.
    popups.f[SG_TARGET_SERIAL][slot] = actors.f[A_SERIAL][target];
    popups.f[P_OWNER][slot] = owner;
    return slot;
}

void update_lock_sight(int slot)
{
    auto& p = popups.f;
    const int a0 = p[P_AGE][slot];
    const int target = p[SG_TARGET][slot];
    const int owner = p[P_OWNER][slot];
    const int ox = p[P_X][slot];
    const int oy = p[P_Y][slot];
    p[P_AGE][slot] = a0 + 1;
    const int tx = actors.f[A_X][target];
    const int ty = actors.f[A_Y][target];
    // A freed actor slot is all zeros, so a target at exactly 0, 0 counts as gone. The sight then
    // ends, even if its beam has not fired yet.
    if (a0 > SIGHT_LAST_AGE || p[SG_TARGET_SERIAL][slot] != actors.f[A_SERIAL][target] || (tx == 0 && ty == 0)) {
        free_popup(slot);
        return;
    }

    if (a0 == SIGHT_FIRE_AGE) {
        int px = ox;
        int py = oy;
        const int dir = angle_to(px, py, tx, ty);
        const int step_x = polar_x(dir, 32);
        const int step_y = polar_y(dir, 32);
        // The beam is walked in 32-pixel steps from its origin through the target and on to the
        // field's edge. Damage is dealt per step, so an enemy whose radius covers two of the
        // points loses 2 armour.
        while (0 < px && px < 640 && 0 < py && py < 480) {
            for (int e = 0; e < ACTOR_SLOTS; e++) {
                if (!is_enemy_type(actors.f[A_TYPE][e])) continue;
                if (distance_sq(px, py, actors.f[A_X][e], actors.f[A_Y][e]) >= actors.f[A_HIT_RADIUS][e]) continue;
                wound_enemy(e, owner, 1);
                add_score(owner, 1);
                add_hit_combo(owner, 2);
                for (int k = 0; k < 4; k++) {
                    const int angle = GetRandomUpTo(1024);
                    spawn_jitter_spark(px, py, angle, 1024, IMG_CYAN_SPARK, 32);
                }
            }
            px += step_x;
            py += step_y;
        }
        play_se(SE_BOMB);
    }

    if (is_undrawn_frame()) return;
    // Over the first 12 frames the sight brightens to 192 while it shrinks from 2.92 times its
    // size to 1.00.
    const int o = std::min(16 * a0, 192);
    set_blend(BLEND_ADD, o);
    DrawRotaGraph(tx, ty, (292 - o) * 0.01, 0.0, graph_of(IMG_LOCK_SIGHT), 1, 0);
    if (a0 == SIGHT_FIRE_AGE) {
        const int d = angle_to(ox, oy, tx, ty);
        spawn_flash(ox, oy, d, 0, IMG_WIDE_SHOT, 50, 4, 16);
        const int d2 = angle_to(ox, oy, tx, ty);
        spawn_flash(ox + polar_x(d2, 320), oy + polar_y(d2, 320), d2, 0, IMG_SIGHT_BEAM_FLASH, 100, 0, 0);
    }
}
