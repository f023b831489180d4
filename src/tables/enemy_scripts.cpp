#include "tables/enemy_scripts.h"

#include "tables/actor_fields.h"
#include "tables/bullet_motions.h"
#include "tables/enemy_kind_ids.h"
#include "tables/sound_effects.h"
#include "tables/sprite_rects.h"

namespace {

// Commands. Timed ones take their frame count last; shots take the speed
// added to facing x PhaseLevel first.
constexpr ScriptRecord marker() { return {SC_MARKER, 0, 0, 0}; }
constexpr ScriptRecord wait(int frames) { return {SC_WAIT, 0, 0, frames}; }
constexpr ScriptRecord wait_fewer(int enemies, int after, int frames)
{
    return {SC_WAIT_FEWER, enemies, after, frames};
}
constexpr ScriptRecord branch_fewer(int enemies, int records) { return {SC_BRANCH_FEWER, enemies, 0, records}; }
constexpr ScriptRecord velocity(int vx, int vy, int frames) { return {SC_SET_VELOCITY, vx, vy, frames}; }
constexpr ScriptRecord accelerate(int ax, int ay, int frames) { return {SC_ACCELERATE, ax, ay, frames}; }
constexpr ScriptRecord accelerate_slow(int ax, int ay, int frames) { return {SC_ACCELERATE_SLOW, ax, ay, frames}; }
constexpr ScriptRecord brake(int frames) { return {SC_BRAKE, 0, 0, frames}; }
constexpr ScriptRecord brake_slow(int frames) { return {SC_BRAKE_SLOW, 0, 0, frames}; }
constexpr ScriptRecord steer() { return {SC_STEER, 0, 0, 0}; }
constexpr ScriptRecord turn(int speed, int heading, int frames) { return {SC_TURN, speed, heading, frames}; }
constexpr ScriptRecord spawn_child(int type, int dx, int dy) { return {SC_SPAWN_CHILD, type, dx, dy}; }
constexpr ScriptRecord set_field(int field, int value, int random = 0) { return {SC_SET_FIELD, field, value, random}; }
constexpr ScriptRecord count_jump(int field, int limit, int records) { return {SC_COUNT_JUMP, field, limit, records}; }
constexpr ScriptRecord add_field(int field, int value, int random = 0) { return {SC_ADD_FIELD, field, value, random}; }
constexpr ScriptRecord sound(int se) { return {SC_SOUND, se, 0, 0}; }
constexpr ScriptRecord phase_timer(int value, int change) { return {SC_SET_PHASE_TIMER, value, change, 0}; }
constexpr ScriptRecord set_firing(int per_level, int above, int below)
{
    return {SC_SET_FIRING, per_level, above, below};
}
constexpr ScriptRecord set_muzzle(int angle, int distance, int random)
{
    return {SC_SET_MUZZLE, angle, distance, random};
}
constexpr ScriptRecord set_bullet(int image, int flags) { return {SC_SET_BULLET, image, 0, flags}; }
constexpr ScriptRecord set_shot(int image, int angle, int flags) { return {SC_SET_SHOT, image, angle, flags}; }
constexpr ScriptRecord contact(ScriptRecord r) { return {r.op | SC_CONTACT, r.a1, r.a2, r.a3}; }

constexpr int shot_op(int form, bool aimed) { return SC_ATTACK | form | (aimed ? SC_AIMED : 0); }
// One aimed bullet: an aimed fan of one (the aimed single code is never used).
constexpr ScriptRecord aimed_single(int speed) { return {shot_op(FORM_FAN, true), speed, 1, 0}; }
// count = PhaseLevel / per + base
constexpr ScriptRecord aimed_stream(int speed, int base, int per)
{
    return {shot_op(FORM_STREAM, true), speed, base, per};
}
constexpr ScriptRecord fan(int speed, int count, int step) { return {shot_op(FORM_FAN, false), speed, count, step}; }
constexpr ScriptRecord aimed_fan(int speed, int count, int step)
{
    return {shot_op(FORM_FAN, true), speed, count, step};
}
constexpr ScriptRecord spread(int speed, int count, int width)
{
    return {shot_op(FORM_SPREAD, false), speed, count, width};
}
constexpr ScriptRecord aimed_spread(int speed, int count, int width)
{
    return {shot_op(FORM_SPREAD, true), speed, count, width};
}
constexpr ScriptRecord laser(int speed, int power, int width)
{
    return {shot_op(FORM_LASER, false), speed, power, width};
}
constexpr ScriptRecord aimed_laser(int speed, int power, int width)
{
    return {shot_op(FORM_LASER, true), speed, power, width};
}
constexpr ScriptRecord missile(int speed) { return {shot_op(FORM_MISSILE, false), speed, 0, 0}; }

// Enemy fields the scripts address, short names for the shared ones.
constexpr int X = A_X;
constexpr int VX = A_VX;
constexpr int ARMOUR = A_ARMOUR;
constexpr int LIFE = E_FULL_ARMOUR;  // the base of the boss gauge
constexpr int HIT_RADIUS = A_HIT_RADIUS;
constexpr int SHOT_ANGLE = E_FIRE_ANGLE;
constexpr int LOOP1 = E_LOOP1;
constexpr int LOOP2 = E_LOOP2;  // also KIND_DRAVOLUNE's "may be destroyed" switch
static_assert(LOOP2 == E_FLOOR_RELEASE);
constexpr int PARENT = A_PARENT;

// Bullet cells by row and colour, short names for the shared ones.
constexpr int RED = BULLET_RED;
constexpr int CYAN = BULLET_CYAN;
constexpr int VIOLET = BULLET_VIOLET;
constexpr int GOLD = BULLET_GOLD;
constexpr int cell(int row, int colour) { return bullet_cell_image(row, colour); }

// Bullet motions (flags low byte), short names for the shared ones.
constexpr int WEAVE_CW = MOTION_WEAVE_CW;
constexpr int ZIGZAG = MOTION_ZIGZAG;
constexpr int BRAKE = MOTION_BRAKE;
constexpr int CURL_CW = MOTION_CURL_CW;
constexpr int CURL_CCW = MOTION_CURL_CCW;
constexpr int BOUNCE = MOTION_BOUNCE;
constexpr int SPIRAL_CW = MOTION_SPIRAL_CW;
constexpr int SPIRAL_CCW = MOTION_SPIRAL_CCW;
constexpr int STOP_AND_GO = MOTION_STOP_AND_GO;
constexpr int HALVING = MOTION_HALVING;

// Angles: 0 right, 256 down, 512 left, 768 up.
constexpr int LEFT = 512;
constexpr int RIGHT = 0;
constexpr int UP = 768;
constexpr int DOWN = 256;

// Level windows: fire while above the first and below the second.
constexpr int ANY = 0;
constexpr int TOP = 22;

// Longer than a phase with its intro and tally: closing waits never run out
// into the next kind's script.
constexpr int FOREVER = 10000;

}  // namespace

