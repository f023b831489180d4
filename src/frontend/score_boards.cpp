/*
 * Orders score entries and shows them on the boards screen, with a lifetime records screen opened
 * from it. Entries are copied from the boards into two parallel scratch arrays, one of keys and
 * one of whole entries, and sorted there. sort_board copies the result back into its board, while
 * gather_boards leaves it in the scratch arrays, from which the boards screen draws on each frame.
 * Any other sort during that screen would replace the list being shown. The records screen leaves
 * the scratch arrays alone, so the boards can go on with the same list afterwards.
 */
#include "frontend/score_boards.h"

#include <cstdint>
#include <cstring>

#include "foundation/frame.h"
#include "foundation/game_state.h"
#include "foundation/images.h"
#include "foundation/input.h"
#include "foundation/settings.h"
#include "foundation/sound.h"
#include "foundation/sprite_font.h"
#include "frontend/fade.h"
#include "frontend/screens.h"
#include "platform/platform.h"
#include "play/play_state.h"
#include "play/pools.h"
#include "tables/display_strings.h"
#include "tables/sprite_rects.h"

// Key i belongs to the entry that starts at int i * SCORE_ENTRY_INTS in sort_entries; whatever
// moves one must move the other.
int sort_keys[SORT_SCRATCH_INTS];
int sort_entries[SORT_SCRATCH_INTS];

