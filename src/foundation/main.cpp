/*
 * Runs game_main and turns its -1 into exit status 1.
 */
#include "foundation/startup.h"

int main() { return game_main() == -1 ? 1 : 0; }
