// The large enemies alive, from which the boss gauge picks the one it shows,
// and the names shown under the gauge.
#pragma once

#include "tables/enemy_kinds.h"

constexpr int BOSS_REGISTRY_SIZE = 16;

extern int boss_kinds[BOSS_REGISTRY_SIZE];  // enemy kind of each entry
extern int boss_slots[BOSS_REGISTRY_SIZE];  // actor slot; 0 = free entry

// Indexed by enemy kind; empty texts for kinds without a name.
extern const char* const boss_names[ENEMY_KIND_COUNT];

// Frees every entry.
void clear_boss_registry();
// Takes the first free entry; with all taken nothing happens.
void register_boss(int slot, int kind);
