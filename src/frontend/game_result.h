// The end of a live game: its score entry filed on its board and appended to
// the replay stream, the lifetime records booked and written, then the
// GAME RESULT screen with the question whether to save the replay, and the
// score boards on the game's own board.
#pragma once

// Players of the game must still be in their slots. true when the window
// was closed on the result screen (the boards are then not shown).
bool run_game_result();
