// The smallest running phase the enemy tests stand on.
#pragma once

#include <algorithm>
#include <iterator>
#include <string>

#include "foundation/images.h"
#include "foundation/settings.h"
#include "foundation/sound.h"
#include "platform/headless.h"
#include "platform/platform.h"

#include "play/play_state.h"
#include "play/phase_level.h"
#include "play/play_loop.h"
#include "play/player.h"
#include "play/pools.h"
#include "play/stage_flow.h"
#include "../support/call_log.h"

// The stage controller in slot `controller`, 100 frames into a phase of
// `duration` frames, and one live player (3 lives) in slot `player` at x, y.
inline void place_controller_and_player(int controller, int duration, int player, int x, int y)
{
    auto& a = actors.f;
    a[A_TYPE][controller] = OBJ_STAGE_CONTROLLER;
    a[S_PHASE_DURATION][controller] = duration;
    a[S_PHASE_TIMER][controller] = 100;
    controller_slot = controller;
    stage_timer = 100;
    a[A_TYPE][player] = OBJ_PLAYER;
    a[PL_LIVES][player] = 3;
    a[A_X][player] = x;
    a[A_Y][player] = y;
    player_slots[0] = player;
    player_slots[1] = 0;
}

// Effect n plays as handle 500 + n in the enemy tests.
constexpr int ENEMY_WORLD_SE = 500;

// No pixels, default settings, empty pools, PhaseLevel 11, no slow motion
// or time stop, fake effect handles.
inline void begin_enemy_world()
{
    headless_reset();
    reset_settings();
    headless_set_no_raster(true);
    reset_actors();
    reset_object_pools();
    reset_bullets();
    for (int n = 1; n <= SE_COUNT; n++) se_handles[n] = ENEMY_WORLD_SE + n;
    phase_level = 11;
    time_stop = 0;
    slow_level = 0;
    spawn_serial = SPAWN_SERIAL_START;
}

// Drops the log, the fake handles and the controller and player slots.
inline void end_enemy_world()
{
    headless_call_log_enable(false);
    headless_call_log_clear();
    std::fill(std::begin(se_handles), std::end(se_handles), 0);
    player_slots[0] = 0;
    controller_slot = 0;
}

// An effect was played since the log was last cleared.
inline bool se_played(int se)
{
    return count_calls_starting("PlaySoundHandle(" + std::to_string(ENEMY_WORLD_SE + se) + ",") > 0;
}

// Enemy drawing tests: no pixels, 60 FPS on a drawn frame, empty actor and
// object pools, no players or slow motion, and picture handles that name
// their ImageId (100000 + id) so the log shows which picture was drawn.
constexpr int NAMED_HANDLE_BASE = 100000;
inline void begin_enemy_drawing()
{
    headless_reset();
    headless_set_no_raster(true);
    settings.frame_rate = FRAME_RATE_60;
    frame_mod2 = 0;
    reset_actors();
    reset_object_pools();
    player_slots[0] = player_slots[1] = 0;
    slow_level = 0;
    for (int i = 0; i < IMAGE_COUNT; i++) image_handles[i] = NAMED_HANDLE_BASE + i;
}

inline void end_enemy_drawing()
{
    headless_call_log_enable(false);
    headless_call_log_clear();
    std::fill(std::begin(image_handles), std::end(image_handles), 0);
}
