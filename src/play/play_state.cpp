/*
 * Storage for the values shared across play; gravity_sign and phase start at 1, the rest at zero.
 */
#include "play/play_state.h"

int game_difficulty;
int player_slots[2];
int live_enemies;
int enemies_spawned;
int stage_timer;
int controller_slot;
int gravity_sign = 1;
int phase = 1;
int slow_level;
int slow_frames;
int screen_shake;
int game_auto_bomb;
int starting_lives;
int counter_bombs;
int bombs_used;
int misses;
int enemies_shot_down;
