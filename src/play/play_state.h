// Play-wide values shared by many entity kinds.
#pragma once

#include <climits>
#include <cstdint>

#include "foundation/frame.h"
#include "foundation/settings.h"

// Scores, bonuses and percentages are formed in 64 bits; a result that does
// not fit an int saturates here rather than wrapping.
inline int clamp_to_int(int64_t v)
{
    if (v > INT_MAX) return INT_MAX;
    if (v < INT_MIN) return INT_MIN;
    return static_cast<int>(v);
}

// Sums that data can push past an int wrap as unsigned arithmetic would.
inline int wrap_int(int64_t v) { return static_cast<int>(static_cast<uint32_t>(static_cast<uint64_t>(v))); }
inline int wrap_add(int a, int64_t d) { return wrap_int(int64_t{a} + d); }

// The game's own difficulty, copied at game start from the settings or the
// replay's game header. Play reads this, never the settings field, so a
// replay plays back the same under any settings.
extern int game_difficulty;

// ActorPool slot of each player, 0 when absent.
extern int player_slots[2];

// Enemies alive (missiles not counted) and enemies spawned this phase.
extern int live_enemies;
extern int enemies_spawned;

// Copy of the stage controller's phase timer, and the controller's slot.
extern int stage_timer;
extern int controller_slot;

// +1: debris falls down the screen; -1: up. Set by the background per phase.
extern int gravity_sign;

// The phase of the stage (1..5).
extern int phase;
// Slow motion: while slow_frames remain the level rises; above 10 the game
// runs at half speed.
extern int slow_level;
extern int slow_frames;
extern int screen_shake;
// Copied at game start from the settings or the replay's game header.
extern int game_auto_bomb;
extern int starting_lives;
// Result counters, zeroed at every game start.
extern int counter_bombs;
extern int bombs_used;
extern int misses;
extern int enemies_shot_down;

// At 30 FPS the odd frames are not drawn: entity updates skip their drawing
// part, and whatever the game does inside it, on these frames only. Any
// value but 60 FPS counts as 30, as the loop's pacing reads it.
inline bool is_thirty_fps() { return settings.frame_rate != FRAME_RATE_60; }
inline bool is_undrawn_frame() { return is_thirty_fps() && frame_mod2 == 1; }
