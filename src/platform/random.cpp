// MT19937 with the 1998 reference seeding. Replays depend on the exact
// sequence, so everything is done in uint32_t and nothing here may change.
#include <cstdint>

#include "platform/headless.h"
#include "platform/internal.h"
#include "platform/platform.h"

namespace {

// Produces a repeatable stream of 32-bit numbers from one shared block of 624 words. Seeding fills
// the block; a draw renews it once all words are used, then scrambles and returns the next one.
// Bounded and raw draws advance the same stream, so an extra call of either shifts the results
// after it.
constexpr int MT_N = 624;
constexpr int MT_M = 397;
constexpr uint32_t MATRIX_A = 0x9908b0dfu;
constexpr uint32_t UPPER_MASK = 0x80000000u;
constexpr uint32_t LOWER_MASK = 0x7fffffffu;

uint32_t g_mt[MT_N];
// Below MT_N this is the next word to hand out; MT_N means the block is used up.
int g_mti = MT_N + 1;  // not seeded yet
int g_draws = 0;

void seed_words(uint32_t seed)
{
    for (int i = 0; i < MT_N; ++i) {
        g_mt[i] = seed & 0xffff0000u;
        seed = 69069u * seed + 1u;
        g_mt[i] |= (seed & 0xffff0000u) >> 16;
        seed = 69069u * seed + 1u;
    }
    g_mti = MT_N;
}

uint32_t genrand()
{
    static const uint32_t mag01[2] = {0u, MATRIX_A};
    if (g_mti >= MT_N) {
        if (g_mti == MT_N + 1) seed_words(4357u);  // the reference default seed
        int kk = 0;
        // Words 0 to 226 mix in a word 397 ahead, still from the old block; the next loop reaches
        // back 227 to words already renewed. The ascending order is therefore part of the
        // sequence.
        for (; kk < MT_N - MT_M; ++kk) {
            uint32_t y = (g_mt[kk] & UPPER_MASK) | (g_mt[kk + 1] & LOWER_MASK);
            g_mt[kk] = g_mt[kk + MT_M] ^ (y >> 1) ^ mag01[y & 1u];
        }
        for (; kk < MT_N - 1; ++kk) {
            uint32_t y = (g_mt[kk] & UPPER_MASK) | (g_mt[kk + 1] & LOWER_MASK);
            g_mt[kk] = g_mt[kk + (MT_M - MT_N)] ^ (y >> 1) ^ mag01[y & 1u];
        }
        uint32_t y = (g_mt[MT_N - 1] & UPPER_MASK) | (g_mt[0] & LOWER_MASK);
        g_mt[MT_N - 1] = g_mt[MT_M - 1] ^ (y >> 1) ^ mag01[y & 1u];
        g_mti = 0;
    }
    uint32_t y = g_mt[g_mti++];
    y ^= y >> 11;
    y ^= (y << 7) & 0x9d2c5680u;
    y ^= (y << 15) & 0xefc60000u;
    y ^= y >> 18;
    return y;
}

}  // namespace

int SeedRandom(int seed)
{
    platform::log_op("SeedRandom", seed);
    seed_words(static_cast<uint32_t>(seed));
    return 0;
}

int GetRandomUpTo(int n)
{
    platform::log_op("GetRandomUpTo", n);
    ++g_draws;
    // n + 1 in unsigned arithmetic: defined for every n, 0 range for n = -1.
    uint64_t range = static_cast<uint32_t>(static_cast<uint32_t>(n) + 1u);
    // The high half of the product scales the draw: for n = 9 the range is 10, and a raw
    // 0x80000000 gives 5. With n = -1 the result is 0, but a draw is still used up.
    uint64_t r = static_cast<uint64_t>(genrand()) * range;
    return static_cast<int>(static_cast<uint32_t>(r >> 32));
}

void platform::reset_random()
{
    // The next draw or state read then seeds with the default, so the words need no clearing.
    g_mti = MT_N + 1;
    g_draws = 0;
}

int headless_random_draw_count() { return g_draws; }

uint32_t headless_random_next_raw() { return genrand(); }

int headless_random_state(uint32_t words[624])
{
    if (g_mti == MT_N + 1) seed_words(4357u);
    for (int i = 0; i < MT_N; ++i) words[i] = g_mt[i];
    return g_mti;
}
