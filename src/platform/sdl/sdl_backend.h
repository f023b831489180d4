// State shared by the SDL backend's files.
#pragma once

#include <SDL2/SDL.h>

#include <cstdint>

namespace platform::sdl {

extern SDL_Window* window;
extern SDL_Renderer* renderer;
extern SDL_Texture* texture;
extern bool started;

int64_t now_us();  // monotonic, since the layer's first clock use
void sleep_until_us(int64_t t);
void poll_events();  // drains SDL's queue; remembers a close

void open_pads();
void close_pads();
void open_audio();
void close_audio();
// Holds the mixer's lock for good: the audio thread never mixes again.
void silence_audio_for_exit();
// On X11: a lost display connection ends the process without Xlib's exit.
void watch_display();

}  // namespace platform::sdl
