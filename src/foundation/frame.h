// Frame counter, frame pacing, the blend-state cache and the small geometry
// helpers shared by every screen and the play loop.
#pragma once

#include <cstdint>

// Frames of the current screen or game, with the remainders the animations
// and the 30 FPS skip read.
extern int frame_count;
extern int frame_mod2;  // 1 on the frames 30 FPS does not draw
extern int frame_mod4;
extern int frame_mod8;
extern int frame_mod16;

// Clock reading when wait_frame last returned.
extern int pacing_time;

enum BlendMode : int {
    BLEND_NONE = 0,
    BLEND_ALPHA = 1,  // param = opacity 0..255
    BLEND_ADD = 2,
    BLEND_SUB = 3,
};

// The pair last passed to SetBlendMode through set_blend.
extern int blend_mode_cache;
extern int blend_param_cache;

// Pi rounded to single precision; every angle conversion uses this value.
constexpr double PI_F = 3.1415927410125732;

void advance_frame_counter();

// In TIMER mode busy-waits until ms have passed since the last return;
// every mode then takes a fresh pacing_time.
void wait_frame(int ms);

// Clamps param to 0..255 and calls SetBlendMode only on a change.
void set_blend(int mode, int param);

// (x1 - x2)^2 + (y1 - y2)^2 with 32-bit wrap-around, as circle tests expect.
int distance_sq(int x1, int y1, int x2, int y2);

// Direction from the first point toward the second, 0..1023 (0 right,
// 256 down); exact axes come out one step short on the positive side.
int angle_to(int x1, int y1, int x2, int y2);

// Angle steps (1024 a turn) to radians: a * PI_F / 512, in double.
double angle_to_radians(double a);

// trunc(cos(a * PI_F / 512) * length) and trunc(sin(...) * length), in
// double. Replays depend on every caller forming these the same way. The
// angle may be a fraction of a step (waves of pi / 96) or beyond an int's
// reach after a product; whole numbers give what int arguments would.
int polar_x(double angle, double length);
int polar_y(double angle, double length);

// now - then on the millisecond clock, safe across the clock's wrap.
int elapsed_ms(int now, int then);
