// The actor pool's fields by number, and each user's own names for them.
// Scripts, the stage timeline and the replay stage header address these by
// number, so the numbers are fixed; the tables take them from here, and
// play/pools.h, which holds the pools, includes this list.
#pragma once

// ActorPool fields.
enum ActorField : int {
    A_TYPE = 0,
    A_X = 1,
    A_Y = 2,
    A_VX = 3,
    A_VY = 4,
    A_FINE_X = 5,
    A_FINE_Y = 6,
    A_FLASH = 7,
    A_ARMOUR = 8,
    A_LIFE = 9,
    A_HIT_RADIUS = 10,
    A_OWNER = 11,
    A_MANA = 12,
    A_BOMB_GAUGE = 13,
    A_GEMS = 14,
    A_AGE = 15,
    A_INVULNERABLE = 16,
    A_SHOT_ANGLE = 17,
    A_SCORE = 18,
    A_FACING = 19,
    A_STYLE = 20,
    A_STUN = 21,
    A_MANA_DRAIN = 22,
    A_SPAWN_LEVEL = 23,
    A_COMBO = 24,
    A_COMBO_TIMER = 25,
    A_MUZZLE_ANGLE = 26,
    A_MUZZLE_DISTANCE = 27,
    A_STATE = 28,
    A_CHARACTER = 29,
    A_PARENT = 30,
    A_SERIAL = 31,
};

// The same actor fields under each user's own meaning. A role names only
// the fields whose use differs from the shared name; the rest (type, x, y,
// age, serial and the like) keep the shared enumerator.

// Enemies and bosses (types 512 + kind).
enum EnemyField : int {
    E_OFFSET_X = A_FINE_X,              // child: x offset from the parent; FOXBLAZE: orbit offset
    E_OFFSET_Y = A_FINE_Y,              // y counterpart of E_OFFSET_X
    E_DASH_ANGLE = A_FINE_X,            // DANCING_EDGE: its dash angle from age 60 on
    E_FULL_ARMOUR = A_LIFE,             // armour at spawn, the base of the boss gauge
    E_MISSILE_SPEED = A_LIFE,           // MISSOWWWWWE: speed in 1/256 pixel per frame
    E_WAIT = A_MANA,                    // frames counted by the script's current wait
    E_SCRIPT_START = A_BOMB_GAUGE,      // script position at spawn (written, never read)
    E_SCRIPT_POS = A_GEMS,              // int index of the current script record
    E_BULLET_IMAGE = A_INVULNERABLE,    // image of the bullets it fires
    E_FIRE_ANGLE = A_SHOT_ANGLE,        // firing angle, 1024 steps a turn
    E_BULLET_FLAGS = A_SCORE,           // motion kind in the low byte, 0x100 no graze
    E_SPEED_PER_LEVEL = A_FACING,       // bullet speed added per PhaseLevel
    E_FIRE_ABOVE_LEVEL = A_STYLE,       // fires only while its spawn level is above this
    E_FIRE_BELOW_LEVEL = A_STUN,        // fires only while its spawn level is below this
    E_LOOP1 = A_COMBO,                  // first script loop counter
    E_LOOP2 = A_COMBO_TIMER,            // second script loop counter
    E_MISSILE_HEADING = A_COMBO_TIMER,  // MISSOWWWWWE: heading, 1024 steps a turn
    E_END_STEP = A_COMBO_TIMER,         // boss controls: step of the phase-end sequence
    E_FLOOR_RELEASE = A_COMBO_TIMER,    // DRAVOLUNE: 0 keeps its armour floor
    E_SPEED_LEVEL = A_STATE,            // GUNABBIT: 0..64, follows its speed
    E_LAST_HITTER = A_CHARACTER,        // slot of the player who hit it last, 0 none
};

// The stage controller (type 240), which runs the stage timeline.
enum StageControllerField : int {
    S_STAGE = A_X,                    // the stage number it runs
    S_CURSOR = A_Y,                   // int index of the current timeline record
    S_WAITED = A_VX,                  // frames counted by the current wait command
    S_ALTERBREAK_FLASH = A_ARMOUR,    // ALTERBREAK banner frames, 128 at the event
    S_GEM_QUOTA = A_LIFE,             // gems still due this phase, 0 none or met
    S_PHASE_DURATION = A_HIT_RADIUS,  // active frames of the phase
    S_BANNER_SLIDE = A_BOMB_GAUGE,    // intro banner offset, -20 at a phase start
    S_BANNER_ALPHA = A_GEMS,          // intro banner opacity
    S_PHASE_TIMER = A_AGE,            // frames into the phase, from minus the intro
    S_LOOP1 = A_COMBO_TIMER,          // first timeline loop counter
    S_LOOP2 = A_MUZZLE_ANGLE,         // second timeline loop counter
};

// Players (type 257). The shared names are the player's own except these.
enum PlayerField : int {
    PL_GUN_TOGGLE = A_FINE_X,              // character 1: the gun that fires next, 0/1
    PL_GUN0_FLASH = A_FINE_Y,              // flash and recoil timer of gun 0
    PL_GUN1_FLASH = A_FLASH,               // flash and recoil timer of gun 1
    PL_SHOT_COOLDOWN = A_ARMOUR,           // frames before the next shot
    PL_LIVES = A_LIFE,                     // lives left; below 1 out of the game
    PL_LIFE_SLOTS = A_HIT_RADIUS,          // the most lives it can hold
    PL_FRICT = A_OWNER,                    // graze count
    PL_GUN_HEAT = A_SHOT_ANGLE,            // character 1: gun heat
    PL_SLOW_HELD = A_SPAWN_LEVEL,          // frames SLOW MOVE has been held
    PL_OVERHEAT_LOCK = A_MUZZLE_DISTANCE,  // character 1: frames the guns stay locked
    PL_SLOW_FIELD = A_MUZZLE_DISTANCE,     // character 2: slow field on (1) or off (0)
    PL_LAST_BITS = A_STATE,                // game bits of the previous frame
    PL_NUMBER = A_PARENT,                  // player number 0 or 1
};

// The first character's thrown projectile (type 273).
enum ThrownField : int {
    TH_SPARK_ANGLE = A_FLASH,  // angle of its hit sparks, back toward the thrower
    TH_DIRECTION = A_ARMOUR,   // +1 right, -1 left
};

// Bomb attacks (type 289); A_OWNER is the owner player's slot.
enum BombAttackField : int {
    BA_FACING = A_FLASH,            // the owner's facing at the spawn
    BA_KIND = A_MANA,               // the owner's style at the spawn
    BA_SEARCH_SLOT = A_BOMB_GAUGE,  // DIAMOND: enemy slot the next lock-on search starts at
    BA_ACTIVE_FRAMES = A_GEMS,      // age at which the fade-out starts
    BA_COUNTER_BOMB = A_PARENT,     // 1 when fired as a counter bomb
};

// Barriers (type 321); A_OWNER is the owner player's slot.
enum BarrierField : int {
    BR_ORBIT_ANGLE = A_ARMOUR,  // angle around the owner, 1024 steps a turn
    BR_DURABILITY = A_LIFE,     // 255 at spawn, below 1 the barrier ends
    BR_FLASH = A_HIT_RADIUS,    // absorb flash frames
};

// Bomb blasts (type 385).
enum BlastField : int {
    BL_KIND = A_OWNER,  // BlastKind
    BL_OWNER = A_MANA,  // slot of the player (the bomb attack for a ring) who caused it, 0 for a phase clear
};
