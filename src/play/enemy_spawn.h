// Creating enemies in the actor pool (type = OBJ_ENEMY + kind).
#pragma once

// x, y in whole pixels; for a child they are offsets from the parent, whose
// slot the caller then writes into the new enemy's parent field. Returns
// the slot, or -1 (nothing changed) when the pool is full.
int spawn_enemy(int type, int x, int y);
// Frees an enemy's slot and takes it off live_enemies (missiles never were).
void free_enemy(int slot);

// The steered missile: position in 1/256 pixel, heading and speed of its own.
// Not counted in live_enemies and never a boss.
int spawn_child_enemy(int type, int x, int y, int angle, int speed);
