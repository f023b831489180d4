// The behaviour-script interpreter: one run of an enemy's script per live
// frame, called by update_enemy after the enemy has moved.
#pragma once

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

// One run of the script of the enemy in slot. x, y: the update's working
// position; contact: the squared body-contact radius taken at the start of
// the update; age: the working age. position (int index into
// enemy_scripts) and wait (the timed command's counter) are read and
// handed back. Returns false when the script freed the enemy.
bool run_enemy_script(int slot, int x, int y, int contact, int age, int& position, int& wait);
