// The per-kind drawing of enemies and bosses: which pictures, where, turned
// and scaled by what, and the particles and random draws that go with them.
// Runs on drawn frames only, inside draw_enemy's brightness and blend frame.
#pragma once

// Draws enemy `slot` of `kind` (type - 512) at the working position (x, y),
// already shaken by the hit flash. Kinds without a picture draw nothing.
// Some kinds spawn particles, draw random numbers, or (KIND_HELLISHER in
// slow motion) reset the enemy's armour; the blend mode is left as the last
// piece set it.
void draw_enemy_kind(int slot, int kind, int x, int y);
