// The screens the mode loop calls for the title menu's choices besides a new
// game. Each runs its own frame loop; true means the program must end.
#pragma once

// filter_difficulty 0 = all, filter_style 0 = all.
bool run_score_boards(int filter_difficulty, int filter_style);
bool run_replay_select();
bool run_config_screen();
