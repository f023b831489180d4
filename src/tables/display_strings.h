// The game's display texts: one table of 160 UTF-8 strings shared by menus,
// results and play. Screens index it by a fixed base plus an enum value.
#pragma once

constexpr int DISPLAY_STRING_COUNT = 160;

// Bases: display_strings[base + value].
enum : int {
    STR_TITLE_ITEMS = 0,    // + TitleItem
    STR_CONFIG_ITEMS = 8,   // + ConfigItem; 18 "EXIT" also ends the key-assign list
    STR_BOARD_FILTER = 18,  // + score-board difficulty filter 1..4
    STR_DIFFICULTY = 19,    // + Difficulty
    STR_SWITCH = 23,        // + Switch
    STR_FRAME_RATE = 25,
    STR_COLOUR_DEPTH = 27,
    STR_FRAME_CONTROL = 29,
    STR_CHARACTER_NAMES = 31,  // + Character 1..3; + 7 for two players
    STR_ENTRY_PROMPT = 35,
    STR_PLAYER_COLUMNS = 36,  // + key-assign column
    STR_DUET_PLAY = 38,
    STR_LIFE_UP = 39,
    STR_BUTTON_ACTIONS = 40,  // + KeyAssignRow
    STR_BREAK_BONUS = 46,
    STR_DEFAULT_SETTING = 47,
    STR_TALLY_LABELS = 48,
    STR_DIFFICULTY_ABBR = 58,  // + difficulty; 62 IMP, 63 TOTAL
    STR_TITLE_HELP = 64,       // + TitleItem
    STR_CONFIG_HELP = 72,      // + ConfigItem
    STR_DIFFICULTY_HELP = 83,  // + Difficulty
    STR_BOARD_HELP = 88,
    STR_CHARACTER_DESC = 95,  // + Character 1..3
    STR_KEY_HELP = 104,       // + KeyAssignRow
    STR_STYLE_DESC = 112,     // + Style
    STR_STYLE_NAMES = 119,    // + StyleCode 1..10
    STR_LOADING_LINES = 130,  // + loading step
    STR_RECORD_ROWS = 138,    // + records row
};

// No entry is null; an empty entry is "".
extern const char* const display_strings[DISPLAY_STRING_COUNT];

// The entry, or "" for an index outside the table (indexes can come from
// file data such as a stored style code).
const char* display_string(int index);
