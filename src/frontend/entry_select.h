// Before a live game: who plays which character on which difficulty, and
// the first character's MATRIX style.
#pragma once

// Players join with SHOT on their own device and pick a character with
// LEFT and RIGHT; together they pick the difficulty. true on a confirm
// (the difficulty is stored in the settings); false when cancelled or the
// window was closed. Joined players stay in the actor pool either way.
bool run_entry_select();

// The style ring for player 0 or 1. SHOT confirms, SPECIAL cancels; both
// store the cursor as the player's style.
bool run_style_select(int player);

// Centre of style k on the ring when the cursor stands on style cursor.
void style_ring_point(int cursor, int k, int* x, int* y);
