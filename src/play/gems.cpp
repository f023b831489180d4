/*
 * Creates gems and life items and runs them frame by frame. Both move in 1/256 pixel, are freed
 * when they leave their bounds, and after GEM_STEER_AGE look for living players to be drawn to or
 * collected by. A gem keeps its player in G_TARGET and homes until it is collected or lost, while
 * a life item is steered only while a player is within reach. A collected gem feeds mana or the
 * bonus pool, then the multiplier, the score and the controller's gem quota; the gem that empties
 * the quota sets off alterbreak.
 */
#include "play/gems.h"

#include <cstdint>

#include "foundation/frame.h"
#include "foundation/high_scores.h"
#include "foundation/images.h"
#include "foundation/sound.h"
#include "platform/platform.h"
#include "play/blasts.h"
#include "play/particles.h"
#include "play/phase_level.h"
#include "play/play_loop.h"
#include "play/play_state.h"
#include "play/pools.h"
#include "play/popups.h"
#include "play/stage_flow.h"
#include "tables/display_strings.h"

namespace {

constexpr int HOMING_SPEED = 8192;
constexpr int DRIFT_SPEED_MIN = -4096;
constexpr int DRIFT_ACCEL = 256;
constexpr int LOST_LEFT_OF = -32;
constexpr int LIFE_ITEM_PULL = 2000;
constexpr int LIFE_ITEM_LEFT = 240;
constexpr int ALTERBREAK_SPARKS = 32;
constexpr int ALTERBREAK_FLASHES = 8;
constexpr int ALTERBREAK_FLASH_FRAMES = 128;
constexpr int ALTERBREAK_INVULNERABLE = 60;
constexpr int ALTERBREAK_SHAKE = 30;

void move(int slot)
{
    auto& o = objects.f;
    o[O_FINE_X][slot] += o[O_VX][slot];
    o[O_FINE_Y][slot] += o[O_VY][slot];
    o[O_X][slot] = o[O_FINE_X][slot] / 256;
    o[O_Y][slot] = o[O_FINE_Y][slot] / 256;
}

int magnet_sq(int player) { return actors.f[A_CHARACTER][player] == 1 ? GEM_MAGNET_WIDE_SQ : GEM_MAGNET_SQ; }

void alterbreak(int player, int gx, int gy)
{
    auto& a = actors.f;
    const int px = a[A_X][player];
    const int py = a[A_Y][player];
    for (int j = 0; j < ALTERBREAK_SPARKS; j++) spawn_jitter_spark(px, py, 16 * j, 4096, IMG_CYAN_SPARK, 32);
    for (int i = 0; i < ALTERBREAK_FLASHES; i++) {
        const int s1 = GetRandomUpTo(10);
        const int s2 = GetRandomUpTo(100);
        const int s3 = GetRandomUpTo(1024);
        spawn_flash(gx, gy, s3, 0, IMG_FLASH, 200 + s2, 10 + s1, 0);
    }
    // The division drops part units: timer 1830, phase level 12 and stage 2 add 30 * 12 * 2 * 10 =
    // 7200. The sum is clamped to stay within an int.
    bonus_pool = clamp_to_int(bonus_pool + int64_t{stage_timer / 60} * phase_level * stage * 10);
    a[S_PHASE_DURATION][controller_slot] += ALTERBREAK_EXTRA_FRAMES;
    a[S_ALTERBREAK_FLASH][controller_slot] = ALTERBREAK_FLASH_FRAMES;
    alterbreak_count += 1;
    spawn_bomb_blast(px, py, BLAST_ALTERBREAK, player);
    a[A_INVULNERABLE][player] = ALTERBREAK_INVULNERABLE;
    // Novice refills every life and other difficulties give back one. With lives already full a
    // phase level is given instead, on top of the one added at the end, so two in all.
    if (game_difficulty == DIFFICULTY_NOVICE) {
        a[PL_LIVES][player] = a[PL_LIFE_SLOTS][player];
    } else if (a[PL_LIVES][player] < a[PL_LIFE_SLOTS][player]) {
        a[PL_LIVES][player] += 1;
    } else {
        add_phase_level(1);
    }
    screen_shake = ALTERBREAK_SHAKE;
    play_se(SE_ALTERBREAK);
    add_phase_level(1);
}

// Everything one player's pick-up of a gem does; the gem's slot is left alone.
void collect_gem(int player, int image, int gx, int gy)
{
    auto& a = actors.f;
    // In slow motion the gem pays into the pool instead of mana, using the multiplier as it stood
    // before this gem changes it.
    if (slow_level < 1) a[A_MANA][player] += 1;
    else bonus_pool = clamp_to_int(int64_t{bonus_pool} + gem_multiplier);
    a[A_GEMS][player] += 1;
    gems_total += 1;
    if (image == IMG_BAD_GEM && gem_multiplier > 0) gem_multiplier -= 1;
    if (image == IMG_GEM && gem_multiplier < GEM_MULTIPLIER_MAX) gem_multiplier += 1;
    // The multiplier is changed first, so an IMG_GEM taken at 41 scores 42. At 0 a gem still
    // scores 1.
    const int v = gem_multiplier < 1 ? 1 : gem_multiplier;
    add_score(player, v);
    spawn_number_popup(gx - 24, gy - 64, v, 5);

    const int k = controller_slot;
    // Only IMG_GEM counts, so gems made from bullets or bad gems do not use up the quota. The test
    // for more than 0 makes alterbreak fire once, on the step from 1 to 0.
    if (image == IMG_GEM && a[S_GEM_QUOTA][k] > 0 && stage_timer < a[S_PHASE_DURATION][k] && time_left < 1) {
        a[S_GEM_QUOTA][k] -= 1;
        if (a[S_GEM_QUOTA][k] < 1) {
            alterbreak(player, gx, gy);
            // alterbreak has played its own sound, so the gem sound is skipped.
            return;
        }
    }
    play_se(SE_GEM);
}

}  // namespace

