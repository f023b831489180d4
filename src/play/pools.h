// The five entity pools of play: fixed tables of slots, 32 int fields each,
// held field-major (pool.f[field][slot]). Field 0 is the type, 0 = free slot.
// Slot hand-out order is part of the replay contract.
#pragma once

#include "tables/enemy_kind_ids.h"

constexpr int POOL_FIELDS = 32;

constexpr int ACTOR_SLOTS = 128;
constexpr int OBJECT_SLOTS = 800;
constexpr int BULLET_SLOTS = 800;
constexpr int BACKDROP_SLOTS = 256;
constexpr int POPUP_SLOTS = 256;

// Slots 0..3 are never handed out (slot 0 doubles as "no slot"), nor the
// last few of each pool.
constexpr int FIRST_SLOT = 4;
constexpr int ACTOR_LAST_SLOT = 124;
constexpr int OBJECT_LAST_SLOT = 797;
constexpr int BULLET_LAST_SLOT = 797;
constexpr int BACKDROP_LAST_SLOT = 253;
constexpr int POPUP_LAST_SLOT = 253;

// Entity type codes (field 0).
enum ObjType : int {
    OBJ_NONE = 0,
    OBJ_STAGE_CONTROLLER = 240,
    OBJ_PLAYER = 257,
    OBJ_THROWN_PROJECTILE = 273,
    OBJ_BOMB_ATTACK = 289,
    OBJ_BARRIER = 321,
    OBJ_BOMB_BLAST = 385,
    OBJ_ENEMY = ENEMY_TYPE_BASE,           // + kind 2..63
    OBJ_ENEMY_MISSILE = TYPE_MISSOWWWWWE,  // what the scripts' missile shots launch
    OBJ_PLAYER_SHOT = 1041,
    OBJ_ENEMY_BULLET = 1057,
    OBJ_ENEMY_LASER = 1058,
    OBJ_GEM = 2049,
    OBJ_LIFE_ITEM = 2050,
    OBJ_TRAIL = 3873,
    OBJ_JITTER_SPARK = 4080,
    OBJ_SPARK = 4081,
    OBJ_FLASH = 4084,
    OBJ_DARK_FLASH = 4085,
    OBJ_BACKGROUND_PARTICLE = 4086,
    OBJ_DEBRIS = 4088,
    OBJ_SWORD_SLASH = 4089,
    OBJ_TEXT_POPUP = 4091,
    OBJ_FADE_SPRITE = 4092,
    OBJ_NUMBER_POPUP = 4093,
    OBJ_LOCK_SIGHT = 4094,
};

// Within the actor pool only enemy types carry this bit.
constexpr int ENEMY_TYPE_BIT = 0x200;
inline bool is_enemy_type(int type) { return (type & ENEMY_TYPE_BIT) != 0; }

// ActorPool fields. Scripts, the stage timeline and the replay stage header
// address these by number, so the numbers are fixed.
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

enum ObjectField : int {
    O_TYPE = 0,
    O_X = 1,
    O_Y = 2,
    O_VX = 3,
    O_VY = 4,
    O_FINE_X = 5,
    O_FINE_Y = 6,
    O_ANGLE = 7,
    O_SPEED = 8,
    O_IMAGE = 9,
    O_POWER = 10,
    O_OWNER = 11,
    O_HITS = 12,
    O_DURABILITY = 13,
    O_FADE = 14,
    O_AGE = 15,
    O_RAMP = 16,
    O_SPARE_17 = 17,
    O_SPARE_18,
    O_SPARE_19,
    O_SPARE_20,
    O_SPARE_21,
    O_SPARE_22,
    O_SPARE_23,
    O_SPARE_24,
    O_SPARE_25,
    O_SPARE_26,
    O_SPARE_27,
    O_SPARE_28,
    O_SPARE_29 = 29,
    O_OWNER_SERIAL = 30,
    O_SERIAL = 31,
};

// Object fields under each user's own meaning (the shared names are the
// player shot's).
enum ShotField : int {
    SH_KIND = O_IMAGE,       // ShotKind, also the image of its first cell
    SH_HIT_FRAMES = O_HITS,  // barrier shots: frames since the first hit
};

