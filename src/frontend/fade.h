// The menu screens' fades: black over the whole screen.
#pragma once

// Sets the alpha blend straight (the screens do not go through the blend
// cache) and covers the screen with black at opacity alpha.
void draw_black(int alpha);
