// The smallest running phase the enemy tests stand on.
#pragma once

#include "play/play_state.h"
#include "play/player.h"
#include "play/pools.h"
#include "play/stage_flow.h"

// The stage controller in slot `controller`, 100 frames into a phase of
// `duration` frames, and one live player (3 lives) in slot `player` at x, y.
inline void place_controller_and_player(int controller, int duration, int player, int x, int y)
{
    auto& a = actors.f;
    a[A_TYPE][controller] = OBJ_STAGE_CONTROLLER;
    a[A_HIT_RADIUS][controller] = duration;
    a[A_AGE][controller] = 100;
    controller_slot = controller;
    stage_timer = 100;
    a[A_TYPE][player] = OBJ_PLAYER;
    a[A_LIFE][player] = 3;
    a[A_X][player] = x;
    a[A_Y][player] = y;
    player_slots[0] = player;
    player_slots[1] = 0;
}
