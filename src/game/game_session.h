// One game as the player meets it: the entry screens, the play loop, then
// the result screen after a live game.
#pragma once

// A live game: copies the game's difficulty, lives and auto bomb from the
// settings, runs the style ring for the first character and counts the play.
// false when a style selection was cancelled.
bool setup_players();

// A new game, or the replay that run_replay_select loaded. 1 when the window
// was closed during play, else 0.
int run_game();
