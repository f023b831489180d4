/*
 * Runs the two screens before a game: joining with character and difficulty choice, then the style
 * ring. Each player's device is read into a DeviceWord of its own, which gives fresh presses per
 * player; the entry screen merges the words of joined players into the global input words for the
 * shared difficulty menu. Joining spawns an actor, and the character and style choices are written
 * straight into that actor's fields through player_slots. An exit counter above 0 freezes the
 * choices and drives the fade-out, and a closed window returns false at once.
 */
#include "frontend/entry_select.h"

#include "foundation/frame.h"
#include "foundation/game_state.h"
#include "foundation/images.h"
#include "foundation/input.h"
#include "foundation/settings.h"
#include "foundation/sound.h"
#include "foundation/sprite_font.h"
#include "frontend/fade.h"
#include "platform/platform.h"
#include "play/phase_level.h"
#include "play/play_state.h"
#include "play/player.h"
#include "play/pools.h"
#include "tables/display_strings.h"
#include "tables/sprite_rects.h"

namespace {

constexpr int CHARACTER_CHOICES = 2;  // the third character is never offered
constexpr int DIFFICULTY_CHOICES = 4;
constexpr int STYLE_CHOICES = 6;
// Idle time needed after a join before the difficulty menu takes keys, so that the joining press
// does not also confirm.
constexpr int ENTRY_DELAY = 10;
constexpr int PORTRAIT_HALF_WIDTH = 96;
constexpr int PANEL_SPACING = 368;
constexpr int RING_CURSOR_ANGLE = 272;  // just left of the bottom of the ellipse
constexpr int RING_STEP = 171;

// One player's mapped input for the last two frames. It starts zeroed, so a button already held at
// the first reading looks newly pressed unless the caller rules that out.
struct DeviceWord {
    int previous;
    int current;
};

void read_device(DeviceWord& w, int p)
{
    w.previous = w.current;
    const int slot = p < 1 ? settings.p1_device_slot : settings.p2_device_slot;
    w.current = map_pad_bits(ReadPadInput(device_source(slot)), p);
}

// Characters count from 1, so the 0 given for a slot outside the pool matches no choice.
int character_at(int slot)
{
    if (slot < 0 || slot >= ACTOR_SLOTS) return 0;
    return actors.f[A_CHARACTER][slot];
}

// Player 0 asks for character 1 and player 1 for character 2. If the other player already has it,
// the next one is taken: when player 0 has moved to 2, player 1 goes to 3, which is past the
// offered two, and gets 1.
void join(int p)
{
    int ch = p + 1;
    if (character_at(player_slots[1 - p]) == p + 1) {
        ch = p + 2;
        if (ch > CHARACTER_CHOICES) ch = 1;
    }
    spawn_player(p, ch);
    play_se(SE_CONFIRM);
}

// Character choice of a joined player; two players never share one.
void choose_character(int p, const DeviceWord& w, int& half_width, bool accepts)
{
    const int slot = player_slots[p];
    const int x0 = PANEL_SPACING * p;
    int ch = character_at(slot);
    // The portrait opens from its centre line, reaching full width after 48 frames. A character
    // key sets the width back to 0 to replay this.
    if (half_width < PORTRAIT_HALF_WIDTH) half_width += 2;
    DrawExtendGraph(136 + x0 - half_width, 0, 136 + x0 + half_width, 480, picture_handles[PIC_PORTRAIT_1 - 1 + ch], 1);
    draw_wavy_text(24 + x0, 240, "<");
    draw_wavy_text(232 + x0, 240, ">");
    DrawStringDefaultFont(18 + x0, 96, display_string(STR_CHARACTER_DESC + ch), colour_white, colour_purple);
    if (accepts) {
        // Bits set now and clear the frame before, so holding a direction moves one character
        // only.
        const int fresh = w.current & ~w.previous;
        if (fresh & GAME_BIT_RIGHT) {
            ch += 1;
            half_width = 0;
            play_se(SE_CURSOR);
        }
        if (fresh & GAME_BIT_LEFT) {
            ch -= 1;
            half_width = 0;
            play_se(SE_CURSOR);
        }
    }
    // Wraps within 1..CHARACTER_CHOICES: 0 becomes 2 and 3 becomes 1.
    ch = ((ch + CHARACTER_CHOICES - 1) % CHARACTER_CHOICES + CHARACTER_CHOICES) % CHARACTER_CHOICES + 1;
    const int other = character_at(player_slots[1 - p]);
    // Steps past the other player's character. With two choices and both players joined, each key
    // therefore ends on the character the player already had. The bound ends the loop because
    // other is not read again.
    for (int tries = 0; tries < CHARACTER_CHOICES && other == ch; tries++) ch = ch % CHARACTER_CHOICES + 1;
    actors.f[A_CHARACTER][slot] = ch;
}

// Draws the figure of style k around x, y. The caller sets the brightness beforehand, which makes
// the same sprites serve as dark shapes for the styles not chosen.
void draw_style_sprites(int k, int x, int y)
{
    switch (k) {
    case STYLE_RUBY: DrawRotaGraph(x, y, 1.0, 0, graph_of(IMG_RUBY_FIGURE), 1, 0); break;
    case STYLE_DIAMOND:
        DrawRotaGraph(x, y, 1.0, 0, graph_of(IMG_DIAMOND_FIGURE_FIRST + (frame_count / 10) % 4), 1, 0);
        break;
    case STYLE_SAPPHIRE: {
        DrawGraph(x - 8, y - 8, graph_of(IMG_SAPPHIRE_ORB), 1);
        DrawGraph(x, y, graph_of(IMG_SAPPHIRE_ORB), 1);
        const int frame = anim_frame(frame_count, 12);
        set_blend(BLEND_ALPHA, 127);
        DrawGraph(x - 44, y - 24, graph_of(IMG_SAPPHIRE_GHOST_FIRST + frame), 1);
        // Back to opaque for the figure, and also for the style name, since draw_style_ring sets
        // no blend of its own before the name under the cursor.
        set_blend(BLEND_ALPHA, 255);
        DrawGraph(x - 28, y - 96, graph_of(IMG_SAPPHIRE_FIGURE_FIRST + frame), 1);
        break;
    }
    case STYLE_EMERALD:
        DrawRotaGraph(x, y, 1.0, 0, graph_of(IMG_EMERALD_FIGURE_FIRST + (frame_count / 10) % 4), 1, 0);
        break;
    case STYLE_JET:
        DrawRotaGraph(x, y, 1.0, 0, graph_of(IMG_JET_FIGURE_FIRST + anim_frame(frame_count, 10)), 1, 0);
        break;
    case STYLE_PEARL:
        DrawRotaGraph(x - 32, y, 1.0, 0, graph_of(IMG_PEARL_COUNTER_FIRST), 1, 0);
        DrawRotaGraph(x + 32, y, 1.0, 0, graph_of(IMG_PEARL_FIGURE_FIRST + 2), 1, 0);
        break;
    default: break;
    }
}

void draw_style_ring(int cursor)
{
    SetBlendMode(BLEND_NONE, 255);
    SetDrawBrightness(95, 63, 127);
    DrawGraph(0, 0, picture_handles[PIC_MENU_BG], 1);
    SetDrawBrightness(127, 63, 255);
    SetBlendMode(BLEND_ADD, 127);
    // The angle falls as frames pass, so this emblem turns against the small one drawn behind the
    // chosen style.
    DrawRotaGraph(320, 240, 1.0, angle_to_radians(2.0 * (511 - frame_count % 512)), graph_of(IMG_EMBLEM), 1, 0);
    SetDrawBrightness(255, 255, 255);
    SetBlendMode(BLEND_NONE, 255);
    for (int k = 0; k < STYLE_CHOICES; k++) {
        int x = 0, y = 0;
        style_ring_point(cursor, k, &x, &y);
        int b = 15;
        if (k == cursor) {
            SetBlendMode(BLEND_ALPHA, 128);
            DrawRotaGraph(x, y, static_cast<double>(0.4f), angle_to_radians(2.0 * frame_count), graph_of(IMG_EMBLEM), 1,
                          0);
            // Brightness follows the height on screen. The ring's lowest point is y = 240 + 144 =
            // 384, which gives 247 and so stays within 255.
            b = y / 2 + 55;
        }
        SetDrawBrightness(b, b, b);
        SetBlendMode(BLEND_ALPHA, 255);
        draw_style_sprites(k, x, y);
        // Without this reset the name would be drawn as dark as the figure.
        SetDrawBrightness(255, 255, 255);
        if (k != cursor) SetBlendMode(BLEND_ALPHA, 127);
        // The extra 1 passes over the first entry of the name table; style 0 uses the second.
        draw_text(x - 72, y + 32, display_string(STR_STYLE_NAMES + 1 + k));
    }
    SetBlendMode(BLEND_NONE, 255);
    draw_wavy_text(32, 32, "select matrix orders");
    SetBlendMode(BLEND_ALPHA, 95);
    DrawExtendGraph(0, 444, 640, 464, picture_handles[PIC_HELP_BAR], 1);
    SetBlendMode(BLEND_NONE, 255);
    DrawStringDefaultFont(32, 448, display_string(STR_STYLE_DESC + cursor), colour_white, colour_purple);
}

}  // namespace

