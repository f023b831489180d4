/*
 * Runs enemy lasers and sword slashes, one object slot each. A laser stores no segments, just its
 * root, the step between segments, a segment count and a retracted count; update_laser walks the
 * chain from these once to test hits and again to draw it. A slash flies in, strikes half the
 * screen at one fixed age, then flies back and fades. Both updates do their game work before the
 * undrawn-frame check, so play does not depend on whether a frame is drawn.
 */
#include "play/lasers.h"

#include <algorithm>
#include <cstdint>

#include "foundation/frame.h"
#include "foundation/images.h"
#include "foundation/sound.h"
#include "platform/platform.h"
#include "play/enemy_bullets.h"
#include "play/particles.h"
#include "play/phase_level.h"
#include "play/play_loop.h"
#include "play/play_state.h"
#include "play/player.h"
#include "play/player_shots.h"
#include "play/pools.h"
#include "play/stage_flow.h"
#include "play/enemy_draw.h"

namespace {

constexpr int CUT_SPARKS = 8;
constexpr int SLASH_SPARKS = 8;

bool is_object_slot(int slot) { return slot >= 0 && slot < OBJECT_SLOTS; }

// Walks the segments from the root: segment i at root*256 + (i+1)*step, in
// 1/256 pixel; stops at the first one off the field.
struct SegmentWalk {
    // Positions are summed in 64 bits, so long chains cannot overflow. Call next() before reading
    // px and py: a root at x 100 with a step of 512 gives 102 for segment 0.
    int64_t fx, fy;
    int64_t vx, vy;
    int px = 0, py = 0;
    bool next()
    {
        fx += vx;
        fy += vy;
        px = clamp_to_int(fx / 256);
        py = clamp_to_int(fy / 256);
        return !is_off_screen(px, py);
    }
};

void graze_laser(int laser, int player, int px, int py)
{
    auto& p = actors.f;
    const int r1 = GetRandomUpTo(33);
    const int r2 = GetRandomUpTo(33);
    // The sparks appear around the midpoint between segment and player.
    const int mx = static_cast<int>((int64_t{px} + p[A_X][player]) / 2);
    const int my = static_cast<int>((int64_t{py} + p[A_Y][player]) / 2);
    for (int i = 0; i < 2; i++) {
        const int a = GetRandomUpTo(1024);
        spawn_jitter_spark(mx + r1 - 16, my + r2 - 16, a, 1024, IMG_CYAN_SPARK, 8);
    }
    // The cooldown belongs to the laser, not the player, so a graze by one player holds off grazes
    // by both on the following frames.
    objects.f[LA_GRAZE_COOLDOWN][laser] = LASER_GRAZE_COOLDOWN;
    credit_graze(player);
}

// First barrier shot touching the segment, or -1.
int barrier_shot_at(int px, int py, int64_t reach)
{
    // Takes the first match in list order, not the nearest. Shots already fading are passed over,
    // so a spent shot cannot block a second segment.
    for (int j = 0; j < TARGET_LIST_SIZE; j++) {
        const int shot = target_list[j];
        if (shot < 1 || !is_object_slot(shot)) continue;
        const auto& o = objects.f;
        if (o[O_FADE][shot] >= 1) continue;
        if (distance_sq(px, py, o[O_X][shot], o[O_Y][shot]) < reach) return shot;
    }
    return -1;
}

}  // namespace

int spawn_laser(int x, int y, int angle, int speed, int image, int power, int width, int owner)
{
    const int slot = alloc_object();
    if (slot < 0) return -1;
    auto& o = objects.f;
    o[O_TYPE][slot] = OBJ_ENEMY_LASER;
    o[O_X][slot] = x;
    o[O_Y][slot] = y;
    o[LA_STEP_X][slot] = polar_x(angle, speed);
    o[LA_STEP_Y][slot] = polar_y(angle, speed);
    o[O_ANGLE][slot] = angle;
    o[O_SPEED][slot] = speed;
    o[O_IMAGE][slot] = image;
    o[LA_HOLD][slot] = power;
    o[LA_WIDTH][slot] = width;
    o[LA_OWNER][slot] = owner;
    // The serial ties the laser to this very enemy rather than to whoever holds the slot later. A
    // laser spawned without a valid owner counts as detached and starts retracting on its first
    // update.
    o[O_OWNER_SERIAL][slot] = is_actor_slot(owner) ? actors.f[A_SERIAL][owner] : 0;
    o[O_SERIAL][slot] = take_serial();
    return slot;
}

