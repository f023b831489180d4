/*
 * Runs two menu loops that edit the global settings in place: the configuration rows and, opened
 * from one of them, the button assignment. Each pass reads input, draws the screen, applies the
 * keys, pumps window messages, and then fades, flips and waits. Both loops share previous_input
 * and input_bits, and take most keys only when the word of the frame before was 0, so a held key
 * does not repeat. Leaving starts a counter that the fade drives up to FADE_DONE. Only the
 * configuration loop saves, once its fade-out has finished.
 */
#include "frontend/config_screen.h"

#include <initializer_list>

#include "foundation/frame.h"
#include "foundation/game_state.h"
#include "foundation/images.h"
#include "foundation/input.h"
#include "foundation/settings.h"
#include "foundation/sound.h"
#include "foundation/sprite_font.h"
#include "frontend/fade.h"
#include "platform/platform.h"
#include "play/pools.h"
#include "tables/display_strings.h"
#include "tables/sprite_rects.h"

// Indexed by ConfigItem. For rows with captions the maximum also sets how many are drawn:
// FRAME_CONTROL's 2 gives three.
const int config_max[CONFIG_ITEM_COUNT] = {5, 1, 1, 1, 2, 1, 1, 100, 100, 0, 0};

namespace {

constexpr int SE_TEST_COOLDOWN = 8;
// The mask spans 0x10 to 0x800, so buttons 9 and 10 (0x1000 and 0x2000) do not trigger DEFAULT
// SETTING.
constexpr int RAW_BUTTONS_1_TO_8 = 0xFF0;
constexpr int RAW_EXIT_BUTTON = 0x10;
// DEFAULT SETTING puts FLIP on button 4, unlike the settings defaults.
constexpr ButtonMap KEY_ASSIGN_DEFAULTS = {{0x10, 0x20, 0x40, 0x80, 0x10, 0x1000}};

// First caption of each switch-like row's values; -1 for rows without.
constexpr int VALUE_CAPTIONS[CONFIG_ITEM_COUNT] = {
    -1, STR_SWITCH, STR_SWITCH, STR_FRAME_RATE, STR_FRAME_CONTROL, STR_COLOUR_DEPTH, STR_SWITCH, -1, -1, -1, -1};

// Draws the value of row e in one of three forms: life icons, a line of captions, or a number with
// a bar. KEY ASSIGN and EXIT match none of them and draw nothing.
void draw_config_value(int e, int y)
{
    const int v = get_config_value(e);
    if (e == CONFIG_DEFAULT_LIVES) {
        for (int k = 0; k < v && k < config_max[e]; ++k) DrawGraph(320 + 16 * k, y, graph_of(IMG_LIFE_ICON), 1);
    } else if (VALUE_CAPTIONS[e] >= 0) {
        for (int k = 0; k <= config_max[e]; ++k) {
            // All the choices stay visible and the current one is opaque. This overrides the row's
            // own alpha, which is why draw_config sets the blend again for each row.
            SetBlendMode(BLEND_ALPHA, k == v ? 255 : 127);
            draw_text(320 + 80 * k, y, display_string(VALUE_CAPTIONS[e] + k));
        }
    } else if (e == CONFIG_BGM_VOLUME || e == CONFIG_SE_VOLUME) {
        draw_number(320, y, v, 3);
        // The box leaves a one-pixel margin around a full bar. One volume point is one pixel: 70
        // fills x from 400 to 470.
        DrawRectangle(399, y + 3, 501, y + 11, colour_black, 1);
        DrawExtendGraph(400, y + 4, 400 + v, y + 10, graph_of(IMG_VOLUME_BAR), 1);
    }
}

void draw_config(int cursor)
{
    SetBlendMode(BLEND_NONE, 255);
    DrawGraph(0, 0, picture_handles[PIC_MENU_BG], 0);
    // The bars pulse between alpha 48 and 95.
    int p = frame_count % 96;
    // Folds the 96-frame count into a rise and a fall: frame 60 becomes 95 - 60 = 35, which gives
    // alpha 83.
    if (p > 47) p = 95 - p;
    SetBlendMode(BLEND_ALPHA, p + 48);
    DrawExtendGraph(0, 62 + 32 * cursor, SCREEN_W, 82 + 32 * cursor, picture_handles[PIC_HELP_BAR], 1);
    DrawExtendGraph(0, 444, SCREEN_W, 464, picture_handles[PIC_HELP_BAR], 1);
    SetBlendMode(BLEND_NONE, 255);
    DrawStringDefaultFont(120, 448, display_string(STR_CONFIG_HELP + cursor), colour_white, colour_purple);
    for (int j = 0; j < CONFIG_ITEM_COUNT; ++j) {
        const int y = 64 + 32 * j;
        SetBlendMode(BLEND_ALPHA, j == cursor ? 255 : 127);
        draw_text(120, y, display_string(STR_CONFIG_ITEMS + j));
        draw_config_value(j, y);
    }
}

// Cursor keys, then the value keys on the row the cursor is on.
int handle_config_keys(int cursor, int pressed, int& se_cooldown)
{
    if (pressed & GAME_BIT_DOWN) {
        cursor += 1;
        play_se(SE_CURSOR);
    }
    if (pressed & GAME_BIT_UP) {
        cursor -= 1;
        play_se(SE_CURSOR);
    }
    // Tested after DOWN and UP, so SPECIAL wins over a move in the same frame.
    if (pressed & GAME_BIT_SPECIAL) {
        cursor = CONFIG_EXIT;
        play_se(SE_CURSOR);
    }
    // Adding the count before the second modulo handles the step above the first row: -1 becomes
    // 10, and 11 becomes 0.
    cursor = (cursor % CONFIG_ITEM_COUNT + CONFIG_ITEM_COUNT) % CONFIG_ITEM_COUNT;

    // Runs on the row the cursor has just reached. A value at its limit is written back unchanged,
    // but the sound and the follow-up calls below still happen.
    for (int dir : {GAME_BIT_RIGHT, GAME_BIT_LEFT}) {
        if (!(pressed & dir)) continue;
        int v = get_config_value(cursor);
        if (dir == GAME_BIT_RIGHT && v < config_max[cursor]) v += 1;
        // The lives stop at 1, the other rows at 0.
        if (dir == GAME_BIT_LEFT && v > (cursor == CONFIG_DEFAULT_LIVES ? 1 : 0)) v -= 1;
        set_config_value(cursor, v);
        play_se(SE_CURSOR);
        // The new value is already stored here. RIGHT moves the switch to 1, the muted side, so
        // the music stops; LEFT starts the current track again.
        if (cursor == CONFIG_PLAY_SOUND) {
            if (dir == GAME_BIT_RIGHT) stop_bgm();
            else play_bgm(current_bgm);
        } else if (cursor == CONFIG_BGM_VOLUME) {
            apply_bgm_volumes();
        } else if (cursor == CONFIG_SE_VOLUME) {
            apply_se_volumes();
            // The new volumes are applied first, so the test shot is heard at the new level. The
            // cooldown keeps quick presses from stacking shots: after one, the next needs 8
            // frames.
            if (se_cooldown == 0) {
                play_se(SE_FIRE);
                se_cooldown = SE_TEST_COOLDOWN;
            }
        }
    }
    return cursor;
}

void draw_key_assign(int row, int column)
{
    SetBlendMode(BLEND_NONE, 255);
    DrawGraph(0, 0, picture_handles[PIC_MENU_BG], 0);
    SetBlendMode(BLEND_ALPHA, 127);
    DrawExtendGraph(0, 60 + 32 * row, SCREEN_W, 84 + 32 * row, picture_handles[PIC_HELP_BAR], 1);
    DrawExtendGraph(0, 444, SCREEN_W, 464, picture_handles[PIC_HELP_BAR], 1);
    SetBlendMode(BLEND_NONE, 255);
    // EXIT's help line is the configuration screen's own.
    int help = row == KEY_ROW_EXIT ? STR_CONFIG_HELP + int(CONFIG_EXIT) : STR_KEY_HELP + row;
    DrawStringDefaultFont(120, 448, display_string(help), colour_white, colour_purple);
    const ButtonMap* maps[2] = {&settings.p1_buttons, &settings.p2_buttons};
    for (int r = 0; r < KEY_ROW_COUNT; ++r) {
        if (r == KEY_ROW_GAP) continue;
        const int y = 64 + 32 * r;
        int caption = r <= KEY_ROW_PAUSE     ? STR_BUTTON_ACTIONS + r
                      : r == KEY_ROW_DEFAULT ? STR_DEFAULT_SETTING
                                             : STR_CONFIG_ITEMS + int(CONFIG_EXIT);
        SetBlendMode(BLEND_ALPHA, r == row ? 255 : 127);
        draw_text(120, y, display_string(caption));
        if (r > KEY_ROW_PAUSE) continue;
        for (int c = 0; c < 2; ++c) {
            SetBlendMode(BLEND_ALPHA, c == column ? 255 : 127);
            // A mask that is not exactly one known button shows as 0.
            draw_number(360 + 120 * c, y, button_number(maps[c]->mask[r]), 2);
        }
    }
    for (int c = 0; c < 2; ++c) {
        SetBlendMode(BLEND_ALPHA, c == column ? 255 : 127);
        draw_text(320 + 120 * c, 32, display_string(STR_PLAYER_COLUMNS + c));
    }
}

}  // namespace

