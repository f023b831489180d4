// Program-wide values set at start-up and shared by the screens.
#pragma once

#include <cstdint>

// Clock reading since which running time has not been added to the
// high-score total.
extern int run_start_time;
// Set by the configuration screen when the full-screen setting changed.
extern uint8_t restart_requested;

extern int colour_white;
extern int colour_purple;  // bar frames, edge of Japanese texts
extern int colour_black;   // never assigned: black

// Pads found at start-up.
extern int joypad_count;

// Game-bit words of whichever screen runs: current and previous frame.
extern int input_bits;
extern int previous_input;

// FPS x 100 during play; the loading step during start-up.
extern int measured_fps;
