// The menu screens' fades: black over the whole screen.
#pragma once

// A screen leaves once its exit counter has counted up to this.
constexpr int FADE_DONE = 31;

// Sets the alpha blend straight (the screens do not go through the blend
// cache) and covers the screen with black at opacity alpha.
void draw_black(int alpha);

// The fade-in of a screen's first 32 frames, counted by frame_count.
void fade_in();

// Once an exit counter has started: one step on and one shade darker.
void fade_out_step(int& counter);