namespace {

constexpr int SHOWN_ROWS = 16;
// Codes 8 to 10 are the styles skipped by the filter when the third character is hidden.
constexpr int STYLE_CODE_THIRD_FIRST = 8;
constexpr int STYLE_CODE_THIRD_LAST = 10;
constexpr int STYLE_CODE_SECOND = 7;
constexpr int RECORD_ROWS = 15;
constexpr int RECORD_TOTAL_COLUMN = 5;

// An entry of zeros has score 0 and is not drawn, so nothing of an earlier, longer list can
// reappear.
void clear_scratch()
{
    std::memset(sort_keys, 0, sizeof sort_keys);
    std::memset(sort_entries, 0, sizeof sort_entries);
}

// The index is not checked here; callers must keep it below SORT_SCRATCH_ENTRIES.
void put_list_entry(int i, const ScoreEntry& entry)
{
    static_assert(sizeof entry == SCORE_ENTRY_INTS * sizeof(int32_t));
    std::memcpy(&sort_entries[i * SCORE_ENTRY_INTS], &entry, sizeof entry);
    sort_keys[i] = entry.score;
}

void draw_menu_background()
{
    SetDrawBrightness(95, 63, 63);
    set_blend(BLEND_NONE, 255);
    DrawGraph(0, 0, picture_handles[PIC_MENU_BG], 1);
    // Brightness applies to later drawing too, so it is restored once the background is dimmed.
    SetDrawBrightness(255, 255, 255);
}

// Style codes and difficulties below come from the high-score file: only
// the ones that exist pick a picture or a text.
void draw_filter_labels(int df, int cf)
{
    if (df == 0) draw_text(8, 24, "ALL MODE");
    else if (df >= 1 && df <= 4) draw_text(8, 24, display_string(STR_BOARD_FILTER + df));
    else if (df == 5) draw_text(8, 24, "IMPERIAL");

    const char* who = nullptr;
    const char* style = nullptr;
    if (cf >= 1 && cf <= 6) {
        who = display_string(STR_CHARACTER_NAMES + 1);
        style = display_string(STR_STYLE_NAMES + cf);
    } else if (cf == STYLE_CODE_SECOND) {
        who = display_string(STR_CHARACTER_NAMES + 2);
    } else if (cf >= STYLE_CODE_THIRD_FIRST && cf <= STYLE_CODE_THIRD_LAST) {
        who = display_string(STR_CHARACTER_NAMES + 3);
        style = display_string(STR_STYLE_NAMES + cf);
    } else if (cf == STYLE_CODE_DUET) {
        who = display_string(STR_DUET_PLAY);
    }
    // Both stay null for filter 0 or an unknown code, and the second character has a name but no
    // style text.
    if (who) draw_text(140, 24, who);
    if (style) draw_text(320, 24, style);
}

// Unpacks the entry as settle_game packed it: a stage_info of 66828 gives suffix 1, area 5 and 12
// breaks.
void draw_board_row(int x, int y, const ScoreEntry& e)
{
    draw_number_suffixed(x, y, e.score, 10, e.stage_info / 65536);
    draw_style_icon(x + 132, y, e.styles & 0xF);
    draw_style_icon(x + 148, y, e.styles / 16);
    draw_text(x + 168, y, difficulty_abbr(e.difficulty_level / 256));
    draw_number(x + 200, y, e.difficulty_level & 0xFF, 2);
    DrawGraph(x + 232, y, image_handles[IMG_LIFE_ICON], 1);
    draw_number(x + 246, y, e.lives_auto_bomb & 0xF, 1);
    if (e.lives_auto_bomb / 16 > 0) DrawGraph(x + 264, y, image_handles[IMG_AUTO_BOMB_ICON], 1);
    draw_number(x + 282, y, e.slowdown_percent, 3);
    DrawGraph(x + 322, y, image_handles[GLYPH_PERCENT], 1);
    draw_number(x + 336, y, e.max_hits, 5);
    draw_text(x + 401, y, "HITS");
    draw_text(x + 460, y, "AREA");
    draw_number(x + 505, y, (e.stage_info >> 8) & 0xFF, 1);
    draw_number(x + 524, y, e.stage_info & 0xFF, 2);
    draw_text(x + 553, y, "BREAK");
}

// Rows slide in from the right one after the other; returns rows drawn.
int draw_board_rows()
{
    int y = 48;
    int drawn = 0;
    for (int r = 0; r < SHOWN_ROWS; ++r) {
        // In 64 bits: the screen may stay open for weeks.
        int64_t slide = 640 - 16 * int64_t(frame_count) + 32 * r;
        // Each row starts 32 pixels further right and moves 16 a frame, so it trails the one above
        // by two frames. The first row comes to rest at x = 8 on frame 40, the sixteenth on frame
        // 70.
        if (slide < 8) slide = 8;
        const int x = int(slide);
        // Rows brighten as they move left; the floor of 32 holds until x drops below 288.
        int alpha = 320 - x;
        if (alpha < 32) alpha = 32;
        set_blend(BLEND_ALPHA, alpha);
        ScoreEntry e;
        std::memcpy(&e, &sort_entries[r * SCORE_ENTRY_INTS], sizeof e);
        // Empty entries take no line. When all are empty the count stays 0, and the caller shows
        // its message instead.
        if (e.score > 0) {
            draw_board_row(x, y, e);
            y += 24;
            drawn += 1;
        }
    }
    return drawn;
}

// Filter 0 means all and IMPERIAL is the last value, so hiding it just shortens the cycle by one.
int filter_difficulty_count() { return settings.show_imperial > 0 ? 6 : 5; }

// Also brings negative values into range: -1 with m = 12 gives 11.
int wrap(int v, int m) { return ((v % m) + m) % m; }

// Row 10 must not be asked for: it is the sum row, which draw_records_table works out itself, and
// the default case would take it as a play_counts index.
int64_t records_value(int row, int k)
{
    switch (row) {
    case 11: return high_scores.max_alterbreak[k];
    case 12: return high_scores.credits[k];
    case 13: return high_scores.clear_counts[k];
    case 14: return high_scores.practice_counts[k];
    default: return high_scores.play_counts[row][k];
    }
}

int capped(int64_t v, int cap) { return clamp_to_int(v > cap ? cap : v); }

// Adds up and draws in a single pass. Row -1 is the heading, rows 0 to 9 are play counts, row 10
// is their column sums and the rest are other records. The order of rows matters, because row 10
// can show its sums only after the rows above have been added.
void draw_records_table()
{
    const bool third = settings.show_third_character > 0;
    const bool imperial = settings.show_imperial > 0;
    int64_t total[RECORD_TOTAL_COLUMN + 1] = {};
    int y = 40;
    for (int r = -1; r < RECORD_ROWS; ++r) {
        if (r == 10) y += 8;
        // A hidden row is skipped before anything is added, so it is missing from the sums too.
        if (r >= 7 && r <= 9 && !third) continue;
        if (r >= 0) draw_text(40, y, display_string(STR_RECORD_ROWS + r));
        if (r >= 0 && r <= 9) DrawGraph(24, y, graph_of(IMG_STYLE_ICON_BASE + r + 1), 1);
        int64_t row_sum = 0;
        int x = 216;
        for (int k = 0; k <= RECORD_TOTAL_COLUMN; ++k) {
            // A hidden column is likewise left out of the row sum.
            if (k == DIFFICULTY_IMPERIAL && !imperial) continue;
            if (r < 0) {
                draw_text(x + 16, y, display_string(STR_DIFFICULTY_ABBR + k));
            } else {
                int64_t v;
                if (r == 10) {
                    v = total[k];
                } else if (k < RECORD_TOTAL_COLUMN) {
                    v = records_value(r, k);
                    row_sum += v;
                } else {
                    v = row_sum;
                }
                // The last column adds up the row sums, so row 10 ends in the grand total.
                // Stopping before row 10 keeps that row from being added to itself.
                if (r < 10) total[k] += v;
                // The cap affects the display alone; the sums above go on with full values.
                draw_number(x, y, capped(v, RECORD_VALUE_CAP), 5);
            }
            x += 64;
        }
        y += 20;
    }
}

void draw_records_totals()
{
    const int b = high_scores.total_score_billions;
    const int u = high_scores.total_score_units;
    draw_text(32, 416, "FLUU TOTAL SKORE");
    int x;
    if (b > 0) {
        draw_number(228, 416, capped(b, RECORD_TOTAL_CAP), 9);
        // The lower part needs its leading zeros: 3 billion and 50 units would otherwise read as 3
        // and 50.
        draw_number_padded(336, 416, capped(u, RECORD_TOTAL_CAP), 9);
        DrawGraph(448, 416, image_handles[0], 1);
        // The two totals below are placed to suit whichever form of the score was drawn.
        x = 348;
    } else {
        draw_number(224, 416, capped(u, RECORD_TOTAL_CAP), 9);
        DrawGraph(336, 416, image_handles[0], 1);
        x = 236;
    }
    draw_text(32, 384, "TOTAL SHOOT DOWN");
    draw_number(x, 384, capped(high_scores.total_shoot_downs, RECORD_TOTAL_CAP), 9);
    draw_text(32, 400, "TOTAL GET GEMS");
    draw_number(x, 400, capped(high_scores.total_gems, RECORD_TOTAL_CAP), 9);
}

}  // namespace

