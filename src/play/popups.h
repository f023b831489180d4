// Trails left behind by some enemies (backdrop pool, under everything) and
// rising text and number popups (popup pool, over everything).
#pragma once

// Each returns the slot, or -1 when the pool is full.
int spawn_trail(int x, int y, int enemy_slot);
int spawn_text_popup(int x, int y, int string_index);
int spawn_number_popup(int x, int y, int value, int digit_cells);

void update_trail(int slot);
void update_text_popup(int slot);
void update_number_popup(int slot);
