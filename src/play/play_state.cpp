#include "play/play_state.h"

int game_difficulty;
int player_slots[2];
int live_enemies;
int enemies_spawned;
int stage_timer;
int controller_slot;
int gravity_sign = 1;
