// The display over the play field after the entity passes: the stage-clear
// tally, the bottom bar, the boss gauge, the ALTERBREAK banner and the
// flash at the first phase's start.
#pragma once

// Tally values of the current frame's tally, by player number.
extern int tally_basic[2];    // BASIC BONUS (shown x 10)
extern int tally_magnify[2];  // AREA MAGNIFY
extern int tally_revised[2];  // BONUS REVISED, percent

// Width of the boss gauge in pixels, eased toward the boss's armour share;
// kept between bosses, 0 at game start.
extern int boss_gauge;

constexpr int TALLY_ROWS = 9;
constexpr int TALLY_ROW_FRAMES = 16;  // a new row every 16 frames
constexpr int BOSS_GAUGE_WIDTH = 200;
constexpr int BOSS_GAUGE_STEP = 4;  // pixels a drawn frame
constexpr int INDESTRUCTIBLE_ARMOUR = 1000000;

// Called on drawn frames only: every countdown and count it keeps (tally,
// banner, PhaseLevel blink, start flash) advances once per drawn frame.
// Works out area_bonus and raises game_max_multiplier while the tally runs.
void draw_play_hud();
