// One play frame of an enemy or boss part (actor types with bit 0x200).
#pragma once

// Destroys the enemy and pays its rewards when its armour has run out;
// otherwise ages it, follows its parent, runs its kind's own code, moves
// it, removes it once it has left the field, runs its behaviour script and
// draws it (on drawn frames). Called by the play loop's actor pass in slot
// order.
void update_enemy(int slot);
