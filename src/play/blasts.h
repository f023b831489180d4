// Bomb blasts, which clear enemy fire into gems, and the barriers that orbit
// a player and absorb the bullets they touch.
#pragma once

enum BlastKind : int {
    BLAST_BOMB = 0,          // bullets inside the growing circle, 74 frames, ring
    BLAST_PHASE_CLEAR = 1,   // every bullet at once, no target, first frame only
    BLAST_ALTERBREAK = 2,    // every bullet at once, gems home on the owner
    BLAST_AUTO_COUNTER = 3,  // as a bomb, but bad gems
    BLAST_RING = 99,         // only the ring (and the lasers); any other kind too
};

constexpr int BLAST_FRAMES = 74;
constexpr int BARRIER_LIFETIME = 1200;
constexpr int BARRIER_DURABILITY = 255;

// owner_slot: the player whose bomb or pick-up caused it (0 for a phase
// clear). Actor slot, or -1 when the pool is full.
int spawn_bomb_blast(int x, int y, int kind, int owner_slot);
void update_bomb_blast(int slot);

// angle: the starting orbit angle in 1024 steps. Actor slot or -1.
int spawn_barrier(int x, int y, int angle, int owner_slot);
void update_barrier(int slot);
