// Gems and life items in the object pool.
#pragma once

// Image 93 makes a life item, any other image a gem. speed in 1/256 pixel
// a frame. Object slot, or -1 when the pool is full; a caller that wants the
// gem to home on a player writes that player's slot into its power field.
int spawn_gem(int x, int y, int angle, int speed, int image);
