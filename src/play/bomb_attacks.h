// Bomb attacks: the figure of the owner's style that performs its attack
// beside a bomb's blast.
#pragma once

// px, py: the player's position; facing 0 right, 1 left; counter 1 for a
// manual counter bomb. Actor slot, or -1 when the pool is full.
int spawn_bomb_attack(int px, int py, int facing, int owner_slot, int counter);
void update_bomb_attack(int slot);