// Swaps key and entry together, which keeps the arrays paired.
void swap_sort_entries(int a, int b)
{
    int k = sort_keys[a];
    sort_keys[a] = sort_keys[b];
    sort_keys[b] = k;
    for (int n = 0; n < SCORE_ENTRY_INTS; ++n) {
        int t = sort_entries[a * SCORE_ENTRY_INTS + n];
        sort_entries[a * SCORE_ENTRY_INTS + n] = sort_entries[b * SCORE_ENTRY_INTS + n];
        sort_entries[b * SCORE_ENTRY_INTS + n] = t;
    }
}

// A quicksort that partitions around the mean of the two end keys. For 10, 40, 20, 30 the pivot is
// 20: the ends swap to give 30, 40, 20, 10, both scans then meet on the 20, which stays, and the
// pair 30, 40 is sorted by the recursive call. An empty, single or out-of-range span returns at
// once.
void sort_scores(int lo, int hi)
{
    if (lo < 0 || hi >= SORT_SCRATCH_ENTRIES || hi <= lo) return;
    // The truncated mean of the end keys, formed where it cannot overflow.
    const int64_t pivot = (int64_t(sort_keys[lo]) + sort_keys[hi]) / 2;
    int i = lo;
    int j = hi;
    while (i < j) {
        // The pivot lies between the end keys, so the scans stay inside lo..hi.
        while (i <= hi && sort_keys[i] > pivot) i += 1;
        while (j >= lo && sort_keys[j] < pivot) j -= 1;
        // Both scans stop on keys equal to the pivot, so equal entries are swapped as well.
        // Stepping both indices afterwards keeps the loop moving when all keys are the same.
        if (i < j) {
            swap_sort_entries(i, j);
            i += 1;
            j -= 1;
        }
    }
    if (i == j) {
        // The meeting entry joins the part it belongs to; a pivot-equal one stays.
        if (sort_keys[i] > pivot) i += 1;
        else if (sort_keys[i] < pivot) j -= 1;
    }
    if (lo < i - 1) sort_scores(lo, i - 1);
    if (j + 1 < hi) sort_scores(j + 1, hi);
}

