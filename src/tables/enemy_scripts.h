// The enemies' behaviour scripts: one table of four-int records, a marker
// record before each kind's script.
#pragma once

struct ScriptRecord {
    int op;  // command in bits 0-6, flags above
    int a1;
    int a2;
    int a3;
};

// Record codes (bits 0-6 of a record's op) and the flags above them.
enum ScriptOp : int {
    SC_WAIT = 0,
    SC_WAIT_FEWER = 8,
    SC_BRANCH_FEWER = 9,
    SC_SET_VELOCITY = 17,
    SC_ACCELERATE = 18,
    SC_ACCELERATE_SLOW = 19,
    SC_BRAKE = 20,
    SC_BRAKE_SLOW = 21,
    SC_STEER = 24,
    SC_TURN = 25,
    SC_SPAWN_CHILD = 28,
    SC_SPAWN = 29,
    SC_SET_FIRING = 55,
    SC_SET_MUZZLE = 57,
    SC_SET_BULLET = 62,
    SC_SET_SHOT = 63,
    SC_SET_FIELD = 72,
    SC_COUNT_JUMP = 73,
    SC_ADD_FIELD = 74,
    SC_SOUND = 76,
    SC_SET_PHASE_TIMER = 77,
    SC_LEAVE = 78,
    SC_MARKER = 79,
};
constexpr int SC_CODE_MASK = 0x7F;
constexpr int SC_CONTACT = 0x80;
constexpr int SC_ATTACK = 0x20;
constexpr int SC_AIMED = 0x08;

// The low three bits of a shot code.
enum ShotForm : int {
    FORM_SINGLE = 1,
    FORM_STREAM = 2,
    FORM_FAN = 3,
    FORM_SPREAD = 4,
    FORM_LASER = 5,
    FORM_MISSILE = 6,
};

constexpr int ENEMY_SCRIPT_RECORDS = 16384;
constexpr int SCRIPT_MARKER_OP = SC_MARKER;

extern const ScriptRecord enemy_scripts[ENEMY_SCRIPT_RECORDS];

// Int index (4 per record) of the record after marker number kind; 0 for
// kind 0 or less; -1 when the table holds fewer markers.
int find_enemy_script(int kind);