int button_number(int raw)
{
    // 0x800 is button 7 and 0x400 button 8, as the keyboard labels them.
    static constexpr int BUTTON_BITS[10] = {0x10, 0x20, 0x40, 0x80, 0x100, 0x200, 0x800, 0x400, 0x1000, 0x2000};
    for (int i = 0; i < 10; ++i)
        if (raw == BUTTON_BITS[i]) return i + 1;
    return 0;
}

// Edits the masks in settings directly, so there is no cancel. Raw pad words are needed here
// because mapped ones would already have passed through the ButtonMaps being edited. On the first
// pass the caller's input_bits becomes previous_input, so the press that opened the screen assigns
// nothing.
bool run_key_assign()
{
    int row = KEY_ROW_SHOT;
    int column = 0;
    int leave = 0;
    while (leave < FADE_DONE) {
        advance_frame_counter();
        previous_input = input_bits;
        input_bits = read_raw_menu_input();
        const int raw = input_bits;
        draw_key_assign(row, column);
        if (leave == 0 && previous_input == 0) {
            if (raw & PAD_DOWN) {
                row += 1;
                // The gap is stepped over in the direction of travel: 5 goes to 7 on DOWN, and 7
                // to 5 on UP. The wrap below then turns -1 into 8 and 9 into 0.
                if (row == KEY_ROW_GAP) row += 1;
                play_se(SE_CURSOR);
            }
            if (raw & PAD_UP) {
                row -= 1;
                if (row == KEY_ROW_GAP) row -= 1;
                play_se(SE_CURSOR);
            }
            row = (row % KEY_ROW_COUNT + KEY_ROW_COUNT) % KEY_ROW_COUNT;
            if (row <= KEY_ROW_PAUSE) {
                if (raw & (PAD_LEFT | PAD_RIGHT)) {
                    column = 1 - column;
                    play_se(SE_CURSOR);
                }
                // Only a lone button: a word with a direction or a second button is no choice.
                if (button_number(raw) > 0) {
                    ButtonMap& map = column == 0 ? settings.p1_buttons : settings.p2_buttons;
                    // Nothing here stops two actions from sharing a button; the defaults
                    // themselves give 0x10 to both SHOT and SLOW.
                    map.mask[row] = raw;
                    play_se(SE_CURSOR);
                }
            } else if (row == KEY_ROW_DEFAULT && (raw & RAW_BUTTONS_1_TO_8)) {
                // The reset covers both players whichever column is chosen, and gives each player
                // a device slot of their own again.
                settings.p1_buttons = KEY_ASSIGN_DEFAULTS;
                settings.p2_buttons = KEY_ASSIGN_DEFAULTS;
                settings.p1_device_slot = 0;
                settings.p2_device_slot = 1;
                play_se(SE_CURSOR);
            }
        }
        if (PumpWindowMessages() == -1) return true;
        // Button 1 leaves even when it was already down.
        if (leave == 0 && row == KEY_ROW_EXIT && (raw & RAW_EXIT_BUTTON)) {
            leave = 1;
            play_se(SE_CONFIRM);
        }
        fade_in();
        fade_out_step(leave);
        FlipScreen();
        wait_frame(16);
    }
    return true;
}

