/*
 * Advances and draws the scrolling scenery of stages 1 and 2, one step per draw_background call.
 * Unless time is stopped, a call first moves the shared scroll, view height and shake values, and
 * it then paints from them only on frames that are drawn. While stage_timer is negative, the stage
 * updates also move the view and set gravity according to the phase. Stage 2 adds particles kept
 * in the backdrops table, spawned during its update and painted between sky and floor.
 */
#include "play/background.h"

#include <algorithm>
#include <cstdint>

#include "foundation/frame.h"
#include "foundation/game_state.h"
#include "foundation/images.h"
#include "foundation/sound.h"
#include "platform/platform.h"
#include "play/particles.h"
#include "play/phase_level.h"
#include "play/play_loop.h"
#include "play/play_state.h"
#include "play/pools.h"
#include "play/stage_flow.h"

namespace {

constexpr int MIN_SCROLL_SPEED = 5;
constexpr int SHAKE_DRAW = 33;
constexpr int SHAKE_OFFSET = 15;
constexpr int STREAK_PERIOD = 4;
constexpr int STREAK_START_X = 704;
constexpr int STREAK_ANGLE = 512;  // leftward
constexpr int STREAK_MIN_SPEED = 1024;
constexpr int STREAK_SPEED_DRAW = 1024;
constexpr int STREAK_IMAGES = 4;
constexpr int PARTICLE_GRACE_FRAMES = 64;
constexpr int RAY_STEP = 32;
constexpr int TILE_ROWS = 6;
// Gap from each floor row's top to the next nearer one's, back to front.
constexpr int ROW_GAP[TILE_ROWS] = {41, 51, 61, 70, 80, 0};

// Sum of the heights of the players in play: the scenery follows it a little.
int players_height()
{
    int py = 0;
    for (int slot : player_slots)
        if (holds_player(slot)) py += actors.f[A_Y][slot];
    return py;
}

void decay_scroll_speed()
{
    // Lowers a raised speed one step at a time and stops at the minimum; a speed already below it
    // is left alone.
    if (frame_mod16 == 0 && background_speed > MIN_SCROLL_SPEED) background_speed -= 1;
}

// The second phase's intro: a ray of sparks sweeps down from the top-right
// corner, the screen whitens and shakes, then a wide flash rolls left.
void run_explosion_event()
{
    // Runs only while stage_timer is negative, so e stays below 100. The blast sounds at
    // stage_timer -96 and the explosion at -20.
    const int e = stage_timer + 100;
    if (e == 4) play_se(SE_BLAST);
    if (e > 0 && e < 28) {
        const int angle = 8 * e + 192;
        // The ray has no length limit: it ends when it passes the left, right or lower edge. The
        // top edge is not tested because the ray starts 32 pixels above it.
        for (int d = 0;; d += RAY_STEP) {
            const int px = 640 + polar_x(angle, d);
            const int py = polar_y(angle, d) - 32;
            if (px < 0 || px > 640 || py > 480) break;
            spawn_jitter_spark(px, py, e, 0, IMG_SPARK, 48);
        }
        half_speed = 1;
        // Set again on every frame of the ray, so the shake starts to run down only once the ray
        // is over.
        screen_shake = 60;
        screen_fade += 8;
    }
    if (e > 48 && e < 60) {
        // The flash moves 80 pixels a frame, from x 560 at e 49 to -240 at e 59, beyond the left
        // edge.
        spawn_flash(640 - 80 * (e - 48), 480, 256, 64, IMG_WIDE_SHOT, 200, 5, 39);
        screen_fade += 12;
    }
    if (e == 80) {
        half_speed = 0;
        play_se(SE_EXPLOSION);
    }
}

void update_stage1()
{
    // Wrapping at 256 shows no jump: the far columns repeat every 128 pixels, and the near ones,
    // at 3/2 speed, shift by 384, three whole tiles. Wrapping at 128 would shift the near ones by
    // 192 and break the pattern.
    background_scroll = (background_scroll + background_speed) % 256;
    decay_scroll_speed();
    if (stage_timer >= 0) return;
    switch (phase) {
    case 1: gravity_sign = 1; break;
    case 2: background_view_y += 1; break;
    case 3:
        gravity_sign = -1;
        background_view_y -= 5;
        break;
    case 4:
        gravity_sign = 1;
        background_view_y += 4;
        break;
    case 5: background_view_y -= 1; break;
    default: break;
    }
}

void update_stage2()
{
    // Not wrapped to a tile width as in stage 1, because the floor rows differ in both speed and
    // tile size.
    background_scroll = wrap_add(background_scroll, background_speed);
    decay_scroll_speed();
    // Streaks come on every fourth background frame, but in phase 1 only during the intro.
    if (background_frame % STREAK_PERIOD == 2 && (phase != 1 || stage_timer < 0)) {
        const int image = GetRandomUpTo(STREAK_IMAGES - 1);
        const int speed = GetRandomUpTo(STREAK_SPEED_DRAW);
        const int y = GetRandomUpTo(480);
        spawn_background_particle(STREAK_START_X, y, STREAK_ANGLE, STREAK_MIN_SPEED + speed,
                                  IMG_LIGHT_STREAK_FIRST + image, 1, 100, 0, 0, BLEND_ADD);
    }
    if (stage_timer >= 0) return;
    switch (phase) {
    case 1:
        gravity_sign = 1;
        background_view_y += 3;
        break;
    case 2:
        run_explosion_event();
        background_view_y -= 2;
        break;
    case 3:
    case 4: background_view_y += 1; break;
    case 5: background_view_y -= 1; break;
    default: break;
    }
}

// Grey sky, and the scenery subtracted from it, while time stands still.
void draw_time_stop_sky()
{
    DrawRectangle(0, 0, 640, 480, MakeNativeColor(95, 95, 127), 1);
    // Stays in force after the return, for whatever is drawn until the next set_blend.
    set_blend(BLEND_SUB, 127);
}

// Slow motion darkens the scenery and turns it bluer.
void set_slow_tint()
{
    // At slow_level 8, k is 64 and the brightness is 96, 64, 223: red and green drop while blue
    // rises.
    const int k = 8 * slow_level;
    SetDrawBrightness(160 - k, 128 - k, 191 + k / 2);
}

void draw_stage1(int sx, int sy, int py)
{
    if (time_stop >= 1) draw_time_stop_sky();
    else DrawRectangle(0, 0, 640, 480, MakeNativeColor(32, 0, 63), 1);
    // Sums are kept in 64 bits and narrowed by clamp_to_int when drawn, so extreme view heights
    // cannot overflow an int.
    const int64_t bx = int64_t{sx} + background_scroll;
    int64_t by = int64_t{sy} + background_view_y + py / 24;
    // Fades the scenery out in the phase 5 intro: 245 at stage_timer -200, 45 at -100 and 0 from
    // -77 on.
    if (phase == 5) set_blend(BLEND_ALPHA, static_cast<int>(std::max<int64_t>(0, -155 - 2 * int64_t{stage_timer})));

    const int64_t turn = std::min<int64_t>(-int64_t{background_view_y}, 512);
    DrawRotaGraph(740 - background_frame / 20, clamp_to_int(-20 - int64_t{background_view_y} / 2), 1.0,
                  angle_to_radians(static_cast<double>(turn)), graph_of(IMG_BACKDROP_DISC), 1, 0);
    set_slow_tint();

    const int64_t ty = -by;
    // The first tile always starts left of the screen, so no gap opens there: with bx 100 the
    // tiles start at -100, 28, 156 and so on.
    for (int64_t x = ((256 - bx) % 128) - 128; x < 640; x += 128) {
        // At ty 640 the lower columns are already below the screen, and the high ones take over
        // from y -160.
        if (ty >= 640) DrawGraph(static_cast<int>(x), clamp_to_int(ty - 800), graph_of(IMG_BACKDROP_HIGH_COLUMNS), 1);
        else if (phase >= 1 && phase <= 3)
            DrawGraph(static_cast<int>(x), clamp_to_int(ty + 32), graph_of(IMG_BACKDROP_COLUMNS), 1);
    }

    const int64_t x0 = ((256 - 3 * bx / 2) % 128) - 128;
    // At by 120 the fill's top edge is exactly the screen bottom, 480; it rises from there as by
    // grows.
    if (by > 120) DrawRectangle(0, clamp_to_int(600 - by), 640, 480, colour_black, 1);
    // Shifts only what is drawn after the black fill. In these phases the by > 120 test further
    // down therefore needs more than 240 before the shift.
    if (phase == 4 || phase == 5) by -= 120;
    for (int64_t x = x0; x < 640; x += 128)
        DrawGraph(static_cast<int>(x), clamp_to_int(352 - by), graph_of(IMG_BACKDROP_NEAR_COLUMNS), 1);

    if (by > 120) {
        const int f = background_frame / 20;
        const int flicker = GetRandomUpTo(32);
        set_blend(BLEND_ALPHA, 127 + flicker);
        DrawExtendGraph(600 - f, clamp_to_int(544 - by), 880 - f, clamp_to_int(688 - by), graph_of(IMG_BACKDROP_DISC),
                        1);
        set_blend(BLEND_NONE, 255);
    }
    SetDrawBrightness(255, 255, 255);
}

void draw_stage2(int sx, int sy, int py)
{
    if (time_stop >= 1) {
        draw_time_stop_sky();
    } else {
        // The sky reddens by one step a second at 60 frames a second, up to 128 at frame 7680;
        // slow motion takes some of it back.
        const int s2 = std::max(0, std::min(background_frame / 60, 128) - 4 * slow_level);
        DrawRectangle(0, 0, 640, 480, MakeNativeColor(s2 + 32, s2 / 2, s2 / 2 + 63), 1);
    }
    set_slow_tint();
    // Drawn before the floor, so the floor rows cover the particles.
    for (int s = 0; s < BACKDROP_SLOTS; s++)
        if (backdrops.f[D_TYPE][s] == OBJ_BACKGROUND_PARTICLE) update_background_particle(s);
    set_blend(BLEND_NONE, 255);

    const int64_t bx = int64_t{sx} + background_scroll;
    const int64_t by = int64_t{sy} + background_view_y + py / 8;
    const int k2 = 4 * slow_level;
    int64_t ry = -by - 32;
    for (int n = TILE_ROWS; n >= 1; n--) {
        if (ry >= 480) break;
        // Rows 4 and 2 are not drawn, yet their gaps still count. The drawn rows are tall enough
        // to overlap: row 5 spans 41 to 217 and row 3 starts at 153.
        if (n != 4 && n != 2) {
            const int64_t h = 256 - 16 * n;
            const int b = std::max(0, 191 - 24 * n);
            SetDrawBrightness(b - k2, b - k2, b + k2);
            const int top = clamp_to_int(ry + 96);
            const int bottom = clamp_to_int(ry + 96 + h);
            // Nearer rows scroll faster: per unit of bx, row 6 moves a third of a pixel and row 1
            // moves two.
            for (int64_t x = ((h - 2 * bx / n) % h) - h; x < 640; x += h)
                DrawExtendGraph(static_cast<int>(x), top, static_cast<int>(x + h), bottom, graph_of(IMG_BACKDROP_FLOOR),
                                1);
        }
        ry += ROW_GAP[TILE_ROWS - n];
    }
    SetDrawBrightness(255, 255, 255);
}

}  // namespace

