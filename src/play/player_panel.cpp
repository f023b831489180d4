/*
 * Draws one player's strip of gauges, counters and icons from that player's fields in the actor
 * pool, then tells the caller whether the player is still in play. The fade from panel_alpha is
 * set once and shared by what follows; draw_combo replaces it with a fainter one, so it has to
 * stay last. The right panel uses the left one's layout, shifted by multiples of p.
 */
#include "play/player_panel.h"

#include <algorithm>

#include "foundation/frame.h"
#include "foundation/images.h"
#include "foundation/sprite_font.h"
#include "platform/platform.h"
#include "play/play_loop.h"
#include "play/play_state.h"
#include "play/player.h"
#include "play/pools.h"
#include "play/phase_level.h"
#include "tables/sprite_rects.h"

namespace {

constexpr int PANEL_FADE_Y = 96;
constexpr int HEAT_HOT = 70;
constexpr int COMBO_SHOWN_ABOVE = 3;
constexpr int COMBO_FADE_FRAMES = 20;
constexpr int COMBO_DIGITS = 4;
// Life slots never exceed five in play; a replay's snapshot could name more.
constexpr int MAX_LIFE_ICONS = 5;

// A player high up on the panel's half fades it so the player stays visible.
int panel_alpha(int p)
{
    int a = 255;
    for (int q = 0; q < 2; q++) {
        // Either player can fade either panel: what counts is the half the actor stands on, not
        // whose panel it is. With both on one half, the fainter value wins.
        const int s = player_slots[q];
        if (!holds_player(s)) continue;
        const int x = actors.f[A_X][s];
        const int y = actors.f[A_Y][s];
        if (y >= PANEL_FADE_Y) continue;
        // At y 95 this gives 251 and at y 70 it gives 101; from y 63 towards the top the floor of
        // 64 holds, so the panel never vanishes.
        const int v = std::max(6 * y - 319, 64);
        const bool on_half = p == 0 ? x < 320 : x > 320;
        if (on_half) a = std::min(a, v);
    }
    return a;
}

// Mana at which the bar changes its image. 33 and 16 match the tests mana > 32 and mana > 15 in
// player_weapons.cpp, so the two places must change together.
int mana_threshold(int character)
{
    if (character == CHARACTER_KALIX) return 33;
    if (character == CHARACTER_AMORVINE) return 16;
    return PLAYER_MAX_MANA;
}

void draw_combo(int p, int combo, int timer, int a)
{
    int b = a;
    // Each frame below 20 costs 12: at timer 10 an opacity of 255 falls to 135. On a panel already
    // faded to 64 the combo is gone by timer 14, as 64 - 72 is negative.
    if (timer < COMBO_FADE_FRAMES) b -= (COMBO_FADE_FRAMES - timer) * 12;
    if (b <= 0) return;
    set_blend(BLEND_ALPHA, b);
    int x = 528 * p + 42;
    int v = combo;
    // Digits come lowest first, each 14 pixels further left: 125 draws 5, 2, 1. The break follows
    // the draw so that 0 still shows a digit; beyond 9999 only the lowest four appear.
    for (int d = 0; d < COMBO_DIGITS; d++) {
        DrawGraph(x, 42, graph_of(IMG_COMBO_DIGIT + v % 10), 1);
        v /= 10;
        x -= 14;
        if (v == 0) break;
    }
    DrawGraph(528 * p + 56, 42, graph_of(IMG_HIT_CAPTION), 1);
    if (p == 0) DrawExtendGraph(8, 36, 8 + timer, 42, graph_of(IMG_BAR_GREY), 1);
    else DrawExtendGraph(632 - timer, 36, 632, 42, graph_of(IMG_BAR_GREY), 1);
}

}  // namespace

bool draw_player_panel(int p)
{
    set_blend(BLEND_NONE, 255);
    if (is_undrawn_frame()) return true;
    const int slot = player_slots[p < 1 ? 0 : 1];
    // Slot 0 stands for no player, so this must come before the slot is used as an index.
    if (slot <= 0 || slot >= ACTOR_SLOTS) return false;
    const auto& f = actors.f;
    const int w = 320 * p;
    const int character = f[A_CHARACTER][slot];
    const int mana = std::min(f[A_MANA][slot], PLAYER_MAX_MANA);

    const int a = panel_alpha(p);
    set_blend(BLEND_ALPHA, a);

    int bar = IMG_BAR_GREY;
    // A running drain outranks the ready image, however much mana is left.
    if (f[A_MANA_DRAIN][slot] > 0) bar = IMG_BAR_RED;
    else if (mana >= mana_threshold(character)) bar = IMG_VOLUME_BAR;
    DrawExtendGraph(w + 206, 23, w + 206 + mana, 29, graph_of(bar), 1);

    if (character == CHARACTER_KALIX) DrawGraph(w, 4, graph_of(IMG_PANEL_KALIX), 1);
    if (character == CHARACTER_AMORVINE) DrawGraph(w, 4, graph_of(IMG_PANEL_AMORVINE), 1);

    const int heat = f[PL_GUN_HEAT][slot];
    const int heat_colour = heat < HEAT_HOT ? MakeNativeColor(255, 255, 0) : MakeNativeColor(255, 127, 0);
    DrawRectangle(w + 206, 32, w + 206 + heat, 34, heat_colour, 1);

    draw_number_suffixed(w + 68, 4, f[A_SCORE][slot], 10, score_suffix);
    draw_number(w + 64, 20, f[PL_FRICT][slot], 4);
    draw_number(w + 128, 20, f[A_GEMS][slot], 4);

    const int lives = f[PL_LIVES][slot];
    const int slots = std::min(f[PL_LIFE_SLOTS][slot], MAX_LIFE_ICONS);
    for (int i = 0; i < slots; i++)
        DrawGraph(w + 232 + 16 * i, 4, graph_of(i < lives ? IMG_LIFE_ICON : IMG_LIFE_ICON_SPENT), 1);

    const int g = 104 + 192 * p;
    const int gauge = f[A_BOMB_GAUGE][slot];
    int gauge_image = IMG_BAR_RED;
    if (gauge >= PLAYER_FULL_GAUGE) gauge_image = IMG_BAR_GOLD;
    else if (gauge >= 70) gauge_image = IMG_BAR_GREY;
    DrawExtendGraph(g + 100, 41, g + 100 + gauge, 47, graph_of(gauge_image), 1);

    if (character == CHARACTER_KALIX) {
        DrawGraph(g + 32, 36, graph_of(IMG_STYLE_FRAME), 1);
        DrawGraph(g + 32, 36, graph_of(IMG_STYLE_BADGE + f[A_STYLE][slot]), 1);
    } else if (character == CHARACTER_AMORVINE) {
        DrawGraph(g + 16, 36, graph_of(IMG_AMORVINE_BADGE), 1);
    }

    const int timer = f[A_COMBO_TIMER][slot];
    if (timer > COMBO_SHOWN_ABOVE) draw_combo(p, f[A_COMBO][slot], timer, a);

    return lives > 0 && f[A_X][slot] < 640;
}
