/*
 * The generator's raw 32-bit outputs are checked against fixed values and against std::mt19937,
 * then the scaling in GetRandomUpTo and the draw counter are checked on top. The generator is one
 * shared state, so the tests that depend on its values call SeedRandom first and do not rely on
 * the order in which they run.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cstdio>
#include <random>
#include <sstream>
#include <string>

#include "platform/headless.h"
#include "platform/platform.h"

namespace {

// Reseeds on every call, so the result depends on seed and count alone; v[0] is the first output
// after seeding.
std::vector<uint32_t> raw_outputs(int seed, int count)
{
    SeedRandom(seed);
    std::vector<uint32_t> v(count);
    for (auto& x : v) x = headless_random_next_raw();
    return v;
}

// The reference program of 1998 seeds with 4357 and prints its outputs as
// reals y / 2^32 with eight decimals; these are outputs 1-5 and 996-1000.
TEST(Random, MatchesPublishedReferenceOutputFor4357)
{
    const struct {
        int index;
        const char* printed;
    } published[] = {
        {1, "0.66757648"},   {2, "0.36908387"},   {3, "0.72483069"},   {4, "0.68775863"},   {5, "0.57364694"},
        {996, "0.44807063"}, {997, "0.06424586"}, {998, "0.75766097"}, {999, "0.40567560"}, {1000, "0.23996701"},
    };
    std::vector<uint32_t> v = raw_outputs(4357, 1000);
    for (const auto& p : published) {
        char buf[32];
        // The published indices count from 1, hence index - 1. Output 1 is 2867219139, and divided
        // by 2^32 it prints as 0.66757648.
        std::snprintf(buf, sizeof buf, "%10.8f", v[p.index - 1] / 4294967296.0);
        EXPECT_STREQ(buf, p.printed) << "output " << p.index;
    }
}

// Whole 32-bit outputs, across the first and second refill of the 624 words.
TEST(Random, IntegerOutputsAcrossTheRefill)
{
    // Indices 0-623 come from the first block of words, 624-1247 from the second, and 1248 is the
    // first of the third. 1249 outputs are therefore the fewest that cross both refills.
    std::vector<uint32_t> v = raw_outputs(4357, 1249);
    const struct {
        int index;
        uint32_t value;
    } expected[] = {
        {0, 2867219139u},   {1, 1585203162u},   {2, 3113124129u},   {3, 2953900839u},   {4, 2463794868u},
        {623, 589403970u},  {624, 1044672925u}, {625, 1965277612u}, {626, 1713774522u}, {627, 1215426812u},
        {628, 1813238647u}, {629, 3046834204u}, {999, 1030650439u}, {1247, 330565676u}, {1248, 4125320456u},
    };
    for (const auto& e : expected) EXPECT_EQ(v[e.index], e.value) << "output " << e.index;
}

// A negative seed stands for its 32-bit pattern, so -1 seeds as 0xffffffff. The value for 5489 is
// not the 3499211612 that std::mt19937 gives for that seed: the seeding differs from the standard
// library's, and the next test therefore copies state instead of sharing a seed.
TEST(Random, SeedIsTakenAsUnsigned)
{
    const struct {
        int seed;
        uint32_t first;
    } cases[] = {
        {0, 477480905u},
        {1, 3556162021u},
        {5489, 3526893021u},
        {-1, 1255396560u},
        {static_cast<int>(0xdeadbeefu), 1446745592u},
    };
    for (const auto& c : cases) EXPECT_EQ(raw_outputs(c.seed, 1)[0], c.first) << "seed " << c.seed;
}

// Twist and tempering against the standard library's MT19937 from the same state.
TEST(Random, CoreMatchesStdMt19937FromTheSameState)
{
    SeedRandom(20260101);
    uint32_t words[624];
    ASSERT_EQ(headless_random_state(words), 624);
    std::stringstream state;
    for (uint32_t w : words) state << w << ' ';
    // libstdc++ reads a position after the 624 words. Position 624 means the block is used up, so
    // the reference twists before its first output, as the generator under test must do right
    // after seeding.
    state << 624;
    std::mt19937 reference;
    state >> reference;
    ASSERT_FALSE(state.fail());
    // 2000 outputs need four twists, so an error that only shows once twisted words are twisted
    // again is caught too.
    for (int i = 0; i < 2000; ++i) ASSERT_EQ(headless_random_next_raw(), reference()) << "output " << i;
}

// n + 1 is taken as unsigned. For 9, 2867219139 * 10 / 2^32 is 6.67, giving 6. For -5 the factor
// is 2^32 - 4, the high word is 2867219136, and as an int that is -1427748160. INT_MIN gives a
// factor of 2^31 + 1, hence one more than INT_MAX.
TEST(Random, UpToIsTheHighWordOfOutputTimesNPlusOne)
{
    // First output after SeedRandom(4357) is 2867219139.
    const struct {
        int n;
        int expected;
    } cases[] = {
        {0, 0}, {-1, 0},  // n + 1 wraps to 0
        {9, 6}, {99, 66}, {INT_MAX, 1433609569}, {INT_MIN, 1433609570}, {-5, -1427748160},
    };
    for (const auto& c : cases) {
        SeedRandom(4357);
        EXPECT_EQ(GetRandomUpTo(c.n), c.expected) << "n " << c.n;
    }
    SeedRandom(4357);
    // The upper bound is inclusive: n = 6 may return 6.
    for (int i = 0; i < 1000; ++i) {
        int r = GetRandomUpTo(6);
        ASSERT_GE(r, 0);
        ASSERT_LE(r, 6);
    }
}

TEST(Random, DrawCountFollowsEveryDrawAndResets)
{
    // These tests have no fixture, so the counter is cleared here to drop draws made by earlier
    // tests.
    headless_reset();
    EXPECT_EQ(headless_random_draw_count(), 0);
    SeedRandom(1);
    GetRandomUpTo(10);
    // With -1 and 0 the result is 0 whatever the output, yet each call still consumes one, so the
    // count reaches 3. Reseeding leaves the count alone; only the reset clears it.
    GetRandomUpTo(-1);
    GetRandomUpTo(0);
    EXPECT_EQ(headless_random_draw_count(), 3);
    SeedRandom(2);
    EXPECT_EQ(headless_random_draw_count(), 3);
    headless_reset();
    EXPECT_EQ(headless_random_draw_count(), 0);
}

}  // namespace
