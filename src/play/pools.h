// The five entity pools of play: fixed tables of slots, 32 int fields each,
// held field-major (pool.f[field][slot]). Field 0 is the type, 0 = free slot.
// Slot hand-out order is part of the replay contract.
#pragma once

#include "tables/actor_fields.h"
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

// The actor pool's fields and their users' names live in
// tables/actor_fields.h, beside the tables that address them by number.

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
