// The stage timeline: the command lists that spawn each phase's enemy waves,
// one list per stage and phase, separated by marker records.
#pragma once

#include <cstdint>

enum TimelineOp : int32_t {
    TL_WAIT = 0,          // a3 frames (this one included); 0 or less never ends
    TL_SPAWN = 17,        // type a1 at (a2, a3); 9999 = a random coordinate
    TL_WAIT_CLEAR = 240,  // up to a3 frames, or until no enemy lives
    TL_SET_FIELD = 248,   // controller field a1 := a2
    TL_COUNT_JUMP = 249,  // field a1 += 1; below a2: move a3 records
    TL_MARKER = 255,      // list separator, never executed
};

struct TimelineRecord {
    int32_t op;
    int32_t a1;
    int32_t a2;
    int32_t a3;
};

constexpr int STAGE_TIMELINE_RECORDS = 16384;
constexpr int STAGE_TIMELINE_INTS = STAGE_TIMELINE_RECORDS * 4;
constexpr int32_t RANDOM_POSITION = 9999;

// The list of stage s, phase p follows marker number 5(s - 1) + p; the first
// record is marker 1. Unused records are zero.
extern const TimelineRecord stage_timeline[STAGE_TIMELINE_RECORDS];
