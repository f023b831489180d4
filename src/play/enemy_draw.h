// The frame every enemy is drawn in: the hit flash (red tint, shake and its
// countdown) and the blend reset around the drawing of its kind.
#pragma once

constexpr int ENEMY_FLASH_FRAMES = 20;  // a weapon hit sets the flash to this

// Draws enemy `slot`. Called on drawn frames only: the flash countdown and
// the shake's random draws happen here, so at 30 FPS on even frames only.
void draw_enemy(int slot);
