// Start-up: the library set up and started, every resource loaded behind the
// loading screen.
#pragma once

// Sets up and starts the library, then loads every resource behind the
// loading screen. 0, or -1 after the failure message.
int start_up();
