// The SDL audio device: 44100 Hz stereo S16, filled by the shared mixer.
#include <cstring>

#include "platform/internal.h"
#include "platform/sdl/sdl_backend.h"

namespace platform::sdl {
namespace {

SDL_AudioDeviceID g_device = 0;

void lock_device() { SDL_LockAudioDevice(g_device); }
void unlock_device() { SDL_UnlockAudioDevice(g_device); }

// SDL holds the device lock while it runs the callback.
void fill(void*, Uint8* stream, int len)
{
    std::memset(stream, 0, static_cast<size_t>(len));
    mix_audio(reinterpret_cast<int16_t*>(stream), len / 4);
}

}  // namespace

void open_audio()
{
    set_audio_available(false);
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return;
    SDL_AudioSpec want{};
    want.freq = MIX_RATE;
    want.format = AUDIO_S16SYS;
    want.channels = 2;
    want.samples = 1024;
    want.callback = fill;
    SDL_AudioSpec have{};
    // No changes allowed: SDL converts to whatever the hardware takes.
    g_device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (g_device == 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    set_audio_lock_hooks(lock_device, unlock_device);
    set_audio_available(true);
    SDL_PauseAudioDevice(g_device, 0);
}

void silence_audio_for_exit()
{
    if (g_device != 0) SDL_LockAudioDevice(g_device);
}

void close_audio()
{
    if (g_device != 0) {
        SDL_CloseAudioDevice(g_device);
        g_device = 0;
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    set_audio_lock_hooks(nullptr, nullptr);
}

}  // namespace platform::sdl
