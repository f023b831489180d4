// The screens the mode loop calls for the title menu's choices. Each runs its
// own frame loop; true (non-zero for run_game) means the program must end.
#pragma once

// A new game, or the replay that run_replay_select loaded.
int run_game();
// filter_difficulty 0 = all, filter_style 0 = all.
bool run_score_boards(int filter_difficulty, int filter_style);
bool run_replay_select();
bool run_config_screen();
