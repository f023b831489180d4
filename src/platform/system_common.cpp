// Set-up calls and clock arithmetic that are the same on every backend. The
// backends read system_state() and apply it to their window.
#include "platform/internal.h"
#include "platform/platform.h"

namespace platform {
namespace {
SystemState g_state;
}  // namespace

SystemState& system_state() { return g_state; }

void reset_system_state()
{
    g_state = SystemState{};
    set_screen_depth(32);
    set_dither(false);
}

int64_t tick_after(int64_t t, int count, int64_t units)
{
    if (count < 1) return t;
    // Smallest k with floor(k * units / 60) > t is ceil(60 * (t + 1) / units).
    int64_t num = 60 * (t + 1);
    int64_t k = num >= 0 ? (num + units - 1) / units : -((-num) / units);
    k += count - 1;
    int64_t p = k * units;
    return p >= 0 ? p / 60 : -((-p + 59) / 60);
}

int combine_pad_input(int source, int pad_count, int (*pad_bits)(int pad), int (*key_bits)())
{
    if (source < 0) return 0;
    int pad = source & ~PAD_INPUT_KEYBOARD;
    int bits = 0;
    if (pad >= 1 && pad <= pad_count) bits |= pad_bits(pad);
    if (source & PAD_INPUT_KEYBOARD) bits |= key_bits();
    return bits;
}

}  // namespace platform

using platform::g_state;

int ChangeWindowMode(int windowed)
{
    platform::log_op("ChangeWindowMode", windowed);
    g_state.windowed = windowed != 0;
    return 0;
}

int SetScreenMode(int width, int height, int depth, int refresh)
{
    platform::log_op("SetScreenMode", width, height, depth, refresh);
    if (width != SCREEN_W || height != SCREEN_H) return -1;
    // Only the colour depth changes at run time: no handle is lost.
    g_state.depth = depth == 16 ? 16 : 32;
    platform::set_screen_depth(g_state.depth);
    return 0;
}

int SetFlipWaitVSync(int on)
{
    platform::log_op("SetFlipWaitVSync", on);
    g_state.vsync = on != 0;
    return 0;
}

int SetColorReductionDither(int on)
{
    platform::log_op("SetColorReductionDither", on);
    platform::set_dither(on != 0);
    return 0;
}

int SetWindowCaption(const char* utf8)
{
    platform::log_op("SetWindowCaption", utf8);
    g_state.caption = utf8 ? utf8 : "";
    return 0;
}

int SetAppLogEnabled(int on)
{
    platform::log_op("SetAppLogEnabled", on);
    return 0;
}

int SetGraphCreateFlag(int flag)
{
    platform::log_op("SetGraphCreateFlag", flag);
    return 0;
}

int ShowMouseCursor(int show)
{
    platform::log_op("ShowMouseCursor", show);
    g_state.cursor_shown = show != 0;
    return 0;
}

int SetDrawTarget(int target)
{
    platform::log_op("SetDrawTarget", target);
    return target == -2 ? 0 : -1;
}