int spawn_gem(int x, int y, int angle, int speed, int image)
{
    const int slot = alloc_object();
    if (slot < 0) return -1;
    auto& o = objects.f;
    o[O_TYPE][slot] = image == IMG_LIFE_ITEM ? OBJ_LIFE_ITEM : OBJ_GEM;
    place_moving(objects, slot, x, y, angle, speed);
    o[O_IMAGE][slot] = image;
    o[O_SERIAL][slot] = take_serial();
    return slot;
}

void update_gem(int slot)
{
    auto& o = objects.f;
    const int a0 = o[O_AGE][slot];
    // The target as it was at the start of the frame; one set below steers the gem from the next
    // update on.
    const int t0 = o[G_TARGET][slot];
    o[O_AGE][slot] = a0 + 1;
    move(slot);
    const int gx = o[O_X][slot];
    const int gy = o[O_Y][slot];
    const int image = o[O_IMAGE][slot];

    if (a0 > GEM_STEER_AGE) {
        // A target outside the actor pool is never written by play; treat it as none.
        if (t0 >= 1 && t0 < ACTOR_SLOTS) {
            const int theta = angle_to(gx, gy, actors.f[A_X][t0], actors.f[A_Y][t0]);
            // Keeps 7/8 of the old velocity and adds 1/8 of the homing speed, so the gem curves
            // in. From rest, straight along x, it goes 1024, then 1920, nearing 8192.
            o[O_VX][slot] = static_cast<int>((int64_t{7} * o[O_VX][slot] + polar_x(theta, HOMING_SPEED)) / 8);
            o[O_VY][slot] = static_cast<int>((int64_t{7} * o[O_VY][slot] + polar_y(theta, HOMING_SPEED)) / 8);
        } else if (t0 < 1) {
            // With no target the gem stops moving vertically and gains leftward speed up to 16
            // pixels a frame; starting from 1024 that takes 20 frames.
            if (o[O_VX][slot] > DRIFT_SPEED_MIN) o[O_VX][slot] -= DRIFT_ACCEL;
            o[O_VY][slot] = 0;
        }
    }

    if (gx < LOST_LEFT_OF) {
        free_object(slot);
        return;
    }

    if (a0 > GEM_STEER_AGE) {
        bool collected = false;
        for (int p = 0; p < 2; p++) {
            const int s = player_slots[p];
            if (!is_player_alive(s)) continue;
            const int d = distance_sq(gx, gy, actors.f[A_X][s], actors.f[A_Y][s]);
            // Tests t0 and not the field, so with both players in reach the second one in
            // player_slots gets the gem. The collected test keeps a slot that was just freed from
            // being written.
            if (!collected && t0 < 1 && d < magnet_sq(s)) o[G_TARGET][slot] = s;
            if (d < GEM_COLLECT_SQ) {
                collect_gem(s, image, gx, gy);
                // Freed once; a second collector in this frame still counts.
                if (!collected) free_object(slot);
                collected = true;
            }
        }
    }

    if (is_undrawn_frame()) return;
    set_blend(BLEND_NONE, 255);
    // Gems grow with the multiplier: at 2000 an IMG_GEM is drawn at 1.7 and the others at 1.2.
    const double scale = (gem_multiplier + 10000 + (image == IMG_GEM ? 5000 : 0)) * 0.0001;
    // One turn every 96 frames.
    DrawRotaGraph(gx, gy, scale, angle_to_radians(a0 * (1024.0 / 96.0)), graph_of(image), 1, 0);
}