void update_laser(int s)
{
    auto& o = objects.f;
    // Hold, segment count and cooldown are read once on entry and used for the whole frame, so a
    // segment grown now first hits and shows on the next update.
    const int p0 = o[LA_HOLD][s];
    const int n = o[LA_SEGMENTS][s];
    const int f0 = o[LA_GRAZE_COOLDOWN][s];
    const int width = o[LA_WIDTH][s];

    // With a hold of 3 the entry values are 3, 2, 1 and then 0, so the tail starts to retract on
    // the fourth update.
    o[LA_HOLD][s] = clamp_to_int(int64_t{p0} - 1);
    if (f0 > 0) o[LA_GRAZE_COOLDOWN][s] -= 1;

    const int owner = o[LA_OWNER][s];
    // A reused enemy slot carries another serial: the laser lets go.
    const bool attached = is_actor_slot(owner) && actors.f[A_SERIAL][owner] == o[O_OWNER_SERIAL][s];
    if (attached) {
        o[O_X][s] = actors.f[A_X][owner];
        o[O_Y][s] = actors.f[A_Y][owner];
    }
    const int64_t root_x = int64_t{o[O_X][s]} * 256;
    const int64_t root_y = int64_t{o[O_Y][s]} * 256;
    const int64_t vx = o[LA_STEP_X][s];
    const int64_t vy = o[LA_STEP_Y][s];

    int64_t r = o[LA_RETRACTED][s];
    // r is the index of the first segment still live. Losing the owner starts the retraction at
    // once, even with hold left; after that the stored count carries it on by one segment a frame.
    if (!attached && r < 1) r += 1;
    if (p0 < 1) r += 1;

    // Stopped time freezes growth and retraction, while the hold, the cooldown and the hit tests
    // below go on.
    if (time_stop < 1) {
        o[LA_SEGMENTS][s] = clamp_to_int(int64_t{n} + 1);
        if (r > 0) o[LA_RETRACTED][s] = clamp_to_int(int64_t{o[LA_RETRACTED][s]} + 1);
    }

    bool any_live = false;
    SegmentWalk walk{root_x, root_y, vx, vy};
    for (int i = 0; i < n; i++) {
        // Segments beyond the field edge neither hit nor block, however large the count grows.
        if (!walk.next()) break;
        // Skipped after next(), because the walk must still step over the retracted segments to
        // reach the right position.
        if (i < r) continue;
        any_live = true;
        const int px = walk.px;
        const int py = walk.py;
        for (int p = 0; p < 2; p++) {
            const int player = player_slots[p];
            if (!is_actor_slot(player)) continue;
            const auto& f = actors.f;
            if (f[A_TYPE][player] != OBJ_PLAYER || f[A_STUN][player] >= 1) continue;
            const int d = distance_sq(px, py, f[A_X][player], f[A_Y][player]);
            // The cooldown as it was on entry: every segment in reach grazes.
            if (f0 < 1 && d < LASER_GRAZE_RADIUS_SQ) graze_laser(s, player, px, py);
            // width is compared with a squared distance: 100 hits within 10 pixels.
            if (f[A_INVULNERABLE][player] < 1 && d < width) hit_player(player);
        }
        // Four times the squared radius is twice the reach: a width of 100 meets barrier shots
        // within 20 pixels.
        const int shot = barrier_shot_at(px, py, int64_t{width} * 4);
        if (shot < 0) continue;
        // The head wears the shot down by one a frame, while a segment further back uses the shot
        // up at once.
        if (i == n - 1) {
            // The head is held back while the shot wears down.
            o[SH_HIT_FRAMES][shot] = clamp_to_int(int64_t{o[SH_HIT_FRAMES][shot]} + 1);
            o[O_DURABILITY][shot] = clamp_to_int(int64_t{o[O_DURABILITY][shot]} - 1);
            if (o[O_DURABILITY][shot] < 1) {
                remove_target(shot);
                o[O_FADE][shot] += 1;
            }
            for (int l = 0; l < CUT_SPARKS; l++) {
                const int angle = static_cast<int>(128 * l + 13 * int64_t{frame_count});
                spawn_jitter_spark(px, py, angle, 1024, IMG_SPARK, 40);
            }
            // Together with the growth above this is a net loss of one segment a frame, or two
            // while time is stopped.
            o[LA_SEGMENTS][s] = clamp_to_int(int64_t{o[LA_SEGMENTS][s]} - 2);
            // The head was also the last live segment, so nothing is left. The return matters
            // because the slot is no longer this laser's.
            if (i == r) {
                free_object(s);
                return;
            }
        } else {
            // The cut is two segments per point of durability: 20 segments and a shot of 5 leave
            // 20 + 1 - 10 = 11.
            o[LA_SEGMENTS][s] = clamp_to_int(int64_t{o[LA_SEGMENTS][s]} - 2 * int64_t{o[O_DURABILITY][shot]});
            remove_target(shot);
            o[O_FADE][shot] += 1;
        }
    }
    // A new laser has no live segment either, so r must be above 0 before an empty chain means the
    // end.
    if (r > 0 && !any_live) {
        free_object(s);
        return;
    }

    if (is_undrawn_frame()) return;
    set_blend(BLEND_ADD, 255);
    SegmentWalk draw{root_x, root_y, vx, vy};
    for (int k = 0; k < n; k++) {
        if (!draw.next()) break;
        // k > 0 is a guard for an untouched chain: with r at 0 there is no retracting tail to
        // mark.
        if (k == r && k > 0) {
            // A spark marks the retracting tail.
            spawn_jitter_spark(clamp_to_int(draw.px + vx / 128), clamp_to_int(draw.py + vy / 128), 0, 0, IMG_SPARK, 30);
        }
        // Segment r itself is not drawn; the picture starts one segment after the tail.
        if (k > r) {
            const int turn = GetRandomUpTo(1024);
            // The drawn integer is taken as radians: a random turn per segment.
            DrawRotaGraph(draw.px, draw.py, 4.0, static_cast<double>(turn), graph_of(IMG_SPARK + k % 4), 1, 0);
        }
    }
}

