// Short-lived visual particles in the object pool. Jitter sparks and debris
// take random numbers, so they are part of what a replay repeats.
#pragma once

// x, y in whole pixels; angle in 1024 steps a turn; speed in 1/256 pixel a
// frame; scale in tenths (sparks, debris) or hundredths (flashes).
// Each returns the object slot, or -1 when the pool is full (then nothing
// is written and nothing drawn from the generator).
int spawn_spark(int x, int y, int angle, int speed, int image, int scale);
int spawn_jitter_spark(int x, int y, int angle, int speed, int image, int scale);
int spawn_flash(int x, int y, int angle, int speed, int image, int scale, int scale_step, int angle_step);
int spawn_dark_flash(int x, int y, int angle, int speed, int image, int scale, int scale_step, int angle_step);
// direction: 0 flies left, 1 right.
int spawn_debris(int x, int y, int direction, int speed, int image, int scale);
// Waits delay frames, then rises and fades.
int spawn_fade_sprite(int x, int y, int image, int delay);

void update_spark(int slot);
void update_jitter_spark(int slot);
void update_flash(int slot);
void update_dark_flash(int slot);
void update_debris(int slot);
void update_fade_sprite(int slot);
