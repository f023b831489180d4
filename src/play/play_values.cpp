/*
 * Binds the play-wide variables to their start values in one constant table and resets them from
 * it by kind. Each row holds the address of the variable itself, so a reset writes straight into
 * the globals the game reads. Row order matters for the state hash, not for the reset.
 */
#include "play/play_values.h"

#include "foundation/frame.h"
#include "foundation/game_state.h"
#include "play/hud.h"
#include "play/phase_level.h"
#include "play/play_loop.h"
#include "play/play_state.h"
#include "play/player_shots.h"
#include "play/player_weapons.h"
#include "play/pools.h"
#include "play/stage_flow.h"

// PlayValue has no default constructor, so a missing row fails to compile just as a surplus one
// does; change PLAY_WIDE_VALUE_COUNT along with the rows. The start value in a SET_ELSEWHERE row
// is only a filler, as the code named beside it does the work.
constexpr PlayValue play_wide_values[PLAY_WIDE_VALUE_COUNT] = {
    // The stage and its flow.
    {spawn_serial, SET_BY_START_GAME, SPAWN_SERIAL_START, HASHED},
    {phase, SET_ELSEWHERE, 0, HASHED},        // run_game: 1
    {phase_level, SET_ELSEWHERE, 0, HASHED},  // run_game: by difficulty
    {stage_timer, SET_BY_START_GAME, -300, HASHED},
    {live_enemies, SET_BY_START_GAME, 0, HASHED},
    {enemies_spawned, SET_ELSEWHERE, 0, HASHED},  // the stage controller: 0 each phase
    {slow_level, SET_BY_START_GAME, 0, HASHED},
    {slow_frames, SET_BY_START_GAME, 0, HASHED},
    {time_stop, SET_BY_START_GAME, 0, HASHED},
    {screen_fade, SET_BY_START_GAME, 0, HASHED},
    {bonus_pool, SET_BY_START_GAME, 0, HASHED},
    {fluu_break, SET_BY_START_GAME, 1, HASHED},
    {live_shots, SET_BY_START_GAME, 0, NOT_HASHED},
    {background_frame, SET_BY_START_GAME, 0, NOT_HASHED},
    {pause_request, SET_BY_START_GAME, 0, NOT_HASHED},
    {phase_level_blink, SET_BY_START_GAME, 0, NOT_HASHED},
    {time_left, SET_BY_START_GAME, 0, NOT_HASHED},
    {screen_shake, SET_BY_START_GAME, 0, NOT_HASHED},
    {slow_field_on, SET_BY_START_GAME, 0, NOT_HASHED},
    {half_speed, SET_BY_START_GAME, 0, NOT_HASHED},
    // A game that ended during a tally must not pay its bonus into the next.
    {area_bonus, SET_BY_START_GAME, 0, NOT_HASHED},
    {boss_gauge, SET_BY_START_GAME, 0, NOT_HASHED},

    // The result counters.
    {counter_bombs, RESULT_COUNTER, 0, HASHED},
    {bombs_used, RESULT_COUNTER, 0, HASHED},
    {misses, RESULT_COUNTER, 0, HASHED},
    {max_hit_combo, RESULT_COUNTER, 0, HASHED},
    {gem_multiplier, RESULT_COUNTER, 0, NOT_HASHED},
    {score_suffix, RESULT_COUNTER, 0, NOT_HASHED},
    {frict_total, RESULT_COUNTER, 0, NOT_HASHED},
    {gems_total, RESULT_COUNTER, 0, NOT_HASHED},
    {game_max_multiplier, RESULT_COUNTER, 0, NOT_HASHED},
    {alterbreak_count, RESULT_COUNTER, 0, NOT_HASHED},
    {shoot_down_total, RESULT_COUNTER, 0, NOT_HASHED},
    {game_slowdown_percent, RESULT_COUNTER, 0, NOT_HASHED},
    {frames_played, RESULT_COUNTER, 0, NOT_HASHED},
    {slow_frame_count, RESULT_COUNTER, 0, NOT_HASHED},

    // Frame, input and drawing state that a game starts afresh.
    {frame_count, SET_ELSEWHERE, 0, HASHED},  // start_game: 0, then one advance
    {fps_frames, SET_BY_START_GAME, 0, NOT_HASHED},
    {measured_fps, SET_BY_START_GAME, 0, NOT_HASHED},
    {previous_input, SET_BY_START_GAME, 0, NOT_HASHED},
    {input_bits, SET_BY_START_GAME, 0, NOT_HASHED},
    {blend_mode_cache, SET_BY_START_GAME, BLEND_NONE, NOT_HASHED},
    {blend_param_cache, SET_BY_START_GAME, 255, NOT_HASHED},
};

namespace {

// Evaluated at compile time, so it costs nothing in play.
constexpr int hashed_count()
{
    int n = 0;
    for (const PlayValue& v : play_wide_values) n += v.hash == HASHED ? 1 : 0;
    return n;
}
// Twelve stage rows, four result counters and frame_count make 17. This catches a hashed row added
// or dropped by accident, but not two rows swapped, which would change the hash just as much.
static_assert(hashed_count() == HASHED_PLAY_VALUE_COUNT);

}  // namespace

// Meant for SET_BY_START_GAME and RESULT_COUNTER. Passing SET_ELSEWHERE would write the filler
// zeros, putting phase and phase_level below their lowest value of 1.
void reset_play_values(PlayValueStart which)
{
    for (const PlayValue& v : play_wide_values)
        if (v.start == which) v.set(v.start_value);
}
