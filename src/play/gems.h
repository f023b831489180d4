// Gems and life items in the object pool.
#pragma once

constexpr int GEM_MULTIPLIER_MAX = 9999;
constexpr int GEM_STEER_AGE = 16;          // frames on the spawn velocity first
constexpr int GEM_COLLECT_SQ = 4096;       // 64 pixels
constexpr int GEM_MAGNET_SQ = 14400;       // 120 pixels
constexpr int GEM_MAGNET_WIDE_SQ = 25600;  // 160 pixels, the first character
constexpr int LIFE_ITEM_BOUNCE_FRAMES = 1200;

// Image 93 makes a life item, any other image a gem. speed in 1/256 pixel
// a frame. Object slot, or -1 when the pool is full; a caller that wants the
// gem to home on a player writes that player's slot into its power field.
int spawn_gem(int x, int y, int angle, int speed, int image);

// One frame of a gem: drift or home, collection by either player (score,
// multiplier, mana or bonus pool, the phase's quota and its ALTERBREAK).
void update_gem(int slot);
// One frame of a life item: bounce about the right of the field, then leave;
// a player touching it gains a life.
void update_life_item(int slot);