// Enemy lasers (type 1058).
enum LaserField : int {
    LA_STEP_X = O_VX,            // step from one segment to the next, 1/256 pixel
    LA_STEP_Y = O_VY,            // y counterpart of LA_STEP_X
    LA_HOLD = O_POWER,           // frames before the tail starts to retract
    LA_WIDTH = O_OWNER,          // squared hit radius against players
    LA_RETRACTED = O_HITS,       // segments retracted from the root
    LA_OWNER = O_DURABILITY,     // actor slot of the enemy that fired it
    LA_GRAZE_COOLDOWN = O_FADE,  // frames before it can be grazed again
    LA_SEGMENTS = O_AGE,         // segments drawn out so far
};

// Sword slashes (type 4089).
enum SlashField : int {
    SL_DIRECTION = O_OWNER,   // direction angle, 0 right, 512 left
    SL_OWNER = O_HITS,        // actor slot of the owner player
    SL_POWER = O_DURABILITY,  // damage of the strike
};

// Gems and life items (types 2049, 2050).
enum GemField : int {
    G_TARGET = O_POWER,  // actor slot of the player it homes on, 0 none yet
};

// Effect particles (sparks, flashes, debris, fade sprites).
enum ParticleField : int {
    PT_SCALE = O_POWER,       // scale: tenths for sparks and debris, hundredths for flashes
    PT_SCALE_STEP = O_OWNER,  // flashes: added to the scale each frame
    PT_ANGLE_STEP = O_HITS,   // flashes: added to the angle each frame
};

enum BulletField : int {
    B_TYPE = 0,
    B_X = 1,
    B_Y = 2,
    B_VX = 3,
    B_VY = 4,
    B_FINE_X = 5,
    B_FINE_Y = 6,
    B_ANGLE = 7,
    B_SPEED = 8,
    B_IMAGE = 9,
    B_FLAGS = 10,
    B_HIT_RADIUS = 11,
    B_LIFETIME = 12,
    B_OWNER = 13,
    B_GRAZE_COOLDOWN = 14,
    B_AGE = 15,
    B_TURNS = 16,
    B_SPARE_17 = 17,
    B_SPARE_18,
    B_SPARE_19,
    B_SPARE_20,
    B_SPARE_21,
    B_SPARE_22 = 22,
    B_START_ANGLE = 23,
    B_START_SPEED = 24,
    B_SPARE_25 = 25,
    B_SPARE_26,
    B_SPARE_27,
    B_SPARE_28 = 28,
    B_SPAWN_LEVEL = 29,
    B_OWNER_SERIAL = 30,
    B_SERIAL = 31,
};

enum BackdropField : int {
    D_TYPE = 0,
    D_X = 1,
    D_Y = 2,
    D_VX = 3,
    D_VY = 4,
    D_FINE_X = 5,
    D_FINE_Y = 6,
    D_ANGLE = 7,
    D_SPEED = 8,
    D_IMAGE = 9,
    D_SCALE = 10,
    D_SCALE_STEP = 11,
    D_SPIN = 12,
    D_FRAMES = 13,
    D_BLEND = 14,
    D_AGE = 15,
    D_SPARE_16 = 16,
    D_SPARE_17,
    D_SPARE_18,
    D_SPARE_19,
    D_SPARE_20,
    D_SPARE_21,
    D_SPARE_22,
    D_SPARE_23,
    D_SPARE_24,
    D_SPARE_25,
    D_SPARE_26,
    D_SPARE_27,
    D_SPARE_28,
    D_SPARE_29,
    D_SPARE_30,
    D_SPARE_31 = 31,
};

// Trails (type 3873).
enum TrailField : int {
    TR_ENEMY = D_SCALE,  // actor slot of the enemy that left it (not read)
};

