// The data generator: writes the picture archives, sound effects and music
// into the game folder given as its one argument.
#include <cstdio>
#include <string>

#include "datagen.h"

int main(int argc, char** argv)
{
    if (argc != 2 || argv[1][0] == '\0') {
        std::fprintf(stderr, "usage: vk_datagen GAME_FOLDER\n");
        return 2;
    }
    std::string dir = argv[1];
    int failed = 0;
    if (generate_picture_archives(dir) != 0) {
        std::fprintf(stderr, "vk_datagen: could not write the picture archives\n");
        failed = 1;
    }
    if (generate_sound_effects(dir) != 0) {
        std::fprintf(stderr, "vk_datagen: could not write the sound effects\n");
        failed = 1;
    }
    if (generate_music(dir) != 0) {
        std::fprintf(stderr, "vk_datagen: could not write the music\n");
        failed = 1;
    }
    return failed;
}