int spawn_slash(int x, int y, int direction, int owner, int power)
{
    const int slot = alloc_object();
    if (slot < 0) return -1;
    auto& o = objects.f;
    o[O_TYPE][slot] = OBJ_SWORD_SLASH;
    o[O_X][slot] = x;
    o[O_Y][slot] = y;
    // Just the horizontal part is kept, in whole pixels a frame, so the slash moves straight left
    // or right at its spawn height.
    o[O_VX][slot] = polar_x(direction, SLASH_SPEED);
    o[SL_DIRECTION][slot] = direction;
    o[SL_OWNER][slot] = owner;
    o[SL_POWER][slot] = power;
    return slot;
}

void update_slash(int s)
{
    auto& o = objects.f;
    const int a0 = o[O_AGE][s];
    o[O_AGE][s] = clamp_to_int(int64_t{a0} + 1);
    o[O_X][s] = clamp_to_int(int64_t{o[O_X][s]} + o[O_VX][s]);

    // True on a single update, so each slash strikes once. By then it has moved 17 times; the
    // reversed velocity takes it back by as many steps before it is freed.
    if (a0 == SLASH_STRIKE_AGE) {
        const int vx = o[O_VX][s];
        // The impact effects appear eight steps ahead of the slash, 192 pixels at full speed.
        const int x = clamp_to_int(int64_t{o[O_X][s]} + 8 * int64_t{vx});
        const int y = o[O_Y][s];
        spawn_dark_flash(x, y, 0, 0, IMG_WIDE_SHOT, 100, 4, 16);
        for (int i = 0; i < SLASH_SPARKS; i++) {
            const int speed = GetRandomUpTo(1024);
            const int angle = GetRandomUpTo(1024);
            spawn_jitter_spark(x, y, angle, 1024 + speed, IMG_SPARK, 40);
        }
        o[O_VX][s] = -vx;
        screen_shake = 2;
        play_se(SE_CRASH);

        const int direction = o[SL_DIRECTION][s];
        const int owner = o[SL_OWNER][s];
        const int power = o[SL_POWER][s];
        auto& e = actors.f;
        // Hits go by screen half, not by distance: the position of the slash plays no part.
        for (int k = 0; k < ACTOR_SLOTS; k++) {
            if (!is_enemy_type(e[A_TYPE][k])) continue;
            const int ex = e[A_X][k];
            // The limit looks at full armour, so wearing a strong enemy down does not make it open
            // to the slash.
            if (ex <= 0 || ex >= 640 || e[E_FULL_ARMOUR][k] >= SLASH_MAX_ARMOUR) continue;
            // The half of the screen the slash faces; the middle band is in both.
            const bool struck = (ex < 360 && direction > 256) || (ex > 280 && direction < 256);
            if (!struck) continue;
            e[E_LAST_HITTER][k] = owner;
            e[A_FLASH][k] = ENEMY_FLASH_FRAMES;
            // An enemy already at zero armour still flashes and scores but is not counted as shot
            // down a second time.
            if (e[A_ARMOUR][k] > 0) {
                e[A_ARMOUR][k] = clamp_to_int(int64_t{e[A_ARMOUR][k]} - power);
                if (e[A_ARMOUR][k] < 1) {
                    // The finishing blow adds 60 to the combo, on top of the 2 that each struck
                    // enemy gives below.
                    if (is_actor_slot(owner)) add_hit_combo(owner, 60);
                    enemies_shot_down += 1;
                }
            }
            if (is_actor_slot(owner)) {
                e[A_SCORE][owner] = clamp_to_int(int64_t{e[A_SCORE][owner]} + 1);
                add_hit_combo(owner, 2);
            }
        }
    }

    if (a0 > SLASH_LAST_AGE) {
        free_object(s);
        return;
    }

    if (is_undrawn_frame()) return;
    // Rises to 128 by age 8, holds until 24, then drops by 16 a frame to reach 0 at 32, the last
    // age drawn.
    int alpha = std::min(16 * a0, 128);
    if (a0 > 24) alpha -= 16 * (a0 - 24);
    set_blend(BLEND_ALPHA, alpha);
    const int handle = picture_handles[PIC_SLASH];
    // The stored position is the centre, while the draw calls take the top left corner.
    const int x = clamp_to_int(int64_t{o[O_X][s]} - 256);
    const int y = clamp_to_int(int64_t{o[O_Y][s]} - 128);
    // The picture points left; a slash pointing right draws it mirrored.
    if (o[SL_DIRECTION][s] > 0) DrawGraph(x, y, handle, 1);
    else DrawMirrorGraph(x, y, handle, 1);
}
