// Enemy bullets and the harmless debris that looks like them.
#pragma once

// A bullet-looking fragment that cannot hurt and lives 15 frames. Bullet
// slot, or -1 when the pool is full.
int spawn_bullet_debris(int x, int y, int angle, int speed, int image);