void update_life_item(int slot)
{
    auto& o = objects.f;
    const int a0 = o[O_AGE][slot];
    o[O_AGE][slot] = a0 + 1;
    move(slot);
    const int x = o[O_X][slot];
    const int y = o[O_Y][slot];

    int vx = o[O_VX][slot];
    int vy = o[O_VY][slot];
    // Turns round only when heading outward, so an item still beyond the edge after a bounce is
    // not turned back again.
    if ((x < LIFE_ITEM_LEFT && vx < 0) || (x > 640 && vx > 0)) vx = -vx;
    if ((y < 0 && vy < 0) || (y > 480 && vy > 0)) vy = -vy;
    // After this age the reversed velocity is no longer stored, and the item flies on out of the
    // field unless a player draws it in.
    if (a0 < LIFE_ITEM_BOUNCE_FRAMES) {
        o[O_VX][slot] = vx;
        o[O_VY][slot] = vy;
    }

    if (x < -32 || x > 676 || y < -32 || y > 512) {
        free_object(slot);
        return;
    }

    if (a0 > GEM_STEER_AGE) {
        for (int p = 0; p < 2; p++) {
            const int s = player_slots[p];
            if (!is_player_alive(s)) continue;
            auto& a = actors.f;
            const int d = distance_sq(x, y, a[A_X][s], a[A_Y][s]);
            if (d < magnet_sq(s)) {
                const int theta = angle_to(x, y, a[A_X][s], a[A_Y][s]);
                // Sets the velocity outright, unlike a gem's gradual turn. Once out of reach the
                // item keeps its last heading.
                o[O_VX][slot] = polar_x(theta, LIFE_ITEM_PULL);
                o[O_VY][slot] = polar_y(theta, LIFE_ITEM_PULL);
            }
            if (d < GEM_COLLECT_SQ) {
                // With full lives the item is still used up, with its popup and sound. The return
                // lets just one player have it and keeps the freed slot from being used.
                if (a[PL_LIVES][s] < a[PL_LIFE_SLOTS][s]) a[PL_LIVES][s] += 1;
                spawn_text_popup(x - 32, y - 32, STR_LIFE_UP);
                play_se(SE_LIFE_UP);
                free_object(slot);
                return;
            }
        }
    }

    if (is_undrawn_frame()) return;
    set_blend(BLEND_ADD, 255);
    // The glow turns once every 64 frames.
    DrawRotaGraph(x, y, 1.0, angle_to_radians(a0 * 16.0), graph_of(IMG_HALO), 1, 0);
    set_blend(BLEND_NONE, 255);
    DrawRotaGraph(x, y, 1.0, 0, graph_of(IMG_LIFE_ITEM), 1, 0);
}
