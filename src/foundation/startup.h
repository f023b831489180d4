// The program's spine outside of play: start-up with the loading screen, the
// mode loop over the title menu's choices, shut-down and the relaunch.
#pragma once

// The entry point's body: 0, or -1 when the first-run question was
// cancelled or the library could not be started.
int game_main();

// Sets up and starts the library, then loads every resource behind the
// loading screen. 0, or -1 after the failure message.
int start_up();

// Draws and presents one loading-screen frame; each adds a bar column.
void draw_loading_screen();

// Title menu and the screens it leads to until QUIT GAME, a closed window
// or a restart request.
void run_mode_loop();
