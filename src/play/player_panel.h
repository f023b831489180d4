// The panel of each player across the top of the play field.
#pragma once

// Draws player p's panel; whether that player is still in play (lives left
// and not gone off the right). Always true on a frame 30 FPS does not draw.
bool draw_player_panel(int p);
