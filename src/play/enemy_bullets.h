// Enemy bullets (bullet pool): spawns, the three pattern spawners, the
// per-frame motion with its grazing and hit test, the drawing of all
// bullets, and hit_player, the one way an enemy weapon hits a player.
#pragma once

#include "tables/bullet_motions.h"

constexpr int BULLET_HIT_RADIUS = 64;  // squared
constexpr int BULLET_LIFETIME = 3000;
constexpr int BULLET_NO_GRAZE = 0x100;    // flags bit
constexpr int BULLET_MOTION_MASK = 0xFF;  // flags low byte
constexpr int BULLET_NO_GRAZE_COOLDOWN = 1000;
constexpr int BULLET_GRAZE_COOLDOWN = 240;
constexpr int BULLET_GRAZE_RADIUS_SQ = 4000;

// Whole pixels, 1024-step angle, speed in 1/256 pixel a frame (already
// scaled by the caller); owner is the firing enemy's actor slot. Bullet
// slot, or -1 when the pool is full.
int spawn_bullet(int x, int y, int angle, int speed, int image, int flags, int owner);

// A bullet-looking fragment that cannot hurt and lives 15 frames. Bullet
// slot, or -1 when the pool is full.
int spawn_bullet_debris(int x, int y, int angle, int speed, int image);

// vx, vy from the bullet's angle and speed.
void set_bullet_velocity(int slot);

// A graze of enemy fire by the player in that slot: FRICT counts, the
// bonus pool, a point of mana and the graze sound (bullets and lasers alike).
void credit_graze(int player);

// One frame of one bullet: motion, leaving the field, graze and hit.
void update_bullet(int slot);
// Every bullet, once a frame after the bullet pass.
void draw_bullets();

// count bullets step angle units apart, centred on angle.
void fire_fan(int x, int y, int angle, int speed, int image, int flags, int count, int step, int owner);
// count bullets on one line, each 21/20 as fast as the one before.
void fire_stream(int x, int y, int angle, int speed, int image, int flags, int count, int owner);
// count bullets at random angles within spread and random speeds from
// speed to speed + speed/2.
void fire_spread(int x, int y, int angle, int speed, int image, int flags, int count, int spread, int owner);

// The player in that actor slot is hit: PhaseLevel down, knock-back,
// invulnerability and the stun that costs a life. Callers test the overlap
// and the player's invulnerability first.
void hit_player(int slot);
