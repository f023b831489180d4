// What every enemy kind starts with: armour, hit radius and gems.
#pragma once

struct EnemyKind {
    int armour;      // damage taken before it is destroyed
    int hit_radius;  // squared, against the players' weapons; 0 = cannot be hit
    int gems;        // dropped on destruction; base of the kill bonus
    int spare;       // a fourth value no code reads
};

constexpr int ENEMY_KIND_COUNT = 64;

// Kinds with more gems than this are large: registered for the boss gauge,
// tougher with two players.
constexpr int LARGE_ENEMY_GEMS = 10;

// Indexed by kind = type - 512. Kinds 0 and 1 are never spawned.
extern const EnemyKind enemy_kinds[ENEMY_KIND_COUNT];