// Returns true when the window was closed or a restart is needed, false after a plain EXIT. The
// three old modes are kept to tell afterwards which of them changed. Opening the screen also
// clears the actors and the object pools.
bool run_config_screen()
{
    const int old_window_mode = settings.window_mode;
    const int old_frame_control = settings.frame_control;
    const int old_colour_mode = settings.colour_mode;
    reset_actors();
    reset_object_pools();
    frame_count = 0;
    advance_frame_counter();
    int cursor = CONFIG_DEFAULT_LIVES;
    int leave = 0;
    int se_cooldown = 0;
    blend_mode_cache = BLEND_NONE;

    while (leave < FADE_DONE) {
        advance_frame_counter();
        if (se_cooldown > 0) se_cooldown -= 1;
        previous_input = input_bits;
        input_bits = read_menu_input();
        draw_config(cursor);
        // Worked out once, before the keys are handled, so that moving the cursor and pressing
        // SHOT are judged by the same frame.
        const bool accepts = leave == 0 && previous_input == 0;
        if (accepts) cursor = handle_config_keys(cursor, input_bits, se_cooldown);
        // A closed window keeps the edits in memory only.
        if (PumpWindowMessages() == -1) return true;
        // The cursor has already moved: SPECIAL and SHOT pressed together jump to EXIT and leave
        // at once.
        if (accepts && (input_bits & GAME_BIT_SHOT)) {
            if (cursor == CONFIG_EXIT) {
                play_se(SE_CONFIRM);
                leave = 1;
            } else if (cursor == CONFIG_KEY_ASSIGN) {
                play_se(SE_CONFIRM);
                // Both ways out of the key screen return true, so the result tells nothing and is
                // not read.
                run_key_assign();
            }
        }
        fade_in();
        fade_out_step(leave);
        FlipScreen();
        wait_frame(16);
    }

    // Saving comes before the restart request, so the next start can read the new screen mode.
    save_settings();
    if (settings.frame_control != old_frame_control) SetFlipWaitVSync(settings.frame_control == FRAME_VSYNC ? 1 : 0);
    if (settings.colour_mode != old_colour_mode)
        SetScreenMode(SCREEN_W, SCREEN_H, settings.colour_mode == COLOUR_32 ? 32 : 16, -1);
    // A new screen mode needs a fresh start of the program.
    if (settings.window_mode != old_window_mode) {
        restart_requested = 1;
        return true;
    }
    return false;
}
