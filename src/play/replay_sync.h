// The replay stream's game and stage headers: written by a live game,
// read back by a playback to re-create the players and their state.
#pragma once

// After a load: each int of the game header, and of the stage header when
// the stream holds the one of stage_no, that play's arithmetic or an index
// uses lies in the range a recording can hold (slots, styles, difficulty,
// lives, PhaseLevel, the players' fields). Ints past the stream's end are
// not judged; the magic and the version are not looked at.
bool replay_header_in_range(int stage_no);

// After a load: whether its playback starts, by the very checks that
// sync_game_header makes (the magic, both headers and the first frame's
// word present, every header int in range). The replay list lists exactly
// the files of its version that pass.
bool replay_playable(int stage_no);

// Starts the stream at int 0. Recording writes the 33-int header; playback
// reads it and re-creates the players at their recorded slots. false when
// a playback's header is refused: when replay_playable says no.
bool sync_game_header();

// The stage header: background start values, the random seed, PhaseLevel
// and both players' fields 1..31. false when a playback's marker differs
// (nothing more is read then).
bool sync_stage_header(int stage);
