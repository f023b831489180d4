// The stage and its phases: the game start, the stage controller that runs
// the timeline, the phase timer every part of play compares against, the
// phase ends with their bonuses, the gem quotas and the intro banner.
#pragma once

#include <cstdint>

#include "tables/stage_timeline.h"

constexpr int PHASE_COUNT = 5;
constexpr int PHASE_INTRO_FRAMES = 200;   // the phase timer starts at -200
constexpr int PHASE_TALLY_FRAMES = 200;   // after the phase end
constexpr int QUOTA_PHASE_FRAMES = 2400;  // a phase with a gem quota
constexpr int FREE_PHASE_FRAMES = 3000;   // without one, or after its ALTERBREAK
constexpr int ALTERBREAK_EXTRA_FRAMES = 600;
constexpr int PHASE_END_INVULNERABLE = 200;
constexpr int BANNER_SLIDE_START = -20;
constexpr int BANNER_ALPHA_MAX = 192;
// A timeline loop without a wait stops after this many records in a frame
// and goes on in the next.
constexpr int TIMELINE_STEPS_PER_FRAME = 16384;

// The stage being played (only stage 1 is ever started).
extern int stage;
constexpr int FIRST_STAGE = 1;  // every game, live or played back, starts here
// Cleared when a phase with a quota ends without its ALTERBREAK; while set,
// the change to phase 5 pays bonus_pool to both players.
extern uint8_t fluu_break;
extern int bonus_pool;
// The TIME LEFT bonus of a boss phase ended early; reset only at game start.
extern int time_left;
// Each player's AREA BONUS, worked out by the stage-clear tally and paid at
// the next phase's start.
extern int area_bonus[2];

// Background scroll state, reset at the stage start and moved by the
// background; each phase start raises the speed.
extern int background_scroll;
extern int background_speed;
extern int background_view_y;
extern int background_frame;
constexpr int BACKGROUND_START_SPEED = 8;
constexpr int BACKGROUND_PHASE_BOOST = 15;

// Gems to collect per stage (rows 1..5) and phase (columns 1..8).
constexpr int QUOTA_STAGES = 5;
constexpr int QUOTA_PHASES = 8;
extern const int gem_quota[QUOTA_STAGES * QUOTA_PHASES];
// 0 outside the table.
int phase_quota(int stage, int phase);

// Int index of the first record after marker n; 0 for n below 1, -1 when
// the table has fewer markers.
int find_stage_timeline(int n);

// Runs commands of table from cursor (an int index) for controller slot k up
// to the first wait; returns the records executed.
int run_timeline_commands(const TimelineRecord* table, int records, int k, int& cursor, int& count);

// Resets play for the stage and creates its controller. Called once per game
// after the game header, the starting PhaseLevel and the result counters.
void start_game();
int spawn_stage_controller(int stage);
// One frame of the controller in controller_slot, drawn frames or not.
void run_stage_timeline();

// An ALTERBREAK has lengthened the current phase past a quota phase's time.
bool phase_extended();