void style_ring_point(int cursor, int k, int* x, int* y)
{
    // The chosen style sits at the fixed angle and the others follow from their distance to it.
    // With cursor 2, style 1 lies at 272 + 171 = 443 and style 3 at 101. Nothing is wrapped here:
    // six styles give angles from -583 to 1127.
    const int e = RING_CURSOR_ANGLE + RING_STEP * (cursor - k);
    *x = 320 + polar_x(e, 200);
    *y = 240 + polar_y(e, 144);
}

bool run_entry_select()
{
    bool result = false;
    int exit_counter = 0;
    int entry_delay = 0;
    frame_count = 0;
    advance_frame_counter();
    DeviceWord words[2] = {};
    int half_width[2] = {};
    // Slot 0 means not joined, so players from an earlier game have to press SHOT again.
    player_slots[0] = player_slots[1] = 0;
    int cursor = settings.difficulty;
    switch_bgm(BGM_TITLE);

    while (exit_counter < FADE_DONE) {
        advance_frame_counter();
        SetBlendMode(BLEND_NONE, 255);
        DrawGraph(0, 0, picture_handles[PIC_MENU_BG], 1);
        SetBlendMode(BLEND_ADD, 63);
        DrawRotaGraph(320, 240, 1.0, angle_to_radians(2.0 * frame_count), graph_of(IMG_EMBLEM), 1, 0);
        SetBlendMode(BLEND_NONE, 255);

        int joined = 0;
        for (int p = 0; p < 2; p++) {
            read_device(words[p], p);
            if (player_slots[p] < 1) {
                draw_wavy_text(24 + PANEL_SPACING * p, 120, "PUSH BUTTON TO ENTRY");
                // Joining still works during the fade-out.
                if (words[p].previous == 0 && (words[p].current & GAME_BIT_SHOT)) {
                    // joined is not raised on this frame; the new player counts from the next
                    // pass, when the slot is set at the top of the loop.
                    join(p);
                    entry_delay = ENTRY_DELAY;
                }
            } else {
                // During the fade-out the portrait is still drawn, but keys no longer change it.
                choose_character(p, words[p], half_width[p], exit_counter == 0);
                joined += 1;
            }
        }

        for (int d = 0; d < DIFFICULTY_CHOICES; d++) {
            // The difficulty under the cursor lights up only once somebody has joined, as the menu
            // takes no keys before that.
            SetBlendMode(BLEND_ALPHA, d == cursor && joined > 0 ? 255 : 63);
            draw_text(268, 336 + 24 * d, display_string(STR_DIFFICULTY + d));
        }
        SetBlendMode(BLEND_ALPHA, 127);
        DrawExtendGraph(0, 444, 640, 464, picture_handles[PIC_HELP_BAR], 1);
        SetBlendMode(BLEND_NONE, 255);
        DrawStringDefaultFont(200, 448, display_string(STR_DIFFICULTY_HELP + cursor), colour_white, colour_purple);

        // The menu words come from the joined players only; the delay runs
        // down while they are idle.
        previous_input = 0;
        input_bits = 0;
        for (int p = 0; p < 2; p++) {
            if (player_slots[p] < 1) continue;
            previous_input |= words[p].previous;
            input_bits |= words[p].current;
            // Tested once per joined player, on the bits gathered so far. One idle player clears
            // the 10 in ten frames, two idle players in five.
            if (input_bits == 0 && entry_delay > 0) entry_delay -= 1;
        }

        // previous_input joins both players' words, so one player holding a button keeps the menu
        // from answering the other.
        if (exit_counter == 0 && previous_input == 0 && joined > 0 && entry_delay < 1) {
            if (input_bits & GAME_BIT_DOWN) {
                cursor += 1;
                play_se(SE_CURSOR);
            }
            if (input_bits & GAME_BIT_UP) {
                cursor -= 1;
                play_se(SE_CURSOR);
            }
            // One step at most past either end is possible here, so adding the count once is
            // enough: -1 becomes 3 and 4 becomes 0.
            cursor = (cursor + DIFFICULTY_CHOICES) % DIFFICULTY_CHOICES;
            if (input_bits & GAME_BIT_SHOT) {
                exit_counter = 1;
                settings.difficulty = cursor;
                play_se(SE_FIRE);
                result = true;
            }
        }

        // Leaves without the fade, and gives false even if a difficulty was confirmed a few frames
        // before.
        if (PumpWindowMessages() == -1) return false;

        // Any device cancels, joined or not.
        if (exit_counter == 0 && ((words[0].current | words[1].current) & GAME_BIT_SPECIAL)) {
            exit_counter = 1;
            play_se(SE_CONFIRM);
            result = false;
        }
        fade_out_step(exit_counter);
        FlipScreen();
        wait_frame(16);
    }
    return result;
}

