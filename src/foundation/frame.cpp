/*
 * Counts and paces frames, filters blend-state changes and converts between points and directions.
 * wait_frame measures from the pacing_time stored at its previous return, so time spent on the
 * frame counts towards the wait. angle_to yields steps of 1024 a turn, the unit that polar_x and
 * polar_y accept.
 */
#include "foundation/frame.h"

#include <cmath>

#include "foundation/settings.h"
#include "platform/platform.h"

int frame_count = 0;
int frame_mod2 = 0;
int frame_mod4 = 0;
int frame_mod8 = 0;
int frame_mod16 = 0;
int pacing_time = 0;
int blend_mode_cache = 0;
int blend_param_cache = 0;

void advance_frame_counter()
{
    frame_count += 1;
    frame_mod2 = frame_count % 2;
    frame_mod4 = frame_count & 3;
    frame_mod8 = frame_count & 7;
    frame_mod16 = frame_count & 15;
}

int elapsed_ms(int now, int then) { return static_cast<int>(static_cast<uint32_t>(now) - static_cast<uint32_t>(then)); }

void wait_frame(int ms)
{
    if (settings.frame_control == FRAME_TIMER) {
        while (elapsed_ms(GetTimeMs(0), pacing_time) < ms) {}
    }
    pacing_time = GetTimeMs(0);
}

void set_blend(int mode, int param)
{
    if (param < 0) param = 0;
    if (param > 255) param = 255;
    // A direct SetBlendMode call leaves this cache stale, and a later set_blend with the cached
    // pair is then skipped.
    if (mode == blend_mode_cache && param == blend_param_cache) return;
    SetBlendMode(mode, param);
    blend_mode_cache = mode;
    blend_param_cache = param;
}

// Unsigned arithmetic gives the same low 32 bits as the original signed
// sum, without overflow; far points therefore wrap exactly as it did.
int distance_sq(int x1, int y1, int x2, int y2)
{
    uint32_t dx = static_cast<uint32_t>(x1) - static_cast<uint32_t>(x2);
    uint32_t dy = static_cast<uint32_t>(y1) - static_cast<uint32_t>(y2);
    return static_cast<int>(dx * dx + dy * dy);
}

int angle_to(int x1, int y1, int x2, int y2)
{
    int dx = static_cast<int>(static_cast<uint32_t>(x2) - static_cast<uint32_t>(x1));
    int dy = static_cast<int>(static_cast<uint32_t>(y2) - static_cast<uint32_t>(y1));
    double a = std::atan2(static_cast<double>(dy), static_cast<double>(dx));
    // PI_F is slightly above pi, so straight down gives just under 256 and truncates to 255;
    // straight up gives -255, which becomes 769. Identical points give 0.
    int v = static_cast<int>(a * 512.0 / PI_F);
    return (v + 1024) % 1024;
}

double angle_to_radians(double a) { return a * PI_F / 512.0; }

int polar_x(double angle, double length) { return static_cast<int>(std::cos(angle_to_radians(angle)) * length); }

int polar_y(double angle, double length) { return static_cast<int>(std::sin(angle_to_radians(angle)) * length); }
