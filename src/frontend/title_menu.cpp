/*
 * Runs the title menu until an item is confirmed and the fade has finished, then returns that
 * item's index. On entry it books the elapsed running time and writes the high-score file; the
 * settings file is written on the way out. Each frame reads input, draws the menu with the current
 * cursor, then applies the input, so a move shows on the following frame.
 */
#include "frontend/title_menu.h"

#include <cstdint>

#include "foundation/file_io.h"
#include "foundation/frame.h"
#include "foundation/game_state.h"
#include "foundation/high_scores.h"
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

namespace {

// Resetting run_start_time means each visit adds just the time since the last booking. The sum is
// formed in unsigned arithmetic, where wrapping is defined.
void book_running_time()
{
    int now = GetTimeMs(0);
    // Whole seconds only; the remainder is dropped on every visit.
    int seconds = elapsed_ms(now, run_start_time) / 1000;
    high_scores.total_time_s = int32_t(uint32_t(high_scores.total_time_s) + uint32_t(seconds));
    run_start_time = now;
}

void draw_title(int cursor)
{
    SetBlendMode(BLEND_NONE, 255);
    SetDrawBrightness(191, 191, 191);
    DrawGraph(0, 0, picture_handles[PIC_TITLE_BG], 1);
    SetDrawBrightness(255, 255, 255);
    DrawStringDefaultFont(480, 448, display_string(STR_TITLE_HELP + cursor), colour_white, colour_purple);
    // One turn of the emblem every 512 frames.
    SetBlendMode(BLEND_ADD, 63);
    DrawRotaGraph(320, 240, 1.0, angle_to_radians(2.0 * frame_count), graph_of(IMG_EMBLEM), 1, 0);
    SetBlendMode(BLEND_ADD, 160);
    DrawRotaGraph(320, 200, 1.0, 0, graph_of(IMG_TITLE_BANNER), 1, 0);
    DrawStringDefaultFont(560, 256, "動作確認版", colour_white, 0);
    DrawStringDefaultFont(560, 272, "ver0.13.1", colour_white, 0);
    for (int j = 0; j < TITLE_ITEM_COUNT; ++j) {
        SetBlendMode(BLEND_ALPHA, j == cursor ? 255 : 63);
        draw_text(320 - 8 * j, 272 + 24 * j, display_string(STR_TITLE_ITEMS + j));
    }
}

// SPECIAL jumps to the quit item without confirming it; SHOT is still needed.
int move_title_cursor(int cursor, int pressed)
{
    if (pressed & GAME_BIT_SPECIAL) {
        cursor = TITLE_QUIT_GAME;
        play_se(SE_CURSOR);
    }
    // DOWN and UP pass over CONTINUE, PRACTICE and MISSION MODE.
    if (pressed & GAME_BIT_DOWN) {
        cursor += 1;
        // These checks work as a chain, so their order matters: DOWN from 0 runs through 1, 2 and
        // 3 and ends on 4.
        if (cursor == 1) cursor = 2;
        if (cursor == 2) cursor = 3;
        if (cursor == 3) cursor = 4;
        play_se(SE_CURSOR);
    }
    if (pressed & GAME_BIT_UP) {
        cursor -= 1;
        // The same chain in reverse takes UP from 4 to 0.
        if (cursor == 3) cursor = 2;
        if (cursor == 2) cursor = 1;
        if (cursor == 1) cursor = 0;
        play_se(SE_CURSOR);
    }
    // UP from the first item gives -1, and adding the count before the remainder brings it to the
    // last item.
    return (cursor + TITLE_ITEM_COUNT) % TITLE_ITEM_COUNT;
}

}  // namespace

int run_title_menu()
{
    reset_actors();
    reset_object_pools();
    frame_count = 0;
    advance_frame_counter();
    int cursor = TITLE_NEW_GAME;
    blend_mode_cache = BLEND_NONE;
    switch_bgm(BGM_TITLE);
    // Must come before the write below, so that the file holds the time just booked.
    book_running_time();
    write_whole_file(HIGH_SCORE_FILE, &high_scores, HIGH_SCORE_SIZE);

    int exit_counter = 0;
    while (exit_counter < FADE_DONE) {
        advance_frame_counter();
        previous_input = input_bits;
        input_bits = read_menu_input();
        draw_title(cursor);
        // A key acts only after a frame with no menu input at all.
        bool accepts = exit_counter == 0 && previous_input == 0;
        // The move is applied before SHOT is tested, so pressing both in one frame confirms the
        // item moved to.
        if (accepts) cursor = move_title_cursor(cursor, input_bits);
        // A closed window leaves at once, without the fade and the settings write.
        if (PumpWindowMessages() == -1) return TITLE_WINDOW_CLOSED;
        if (accepts && (input_bits & GAME_BIT_SHOT)) {
            exit_counter = 1;
            if (cursor < TITLE_RESULT) play_se(SE_CONFIRM);
        }
        fade_in();
        fade_out_step(exit_counter);
        FlipScreen();
        wait_frame(16);
    }
    write_whole_file(SETTINGS_FILE, &settings, int(sizeof settings));
    return cursor;
}
