/*
 * Draws the overlay from shared actor, phase and stage state, and drawing it also changes some of
 * that state. draw_play_hud runs the parts in a fixed order: tally, bottom bar, phase time, boss
 * gauge, banner. The tally fills the tally arrays and area_bonus, the gauge frees registry
 * entries, and the banner counts its own actor field down. Several helpers draw with whatever
 * blend mode the step before them left, so moving a step can change how the next one looks.
 */
#include "play/hud.h"

#include <algorithm>
#include <climits>
#include <cstdint>

#include "foundation/frame.h"
#include "foundation/game_state.h"
#include "foundation/images.h"
#include "foundation/settings.h"
#include "foundation/sound.h"
#include "foundation/sprite_font.h"
#include "platform/platform.h"
#include "play/boss_registry.h"
#include "play/particles.h"
#include "play/phase_level.h"
#include "play/play_loop.h"
#include "play/play_state.h"
#include "play/pools.h"
#include "play/stage_flow.h"
#include "tables/display_strings.h"
#include "tables/sprite_rects.h"

int tally_basic[2];
int tally_magnify[2];
int tally_revised[2];
int boss_gauge;

namespace {

constexpr int STR_TIME_LEFT = 57;
constexpr int GLYPH_PHASE_BASE = 48;  // + phase
constexpr int BOTTOM_FADE_Y = 368;
constexpr int MIN_FADED_ALPHA = 64;
constexpr int START_FLASH_TIME = -120;

// Without a valid controller both uses read 0: the phase duration is then 0 and no quota number is
// drawn.
int ctrl_field(int field) { return is_actor_slot(controller_slot) ? actors.f[field][controller_slot] : 0; }

// Slot of player p when that player still takes part (lives left), else 0.
int slot_in_game(int p)
{
    const int s = player_slots[p];
    return s > 0 && is_player_alive(s) ? s : 0;
}

void draw_glyph(int x, int y, int glyph) { DrawGraph(x, y, graph_of(IMG_GLYPH_FIRST + glyph), 1); }

// basic x magnify x revised / 100, saturating at the int range.
int area_bonus_of(int basic, int magnify, int revised)
{
    // The product of two ints fits in 64 bits, so only the third factor can overflow. 800 x 300 x
    // 75 / 100 gives 180000.
    const int64_t bm = int64_t{basic} * magnify;
    int64_t bmr = 0;
    if (__builtin_mul_overflow(bm, int64_t{revised}, &bmr)) return (bm < 0) != (revised < 0) ? INT_MIN : INT_MAX;
    return clamp_to_int(bmr / 100);
}

// The value of tally row `row` for player p (slot s); rows run in order, so
// the later rows see this frame's values of the earlier ones.
int tally_row_value(int row, int p, int s, int kill_percent)
{
    const auto& f = actors.f;
    switch (row) {
    case 0: return phase >= 4 ? time_left : kill_percent;
    case 1: return phase_level;
    case 2:
        // The stored basic value is a tenth of what the row shows: 80 percent at level 12 stores
        // 80 x 12 / 10 = 96 and shows 960. The area bonus uses the stored 96.
        tally_basic[p] = phase >= 4 ? clamp_to_int(int64_t{time_left} * phase_level)
                                    : clamp_to_int(int64_t{kill_percent} * phase_level / 10);
        return clamp_to_int(int64_t{tally_basic[p]} * 10);
    case 3: return f[PL_FRICT][s];
    case 4: return best_phase_combo[p];
    case 5: return f[A_GEMS][s];
    case 6:
        tally_magnify[p] = clamp_to_int(int64_t{f[PL_FRICT][s]} + best_phase_combo[p] + f[A_GEMS][s]);
        // Taking the maximum makes it harmless that this row is worked out again on each frame of
        // the tally.
        game_max_multiplier = std::max(game_max_multiplier, tally_magnify[p]);
        return tally_magnify[p];
    // Three starting lives give 100 percent, each further life takes off 25, and more than seven
    // turn the bonus negative.
    case 7: tally_revised[p] = clamp_to_int(175 - int64_t{25} * starting_lives); return tally_revised[p];
    // Needs rows 2, 6 and 7 of the same player first, so area_bonus is not written until all nine
    // rows are showing.
    default: area_bonus[p] = area_bonus_of(tally_basic[p], tally_magnify[p], tally_revised[p]); return area_bonus[p];
    }
}

void draw_tally(int since_end)
{
    // since_end starts at 1, so the first row and its sound come at 16 and the ninth at 144. The
    // sound test uses the uncapped count, which keeps it quiet once all rows are out.
    int n = since_end / TALLY_ROW_FRAMES;
    if (n <= TALLY_ROWS && since_end % TALLY_ROW_FRAMES == 0) play_se(SE_TALLY);
    n = std::min(n, TALLY_ROWS);

    if (phase == 4 && fluu_break) {
        if (since_end == 8) play_se(SE_LIFE_UP);
        set_blend(BLEND_NONE, 255);
        // Blinks: shown for six frames in every eight.
        if (frame_mod8 < 6) {
            draw_text(180, 400, display_string(STR_BREAK_BONUS));
            draw_number_suffixed(360, 400, bonus_pool, 8, 0);
        }
    }

    // No enemy spawned in the phase counts as none shot down.
    const int kill_percent =
        enemies_spawned != 0 ? clamp_to_int(int64_t{enemies_shot_down} * 100 / enemies_spawned) : 0;
    int y = 80;
    for (int i = 0; i < n; i++) {
        set_blend(BLEND_ALPHA, 63);
        DrawRectangle(112, y - 2, 528, y + 18, colour_black, 1);
        set_blend(BLEND_NONE, 255);
        const int label = i == 0 && phase >= 4 ? STR_TIME_LEFT : STR_TALLY_LABELS + i;
        draw_text(240, y, display_string(label));
        for (int p = 0; p < 2; p++) {
            const int s = slot_in_game(p);
            if (s == 0) continue;
            const int v = tally_row_value(i, p, s, kill_percent);
            if (i == 8) draw_number_suffixed(120 + 292 * p, y, v, 8, 0);
            else draw_number(120 + 292 * p, y, v, 8);
            if (i == 0 || i == 7) draw_glyph(220 + 292 * p, y, GLYPH_PERCENT);
        }
        y += 32;
        // Extra gaps set the rows apart in groups: row 2 is at 144, row 3 at 192, row 7 at 320 and
        // row 8 at 368.
        if (i == 2 || i == 7) y += 16;
    }
}

// A player low on the screen fades the bar so the player stays visible.
int bottom_bar_alpha()
{
    int a = 255;
    for (int p = 0; p < 2; p++) {
        const int s = slot_in_game(p);
        if (s == 0) continue;
        const int y = actors.f[A_Y][s];
        // The fade starts without a jump: y 368 would give 255, 369 gives 249, and from 400 on the
        // floor of 64 holds. With two players the lower one decides.
        if (y > BOTTOM_FADE_Y) a = std::min(a, std::max(clamp_to_int(2463 - int64_t{6} * y), MIN_FADED_ALPHA));
    }
    return a;
}

void draw_phase_time(int t, int d)
{
    DrawGraph(232, 448, graph_of(d > QUOTA_PHASE_FRAMES ? IMG_PHASE_BAR_EXTENDED : IMG_PHASE_BAR), 1);
    // The runner moves one pixel every 30 frames, held between x 255 (t -120 or earlier) and 362
    // (t 3090 or later).
    const int x = std::clamp(t / 30 + 259, 255, 362);
    // Before the phase starts and after it ends the runner fades.
    if (t < 0) set_blend(BLEND_ALPHA, std::max(clamp_to_int(int64_t{4} * t + 255), 0));
    // Gone 64 frames after the end: 63 frames past it the alpha is 3, then it is held at 0.
    if (t > d) set_blend(BLEND_ALPHA, std::max(clamp_to_int(255 - int64_t{4} * (int64_t{t} - d)), 0));
    // A new runner picture every 8 frames, six in the cycle. The offset keeps the dividend
    // positive through the countdown before the phase; for still lower t the remainder is negative
    // and gets 6 added below.
    const int64_t step = (int64_t{t} + 4096) / 8 % 6;
    DrawGraph(x, 448, graph_of(IMG_PHASE_RUNNER + static_cast<int>(step < 0 ? step + 6 : step)), 1);
}

// The highest registry entry whose enemy is alive; entries whose enemy is
// gone are freed on the way.
void draw_boss_gauge()
{
    for (int i = BOSS_REGISTRY_SIZE - 1; i >= 0; i--) {
        const int s = boss_slots[i];
        if (s <= 0 || s >= ACTOR_SLOTS) continue;
        const int armour = actors.f[A_ARMOUR][s];
        // An indestructible boss is passed over but keeps its entry, so its gauge can appear once
        // its armour drops below the limit.
        if (armour >= INDESTRUCTIBLE_ARMOUR) continue;
        const int full = actors.f[E_FULL_ARMOUR][s];
        // Also keeps the division below from dividing by zero.
        if (full <= 0) {
            boss_slots[i] = 0;
            continue;
        }
        const int target = clamp_to_int(std::min<int64_t>(int64_t{armour} * BOSS_GAUGE_WIDTH / full, BOSS_GAUGE_WIDTH));
        // Single-pixel steps stop exactly on the target instead of swinging around it; filling
        // from 0 to 200 takes 50 drawn frames.
        for (int k = 0; k < BOSS_GAUGE_STEP; k++) {
            if (boss_gauge < target) boss_gauge += 1;
            else if (boss_gauge > target) boss_gauge -= 1;
        }
        DrawExtendGraph(240, 437, 240 + boss_gauge, 444, graph_of(IMG_BAR_RED), 1);
        DrawGraph(192, 432, graph_of(IMG_GAUGE_FRAME), 1);
        const int kind = boss_kinds[i];
        draw_text(192, 416, kind >= 0 && kind < ENEMY_KIND_COUNT ? boss_names[kind] : "");
        return;
    }
}

void draw_alterbreak_banner()
{
    if (!is_actor_slot(controller_slot)) return;
    int& field = actors.f[S_ALTERBREAK_FLASH][controller_slot];
    // k runs down to 1. The banner fades in from k 160 to 128, spins and shrinks until k 68, then
    // stands upright at normal size and fades out below 32.
    const int k = field;
    if (k <= 0) return;
    field -= 1;
    // 64 bits: the field is an ordinary actor field and may hold any value.
    int64_t r = int64_t{8} * k % 128;
    int64_t alpha = std::min<int64_t>((160 - int64_t{k}) * 8, 255);
    if (k == 64) play_se(SE_LIFE_UP);
    if (k < 32) alpha = 8 * k;
    int64_t size = int64_t{k} + 32;
    if (size < 100) {
        size = 100;
        r = 0;
    }
    set_blend(BLEND_ALPHA, clamp_to_int(alpha));
    DrawRotaGraph(320, 432, static_cast<double>(size) * 0.01, angle_to_radians(static_cast<double>(8 * r)),
                  graph_of(IMG_ALTERBREAK_BANNER), 1, 0);
}

}  // namespace

