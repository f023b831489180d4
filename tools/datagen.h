// Entry points of the data generator. datagen_main.cpp calls each in turn with
// the game folder; each writes its files there (creating dat/ and se/ as
// needed), rewrites a file only when its bytes would change, and returns 0 or -1.
// Every output is a pure function of the code: same bytes on every run.
#pragma once

#include <string>

int generate_picture_archives(const std::string& game_dir);  // dat/vk*.dat
int generate_sound_effects(const std::string& game_dir);     // se/se1.wav .. se/se32.wav
int generate_music(const std::string& game_dir);             // vkbgm0.ogg .. vkbgm2.ogg

// Writes bytes to dir/name atomically unless the file already holds exactly
// these bytes. 0 or -1.
int write_if_changed(const std::string& path, const std::string& bytes);
