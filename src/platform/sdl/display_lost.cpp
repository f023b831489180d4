// A broken display connection (the window destroyed from outside, the X
// server gone): Xlib calls its I/O error handler and exits from there, with
// static destructors then racing SDL's audio thread. The game instead stops
// its sound and ends at once, as after a closed window; its files are
// written whole by rename, so none is left half-written.
#include <dlfcn.h>
#include <unistd.h>

#include "platform/sdl/sdl_backend.h"

namespace platform::sdl {
namespace {

using IoErrorHandler = int (*)(void* display);
using SetIoErrorHandler = IoErrorHandler (*)(IoErrorHandler handler);

int on_display_lost(void*)
{
    silence_audio_for_exit();
    // No return: Xlib would exit with its error status. Nothing else of the
    // process may run on a dead connection.
    _exit(0);
}

}  // namespace

void watch_display()
{
    const char* driver = SDL_GetCurrentVideoDriver();
    if (driver == nullptr || SDL_strcmp(driver, "x11") != 0) return;
    // The Xlib that SDL has already loaded, never another copy.
    void* xlib = dlopen("libX11.so.6", RTLD_LAZY | RTLD_NOLOAD);
    if (xlib == nullptr) return;
    auto set_handler = reinterpret_cast<SetIoErrorHandler>(dlsym(xlib, "XSetIOErrorHandler"));
    if (set_handler != nullptr) set_handler(on_display_lost);
    dlclose(xlib);  // SDL keeps its own reference
}

}  // namespace platform::sdl
