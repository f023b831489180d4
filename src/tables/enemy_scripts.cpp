#include "tables/enemy_scripts.h"

// The scripts themselves come with the enemies' behaviour; until then the
// table is empty and no kind has a script.
const ScriptRecord enemy_scripts[ENEMY_SCRIPT_RECORDS] = {};

int find_enemy_script(int kind)
{
    if (kind <= 0) return 0;
    int markers = 0;
    for (int r = 0; r < ENEMY_SCRIPT_RECORDS; r++) {
        if (enemy_scripts[r].op != SCRIPT_MARKER_OP) continue;
        markers++;
        if (markers == kind) return (r + 1) * 4;
    }
    return -1;
}
