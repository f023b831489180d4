// The replay stream's game and stage headers: written by a live game,
// read back by a playback to re-create the players and their state.
#pragma once

// Starts the stream at int 0. Recording writes the 33-int header; playback
// reads it and re-creates the players at their recorded slots. false when
// a playback's header (or the stage snapshot it implies) is refused.
bool sync_game_header();

// The stage header: background start values, the random seed, PhaseLevel
// and both players' fields 1..31. false when a playback's marker differs
// (nothing more is read then).
bool sync_stage_header(int stage);
