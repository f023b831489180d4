/*
 * Lists saved replays page by page and loads the one the player picks. A scan walks the file
 * numbers upward and passes each existing file through the one shared replay buffer, keeping just
 * its number and summary. The screen loop rescans when a page is asked for, draws the rows and
 * moves the cursor. Because scanning overwrites the buffer, the chosen file is loaded again, and
 * no scan may follow that load. The outcome is left in replay_playing: 1 with the replay in the
 * buffer, or 0 when the player backs out or the load fails.
 */
#include "frontend/replay_select.h"

#include <cstdio>

#include "foundation/file_io.h"
#include "foundation/frame.h"
#include "foundation/game_state.h"
#include "foundation/images.h"
#include "foundation/input.h"
#include "foundation/replay.h"
#include "foundation/sound.h"
#include "foundation/sprite_font.h"
#include "frontend/fade.h"
#include "frontend/score_boards.h"
#include "platform/platform.h"
#include "play/pools.h"
#include "play/replay_sync.h"
#include "play/stage_flow.h"
#include "tables/display_strings.h"
#include "tables/sprite_rects.h"

namespace {

// Takes apart the packed fields that settle_game in game_result.cpp builds, so a change to either
// packing must be made in both places.
void draw_entry(const ReplayListEntry& row, int y)
{
    constexpr int x0 = 64;
    const ScoreEntry& s = row.summary;
    char label[16];
    std::snprintf(label, sizeof label, "Rep%03d", row.number);
    DrawStringDefaultFont(16, y, label, colour_white, colour_purple);
    draw_number_suffixed(x0, y, s.score, 10, s.stage_info >> 16);
    draw_style_icon(x0 + 132, y, s.styles & 0xF);
    draw_style_icon(x0 + 148, y, (s.styles >> 4) & 0xF);
    // A stored 549 gives difficulty 2 here and level 37 below.
    const int difficulty = s.difficulty_level / 256;
    draw_text(x0 + 168, y, difficulty_abbr(difficulty));
    draw_number(x0 + 200, y, s.difficulty_level % 256, 2);
    const int lives = s.lives_auto_bomb % 16;
    for (int k = 0; k < lives; ++k) DrawGraph(x0 + 232 + 3 * k, y, graph_of(IMG_LIFE_ICON), 1);
    draw_number(x0 + 246, y, lives, 1);
    // Sixteen is added to the lives when auto bomb is on: 19 means three lives with it, 3 means
    // three without.
    if (s.lives_auto_bomb / 16 > 0) DrawGraph(x0 + 264, y, graph_of(IMG_AUTO_BOMB_ICON), 1);
    draw_number(x0 + 282, y, s.slowdown_percent, 3);
    DrawGraph(x0 + 322, y, graph_of(GLYPH_PERCENT), 1);
    draw_text(x0 + 336, y, "AR");
    draw_number(x0 + 360, y, (s.stage_info >> 8) % 256, 1);
    draw_number(x0 + 376, y, s.stage_info % 256, 2);
    draw_text(x0 + 404, y, "BK");
}

void draw_list(const ReplayPage& page, int cursor, bool no_data)
{
    SetBlendMode(BLEND_NONE, 255);
    SetDrawBrightness(95, 95, 47);
    DrawGraph(0, 0, picture_handles[PIC_TITLE_BG], 0);
    SetDrawBrightness(255, 255, 255);
    draw_wavy_text(16, 16, "rEPLAY mODE");
    if (no_data) {
        SetBlendMode(BLEND_ALPHA, 127);
        draw_text(48, 48, "NO DATA");
    }
    if (page.error_files > 0) {
        SetBlendMode(BLEND_ALPHA, 127);
        draw_number(440, 16, page.error_files, 3);
        draw_text(480, 16, "ERROR FILES");
    }
    for (int i = 0; i < page.entries; ++i) {
        // The chosen row is drawn opaque and the others faint; this is the list's sole cursor
        // mark.
        SetBlendMode(BLEND_ALPHA, i == cursor ? 255 : 63);
        draw_entry(page.entry[i], 40 + 16 * i);
    }
    SetBlendMode(BLEND_NONE, 255);
    draw_text(480, 448, ">NEXT PAGE");
}

// Of this version, and one that playback starts: what is listed plays.
bool loaded_file_listed() { return replay_is_listed() && replay_playable(FIRST_STAGE); }

// The chosen file is read again: it may have changed since the scan, and
// only a playable one starts a playback.
bool load_chosen(int number)
{
    char path[REPLAY_FILE_NAME_SIZE];
    if (!replay_file_name(number, path, sizeof path)) return false;
    return load_replay_file(path) >= 0 && loaded_file_listed();
}

}  // namespace

