// The top of the program: start-up, the mode loop over the title menu's
// choices, shut-down and the relaunch.
#pragma once

// The entry point's body: 0, or -1 when another copy of the game runs in
// this folder, the first-run question was cancelled or the library could
// not be started.
int game_main();

// Title menu and the screens it leads to until QUIT GAME, a closed window
// or a restart request.
void run_mode_loop();
