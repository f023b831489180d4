// Enemy lasers (a growing chain of segments from their enemy) and the sword
// slash of the second character's bomb attack, both in the object pool.
#pragma once

constexpr int LASER_GRAZE_RADIUS_SQ = 8000;
constexpr int LASER_GRAZE_COOLDOWN = 4;
constexpr int SLASH_SPEED = 24;
constexpr int SLASH_STRIKE_AGE = 16;
constexpr int SLASH_LAST_AGE = 32;
constexpr int SLASH_MAX_ARMOUR = 100000;  // enemies this strong are never struck

// Root (x, y) in whole pixels; angle and speed give the step from one
// segment to the next; power: frames before the tail retracts; width:
// squared hit radius; owner: the firing enemy's actor slot. Object slot or
// -1 when the pool is full.
int spawn_laser(int x, int y, int angle, int speed, int image, int power, int width, int owner);
void update_laser(int slot);

// Centre (x, y), direction angle (0 right, 512 left), owner player's actor
// slot, damage of the strike. Object slot or -1.
int spawn_slash(int x, int y, int direction, int owner, int power);
void update_slash(int slot);
