// The players: one actor per taking-part player, found through player_slots
// (play_state.h). Entry and exit drifts, movement with SLOW MOVE, the hit
// stun with its counter bombs, lives, the bomb, FLIP TURN, the gauges and
// the drawing of both characters.
#pragma once

enum Character : int {
    CHARACTER_KALIX = 1,     // six MATRIX styles
    CHARACTER_AMORVINE = 2,  // style 6
    CHARACTER_TOVA = 3,      // named in texts and records only
};

enum Style : int {
    STYLE_RUBY = 0,
    STYLE_DIAMOND = 1,
    STYLE_SAPPHIRE = 2,
    STYLE_EMERALD = 3,
    STYLE_JET = 4,
    STYLE_PEARL = 5,
    STYLE_AMORVINE = 6,
};
constexpr int STYLE_COUNT = 10;

constexpr int PLAYER_SERIAL_BASE = 12000;  // a player's serial is slot + this
constexpr int PLAYER_SPAWN_X = -64;
constexpr int PLAYER_ENTRY_DRIFT = 12;
constexpr int PLAYER_MAX_MANA = 99;
constexpr int PLAYER_FULL_GAUGE = 100;
constexpr int PLAYER_INVULNERABLE_FRAMES = 120;
constexpr int PLAYER_STUN_FRAMES = 32;

// Sprite bases in the large bank; offsets 0..25 are the character's parts.

// Frames per point of bomb gauge, by style.
extern const int gauge_rate[8];

// A live game's player: allocates its actor slot; lives from the settings.
int spawn_player(int player, int character);
// A replay's player, re-created at its recorded slot; lives from
// starting_lives.
int spawn_replay_player(int player, int character, int slot);
// One frame of the player in slot, its drawing included.
void update_player(int slot);
