// Pads and keyboard to game bits, the per-frame input of the replay stream,
// polled device states for press tests, and the menus' input word.
#pragma once

#include <cstdint>

#include "foundation/settings.h"

// Raw pad words from ReadPadInput.
enum PadBits : int {
    PAD_DOWN = 0x1,
    PAD_LEFT = 0x2,
    PAD_RIGHT = 0x4,
    PAD_UP = 0x8,
    PAD_BUTTON_1 = 0x10,  // button i: 0x10 << (i - 1)
    PAD_DIRECTIONS = 0xF,
};

// One player's input word.
enum GameBits : int {
    GAME_BIT_DOWN = 0x1,
    GAME_BIT_LEFT = 0x2,
    GAME_BIT_RIGHT = 0x4,
    GAME_BIT_UP = 0x8,
    GAME_BIT_SHOT = 0x10,     // menus: confirm
    GAME_BIT_SPECIAL = 0x20,  // menus: cancel
    GAME_BIT_BOMB = 0x40,
    GAME_BIT_FLIP = 0x80,
    GAME_BIT_SLOW = 0x100,
    GAME_BIT_PAUSE = 0x1000,
};

// Polled game bits per device slot (slots 0..9 are used).
constexpr int DEVICE_STATE_SLOTS = 11;
extern int device_state[DEVICE_STATE_SLOTS];
extern int device_prev_state[DEVICE_STATE_SLOTS];

// The input source of a device slot; 0 (no device) outside 0..9.
int device_source(int slot);

// Directions copied, buttons through row 0's map (rows below 1) or row 1's.
int map_pad_bits(int raw, int row);

// Polls the pad slots found at start-up and both players' slots.
void poll_devices();

// A bit of mask is down on slot, and either held, or nothing down now was
// down at the poll before.
bool is_pressed(int mask, int slot, bool held);

// Start of each logic frame: next stream position; a live game stores both
// players' words there. Then polls the devices.
void advance_frame_input();

// The player's half of this frame's word (player below 1: low half), also
// left in input_bits. 0 on the quit frame and outside the stream.
int get_player_input(int player);

// Both menu devices (slots 0 and 1), mapped and OR'ed.
int read_menu_input();
// The same, raw.
int read_raw_menu_input();