enum PopupField : int {
    P_TYPE = 0,
    P_X = 1,
    P_Y = 2,
    P_SPARE_3 = 3,
    P_SPARE_4,
    P_SPARE_5,
    P_SPARE_6,
    P_SPARE_7,
    P_SPARE_8 = 8,
    P_VALUE = 9,
    P_DETAIL = 10,
    P_SPARE_11 = 11,
    P_OWNER = 12,
    P_SPARE_13 = 13,
    P_SPARE_14 = 14,
    P_AGE = 15,
    P_SPARE_16 = 16,
    P_SPARE_17,
    P_SPARE_18,
    P_SPARE_19,
    P_SPARE_20,
    P_SPARE_21,
    P_SPARE_22,
    P_SPARE_23,
    P_SPARE_24,
    P_SPARE_25,
    P_SPARE_26,
    P_SPARE_27,
    P_SPARE_28,
    P_SPARE_29,
    P_SPARE_30,
    P_SPARE_31 = 31,
};

// Popup fields under each user's own meaning.
enum TextPopupField : int {
    TX_STRING = P_VALUE,  // index into the display strings
};
enum NumberPopupField : int {
    NP_CELLS = P_DETAIL,  // digit cells of the number (P_VALUE)
};
// Lock-on sights (type 4094); P_OWNER is the player who gets the hits.
enum SightField : int {
    SG_TARGET = P_VALUE,          // actor slot of the target enemy
    SG_TARGET_SERIAL = P_DETAIL,  // the target's serial at spawn
};

// The actor pool always searches from slot 4, so it keeps no cursor; the
// others rotate from where the last search stopped.
struct ActorPool {
    int f[POOL_FIELDS][ACTOR_SLOTS];
};
struct ObjectPool {
    int f[POOL_FIELDS][OBJECT_SLOTS];
    int cursor;
};
struct BulletPool {
    int f[POOL_FIELDS][BULLET_SLOTS];
    int cursor;
};
struct BackdropPool {
    int f[POOL_FIELDS][BACKDROP_SLOTS];
    int cursor;
};
struct PopupPool {
    int f[POOL_FIELDS][POPUP_SLOTS];
    int cursor;
};

extern ActorPool actors;

// A slot number read from a field or a file names a real actor slot.
inline bool is_actor_slot(int slot) { return slot >= 0 && slot < ACTOR_SLOTS; }
extern ObjectPool objects;
extern BulletPool bullets;
extern BackdropPool backdrops;
extern PopupPool popups;

// Barrier shots that enemy lasers can cut: object slots, 0 = free entry.
// Emptied with the object pools.
constexpr int TARGET_LIST_SIZE = 64;
extern int target_list[TARGET_LIST_SIZE];

// Next serial stamped into field 31 of spawned entities; owners' serials let
// followers notice that a slot was reused.
constexpr int SPAWN_SERIAL_START = 12345;
extern int spawn_serial;
// Hands out the next serial.
int take_serial();

// Find a free slot (type 0) without marking it; the caller writes the type
// before allocating again. -1 when the pool is full.
int alloc_actor();
int alloc_object();
int alloc_bullet();
int alloc_backdrop();
int alloc_popup();

// Position, polar velocity and fine position (x 256) of a new moving slot.
// Objects, bullets and backdrops also keep the angle and speed; actors have no such
// fields, so their version stops at the fine position.
void place_moving(ActorPool& pool, int slot, int x, int y, int angle, int speed);
void place_moving(ObjectPool& pool, int slot, int x, int y, int angle, int speed);
void place_moving(BulletPool& pool, int slot, int x, int y, int angle, int speed);
void place_moving(BackdropPool& pool, int slot, int x, int y, int angle, int speed);

// Zero all 32 fields of a slot, in use or not. A slot outside the pool
// (such as a failed allocation's -1) is ignored.
void free_actor(int slot);
void free_object(int slot);
void free_bullet(int slot);
void free_backdrop(int slot);
void free_popup(int slot);

// Object, popup and backdrop pools plus the target list; cursors to 4.
void reset_object_pools();
// Bullet pool; cursor to 4.
void reset_bullets();
// Every actor slot, players included.
void reset_actors();
// Every actor slot whose type is not OBJ_PLAYER.
void reset_actors_except_players();
