// The title menu: the hub the mode loop returns to after every screen.
#pragma once

enum TitleItem : int {
    TITLE_NEW_GAME = 0,
    TITLE_CONTINUE = 1,      // drawn, the cursor passes over it
    TITLE_PRACTICE = 2,      // drawn, passed over
    TITLE_MISSION_MODE = 3,  // drawn, passed over
    TITLE_RESULT = 4,
    TITLE_REPLAY = 5,
    TITLE_CONFIG = 6,
    TITLE_QUIT_GAME = 7,
    TITLE_WINDOW_CLOSED = 8,
};

constexpr int TITLE_ITEM_COUNT = 8;

// One visit: books the running time and writes the high-score file, then
// runs until an item is confirmed and faded out (settings written, item
// returned) or the window is closed (TITLE_WINDOW_CLOSED, nothing written).
int run_title_menu();
