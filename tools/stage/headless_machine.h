// The scripted machine whole games run on, headless: two pads on device
// slots 0 and 1 under one button map with separate SLOW and PAUSE buttons,
// no frame pacing, no pixels. Shared by the stage runner and the tests.
#pragma once

#include "foundation/game_state.h"
#include "foundation/replay.h"
#include "foundation/settings.h"
#include "platform/headless.h"
#include "platform/platform.h"
#include "play/play_state.h"
#include "play/pools.h"
#include "play/stage_flow.h"

namespace headless_machine {

// Raw pad bits under the map set_up_machine installs.
enum : int {
    RAW_DOWN = 0x1,
    RAW_LEFT = 0x2,
    RAW_RIGHT = 0x4,
    RAW_UP = 0x8,
    RAW_SHOT = 0x10,
    RAW_SPECIAL = 0x20,
    RAW_BOMB = 0x40,
    RAW_FLIP = 0x80,
    RAW_SLOW = 0x100,
    RAW_PAUSE = 0x200,
    RAW_QUIT_CHORD = RAW_SHOT | RAW_SPECIAL | RAW_BOMB | RAW_PAUSE,
};

// Pad 1 on device slot 0, pad 2 on slot 1; a virtual clock; no pixels.
inline void set_up_machine()
{
    headless_reset();
    reset_settings();
    const ButtonMap map = {{RAW_SHOT, RAW_SPECIAL, RAW_BOMB, RAW_FLIP, RAW_SLOW, RAW_PAUSE}};
    settings.p1_buttons = map;
    settings.p2_buttons = map;
    settings.device_types[0] = 1;
    settings.device_types[1] = 2;
    settings.p1_device_slot = 0;
    settings.p2_device_slot = 1;
    settings.frame_control = FRAME_NONWAIT;
    settings.window_mode = SCREEN_WINDOW;
    settings.frame_rate = FRAME_RATE_60;
    settings.auto_bomb = SWITCH_OFF;
    joypad_count = 2;
    headless_set_joypad_count(2);
    headless_set_no_raster(true);
    reset_actors();
    reset_object_pools();
    reset_bullets();
    player_slots[0] = player_slots[1] = 0;
    replay_playing = 0;
    stage = 1;
    phase = 1;
}

}  // namespace headless_machine
