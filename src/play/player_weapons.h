// The weapons and the MANA ACTION of both characters: one step of a
// player's controlled frame, run after its movement.
#pragma once

// The player's frame as the weapons see it: position moved but not yet
// clamped, the facing and cooldown at the frame's start, and the working
// mana, drain and heat that the player update writes back afterwards.
struct PlayerFrame {
    int slot;
    int bits;       // this frame's GameBits
    int prev_bits;  // last frame's
    int x, y;
    int facing;  // 0 right, 1 left
    int start_cooldown;
    int mana;
    int mana_drain;
    int heat;
};

// Mirrors the second character's slow field each time it is switched.
extern unsigned char slow_field_on;

constexpr int OVERHEAT_LOCK_FRAMES = 300;
constexpr int THROW_DRAIN = 33;
constexpr int SLOW_FIELD_DRAIN = 16;
constexpr int SPREAD_SHOT_BUDGET = 12;

void run_player_weapons(PlayerFrame& p);
