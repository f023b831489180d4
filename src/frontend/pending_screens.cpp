// Screens not built yet: each returns at once to the title.
#include "frontend/screens.h"

bool run_score_boards(int filter_difficulty, int filter_style) { return false; }

bool run_replay_select() { return false; }
