// The first character's MANA ACTION: a spinning projectile thrown straight
// ahead that passes through enemies, chipping armour and feeding the combo.
#pragma once

// direction +1 right, -1 left; owner is the thrower's actor slot. Actor
// slot, or -1 when the pool is full.
int spawn_thrown_projectile(int x, int y, int direction, int owner_slot);
void update_thrown_projectile(int slot);