bool run_style_select(int player)
{
    const int p = player < 1 ? 0 : 1;
    bool result = false;
    int exit_counter = 0;
    // The settings file is not range-checked for this field.
    int cursor = settings.style_cursor;
    if (cursor < 0 || cursor >= STYLE_CHOICES) cursor = 0;
    DeviceWord word{};
    const int slot = player_slots[p];
    // Without a joined player the ring still works and the cursor is remembered, but no actor
    // receives the style.
    const bool has_slot = slot > 0 && slot < ACTOR_SLOTS;
    bool first_frame = true;

    while (exit_counter < FADE_DONE) {
        advance_frame_counter();
        read_device(word, p);
        draw_style_ring(cursor);
        if (exit_counter == 0) {
            // A new press of LEFT or RIGHT turns the ring by one style; a
            // direction still held from the screen before is not one.
            const int fresh = first_frame ? 0 : word.current & ~word.previous;
            first_frame = false;
            if (fresh & GAME_BIT_RIGHT) {
                cursor += 1;
                play_se(SE_CURSOR);
            }
            if (fresh & GAME_BIT_LEFT) {
                cursor -= 1;
                play_se(SE_CURSOR);
            }
            // Wrapped before SHOT and SPECIAL are looked at, so the style stored below is in 0..5
            // even when a turn and a confirm fall in one frame.
            cursor = (cursor + STYLE_CHOICES) % STYLE_CHOICES;
            if (word.current & GAME_BIT_SHOT) {
                exit_counter += 1;
                if (has_slot) actors.f[A_STYLE][slot] = cursor;
                play_se(SE_FIRE);
                result = true;
            }
            // Tested after SHOT, so pressing both in one frame counts as a cancel.
            if (word.current & GAME_BIT_SPECIAL) {
                exit_counter += 1;
                if (has_slot) actors.f[A_STYLE][slot] = cursor;
                play_se(SE_CONFIRM);
                result = false;
            }
        }
        if (PumpWindowMessages() == -1) return false;
        fade_out_step(exit_counter);
        FlipScreen();
        wait_frame(16);
    }
    // Reached after a confirm and after a cancel, but not when the window was closed. The ring
    // opens on this style next time.
    settings.style_cursor = cursor;
    return result;
}
