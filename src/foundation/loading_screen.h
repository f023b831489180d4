// The loading screen start-up and the resource loaders draw while they work.
#pragma once

// Draws and presents one loading-screen frame; each adds a bar column.
void draw_loading_screen();