void sort_score_list(int n)
{
    if (n > 1) sort_scores(0, n - 1);
}

void sort_board(int board)
{
    // The layout is worked out from three known board starts: the step between difficulties and
    // the step between style codes. The index can then be turned back into both without repeating
    // the record's layout here.
    const int first = score_board_int_index(0, 1);
    const int span = score_board_int_index(1, 1) - first;
    const int code_span = score_board_int_index(0, 2) - first;
    // Checked before dividing, since a negative offset would truncate towards zero and could pass
    // for difficulty 0.
    if (board < first) return;
    const int d = (board - first) / span;
    const int c = (board - first) % span;
    // Rejects an index inside a board as well as one past the last difficulty or style code.
    if (c % code_span != 0 || d >= BOARD_DIFFICULTIES || c / code_span >= BOARD_STYLE_CODES) return;
    ScoreBoard* b = find_score_board(d, c / code_span + 1);
    if (b == nullptr) return;
    // This overwrites any gathered list, so a screen showing one must gather again afterwards.
    clear_scratch();
    for (int e = 0; e < BOARD_ENTRIES; ++e) put_list_entry(e, b->entries[e]);
    sort_score_list(BOARD_ENTRIES);
    static_assert(sizeof b->entries == BOARD_ENTRIES * SCORE_ENTRY_INTS * sizeof(int32_t));
    std::memcpy(b->entries, sort_entries, sizeof b->entries);
}

// Filters count from 1, while find_score_board takes the difficulty from 0. Filters 3 and 2 pick
// the single board for difficulty index 2 and code 2. The loop order sets the starting order of
// entries, and so affects how equal scores come out.
void gather_boards(int df, int cf)
{
    clear_scratch();
    int n = 0;
    for (int code = 1; code <= STYLE_CODE_DUET; ++code)
        for (int d = 1; d <= BOARD_DIFFICULTIES; ++d) {
            if ((df != 0 && df != d) || (cf != 0 && cf != code)) continue;
            const ScoreBoard* board = find_score_board(d - 1, code);
            for (int e = 0; e < BOARD_ENTRIES; ++e) put_list_entry(n + e, board->entries[e]);
            n += BOARD_ENTRIES;
        }
    sort_score_list(n);
}

void draw_total_time(int x, int y)
{
    // The running span is added for display and not stored, so drawing it on every frame books
    // nothing.
    const int64_t running = int64_t(high_scores.total_time_s) + elapsed_ms(GetTimeMs(0), run_start_time) / 1000;
    draw_text(x, y, "TOTALTIME");
    draw_time(x + 120, y, clamp_to_int(running));
    draw_text(x, y + 16, "PLAY TIME");
    draw_time(x + 120, y + 16, high_scores.play_time_s);
}

