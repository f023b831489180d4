// The behaviour-script interpreter: one run of an enemy's script per live
// frame, called by update_enemy after the enemy has moved.
#pragma once

#include "tables/enemy_scripts.h"

// One run of the script of the enemy in slot. x, y: the update's working
// position; contact: the squared body-contact radius taken at the start of
// the update; age: the working age. position (int index into
// enemy_scripts) and wait (the timed command's counter) are read and
// handed back. Returns false when the script freed the enemy.
bool run_enemy_script(int slot, int x, int y, int contact, int age, int& position, int& wait);
// The same over any table of records (the built-in one above); positions
// outside it stop the script.
bool run_enemy_script(const ScriptRecord* table, int records, int slot, int x, int y, int contact, int age,
                      int& position, int& wait);
