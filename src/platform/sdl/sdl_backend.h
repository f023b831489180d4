// State shared by the SDL backend's files.
#pragma once

#include <SDL2/SDL.h>

#include <cstdint>

namespace platform::sdl {

extern SDL_Window* window;
extern SDL_Renderer* renderer;
extern SDL_Texture* texture;
extern bool started;

int64_t now_us();            // monotonic, since the layer's first clock use
void sleep_until_us(int64_t t);
void poll_events();          // drains SDL's queue; remembers a close

void open_pads();
void close_pads();
void open_audio();
void close_audio();

}  // namespace platform::sdl
