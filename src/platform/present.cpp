// The frame as the player sees it: in 16-bit colour the back buffer is
// reduced to 5-6-5 on the way out, with a 4 x 4 ordered dither when asked.
// The back buffer itself keeps full colour, so switching modes loses nothing.
#include "platform/internal.h"
#include "platform/platform.h"

namespace platform {
namespace {

int g_depth = 32;
bool g_dither = false;
uint32_t g_frame[SCREEN_W * SCREEN_H];

const int BAYER[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};

// Reduced and re-expanded channel values, per dither threshold (16 = none).
struct Tables {
    uint8_t five[17][256], six[17][256];
    Tables()
    {
        for (int t = 0; t <= 16; ++t) {
            const int thr = t == 16 ? 127 : (2 * t + 1) * 255 / 32;
            for (int v = 0; v < 256; ++v) {
                const int q5 = (v * 31 + thr) / 255, q6 = (v * 63 + thr) / 255;
                five[t][v] = uint8_t((q5 * 255 + 15) / 31);
                six[t][v] = uint8_t((q6 * 255 + 31) / 63);
            }
        }
    }
};

const Tables& tables()
{
    static const Tables t;
    return t;
}

}  // namespace

void set_screen_depth(int depth) { g_depth = depth == 16 ? 16 : 32; }
void set_dither(bool on) { g_dither = on; }

const uint32_t* presented_frame()
{
    const uint32_t* back = back_buffer();
    if (g_depth != 16 || no_raster()) return back;
    const Tables& t = tables();
    for (int y = 0; y < SCREEN_H; ++y) {
        const uint32_t* s = back + y * SCREEN_W;
        uint32_t* d = g_frame + y * SCREEN_W;
        for (int x = 0; x < SCREEN_W; ++x) {
            const int k = g_dither ? BAYER[y & 3][x & 3] : 16;
            const uint32_t p = s[x];
            d[x] = uint32_t(t.five[k][(p >> 16) & 255]) << 16 | uint32_t(t.six[k][(p >> 8) & 255]) << 8 |
                   t.five[k][p & 255];
        }
    }
    return g_frame;
}

}  // namespace platform