void draw_play_hud()
{
    const int t = stage_timer;
    const int d = ctrl_field(S_PHASE_DURATION);

    // Both bounds are exclusive, so draw_tally gets at least 1 and never divides a zero or
    // negative time.
    if (t > d && t < d + PHASE_TALLY_FRAMES) draw_tally(t - d);

    set_blend(BLEND_ALPHA, bottom_bar_alpha());

    const int fps = is_thirty_fps() ? measured_fps / 2 : measured_fps;
    draw_number(-12, 464, fps, 5);
    DrawGraph(26, 464, graph_of(IMG_FPS_POINT), 1);

    if (phase_level_blink > 0) phase_level_blink -= 1;
    // Shown for four frames and hidden for four; a finished countdown of 0 leaves the level
    // steadily visible.
    if (phase_level_blink % 8 < 4) {
        DrawGraph(488, 460, graph_of(IMG_PHASE_LEVEL_CAPTION), 1);
        draw_number(600, 460, phase_level, 2);
    }

    if (phase < PHASE_COUNT) {
        DrawGraph(552, 440, graph_of(IMG_AREA_CAPTION), 1);
        draw_glyph(604, 440, stage);
        draw_glyph(616, 440, GLYPH_PHASE_BASE + phase);
    }

    if (fluu_break) {
        DrawGraph(128, 456, graph_of(IMG_FLUU_CAPTION), 1);
        draw_number_suffixed(128, 464, bonus_pool, 8, 0);
    }

    draw_phase_time(t, d);
    // Drawn in the blend draw_phase_time left behind, so the quota fades together with the runner
    // before and after the phase.
    const int quota = ctrl_field(S_GEM_QUOTA);
    if (quota > 0) draw_number(360, 460, quota, 4);
    set_blend(BLEND_NONE, 255);

    draw_boss_gauge();
    draw_alterbreak_banner();

    // Only the area title flashes: a second flash over it would hold an
    // object slot for a picture play never shows.
    if (phase == 1 && t == START_FLASH_TIME) spawn_flash(320, 208, 0, 0, IMG_AREA_BANNER_FIRST - 1 + stage, 100, 5, 0);

    set_blend(BLEND_NONE, 255);
}