const ScriptRecord enemy_scripts[ENEMY_SCRIPT_RECORDS] = {
    marker(), marker(),
    // KIND_KABOCHA_DART: darts in from the right, drifts, fires, then flies off.
    velocity(-8, 0, 2),               // fly left at 8 pixels a frame
    accelerate_slow(1, 0, 36),        // slow down by 1 every 4th frame over 36 frames
    set_shot(cell(3, RED), LEFT, 0),  // round red bullets (image 816), fired left
    set_firing(48, 15, 22),           // 48 speed per PhaseLevel; only when spawned at PhaseLevel 16 to 21
    aimed_fan(384, 6, 96),            // aimed fan of 6 bullets 96 steps apart
    wait(28),                         // pause
    set_shot(cell(0, RED), LEFT, 0),  // long red bullets (image 768)
    set_firing(48, ANY, TOP),         // fires at every level
    aimed_stream(544, 3, 4),          // aimed stream of PhaseLevel / 4 + 3 bullets
    accelerate(1, 0, 8),              // speed up to the right
    set_shot(cell(3, RED), LEFT, 0),  // round red bullets again
    set_firing(48, 11, 22),           // from PhaseLevel 12 on
    aimed_fan(544, 4, 128),           // a wide aimed fan of 4 as it leaves
    wait(1024),                       // waits while it flies off the screen
    marker(),
    // KIND_KABOCHA_DIVE: enters and dives down across the screen.
    velocity(-6, 0, 40),               // fly left 240 pixels
    set_shot(cell(3, CYAN), LEFT, 0),  // cyan round bullets
    set_firing(32, 3, TOP),            // from PhaseLevel 4 on
    aimed_single(512),                 // one aimed bullet
    accelerate_slow(0, 1, 24),         // curve downward
    set_firing(32, 8, TOP),            // from PhaseLevel 9 on
    aimed_fan(448, 3, 64),             // an aimed fan of 3
    wait(1000),                        // fly off the bottom
    marker(),
    // KIND_KABOCHA_RISE: the rising twin of KIND_KABOCHA_DIVE.
    velocity(-6, 0, 40),               // fly left 240 pixels
    set_shot(cell(3, CYAN), LEFT, 0),  // cyan round bullets
    set_firing(32, 3, TOP),            // from PhaseLevel 4 on
    aimed_single(512),                 // one aimed bullet
    accelerate_slow(0, -1, 24),        // curve upward
    set_firing(32, 8, TOP),            // from PhaseLevel 9 on
    aimed_fan(448, 3, 64),             // an aimed fan of 3
    wait(1000),                        // fly off the top
    marker(),
    // KIND_KABOCHA_RING: stops, bursts into a ring, flies on.
    velocity(-5, 0, 36),             // fly left 180 pixels
    brake_slow(20),                  // come to a stop
    set_shot(cell(2, GOLD), -3, 0),  // gold bullets, the ring turns with age
    set_firing(24, 5, TOP),          // from PhaseLevel 6 on
    fan(320, 12, 85),                // a ring of 12
    wait(30),                        // pause
    accelerate_slow(-1, 0, 40),      // away to the left
    wait(1000),                      // fly off
    marker(),
    // KIND_SHARLEY: a large enemy that holds the right side and sweeps
    // the field with turning rings, spreads and lasers.
    velocity(-6, 0, 30),               // fly in 180 pixels
    brake_slow(24),                    // stop at x about 420
    set_field(LOOP2, 0),               // outer rounds
    set_field(LOOP1, 0),               // rings per round
    set_shot(cell(2, VIOLET), -5, 0),  // violet bullets, angle turning with age
    set_firing(24, ANY, 6),            // up to PhaseLevel 5
    fan(320, 6, 170),                  // a ring of 6
    set_firing(24, 5, TOP),            // from PhaseLevel 6 on
    fan(320, 8, 128),                  // a ring of 8
    wait(12),                          // between rings
    count_jump(LOOP1, 8, -6),          // 8 turning rings
    velocity(0, -2, 40),               // rise
    accelerate(0, 2, 1),               // and stop
    set_shot(cell(4, RED), LEFT, 0),   // large red bullets
    set_firing(32, ANY, 6),            // up to PhaseLevel 5
    aimed_spread(320, 3, 96),          // an aimed spread of 3
    set_firing(32, 5, TOP),            // from PhaseLevel 6 on
    aimed_spread(320, 6, 128),         // an aimed spread of 6
    set_firing(32, 10, TOP),           // from PhaseLevel 11 on
    aimed_spread(384, 6, 192),         // a second, wider spread
    velocity(0, 2, 80),                // sink
    accelerate(0, -2, 1),              // and stop
    set_shot(cell(0, CYAN), LEFT, 0),  // unused image: lasers draw their own
    set_firing(0, 5, TOP),             // from PhaseLevel 6 on
    aimed_laser(2048, 50, 144),        // an aimed laser
    velocity(0, -2, 40),               // back to the middle
    accelerate(0, 2, 1),               // and stop
    count_jump(LOOP2, 3, -24),         // three rounds
    velocity(-1, 0, 8),                // turn away to the left
    accelerate(-1, 0, 5),              // speeding up to 6 pixels a frame
    wait(FOREVER),                     // and fly off
    marker(),
    // KIND_GUNABBIT: stops to charge, then fires arrows at the player.
    velocity(-8, 0, 20),               // fly in 160 pixels
    brake(8),                          // stop
    wait(30),                          // charge up while still
    set_shot(cell(1, GOLD), LEFT, 0),  // gold arrows
    set_firing(32, ANY, 6),            // up to PhaseLevel 5
    aimed_single(640),                 // one aimed arrow
    set_firing(32, 5, TOP),            // from PhaseLevel 6 on
    aimed_stream(640, 2, 5),           // aimed stream of PhaseLevel / 5 + 2
    wait(40),                          // charge again
    set_firing(32, 10, TOP),           // from PhaseLevel 11 on
    aimed_fan(512, 5, 48),             // an aimed fan of 5
    wait(30),                          // pause
    accelerate(1, 0, 10),              // off to the right
    wait(1000),                        // gone
    marker(),
    // KIND_ASSROCK_LEFTWARD: a tumbling rock crossing to the left.
    set_field(VX, -6, 3),              // speed 3 to 6 to the left
    wait(40),                          // fly
    set_shot(cell(4, GOLD), LEFT, 0),  // gold bullets
    set_firing(24, 12, TOP),           // from PhaseLevel 13 on
    aimed_single(384),                 // one aimed bullet
    wait(FOREVER),                     // fly off
    marker(),
    // KIND_WAVEWAVE: an unseen emitter of bullet walls at the right edge,
    // weaving from PhaseLevel 6 on.
    velocity(-1, 0, 16),                      // edge in to x 656
    velocity(0, 0, 1),                        // and hold there: the walls start at the edge
    set_field(LOOP1, 0),                      // count the walls
    set_shot(cell(5, CYAN), LEFT, 0),         // cyan bullets
    set_firing(16, ANY, 6),                   // up to PhaseLevel 5
    fan(384, 3, 40),                          // an open wall of 3, straight
    set_shot(cell(5, CYAN), LEFT, WEAVE_CW),  // weaving cyan bullets
    set_firing(16, 5, TOP),                   // from PhaseLevel 6 on
    fan(384, 5, 24),                          // a tight wall of 5
    wait(24),                                 // between walls
    count_jump(LOOP1, 8, -7),                 // eight walls
    velocity(2, 0, 1),                        // back out to the right
    wait(FOREVER),                            // gone
    marker(),
    // KIND_HELLISHER: stops, sprays the player, then rushes past.
    velocity(-7, 0, 24),              // fly in 168 pixels
    brake_slow(28),                   // stop
    set_shot(cell(2, RED), LEFT, 0),  // small red bullets
    set_firing(24, ANY, 6),           // up to PhaseLevel 5
    aimed_spread(320, 2, 64),         // an aimed spread of 2
    set_firing(24, 5, TOP),           // from PhaseLevel 6 on
    aimed_spread(320, 4, 96),         // an aimed spread of 4
    wait(40),                         // pause
    set_firing(24, 8, TOP),           // from PhaseLevel 9 on
    aimed_spread(384, 8, 160),        // a wider spread of 8
    wait(40),                         // pause
    accelerate_slow(-1, 0, 40),       // rush off to the left
    wait(1000),                       // gone
    marker(),
    // KIND_HELLSHELL: a slow armoured turret with halving rings.
    velocity(-3, 0, 60),                   // creep in 180 pixels
    brake(3),                              // stop
    set_field(LOOP1, 0),                   // count the volleys
    set_shot(cell(3, GOLD), -7, HALVING),  // gold bullets that slow down
    set_firing(24, ANY, TOP),              // at every level
    fan(768, 10, 102),                     // a ring of 10
    wait(40),                              // between rings
    count_jump(LOOP1, 6, -3),              // six rings
    accelerate_slow(1, 0, 40),             // back off to the right
    wait(1000),                            // gone
    marker(),
    // KIND_MISSOWWWWWE: the steered missile.
    wait(12),                   // fly straight 12 frames
    turn(-64, 0, 24),           // lose 64 speed a frame for 24 frames
    set_field(LOOP1, 0),        // steering count
    steer(),                    // steer toward the player
    count_jump(LOOP1, 20, -1),  // back to the steer, 20 times: steering on every other frame
    contact(turn(96, 0, 30)),   // gain 96 speed a frame for 30 frames, touching players
    contact(wait(1000)),        // fly on, touching players
    marker(),
    // KIND_RAPHAEL: a huge winged enemy with a crossfire of lasers.
    velocity(-4, 0, 40),                          // glide in 160 pixels while fading in
    brake_slow(16),                               // stop
    set_field(HIT_RADIUS, 12000),                 // can be hit once fully shown
    spawn_child(TYPE_SHARLEY_SHIELD, -40, -120),  // SHARLEY shield above, taking hits for it
    spawn_child(TYPE_MARIEL, -40, 120),           // MARIEL shield below
    set_field(LOOP1, 0),                          // rounds
    set_shot(cell(0, GOLD), 384, 0),              // lasers up-left
    set_firing(0, 4, TOP),                        // from PhaseLevel 5 on
    laser(2048, 80, 196),                         // one laser up-left
    set_shot(cell(0, GOLD), 640, 0),              // then down-left
    laser(2048, 80, 196),                         // the crossing laser
    set_shot(cell(5, VIOLET), LEFT, 0),           // large violet bullets
    set_firing(24, ANY, 8),                       // up to PhaseLevel 7
    aimed_fan(384, 4, 56),                        // aimed fan of 4
    set_firing(24, 7, TOP),                       // from PhaseLevel 8 on
    aimed_fan(384, 7, 40),                        // aimed fan of 7
    wait(60),                                     // pause
    count_jump(LOOP1, 5, -11),                    // five rounds
    velocity(5, 0, FOREVER),                      // away to the right
    marker(),
    // KIND_PENPENGUNZ: a gunship that launches homing missiles, one at
    // low PhaseLevel and one a round from PhaseLevel 6 on.
    velocity(-5, 0, 30),               // fly in 150 pixels
    brake_slow(20),                    // stop
    set_shot(cell(1, CYAN), LEFT, 0),  // cyan arrows
    set_firing(32, ANY, TOP),          // at every level
    aimed_stream(512, 3, 6),           // aimed stream of PhaseLevel / 6 + 3
    wait(40),                          // pause
    set_muzzle(UP, 24, 0),             // launch from the top hatch
    set_firing(16, ANY, TOP),          // at every level
    missile(2304),                     // a missile straight ahead
    set_muzzle(0, 0, 0),               // back to the body
    wait(50),                          // pause
    // A second round, its missile from PhaseLevel 6 on.
    set_shot(cell(1, CYAN), LEFT, 0),  // cyan arrows
    set_firing(32, ANY, TOP),          // at every level
    aimed_stream(512, 3, 6),           // aimed stream of PhaseLevel / 6 + 3
    wait(40),                          // pause
    set_muzzle(UP, 24, 0),             // launch from the top hatch
    set_firing(16, 5, TOP),            // from PhaseLevel 6 on
    missile(2304),                     // a missile straight ahead
    set_muzzle(0, 0, 0),               // back to the body
    wait(50),                          // pause
    accelerate(1, 0, 8),               // off to the right
    wait(FOREVER),                     // gone
    marker(),
    // KIND_COCKSHELL: closed while entering, opens to fire rings.
    velocity(-3, 0, 50),                      // creep in 150 pixels
    brake(3),                                 // stop
    set_field(HIT_RADIUS, 6400),              // the shell opens: can be hit
    set_field(LOOP1, 0),                      // rounds
    set_shot(cell(3, RED), -9, CURL_CW),      // curling red bullets
    set_firing(24, ANY, 8),                   // up to PhaseLevel 7
    fan(384, 8, 128),                         // a ring of 8
    set_firing(24, 7, TOP),                   // from PhaseLevel 8 on
    fan(384, 12, 85),                         // a ring of 12
    set_shot(cell(3, VIOLET), -9, CURL_CCW),  // and the ring curling the other way
    set_firing(24, 9, TOP),                   // from PhaseLevel 10 on
    fan(384, 12, 85),                         // second ring
    wait(45),                                 // pause
    count_jump(LOOP1, 6, -9),                 // six rounds
    set_field(HIT_RADIUS, 0),                 // closes again
    accelerate_slow(1, 0, 40),                // back off to the right
    wait(FOREVER),                            // gone
    marker(),
    // KIND_HOTROXS: a spinning blade that cuts across the field.
    set_field(HIT_RADIUS, 3600),       // can be hit and touched
    contact(velocity(-6, 0, 40)),      // sweep in, touching players
    contact(velocity(-2, 0, 30)),      // slow, touching players
    set_shot(cell(2, GOLD), LEFT, 0),  // gold bullets
    set_firing(24, 6, TOP),            // from PhaseLevel 7 on
    aimed_fan(448, 3, 32),             // aimed fan of 3
    contact(velocity(-8, 0, 1000)),    // rush off to the left, touching players
    marker(),
    // KIND_ASSROCK_RIGHTWARD: a tumbling rock crossing from the left.
    set_field(VX, 3, 3),               // speed 3 to 6 to the right
    wait(50),                          // fly
    set_shot(cell(4, GOLD), LEFT, 0),  // gold bullets
    set_firing(24, 14, TOP),           // from PhaseLevel 15 on
    aimed_single(320),                 // one slow aimed bullet
    wait(FOREVER),                     // fly off
    marker(),
    // KIND_AHCOBAK: flies left firing weaving shots.
    set_field(VX, -5, 2),                       // speed 3 to 5 to the left
    wait(30),                                   // fly
    set_shot(cell(3, VIOLET), LEFT, WEAVE_CW),  // weaving violet bullets
    set_firing(24, ANY, TOP),                   // at every level
    aimed_single(512),                          // one aimed bullet
    wait(30),                                   // fly
    set_firing(24, 9, TOP),                     // from PhaseLevel 10 on
    aimed_fan(448, 3, 96),                      // an aimed fan of 3
    wait(FOREVER),                              // fly off
    marker(),
    // KIND_AHCOBOK: bobs up and down with zigzag shots.
    set_field(LOOP1, 0),                    // bobs
    velocity(-3, -2, 20),                   // up and left
    set_shot(cell(2, CYAN), LEFT, ZIGZAG),  // zigzag cyan bullets
    set_firing(24, 4, TOP),                 // from PhaseLevel 5 on
    aimed_single(448),                      // one aimed bullet
    velocity(-3, 2, 20),                    // down and left
    count_jump(LOOP1, 4, -5),               // four bobs, 480 pixels
    velocity(-5, 0, 1000),                  // fly off to the left
    marker(),
    // KIND_ATODELIE: a bladed large enemy with a spiral, aimed fans and
    // a laser cage at high levels.
    velocity(-6, 0, 30),              // fly in 180 pixels
    brake_slow(24),                   // stop
    set_field(LOOP2, 0),              // rounds
    set_field(LOOP1, 0),              // spiral step pairs
    set_shot(cell(2, GOLD), -11, 0),  // gold spiral, turning 11 steps a frame
    set_firing(16, ANY, 8),           // up to PhaseLevel 7
    fan(288, 2, 512),                 // two arms
    set_firing(16, 7, TOP),           // from PhaseLevel 8 on
    fan(288, 3, 341),                 // three arms
    wait(4),                          // next step
    fan(288, 3, 341),                 // three arms again, from PhaseLevel 8 on only
    wait(4),                          // next step
    count_jump(LOOP1, 12, -8),        // 24 steps
    set_shot(cell(5, RED), LEFT, 0),  // large red bullets
    set_firing(24, ANY, 8),           // up to PhaseLevel 7
    aimed_fan(384, 3, 64),            // aimed fan of 3
    set_firing(24, 7, TOP),           // from PhaseLevel 8 on
    aimed_fan(384, 5, 64),            // aimed fan of 5
    set_firing(24, 12, TOP),          // from PhaseLevel 13 on
    aimed_fan(288, 6, 64),            // a slower fan between
    velocity(0, -3, 24),              // rise
    accelerate(0, 3, 1),              // and stop
    set_shot(cell(0, RED), 448, 0),   // laser up-left
    set_firing(0, 9, TOP),            // from PhaseLevel 10 on
    laser(2048, 40, 144),             // the upper laser
    set_shot(cell(0, RED), 576, 0),   // laser down-left
    laser(2048, 40, 144),             // the lower laser
    velocity(0, 3, 24),               // back down
    accelerate(0, -3, 1),             // and stop
    count_jump(LOOP2, 5, -26),        // five rounds
    velocity(-1, 0, 8),               // turn away to the left
    accelerate(-1, 0, 5),             // speeding up to 6 pixels a frame
    wait(FOREVER),                    // and fly off
    marker(),
    // KIND_MARIENORE: a swaying flower that grows on its stalk out of
    // the ground, guarded by a circling R CANNON.
    velocity(0, -4, 64),                   // rise 256 pixels
    brake(4),                              // and stop
    spawn_child(TYPE_R_CANNON, 0, 0),      // the R CANNON circling its head
    set_field(LOOP1, 0),                   // rounds
    set_shot(cell(4, VIOLET), UP, BRAKE),  // violet bullets that brake and fall back
    set_firing(32, ANY, 8),                // up to PhaseLevel 7
    spread(1536, 5, 256),                  // a burst upward of 5
    set_firing(32, 7, TOP),                // from PhaseLevel 8 on
    spread(1536, 10, 256),                 // a burst upward of 10
    set_shot(cell(3, GOLD), LEFT, 0),      // gold bullets
    set_firing(32, ANY, 8),                // up to PhaseLevel 7
    aimed_fan(416, 3, 48),                 // aimed fan of 3
    set_firing(32, 7, TOP),                // from PhaseLevel 8 on
    aimed_fan(416, 5, 40),                 // aimed fan of 5
    wait(50),                              // pause
    count_jump(LOOP1, 7, -11),             // seven rounds
    velocity(0, 4, FOREVER),               // sinks back into the ground
    marker(),
    // KIND_BOSS_CTRL1: brings in the first boss and its parts.
    spawn_child(TYPE_CHATNOIR, -48, -104),         // bring in CHATNOIR as a child
    velocity(0, -8, 30),                           // rise from below the screen
    accelerate_slow(0, 1, 32),                     // slow to a stop with CHATNOIR at y 248
    sound(SE_BLAST),                               // its arrival
    wait(600),                                     // CHATNOIR fights alone
    spawn_child(TYPE_DRAVOLUNE, -48, -264),        // DRAVOLUNE above it
    spawn_child(TYPE_FANGER, -128, -216),          // FANGER upper left
    spawn_child(TYPE_LE_PAILLE_AU_NEZ, 72, -104),  // LE PAILLE AU NEZ behind it
    spawn_child(TYPE_DRAVOBONE, -152, -104),       // DRAVOBONE in front
    spawn_child(TYPE_DRAVOWING, -48, 56),          // DRAVOWING below it
    spawn_child(TYPE_FANGER, -128, 8),             // FANGER lower left
    velocity(-1, 0, 32),                           // the whole formation edges forward
    brake(1),                                      // and stops
    set_field(LOOP1, 0),                           // chimes
    sound(SE_TIME_STOP),                           // a chime
    wait(15),                                      // every 16 frames with the counted jump
    count_jump(LOOP1, 4, -2),                      // four times
    wait_fewer(4, 30, 3000),                       // until fewer than 4 enemies live
    sound(SE_BLAST),                               // the formation breaks
    velocity(1, 0, 32),                            // back to the right
    brake(1),                                      // and stop
    wait_fewer(3, 30, 10000),                      // until CHATNOIR is alone
    set_field(X, 480, 0),                          // jump to x 480
    wait_fewer(2, 30, 10000),                      // until CHATNOIR falls
    wait(3000),                                    // its own code ends the phase
    marker(),
    // KIND_CHATNOIR: the first boss; attached it cannot fall, alone it
    // restarts the phase timer for its final form.
    wait(60),                                // rises with its control
    set_field(HIT_RADIUS, 6400),             // hittable
    set_bullet(cell(3, VIOLET), 0),          // violet bullets
    set_firing(16, ANY, TOP),                // at every level
    set_field(LOOP1, 0),                     // opening rounds
    set_field(SHOT_ANGLE, 400, 224),         // a random firing angle 400..624
    set_firing(16, ANY, 6),                  // up to PhaseLevel 5
    fan(320, 3, 64),                         // a fan of 3 that way
    set_firing(16, 5, TOP),                  // from PhaseLevel 6 on
    fan(320, 5, 48),                         // a fan of 5 that way
    wait(20),                                // pause
    add_field(SHOT_ANGLE, 512, 128),         // turn by 512 to 640
    set_firing(16, 7, TOP),                  // from PhaseLevel 8 on
    fan(256, 16, 64),                        // a ring of 16 offset from the fan
    wait(20),                                // pause
    set_bullet(cell(1, CYAN), 0),            // cyan arrows
    set_firing(16, ANY, TOP),                // at every level
    aimed_stream(512, 3, 6),                 // aimed stream of PhaseLevel / 6 + 3
    set_bullet(cell(3, VIOLET), 0),          // violet bullets again
    wait(30),                                // pause
    count_jump(LOOP1, 10, -14),              // ten opening rounds; its parts come in the ninth
    set_firing(16, 7, TOP),                  // from PhaseLevel 8 on, while its parts fight:
    set_shot(cell(2, GOLD), -6, 0),          // gold cross turning with age
    fan(256, 4, 256),                        // four arms
    wait(9),                                 // next step
    branch_fewer(3, -3),                     // repeat while 3 or more enemies live
    set_field(PARENT, 0),                    // leaves the parent
    phase_timer(1, 0),                       // restarts the phase timer at 1 for its second form
    sound(SE_BLAST),                         // the final form begins, with the armour left
    set_field(LOOP2, 0),                     // final rounds
    velocity(0, -2, 30),                     // rise
    set_bullet(cell(4, RED), 0),             // large red bullets
    set_firing(24, ANY, TOP),                // at every level
    aimed_spread(384, 8, 160),               // aimed spread of 8
    velocity(0, 2, 60),                      // sink
    set_shot(cell(0, CYAN), LEFT, CURL_CW),  // curling cyan bullets; missiles leave to the left
    aimed_fan(320, 9, 28),                   // aimed fan of 9
    velocity(0, -2, 30),                     // back to the middle
    accelerate(0, 2, 1),                     // and stop
    wait(40),                                // hold (once the time is up it drifts away)
    set_firing(16, 6, TOP),                  // from PhaseLevel 7 on
    missile(2304),                           // a homing missile
    set_firing(0, 11, TOP),                  // from PhaseLevel 12 on
    aimed_laser(2048, 60, 144),              // an aimed laser
    count_jump(LOOP2, 300, -14),             // loops its final attack
    wait(FOREVER),                           // the phase is over
    marker(),
    // KIND_LE_PAILLE_AU_NEZ: a boss part with spreads and lasers.
    wait(72),                          // fades in
    set_field(LOOP1, 0),               // rounds
    set_shot(cell(4, GOLD), LEFT, 0),  // large gold bullets
    set_firing(24, ANY, 8),            // up to PhaseLevel 7
    aimed_spread(288, 3, 96),          // aimed spread of 3
    set_firing(24, 7, TOP),            // from PhaseLevel 8 on
    aimed_spread(288, 6, 128),         // aimed spread of 6
    wait(50),                          // pause
    set_firing(0, 8, TOP),             // from PhaseLevel 9 on
    aimed_laser(1792, 40, 100),        // an aimed laser
    wait(50),                          // pause
    count_jump(LOOP1, 10, -9),         // ten rounds
    accelerate(1, 0, 4),               // withdraw to the right at 4 pixels a frame
    wait(FOREVER),                     // and fly off
    marker(),
    // KIND_FANGER: a boss part with aimed fans.
    wait(88),                         // fades in
    set_field(LOOP1, 0),              // rounds
    set_shot(cell(1, RED), LEFT, 0),  // red arrows
    set_firing(24, ANY, 8),           // up to PhaseLevel 7
    aimed_single(416),                // one aimed arrow
    set_firing(24, 7, TOP),           // from PhaseLevel 8 on
    aimed_fan(416, 3, 48),            // aimed fan of 3
    wait(36),                         // pause
    set_firing(24, 10, TOP),          // from PhaseLevel 11 on
    aimed_fan(352, 7, 48),            // aimed fan of 7
    wait(36),                         // pause
    count_jump(LOOP1, 14, -9),        // fourteen rounds
    accelerate(1, 0, 4),              // withdraw to the right at 4 pixels a frame
    wait(FOREVER),                    // and fly off
    marker(),
    // KIND_DRAVOBONE: a boss part with bone streams.
    wait(40),                          // fades in
    set_field(LOOP1, 0),               // rounds
    set_shot(cell(0, GOLD), LEFT, 0),  // long gold bullets
    set_firing(32, ANY, 8),            // up to PhaseLevel 7
    aimed_stream(448, 1, 5),           // aimed stream of PhaseLevel / 5 + 1
    set_firing(32, 7, TOP),            // from PhaseLevel 8 on
    aimed_stream(448, 2, 5),           // aimed stream of PhaseLevel / 5 + 2
    wait(60),                          // pause
    count_jump(LOOP1, 17, -5),         // seventeen rounds
    accelerate(1, 0, 4),               // withdraw to the right at 4 pixels a frame
    wait(FOREVER),                     // and fly off
    marker(),
    // KIND_DRAVOWING: a boss part with curling fans.
    wait(56),                                // fades in
    set_field(LOOP1, 0),                     // rounds
    set_shot(cell(2, CYAN), 448, CURL_CCW),  // cyan bullets curling upward
    set_firing(16, ANY, 8),                  // up to PhaseLevel 7
    fan(384, 3, 48),                         // fan of 3
    set_firing(16, 7, TOP),                  // from PhaseLevel 8 on
    fan(384, 5, 32),                         // fan of 5
    set_shot(cell(2, CYAN), 576, CURL_CW),   // and curling downward
    set_firing(16, 7, TOP),                  // from PhaseLevel 8 on
    fan(384, 5, 32),                         // fan of 5
    wait(50),                                // pause
    count_jump(LOOP1, 20, -9),               // twenty rounds
    accelerate(1, 0, 4),                     // withdraw to the right at 4 pixels a frame
    wait(FOREVER),                           // and fly off
    marker(),
    // KIND_DRAVOLUNE: the top part, which cannot fall until it has
    // fired its rings.
    wait(24),                                      // fades in
    set_field(HIT_RADIUS, 8000),                   // hittable
    set_field(LOOP1, 0),                           // rings
    set_shot(cell(5, VIOLET), -3, 0),              // large violet bullets, ring turning with age
    set_firing(16, ANY, 8),                        // up to PhaseLevel 7
    fan(256, 6, 170),                              // ring of 6
    set_firing(16, 7, TOP),                        // from PhaseLevel 8 on
    fan(256, 12, 85),                              // ring of 12
    wait(50),                                      // pause
    count_jump(LOOP1, 6, -6),                      // six rings
    set_field(LOOP2, 1),                           // from now on it can be destroyed
    set_field(LOOP1, 0),                           // rounds
    set_shot(cell(5, VIOLET), LEFT, STOP_AND_GO),  // bullets that stop and go
    set_firing(16, ANY, 8),                        // up to PhaseLevel 7
    aimed_fan(384, 3, 64),                         // aimed fan of 3
    set_firing(16, 7, TOP),                        // from PhaseLevel 8 on
    aimed_fan(384, 5, 64),                         // aimed fan of 5
    wait(60),                                      // pause
    count_jump(LOOP1, 13, -6),                     // thirteen rounds
    accelerate(1, 0, 4),                           // withdraw to the right at 4 pixels a frame
    wait(FOREVER),                                 // and fly off
    marker(),
    // KIND_YANKEE_CORE: a core that shuttles and shoots aimed pairs.
    velocity(-5, 0, 30),               // fly in 150 pixels
    brake_slow(20),                    // stop
    set_field(LOOP1, 0),               // rounds
    velocity(0, -3, 20),               // up
    set_shot(cell(3, CYAN), LEFT, 0),  // cyan bullets
    set_firing(24, ANY, TOP),          // at every level
    aimed_fan(448, 2, 32),             // an aimed pair
    velocity(0, 3, 20),                // down
    count_jump(LOOP1, 4, -5),          // four rounds
    accelerate_slow(-1, 0, 40),        // away to the left
    wait(FOREVER),                     // gone
    marker(),
    // KIND_ROSSA: turns to face the player and fires at it.
    velocity(-5, 0, 24),              // fly in 120 pixels
    brake_slow(20),                   // stop
    set_shot(cell(1, RED), LEFT, 0),  // red arrows
    set_firing(32, ANY, TOP),         // at every level
    aimed_single(512),                // aimed bullet
    wait(40),                         // pause
    set_firing(32, 7, TOP),           // from PhaseLevel 8 on
    aimed_stream(448, 2, 7),          // aimed stream
    wait(40),                         // pause
    accelerate_slow(0, -1, 40),       // away upward
    wait(FOREVER),                    // gone
    marker(),
    // KIND_PAMELAH: a large enemy ringed by four orbiting flames.
    velocity(-5, 0, 36),                    // fly in 180 pixels
    brake_slow(20),                         // stop
    spawn_child(TYPE_FOXBLAZE, 0, 0),       // four FOXBLAZE flames orbiting it
    spawn_child(TYPE_FOXBLAZE, 0, 0),       // second flame
    spawn_child(TYPE_FOXBLAZE, 0, 0),       // third flame
    spawn_child(TYPE_FOXBLAZE, 0, 0),       // fourth flame
    set_field(LOOP1, 0),                    // rounds
    set_shot(cell(4, VIOLET), LEFT, 0),     // large violet bullets
    set_firing(24, ANY, 8),                 // up to PhaseLevel 7
    aimed_spread(320, 3, 96),               // aimed spread of 3
    set_firing(24, 7, TOP),                 // from PhaseLevel 8 on
    aimed_spread(320, 6, 160),              // aimed spread of 6
    wait(50),                               // pause
    set_shot(cell(2, RED), -4, SPIRAL_CW),  // spiralling red bullets
    set_firing(16, 8, TOP),                 // from PhaseLevel 9 on
    fan(320, 10, 102),                      // ring of 10
    wait(50),                               // pause
    count_jump(LOOP1, 3, -10),              // three rounds
    velocity(5, 0, FOREVER),                // away to the right
    marker(),
    // KIND_FOXBLAZE: a flame circling its parent.
    set_field(HIT_RADIUS, 2400),      // hittable
    wait(90),                         // swing out to full radius
    set_field(LOOP1, 0),              // shots
    set_shot(cell(2, RED), LEFT, 0),  // small red bullets
    set_firing(24, 7, TOP),           // from PhaseLevel 8 on
    aimed_single(384),                // aimed bullet
    wait(70),                         // pause
    count_jump(LOOP1, 1000, -3),      // repeat
    wait(FOREVER),                    // the phase is over
    marker(),
    // KIND_ROSSA_UPPER: the upper-entry twin of KIND_ROSSA.
    velocity(-5, 2, 24),              // fly in down-left
    brake_slow(20),                   // stop
    set_shot(cell(1, RED), LEFT, 0),  // red arrows
    set_firing(32, ANY, TOP),         // at every level
    aimed_single(512),                // aimed bullet
    wait(40),                         // pause
    set_firing(32, 7, TOP),           // from PhaseLevel 8 on
    aimed_stream(448, 2, 7),          // aimed stream
    wait(40),                         // pause
    accelerate_slow(0, 1, 40),        // away downward
    wait(FOREVER),                    // gone
    marker(),
    // KIND_L_ETOIRS: nothing but a spiral of stars that closes in and
    // bursts out again; it throws its star rings while the spiral shows
    // and is gone with it.
    wait(24),                        // the spiral closes in
    set_field(HIT_RADIUS, 8000),     // hittable while it gathers
    set_field(LOOP1, 0),             // rings
    set_shot(cell(6, GOLD), -7, 0),  // large gold stars, turning with age
    set_firing(16, ANY, TOP),        // at every level
    fan(320, 5, 204),                // a five-pointed ring
    set_firing(16, 8, TOP),          // from PhaseLevel 9 on
    fan(224, 10, 102),               // a slower ring of 10
    wait(12),                        // pause
    count_jump(LOOP1, 4, -6),        // four rings, each turned, the last at age 64
    wait(8),                         // the spiral fades out
    set_field(HIT_RADIUS, 0),        // nothing left to hit
    velocity(0, -24, FOREVER),       // and it is gone upward
    marker(),
    // KIND_SHARLEY_SHIELD: a shield that passes its damage to its parent.
    set_field(LOOP1, 0),              // rounds
    set_shot(cell(3, RED), LEFT, 0),  // red bullets
    set_firing(24, 3, TOP),           // from PhaseLevel 4 on
    aimed_fan(384, 3, 40),            // aimed fan of 3
    wait(80),                         // pause
    count_jump(LOOP1, 1000, -3),      // repeat
    wait(FOREVER),                    // the phase is over
    marker(),
    // KIND_MARIEL: the shield twin with bouncing bullets.
    set_field(LOOP1, 0),                  // rounds
    set_shot(cell(3, CYAN), -5, BOUNCE),  // bouncing cyan bullets, turning with age
    set_firing(16, 7, TOP),               // from PhaseLevel 8 on
    fan(384, 6, 170),                     // ring of 6
    wait(70),                             // pause
    count_jump(LOOP1, 1000, -3),          // repeat
    wait(FOREVER),                        // the phase is over
    marker(),
    // KIND_USA_BEAMER_LEFTWARD: glides in from the right and fires a laser left.
    velocity(-6, 0, 24),               // glide in
    brake(6),                          // stop
    wait(35),                          // charge until age 65
    set_shot(cell(0, CYAN), LEFT, 0),  // straight left
    set_firing(0, ANY, TOP),           // at every level
    laser(2048, 50, 100),              // the beam
    wait(70),                          // while it lasts
    accelerate(1, 0, 8),               // back out to the right
    wait(FOREVER),                     // gone
    marker(),
    // KIND_USA_BEAMER_RIGHTWARD: the twin from the left, firing right.
    velocity(6, 0, 24),                 // glide in
    brake(6),                           // stop
    wait(35),                           // charge until age 65
    set_shot(cell(0, CYAN), RIGHT, 0),  // straight right
    set_firing(0, ANY, TOP),            // at every level
    laser(2048, 50, 100),               // the beam
    wait(70),                           // while it lasts
    accelerate(-1, 0, 8),               // back out to the left
    wait(FOREVER),                      // gone
    marker(),
    // KIND_SAMOHT_JR: a fast fighter firing streams as it passes.
    velocity(-4, 0, 30),               // fly in
    set_shot(cell(1, GOLD), LEFT, 0),  // gold arrows
    set_firing(32, ANY, TOP),          // at every level
    aimed_stream(512, 3, 7),           // aimed stream
    velocity(-2, 0, 60),               // slow pass
    set_firing(32, 9, TOP),            // from PhaseLevel 10 on
    aimed_stream(512, 3, 7),           // a second stream
    accelerate_slow(-1, 0, 40),        // speed off to the left
    wait(FOREVER),                     // gone
    marker(),
    // KIND_MARICANOSO: a large enemy that calls beamers (its own code)
    // and fires fans.
    velocity(-4, 0, 40),               // fly in 160 pixels
    brake_slow(16),                    // stop
    set_field(LOOP1, 0),               // rounds
    set_shot(cell(4, CYAN), LEFT, 0),  // large cyan bullets
    set_firing(24, ANY, 6),            // up to PhaseLevel 5
    aimed_fan(320, 3, 80),             // aimed fan of 3
    set_firing(24, 5, TOP),            // from PhaseLevel 6 on
    aimed_fan(320, 5, 80),             // aimed fan of 5
    wait(60),                          // pause
    count_jump(LOOP1, 9, -6),          // nine rounds
    velocity(5, 0, FOREVER),           // away to the right
    marker(),
    // KIND_BALMYA: a large enemy of brake-and-aim spreads, sending
    // spiralling SCARABE ahead of it.
    velocity(-4, 0, 40),                       // fly in 160 pixels
    brake_slow(16),                            // stop
    spawn_child(TYPE_SCARABE_SPIRAL, -40, 0),  // a SCARABE that spirals ahead of it
    set_shot(cell(3, GOLD), LEFT, BRAKE),      // gold bullets that brake and return
    set_firing(32, ANY, 8),                    // up to PhaseLevel 7
    spread(1280, 6, 512),                      // a burst of 6 forward
    set_firing(32, 7, TOP),                    // from PhaseLevel 8 on
    spread(1280, 12, 512),                     // a wide burst of 12
    wait(40),                                  // pause
    spawn_child(TYPE_SCARABE_SPIRAL, -40, 0),  // a second SCARABE
    set_field(LOOP1, 0),                       // rounds
    set_shot(cell(2, RED), LEFT, 0),           // red bullets
    set_firing(32, ANY, 8),                    // up to PhaseLevel 7
    aimed_single(416),                         // one aimed bullet
    set_firing(32, 7, TOP),                    // from PhaseLevel 8 on
    aimed_fan(416, 3, 24),                     // aimed fan of 3
    wait(40),                                  // pause
    set_shot(cell(3, GOLD), LEFT, BRAKE),      // gold bullets that brake and return
    set_firing(32, ANY, 8),                    // up to PhaseLevel 7
    spread(1280, 6, 512),                      // a burst of 6 forward
    set_firing(32, 7, TOP),                    // from PhaseLevel 8 on
    spread(1280, 12, 512),                     // a wide burst of 12
    wait(40),                                  // pause
    count_jump(LOOP1, 8, -12),                 // eight rounds
    velocity(5, 0, FOREVER),                   // away to the right
    marker(),
    // KIND_SCARABE: a spinning beetle that opens up to shoot.
    velocity(-4, 0, 30),               // fly in
    set_field(HIT_RADIUS, 4000),       // hittable from now on
    set_shot(cell(2, GOLD), LEFT, 0),  // gold bullets
    set_firing(24, ANY, TOP),          // at every level
    aimed_fan(416, 3, 64),             // aimed fan of 3
    velocity(-4, 0, 60),               // fly on
    set_firing(24, 10, TOP),           // from PhaseLevel 11 on
    aimed_fan(416, 5, 64),             // aimed fan of 5
    wait(FOREVER),                     // fly off
    marker(),
    // KIND_KABOCHA_WEAVE: a quick pumpkin weaving through the field.
    set_field(VX, -4, 1),        // speed 3 to 4 to the left
    set_field(LOOP1, 0),         // weaves
    accelerate_slow(0, 1, 16),   // weave down
    accelerate_slow(0, -1, 32),  // and up
    accelerate_slow(0, 1, 16),   // and level
    count_jump(LOOP1, 2, -3),    // two weaves
    wait(FOREVER),               // fly off
    marker(),
    // KIND_KABOCHA_STOP: a pumpkin that stops to fire, a spread from
    // PhaseLevel 6 on.
    velocity(-6, 0, 30),              // fly in
    brake(6),                         // stop
    set_shot(cell(3, RED), LEFT, 0),  // red bullets
    set_firing(32, 2, 6),             // PhaseLevel 3 to 5
    aimed_single(384),                // one aimed bullet
    set_firing(32, 5, TOP),           // from PhaseLevel 6 on
    aimed_spread(384, 3, 64),         // aimed spread of 3
    set_firing(32, 8, TOP),           // from PhaseLevel 9 on
    aimed_spread(448, 5, 128),        // and a wider one of 5
    wait(20),                         // pause
    accelerate_slow(-1, 0, 40),       // on to the left
    wait(FOREVER),                    // gone
    marker(),
    // KIND_GABRIEL: a large ship of sweeping lasers and zigzag fans.
    velocity(-4, 0, 40),                      // fly in 160 pixels
    brake_slow(16),                           // stop
    set_field(LOOP1, 0),                      // rounds
    set_shot(cell(0, VIOLET), 384, 0),        // laser up-left
    set_firing(0, ANY, TOP),                  // at every level
    laser(2048, 60, 144),                     // upper laser
    set_shot(cell(0, VIOLET), 640, 0),        // laser down-left
    laser(2048, 60, 144),                     // lower laser
    set_shot(cell(3, VIOLET), LEFT, ZIGZAG),  // zigzag violet bullets
    set_firing(24, ANY, TOP),                 // at every level
    aimed_fan(384, 7, 48),                    // aimed fan of 7
    wait(80),                                 // pause
    count_jump(LOOP1, 6, -9),                 // six rounds
    velocity(5, 0, FOREVER),                  // away to the right
    marker(),
    // KIND_TRAINZ: a car of a train (each calls the next one).
    set_field(PARENT, 0),              // placed behind the car before, then runs on its own
    velocity(5, 0, 1),                 // roll right
    wait(60),                          // roll
    set_shot(cell(4, GOLD), UP, 0),    // gold bullets up
    set_firing(16, 5, TOP),            // from PhaseLevel 6 on
    fan(256, 3, 96),                   // a fan upward
    set_shot(cell(4, GOLD), DOWN, 0),  // and down
    fan(256, 3, 96),                   // a fan downward
    wait(FOREVER),                     // roll on
    marker(),
    // KIND_KABOCHA_STRAIGHT: flies straight and fires once.
    velocity(-5, 0, 40),               // fly left
    set_shot(cell(3, GOLD), LEFT, 0),  // gold bullets
    set_firing(32, 4, TOP),            // from PhaseLevel 5 on
    aimed_single(448),                 // aimed bullet
    wait(FOREVER),                     // fly off
    marker(),
    // KIND_KABOCHA_LOOP: loops back to the right firing, a fan from
    // PhaseLevel 7 on.
    velocity(-6, 0, 30),                 // fly in
    accelerate_slow(1, 0, 48),           // loop back
    set_shot(cell(3, VIOLET), LEFT, 0),  // violet bullets
    set_firing(32, 4, 7),                // PhaseLevel 5 and 6
    aimed_single(416),                   // one aimed bullet
    set_firing(32, 6, TOP),              // from PhaseLevel 7 on
    aimed_fan(416, 3, 80),               // aimed fan of 3
    wait(FOREVER),                       // off to the right
    marker(),
    // KIND_CUCURBITA_MOSCHATA: grows out of flashes, then rocks and
    // fires rings, dense ones from PhaseLevel 6 on.
    wait(133),                                  // grows to full size
    set_field(HIT_RADIUS, 9000),                // hittable
    sound(SE_BOMB),                             // it bursts out
    set_field(LOOP1, 0),                        // pairs of rounds
    set_shot(cell(6, RED), -3, 0),              // large red bullets, ring turning
    set_firing(16, ANY, 6),                     // up to PhaseLevel 5
    fan(288, 4, 256),                           // a ring of 4
    set_firing(16, 5, 11),                      // PhaseLevel 6 to 10
    fan(288, 10, 102),                          // a ring of 10
    set_firing(16, 10, TOP),                    // from PhaseLevel 11 on
    fan(288, 16, 64),                           // a ring of 16
    set_shot(cell(3, GOLD), LEFT, SPIRAL_CCW),  // spiralling gold bullets
    set_firing(16, 6, TOP),                     // from PhaseLevel 7 on
    aimed_fan(352, 5, 32),                      // aimed fan of 5
    wait(56),                                   // pause
    set_shot(cell(6, RED), -3, 0),              // the second round: no ring below PhaseLevel 6
    set_firing(16, 5, 11),                      // PhaseLevel 6 to 10
    fan(288, 10, 102),                          // a ring of 10
    set_firing(16, 10, TOP),                    // from PhaseLevel 11 on
    fan(288, 16, 64),                           // a ring of 16
    set_shot(cell(3, GOLD), LEFT, SPIRAL_CCW),  // spiralling gold bullets
    set_firing(16, 6, TOP),                     // from PhaseLevel 7 on
    aimed_fan(352, 5, 32),                      // aimed fan of 5
    wait(56),                                   // pause
    count_jump(LOOP1, 7, -20),                  // fourteen rounds
    velocity(5, 0, FOREVER),                    // away to the right
    marker(),
    // KIND_R_CANNON: an unseen cannon circling its parent's head and
    // firing from PhaseLevel 8 on.
    set_field(LOOP1, 0),              // shots
    set_shot(cell(2, RED), LEFT, 0),  // red bullets
    set_firing(24, 7, TOP),           // from PhaseLevel 8 on
    aimed_single(448),                // aimed bullet
    wait(32),                         // pause
    count_jump(LOOP1, 1000, -3),      // repeat
    wait(FOREVER),                    // the phase is over
    marker(),
    // KIND_DANCING_EDGE: spins in place, then dashes (its own code).
    contact(wait(FOREVER)),  // cuts players it touches
    marker(),
    // KIND_HIGHWAY: unseen; its own code fires the bullet walls.
    wait(300),                // the walls run
    velocity(2, 0, FOREVER),  // then it moves out to the right and is gone
    marker(),
    // KIND_EL_DORADA: a long serpent; stopped, it fans from its
    // segments (its own code).
    velocity(-4, 0, 60),          // glide in
    brake(4),                     // stop: the segments fire
    set_field(HIT_RADIUS, 8000),  // hittable while it holds
    wait(240),                    // hold
    velocity(-4, 0, 1000),        // slide away
    marker(),
    // KIND_MADMAX: charges across, swerving at the player.
    velocity(-3, 0, 20),               // enter
    accelerate(-1, 0, 6),              // speed up to 9
    set_shot(cell(2, GOLD), LEFT, 0),  // gold bullets
    set_firing(32, 6, TOP),            // from PhaseLevel 7 on
    aimed_single(384),                 // aimed bullet
    wait(FOREVER),                     // charge off
    marker(),
    // KIND_SCARABE_SPIRAL: a child that moves out ahead of its parent, spirals
    // round that point while still (its own code) and aims.
    velocity(-6, 0, 20),               // move out 120 pixels ahead
    brake(6),                          // stop: the spiral begins
    set_field(LOOP1, 0),               // shots
    set_shot(cell(2, CYAN), LEFT, 0),  // cyan bullets
    set_firing(24, 7, TOP),            // from PhaseLevel 8 on
    aimed_single(416),                 // aimed bullet
    wait(24),                          // pause
    count_jump(LOOP1, 6, -3),          // six shots
    velocity(-6, 0, 1000),             // away to the left
    marker(),
    // KIND_ELYSIUM: the second boss, shielded, with a last form.
    wait(80),                                    // rises with its control
    velocity(2, 0, 24),                          // slides right, off its control (past x 520)
    brake(2),                                    // and stops
    set_field(ARMOUR, 2400),                     // armour it can lose
    set_field(LIFE, 2400),                       // and its gauge
    set_field(HIT_RADIUS, 8000),                 // hittable
    spawn_child(TYPE_SHARLEY_SHIELD, -40, -96),  // SHARLEY shield above
    spawn_child(TYPE_MARIEL, -40, 96),           // MARIEL shield below
    spawn_child(TYPE_R_CANNON, -32, 0),          // an R CANNON circling in front
    set_field(LOOP1, 0),                         // rounds
    set_shot(cell(5, GOLD), -4, 0),              // large gold bullets, turning
    set_firing(16, ANY, TOP),                    // at every level
    fan(256, 20, 51),                            // ring of 20
    wait(40),                                    // pause
    set_shot(cell(1, VIOLET), LEFT, 0),          // violet arrows
    aimed_stream(512, 4, 5),                     // aimed stream
    set_firing(16, 6, TOP),                      // from PhaseLevel 7 on
    missile(2304),                               // a homing missile
    wait(40),                                    // pause
    set_shot(cell(0, GOLD), LEFT, 0),            // laser
    set_firing(0, 10, TOP),                      // from PhaseLevel 11 on
    aimed_laser(2048, 60, 144),                  // aimed laser
    wait(40),                                    // pause
    count_jump(LOOP1, 1000, -13),                // repeat
    wait(FOREVER),                               // the phase is over
    marker(),
    // KIND_BOSS_CTRL2: brings in the second boss.
    spawn_child(TYPE_ELYSIUM, -48, -96),  // ELYSIUM as a child
    velocity(0, -6, 50),                  // rise from below the screen
    brake_slow(24),                       // stop with ELYSIUM at y 248
    sound(SE_BOMB_ATTACK),                // its arrival
    wait_fewer(2, 630, 10000),            // until ELYSIUM has fallen
    wait(FOREVER),                        // its own code ends the phase
    marker(),
    // KIND_UNUSED_58: never spawned.
    wait(FOREVER),  // idle
    marker(),
    // KIND_UNUSED_59's script is the all-zero record that follows: a wait that
    // never ends.
};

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