bool run_records_detail()
{
    reset_actors();
    reset_object_pools();
    // The boards screen shares this counter, so its rows slide in again on return.
    frame_count = 0;
    advance_frame_counter();
    bool leave = false;
    while (!leave) {
        advance_frame_counter();
        previous_input = input_bits;
        input_bits = read_menu_input();
        draw_menu_background();
        draw_text(8, 24, "RECORDZ DETAIL");
        draw_records_table();
        draw_records_totals();
        DrawStringDefaultFont(8, 448, display_string(STR_BOARD_HELP + 3), colour_white, colour_purple);
        DrawStringDefaultFont(8, 464, display_string(STR_BOARD_HELP + 4), colour_white, colour_purple);
        draw_total_time(360, 440);
        if (PumpWindowMessages() == -1) return true;
        // The press that opened this screen is still in previous_input on its first frame, so the
        // key has to be released before any key can close it.
        if (previous_input == 0 && (input_bits & (GAME_BIT_SHOT | GAME_BIT_SPECIAL | GAME_BIT_BOMB))) leave = true;
        FlipScreen();
        wait_frame(16);
    }
    return false;
}

bool run_score_boards(int df, int cf)
{
    bool regather = true;
    int exit_counter = 0;
    reset_actors();
    reset_object_pools();
    frame_count = 0;
    advance_frame_counter();
    while (exit_counter < FADE_DONE) {
        // Gathers on entry and after a filter change, not on every frame; resetting frame_count
        // restarts the slide for the new list.
        if (regather) {
            gather_boards(df, cf);
            frame_count = 0;
        }
        regather = false;
        advance_frame_counter();
        previous_input = input_bits;
        input_bits = read_menu_input();
        draw_menu_background();
        draw_filter_labels(df, cf);
        if (draw_board_rows() == 0) {
            draw_text(8, 48, "no score data");
        } else {
            for (int k = 0; k < 3; ++k)
                DrawStringDefaultFont(8, 432 + 16 * k, display_string(STR_BOARD_HELP + k), colour_white, colour_purple);
        }
        draw_total_time(360, 440);
        if (PumpWindowMessages() == -1) return true;

        if (exit_counter == 0 && previous_input == 0) {
            const int in = input_bits;
            const bool third = settings.show_third_character > 0;
            if (in & GAME_BIT_LEFT) df -= 1, regather = true;
            if (in & GAME_BIT_RIGHT) df += 1, regather = true;
            if (in & GAME_BIT_UP) {
                cf -= 1;
                // With the third character hidden, UP landing on 10 goes on to 7, and DOWN landing
                // on 8 goes on to the duet code, so neither direction stops on a hidden style.
                if (!third && cf == STYLE_CODE_THIRD_LAST) cf = STYLE_CODE_SECOND;
                regather = true;
            }
            if (in & GAME_BIT_DOWN) {
                cf += 1;
                if (!third && cf == STYLE_CODE_THIRD_FIRST) cf = STYLE_CODE_DUET;
                regather = true;
            }
            // LEFT from filter 0 gives -1, which wraps to the last difficulty on offer.
            df = wrap(df, filter_difficulty_count());
            cf = wrap(cf, 12);
            if (regather) play_se(SE_CURSOR);
            if (in & GAME_BIT_SHOT) exit_counter += 1, play_se(SE_CONFIRM);
            if (in & GAME_BIT_SPECIAL) exit_counter += 1, play_se(SE_CONFIRM);
            if (in & GAME_BIT_BOMB) run_records_detail();
        }
        fade_out_step(exit_counter);
        FlipScreen();
        wait_frame(16);
    }
    return false;
}

// Code 0 is what a game without a second player has in its upper four bits, so that icon place
// stays blank.
void draw_style_icon(int x, int y, int code)
{
    if (code >= 1 && code <= STYLE_CODE_DUET) DrawGraph(x, y, graph_of(IMG_STYLE_ICON_BASE + code), 1);
}

// The range is checked before the value picks a string, and callers can draw the empty result
// without a test of their own.
const char* difficulty_abbr(int difficulty)
{
    if (difficulty < DIFFICULTY_NOVICE || difficulty > DIFFICULTY_IMPERIAL) return "";
    return display_string(STR_DIFFICULTY_ABBR + difficulty);
}
