#include "tables/stage_timeline.h"

namespace {

constexpr TimelineRecord marker() { return {TL_MARKER, 0, 0, 0}; }
constexpr TimelineRecord wait(int frames) { return {TL_WAIT, 0, 0, frames}; }
constexpr TimelineRecord wait_clear(int frames) { return {TL_WAIT_CLEAR, 0, 0, frames}; }
constexpr TimelineRecord spawn(int type, int x, int y) { return {TL_SPAWN, type, x, y}; }
constexpr TimelineRecord set_field(int field, int value) { return {TL_SET_FIELD, field, value, 0}; }
constexpr TimelineRecord count_jump(int field, int limit, int jump) { return {TL_COUNT_JUMP, field, limit, jump}; }

constexpr int R = RANDOM_POSITION;
// Loop counters of the controller.
constexpr int INNER = 25;
constexpr int OUTER = 26;
// A count no phase reaches: the loop runs until the phase ends.
constexpr int FOREVER = 3000;

}  // namespace

const TimelineRecord stage_timeline[STAGE_TIMELINE_RECORDS] = {
    // Stage 1, phase 1: two passes of the opening waves (the first block twice
    // in the first pass; its counter is left at the limit for the second).
    marker(),
    wait(20),
    set_field(OUTER, 0),
    set_field(INNER, 0),
    spawn(514, 672, 64), wait(10),
    spawn(514, 672, 128), wait(10),
    spawn(514, 672, 192), wait(30),
    spawn(514, 672, 448), wait(10),
    spawn(514, 672, 384), wait(10),
    spawn(514, 672, 320),
    wait_clear(120),
    count_jump(INNER, 2, -12),
    wait(60),
    spawn(519, 672, 160), spawn(519, 672, 320), wait(40),
    spawn(515, 672, 96), wait(12),
    spawn(515, 672, 144), wait(12),
    spawn(515, 672, 192), wait(12),
    spawn(515, 672, 240),
    wait_clear(240),
    count_jump(OUTER, 2, -25),
    set_field(INNER, 0),
    spawn(520, 672, R), wait(8),
    count_jump(INNER, FOREVER, -2),

    // Phase 2: each wave waits until the last one is gone.
    marker(),
    wait(20),
    set_field(INNER, 0),
    spawn(526, 672, 120), spawn(526, 672, 360),
    wait_clear(3000),
    spawn(522, 672, R), wait(20),
    count_jump(INNER, 6, -2),
    wait_clear(3000),
    spawn(518, 672, 240),
    wait_clear(3000),
    set_field(INNER, 0),
    spawn(529, -32, R), wait(8),
    count_jump(INNER, FOREVER, -2),

    // Phase 3: two volleys from random heights, a large enemy, then both
    // streams in turn.
    marker(),
    wait(20),
    set_field(OUTER, 0),
    set_field(INNER, 0),
    spawn(530, 672, R), wait(16),
    count_jump(INNER, 8, -2),
    wait_clear(600),
    count_jump(OUTER, 2, -5),
    spawn(532, 672, 240),
    wait_clear(3000),
    set_field(INNER, 0),
    spawn(520, 672, R), wait(8),
    spawn(529, -32, R), wait(8),
    count_jump(INNER, FOREVER, -4),

    // Phase 4: the boss.
    marker(),
    wait(20),
    spawn(534, 528, 704),
    wait(10000),

    // Phase 5: the players leave.
    marker(),
    wait(10000),

    // Stage 2, phase 1.
    marker(),
    wait(20),
    set_field(INNER, 0),
    spawn(563, R, R), wait(24),
    count_jump(INNER, 1000, -2),

    // Phase 2.
    marker(),
    wait(20),
    set_field(INNER, 0),
    spawn(555, 672, R), wait(12),
    spawn(563, R, R), wait(12),
    count_jump(INNER, 1000, -4),

    // Phase 3.
    marker(),
    wait(20),
    spawn(557, 672, 240),
    set_field(INNER, 0),
    spawn(563, R, R), wait(30),
    count_jump(INNER, 1000, -2),

    // Phase 4: the second boss.
    marker(),
    wait(20),
    spawn(569, 528, 704),
    wait(10000),

    // Phase 5.
    marker(),
    wait(10000),

    // Stage 3 phase 1 is the zero record that follows: it waits out its phase.
    marker(),
};