// Returns the slot, or -1 when none is free. frames is the number of consecutive images to cycle
// through, scale is in percent, and scale_step is added on each update.
int spawn_background_particle(int x, int y, int angle, int speed, int image, int frames, int scale, int scale_step,
                              int spin, int blend)
{
    const int slot = alloc_backdrop();
    if (slot < 0) return -1;
    auto& f = backdrops.f;
    f[D_TYPE][slot] = OBJ_BACKGROUND_PARTICLE;
    place_moving(backdrops, slot, x, y, angle, speed);
    f[D_IMAGE][slot] = image;
    f[D_SCALE][slot] = scale;
    f[D_SCALE_STEP][slot] = scale_step;
    f[D_SPIN][slot] = spin;
    f[D_FRAMES][slot] = frames;
    f[D_BLEND][slot] = blend;
    f[D_AGE][slot] = 0;
    return slot;
}

void update_background_particle(int slot)
{
    if (slot < 0 || slot >= BACKDROP_SLOTS) return;
    auto& f = backdrops.f;
    const int t = f[D_AGE][slot];
    f[D_AGE][slot] = wrap_add(t, 1);
    f[D_SCALE][slot] = wrap_add(f[D_SCALE][slot], f[D_SCALE_STEP][slot]);
    f[D_FINE_X][slot] = wrap_add(f[D_FINE_X][slot], f[D_VX][slot]);
    f[D_FINE_Y][slot] = wrap_add(f[D_FINE_Y][slot], f[D_VY][slot]);
    // Movement adds up in 1/256 pixel, so slow particles keep their fractions between updates.
    f[D_X][slot] = f[D_FINE_X][slot] / 256;
    f[D_Y][slot] = f[D_FINE_Y][slot] / 256;
    // The grace period gives particles that start off screen, such as streaks at x 704, time to
    // come into view before they can be freed.
    if (t > PARTICLE_GRACE_FRAMES && is_off_screen(f[D_X][slot], f[D_Y][slot])) {
        free_backdrop(slot);
        return;
    }
    if (is_undrawn_frame()) return;
    // At least 1, since the next line divides by it.
    const int frames = std::max(1, f[D_FRAMES][slot]);
    // Each image lasts 8 updates: at age 20 with 4 images, step is 2.
    const int step = t / 8 % frames;
    set_blend(f[D_BLEND][slot], 255);
    DrawRotaGraph(f[D_X][slot], clamp_to_int(int64_t{f[D_Y][slot]} - background_view_y / 2), f[D_SCALE][slot] / 100.0,
                  angle_to_radians(f[D_SPIN][slot]), graph_of(wrap_add(f[D_IMAGE][slot], step)), 1, 0);
}

void draw_background(int stage_no)
{
    int sx = 0;
    int sy = 0;
    // During a time stop the shake, the frame counter and the scroll all hold still, and the
    // scenery is drawn without a shake offset.
    if (time_stop < 1) {
        if (screen_shake > 0) {
            sx = GetRandomUpTo(SHAKE_DRAW) - SHAKE_OFFSET;
            sy = GetRandomUpTo(SHAKE_DRAW) - SHAKE_OFFSET;
            screen_shake -= 1;
        }
        background_frame = wrap_add(background_frame, 1);
        if (stage_no == 1) update_stage1();
        if (stage_no == 2) update_stage2();
    }
    // Also during a time stop, so the scenery holds its place.
    const int py = players_height();
    // Placed after the updates, so skipping the drawing does not slow the scroll or the phase
    // intros.
    if (is_undrawn_frame()) return;
    if (stage_no == 1) draw_stage1(sx, sy, py);
    if (stage_no == 2) draw_stage2(sx, sy, py);
}
