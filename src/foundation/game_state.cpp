/*
 * Defines the shared program-wide values, which are zero at program start.
 */
#include "foundation/game_state.h"

int run_start_time = 0;
uint8_t restart_requested = 0;
int colour_white = 0;
int colour_purple = 0;
int colour_black = 0;
int joypad_count = 0;
int input_bits = 0;
int previous_input = 0;
int measured_fps = 0;
