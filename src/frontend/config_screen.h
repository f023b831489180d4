// The configuration screen (the eleven ConfigItem rows of the settings) and
// the key-assign screen it opens (both players' ButtonMaps).
#pragma once

#include "frontend/screens.h"

// Row e edits get_config_value(e), the settings int at 0x88 + 4e.
enum ConfigItem : int {
    CONFIG_DEFAULT_LIVES = 0,
    CONFIG_AUTO_BOMB = 1,
    CONFIG_SCREEN_MODE = 2,
    CONFIG_FRAME_RATE = 3,
    CONFIG_FRAME_CONTROL = 4,
    CONFIG_COLOUR_MODE = 5,
    CONFIG_PLAY_SOUND = 6,
    CONFIG_BGM_VOLUME = 7,
    CONFIG_SE_VOLUME = 8,
    CONFIG_KEY_ASSIGN = 9,
    CONFIG_EXIT = 10,
    CONFIG_ITEM_COUNT = 11,
};

// Highest value of each row; every row's lowest is 0, the lives' 1.
extern const int config_max[CONFIG_ITEM_COUNT];

// Rows of the key-assign screen; rows 0..5 edit mask `row` of the column's
// ButtonMap, row 6 is skipped by the cursor.
enum KeyAssignRow : int {
    KEY_ROW_SHOT = 0,
    KEY_ROW_SPECIAL = 1,
    KEY_ROW_BOMB = 2,
    KEY_ROW_FLIP = 3,
    KEY_ROW_SLOW = 4,
    KEY_ROW_PAUSE = 5,
    KEY_ROW_GAP = 6,
    KEY_ROW_DEFAULT = 7,
    KEY_ROW_EXIT = 8,
    KEY_ROW_COUNT = 9,
};

// The button a raw word stands for, 1..10, when it is exactly one button
// bit; 0 for anything else.
int button_number(int raw);

// Edits both ButtonMaps with raw pad input; returns true (window closed or
// EXIT) after its own fade-out.
bool run_key_assign();