// Missing numbers are passed over silently, and unplayable files are counted without using up a
// row. The scan stops at a full page or after the highest number. last_listed keeps its old value
// when nothing is found, so callers must go by the return value.
bool scan_replay_page(ReplayPage& page)
{
    page.entries = 0;
    page.error_files = 0;
    char path[REPLAY_FILE_NAME_SIZE];
    for (int n = page.page_start; n <= REPLAY_MAX_FILES && page.entries < REPLAY_PAGE_ENTRIES; ++n) {
        if (!replay_file_name(n, path, sizeof path)) continue;
        if (!path_taken(path)) continue;  // no such file
        // Too large, unreadable, no regular file, too short for the headers,
        // of another version, a wrong magic or a header int out of range.
        if (load_replay_file(path) < 0 || !loaded_file_listed()) {
            page.error_files += 1;
            continue;
        }
        ReplayListEntry& e = page.entry[page.entries];
        // The summary has to be copied now, as the next file read replaces the buffer it comes
        // from.
        e.number = n;
        e.summary = replay_summary();
        page.entries += 1;
        page.last_listed = n;
    }
    return page.entries > 0;
}

bool run_replay_select()
{
    // Cleared on entry so that leaving without a choice starts no playback.
    replay_playing = 0;
    reset_actors();
    reset_object_pools();
    ReplayPage page{};
    page.page_start = 1;
    bool scan_wanted = true;
    bool no_data = false;
    int cursor = 0;
    int leave = 0;
    frame_count = 0;
    advance_frame_counter();

    while (leave < FADE_DONE) {
        // Not once a replay is chosen: the scan reads every file of the next
        // page through the replay buffer that holds the chosen one.
        if (scan_wanted && !no_data && leave == 0) {
            cursor = 0;
            scan_wanted = false;
            if (!scan_replay_page(page)) {
                // Finding nothing from number 1 on means there is nothing to list, and no_data
                // then stops further scans.
                if (page.page_start == 1) {
                    no_data = true;
                } else {
                    // Past the last page: back to the first one next frame.
                    page.page_start = 1;
                    scan_wanted = true;
                }
            }
        }
        advance_frame_counter();
        previous_input = input_bits;
        input_bits = read_menu_input();
        draw_list(page, cursor, no_data);
        if (PumpWindowMessages() == -1) return true;
        if (leave == 0 && previous_input == 0) {
            const int pressed = input_bits;
            if (page.entries > 0) {
                if (pressed & GAME_BIT_UP) {
                    cursor -= 1;
                    play_se(SE_CURSOR);
                }
                if (pressed & GAME_BIT_DOWN) {
                    cursor += 1;
                    play_se(SE_CURSOR);
                }
                // The remainder of a negative int is negative in C++, hence the added
                // page.entries: moving up from row 0 of 5 gives (-1 + 5) % 5 = 4. The check for
                // entries above keeps the divisor from being zero.
                cursor = (cursor % page.entries + page.entries) % page.entries;
            }
            // Ignored while a return to page one is pending; otherwise the old last_listed would
            // send the scan back past the last page.
            if ((pressed & GAME_BIT_RIGHT) && !scan_wanted) {
                // A page whose last row is file 30 continues at 31, whatever gaps came before.
                page.page_start = page.last_listed + 1;
                scan_wanted = true;
                play_se(SE_CURSOR);
            }
            if (pressed & GAME_BIT_SHOT) {
                // Nothing listed: leave without a replay.
                if (page.entries > 0) replay_playing = load_chosen(page.entry[cursor].number) ? 1 : 0;
                play_se(SE_CONFIRM);
                leave = 1;
            } else if (pressed & GAME_BIT_SPECIAL) {
                play_se(SE_CONFIRM);
                leave = 1;
            }
        }
        fade_in();
        fade_out_step(leave);
        FlipScreen();
        wait_frame(16);
    }
    return false;
}
