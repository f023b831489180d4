// PhaseLevel (the game's rank), hit combos and the small shared rules of
// targeting and animation. None of these draws, allocates or takes a random
// number.
#pragma once

#include <cstdint>

constexpr int PHASE_LEVEL_MIN = 1;
constexpr int PHASE_LEVEL_MAX = 21;
constexpr int NOVICE_PHASE_LEVEL_MAX = 10;
constexpr int PHASE_LEVEL_BLINK_FRAMES = 60;
constexpr int COMBO_TIMER_MAX = 120;

extern int phase_level;          // 1..21
extern int phase_level_blink;    // frames the HUD still blinks the figure
extern int best_phase_combo[2];  // by player number, this phase
extern int max_hit_combo;        // best combo of the game

// The only way PhaseLevel changes during play. Returns old value + delta,
// before clamping.
int add_phase_level(int delta);

// One more hit in the combo of the player in that actor slot; the combo
// timer is extended by frames, up to 120.
void add_hit_combo(int slot, int frames);

// Outside x -32..672 or y -32..512 (the bounds themselves are on screen).
bool is_off_screen(int x, int y);

// A player is alive when its slot holds a player with lives left.
bool is_player_alive(int slot);
// The slot (never slot 0) holds a player, with or without lives.
bool holds_player(int slot);
// Points added to the score of the player in that slot, saturating.
void add_score(int player_slot, int64_t points);
int count_live_players();

// Angle (0..1023) from (x, y) toward the player enemies aim at: the one
// alive, or of two the one with the higher score (player 2 on a tie).
// fallback when nobody is alive.
int aim_at_player(int x, int y, int fallback);

// Ping-pong frame 0, 1, 2, 1, ... advancing every period frames.
int anim_frame(int t, int period);
