// Player shots (object pool), the list of barrier shots that enemy lasers
// can cut, and the lock-on sights (popup pool) whose beam strikes every
// enemy on its line.
#pragma once

#include "tables/sprite_rects.h"

// A shot's kind is also the ImageId of its first cell; the drawn cell
// alternates between kind and kind + 1.
enum ShotKind : int {
    SHOT_PLAIN = IMG_PLAIN_SHOT,      // freed on its first hit
    SHOT_WIDE = IMG_WIDE_SHOT,        // barrier shot; enemies' hit radius enlarged for it
    SHOT_HELD = IMG_CHARGE_GLOW,      // barrier shot; follows its owner's y, fades once SHOT is let go
    SHOT_FADE_IN = IMG_FADE_IN_SHOT,  // fades in over its first frames
};

// Player shots alive that count against the second character's budget;
// every removal of a shot lowers it while it is above 0.
extern int live_shots;

// First free entry (below 1) of target_list; nothing when it is full.
void add_target(int slot);
// First entry equal to slot becomes 0; nothing when there is none.
void remove_target(int slot);

// Whole pixels, 1024-step angle, 1/256 pixel a frame; owner is the player's
// actor slot. Object slot, or -1 when the pool is full.
int spawn_player_shot(int x, int y, int angle, int speed, int kind, int power, int owner);
void update_player_shot(int slot);

// Beam origin, target enemy's actor slot, owner player's slot. Popup slot
// or -1.
int spawn_lock_sight(int x, int y, int target, int owner);
void update_lock_sight(int slot);

// A weapon's hit on an enemy: the enemy remembers its hitter and flashes;
// armour falls by damage, and the blow that takes it below 1 counts a kill
// for the owner's combo. true when the enemy took the blow and stands.
bool wound_enemy(int enemy, int owner, int damage);
