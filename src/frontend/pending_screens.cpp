// Screens not built yet: each returns at once to the title.
#include "frontend/screens.h"

bool run_replay_select() { return false; }

