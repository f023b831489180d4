// The stage scenery under everything else: screen shake, scroll, the phase
// intros' view motion and debris gravity, stage 1's columns and disc, stage
// 2's sky, light streaks, floor and the explosion of its second phase.
// The scroll state itself lives with the stage flow (stage_flow.h).
#pragma once

#include "tables/sprite_rects.h"

// Once per play frame, before the timeline, drawn frame or not (an undrawn
// frame runs only the shake, scroll, intro motion and particle spawns).
void draw_background(int stage_no);

// A BackdropPool particle moved and drawn by draw_background; scale in
// hundredths, spin in 1024 steps a turn. The slot, or -1 when the pool is full.
int spawn_background_particle(int x, int y, int angle, int speed, int image, int frames, int scale, int scale_step,
                              int spin, int blend);
void update_background_particle(int slot);
