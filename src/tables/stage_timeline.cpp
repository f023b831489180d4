#include "tables/stage_timeline.h"

#include "tables/actor_fields.h"
#include "tables/enemy_kind_ids.h"

namespace {

constexpr TimelineRecord marker() { return {TL_MARKER, 0, 0, 0}; }
constexpr TimelineRecord wait(int frames) { return {TL_WAIT, 0, 0, frames}; }
constexpr TimelineRecord wait_clear(int frames) { return {TL_WAIT_CLEAR, 0, 0, frames}; }
constexpr TimelineRecord spawn(int type, int x, int y) { return {TL_SPAWN, type, x, y}; }
constexpr TimelineRecord set_field(int field, int value) { return {TL_SET_FIELD, field, value, 0}; }
constexpr TimelineRecord count_jump(int field, int limit, int jump) { return {TL_COUNT_JUMP, field, limit, jump}; }

constexpr int R = RANDOM_POSITION;
// Loop counters of the controller.
constexpr int INNER = S_LOOP1;
constexpr int OUTER = S_LOOP2;
// A count no phase reaches: the loop runs until the phase ends.
constexpr int FOREVER = 3000;

}  // namespace

// Rows keep a spawn and the wait after it on one line.
// clang-format off
const TimelineRecord stage_timeline[STAGE_TIMELINE_RECORDS] = {
    // Stage 1, phase 1: two passes of the opening waves (the first block twice
    // in the first pass; its counter is left at the limit for the second).
    marker(),
    wait(20),
    set_field(OUTER, 0),
    set_field(INNER, 0),
    spawn(TYPE_KABOCHA_DART, 672, 64), wait(10),
    spawn(TYPE_KABOCHA_DART, 672, 128), wait(10),
    spawn(TYPE_KABOCHA_DART, 672, 192), wait(30),
    spawn(TYPE_KABOCHA_DART, 672, 448), wait(10),
    spawn(TYPE_KABOCHA_DART, 672, 384), wait(10),
    spawn(TYPE_KABOCHA_DART, 672, 320),
    wait_clear(120),
    count_jump(INNER, 2, -12),
    wait(30),
    spawn(TYPE_GUNABBIT, 672, 160), spawn(TYPE_GUNABBIT, 672, 320), wait(40),
    spawn(TYPE_KABOCHA_DIVE, 672, 96), wait(12),
    spawn(TYPE_KABOCHA_DIVE, 672, 144), wait(12),
    spawn(TYPE_KABOCHA_DIVE, 672, 192), wait(12),
    spawn(TYPE_KABOCHA_DIVE, 672, 240),
    wait_clear(180),
    count_jump(OUTER, 2, -25),
    // Pumpkins of every kind: twins that dive and climb past ring bursters,
    spawn(TYPE_KABOCHA_DIVE, 672, 64), spawn(TYPE_KABOCHA_RISE, 672, 416), wait(16),
    spawn(TYPE_KABOCHA_DIVE, 672, 112), spawn(TYPE_KABOCHA_RISE, 672, 368), wait(24),
    spawn(TYPE_KABOCHA_RING, 672, 240), wait(16),
    spawn(TYPE_KABOCHA_DIVE, 672, 160), spawn(TYPE_KABOCHA_RISE, 672, 320), wait(24),
    spawn(TYPE_KABOCHA_RING, 672, 140), spawn(TYPE_KABOCHA_RING, 672, 340),
    wait_clear(160),
    // then the great pumpkin grows out of its flashes, with blades and a
    // few rocks cutting past it,
    spawn(TYPE_CUCURBITA_MOSCHATA, 544, 240),
    wait(200),
    spawn(TYPE_HOTROXS, 672, 80), wait(60),
    spawn(TYPE_HOTROXS, 672, 400),
    set_field(INNER, 0),
    spawn(TYPE_ASSROCK_LEFTWARD, 672, R), wait(30),
    count_jump(INNER, 3, -2),
    wait(30),
    // and in its last rounds a line that fires once, loopers above and
    // below, weavers and stoppers; the stream of rocks comes once they are
    // gone and the pumpkin is too, or nearly done.
    spawn(TYPE_KABOCHA_STRAIGHT, 672, 96), wait(10),
    spawn(TYPE_KABOCHA_STRAIGHT, 672, 176), wait(10),
    spawn(TYPE_KABOCHA_STRAIGHT, 672, 256), wait(10),
    spawn(TYPE_KABOCHA_STRAIGHT, 672, 336), wait(20),
    spawn(TYPE_KABOCHA_LOOP, 672, 420), spawn(TYPE_KABOCHA_LOOP, 672, 60), wait(40),
    set_field(INNER, 0),
    spawn(TYPE_KABOCHA_WEAVE, 672, R), wait(20),
    count_jump(INNER, 4, -2),
    spawn(TYPE_KABOCHA_STOP, 672, 120), spawn(TYPE_KABOCHA_STOP, 672, 360), wait(30),
    spawn(TYPE_KABOCHA_STOP, 672, 240),
    wait_clear(240),
    set_field(INNER, 0),
    spawn(TYPE_ASSROCK_LEFTWARD, 672, R), wait(8),
    count_jump(INNER, FOREVER, -2),

    // Phase 2, the machines: each wave waits until the last one is gone
    // (two rocks tumble after the sprayers), then the large enemy; the beamer
    // carrier, the highway and the laser ship follow it.
    marker(),
    wait(20),
    set_field(INNER, 0),
    spawn(TYPE_PENPENGUNZ, 672, 120), spawn(TYPE_PENPENGUNZ, 672, 360), spawn(TYPE_YANKEE_CORE, 672, 240),
    wait_clear(3000),
    spawn(TYPE_WAVEWAVE, 672, 240),
    spawn(TYPE_HELLISHER, 672, R), wait(20),
    count_jump(INNER, 6, -2),
    spawn(TYPE_ASSROCK_RIGHTWARD, -32, 120), wait(30),
    spawn(TYPE_ASSROCK_RIGHTWARD, -32, 360),
    wait_clear(3000),
    // The large enemy holds the field until it falls; the next waves come
    // anyway once it has flown most of its course.
    spawn(TYPE_SHARLEY, 672, 240),
    wait_clear(360),
    // The beamer carrier with turrets that turn to the player, beamers from
    // the left and fighters trailing smoke.
    spawn(TYPE_MARICANOSO, 672, 240), spawn(TYPE_ROSSA_UPPER, 672, 60), wait(60),
    spawn(TYPE_ROSSA, 672, 420), wait(60),
    spawn(TYPE_USA_BEAMER_RIGHTWARD, -32, 100), spawn(TYPE_SAMOHT_JR, 672, 180), wait(90),
    spawn(TYPE_USA_BEAMER_RIGHTWARD, -32, 380), spawn(TYPE_SAMOHT_JR, 672, 320),
    wait_clear(60),
    // The highway: bullet lanes, a train in the lowest one and cars charging
    // along the others.
    spawn(TYPE_HIGHWAY, 672, 240), spawn(TYPE_TRAINZ, -32, 392), wait(60),
    set_field(INNER, 0),
    spawn(TYPE_MADMAX, 672, 104), wait(50),
    spawn(TYPE_MADMAX, 672, 248), wait(50),
    count_jump(INNER, 2, -4),
    wait(20),
    // The laser ship, and the rocks once it is gone or nearly done.
    spawn(TYPE_GABRIEL, 672, 240),
    wait_clear(460),
    set_field(INNER, 0),
    spawn(TYPE_ASSROCK_RIGHTWARD, -32, R), wait(8),
    count_jump(INNER, FOREVER, -2),

    // Phase 3, the creatures: a volley from random heights, the winged one,
    // a large enemy, the flower, the carrier, the last creatures together,
    // then both streams in turn.
    marker(),
    wait(20),
    set_field(INNER, 0),
    spawn(TYPE_AHCOBAK, 672, R), wait(8),
    spawn(TYPE_AHCOBOK, 672, R), wait(8),
    count_jump(INNER, 6, -4),
    wait_clear(100),
    // The winged one behind its shields, beetles flying past.
    spawn(TYPE_RAPHAEL, 672, 240), wait(60),
    spawn(TYPE_SCARABE, 672, 60), wait(30),
    spawn(TYPE_SCARABE, 672, 420), wait(30),
    spawn(TYPE_SCARABE, 672, 60), wait(60),
    spawn(TYPE_HELLSHELL, 672, 420),
    wait_clear(120),
    spawn(TYPE_ATODELIE, 672, 240),
    wait_clear(640),
    // The flower grows from the ground, edges dancing in on the right.
    spawn(TYPE_MARIENORE, 320, 560), wait(120),
    set_field(INNER, 0),
    spawn(TYPE_DANCING_EDGE, 560, R), wait(40),
    count_jump(INNER, 3, -2),
    wait_clear(120),
    // A spiralling escort ahead of its carrier.
    spawn(TYPE_BALMYA, 672, 240),
    wait_clear(300),
    // Flames round their mistress over a shell as the stars gather above,
    // then the serpent along the ground.
    spawn(TYPE_PAMELAH, 672, 160), spawn(TYPE_L_ETOIRS, 520, 120), wait(60),
    spawn(TYPE_COCKSHELL, 672, 320), wait(40),
    spawn(TYPE_EL_DORADA, 672, 400),
    wait_clear(100),
    set_field(INNER, 0),
    spawn(TYPE_ASSROCK_LEFTWARD, 672, R), wait(8),
    spawn(TYPE_ASSROCK_RIGHTWARD, -32, R), wait(8),
    count_jump(INNER, FOREVER, -4),

    // Phase 4: the boss.
    marker(),
    wait(20),
    spawn(TYPE_BOSS_CTRL1, 528, 704),
    wait(10000),

    // Phase 5: the players leave.
    marker(),
    wait(10000),

    // Stage 2, phase 1.
    marker(),
    wait(20),
    set_field(INNER, 0),
    spawn(TYPE_DANCING_EDGE, R, R), wait(24),
    count_jump(INNER, 1000, -2),

    // Phase 2.
    marker(),
    wait(20),
    set_field(INNER, 0),
    spawn(TYPE_KABOCHA_WEAVE, 672, R), wait(12),
    spawn(TYPE_DANCING_EDGE, R, R), wait(12),
    count_jump(INNER, 1000, -4),

    // Phase 3.
    marker(),
    wait(20),
    spawn(TYPE_GABRIEL, 672, 240),
    set_field(INNER, 0),
    spawn(TYPE_DANCING_EDGE, R, R), wait(30),
    count_jump(INNER, 1000, -2),

    // Phase 4: the second boss.
    marker(),
    wait(20),
    spawn(TYPE_BOSS_CTRL2, 528, 704),
    wait(10000),

    // Phase 5.
    marker(),
    wait(10000),

    // Stage 3 phase 1 is the zero record that follows: it waits out its phase.
    marker(),
};
// clang-format on
