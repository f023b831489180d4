// The enemies' behaviour scripts: one table of four-int records, a marker
// record before each kind's script.
#pragma once

struct ScriptRecord {
    int op;  // command in bits 0-6, flags above
    int a1;
    int a2;
    int a3;
};

constexpr int ENEMY_SCRIPT_RECORDS = 16384;
constexpr int SCRIPT_MARKER_OP = 79;

extern const ScriptRecord enemy_scripts[ENEMY_SCRIPT_RECORDS];

// Int index (4 per record) of the record after marker number kind; 0 for
// kind 0 or less; -1 when the table holds fewer markers.
int find_enemy_script(int kind);
