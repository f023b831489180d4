// The score boards: ordering their entries, the boards screen and the
// lifetime records screen. The screen itself is run_score_boards (screens.h).
#pragma once

#include "foundation/high_scores.h"

// Sort scratch shared by every sort user: key i and list entry i (8 ints).
constexpr int SORT_SCRATCH_INTS = 9472;
constexpr int SORT_SCRATCH_ENTRIES = SORT_SCRATCH_INTS / SCORE_ENTRY_INTS;
// Every board of every difficulty and style code.
constexpr int SORT_LIST_MAX = BOARD_DIFFICULTIES * 11 * BOARD_ENTRIES;
extern int sort_keys[SORT_SCRATCH_INTS];
extern int sort_entries[SORT_SCRATCH_INTS];

// Rows a records-table number and a total are capped at.
constexpr int RECORD_VALUE_CAP = 99999;
constexpr int RECORD_TOTAL_CAP = 999999999;

void swap_sort_entries(int a, int b);
// List entries lo..hi by key, highest first. Not stable: equal keys come out
// in the order this one procedure leaves them, which the boards show.
void sort_scores(int lo, int hi);
void sort_score_list(int n);
// board: index of the board's first int in the record (score_board_int_index); the 16 entries
// are sorted in place. An index that is not a board start does nothing.
void sort_board(int board);
// Every entry of every board matching the filters (0 = all), sorted, into
// the scratch lists.
void gather_boards(int filter_difficulty, int filter_style);

// true when the window was closed.
bool run_records_detail();
// Stored codes come from files: one out of range draws nothing.
void draw_style_icon(int x, int y, int code);
// "NOV" .. "IMP", or "" for a difficulty out of range.
const char* difficulty_abbr(int difficulty);
// "TOTALTIME" with the running time not yet booked, and "PLAY TIME".
void draw_total_time(int x, int y);
