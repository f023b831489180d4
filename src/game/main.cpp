/*
 * Turns game_main's -1 into exit status 1, anything else into 0.
 */
#include "game/mode_loop.h"

int main() { return game_main() == -1 ? 1 : 0; }
