/*
 * Pad words and a keyboard word are planted through the headless hooks, then read back through
 * CountJoypads and ReadPadInput, the calls under test. That state belongs to the platform layer,
 * not to a test, so the fixture resets it before and after every case.
 */
#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include "platform/headless.h"
#include "platform/platform.h"

namespace {

class Input : public ::testing::Test {
protected:
    void SetUp() override { headless_reset(); }
    void TearDown() override { headless_reset(); }
};

TEST_F(Input, SourcesSelectPadsAndAddTheKeyboard)
{
    headless_set_joypad_count(2);
    headless_set_pad(1, 0x11);
    headless_set_pad(2, 0x24);
    headless_set_pad(3, 0x40);  // not present: never read
    // Keyboard bits are OR-ed with those of the chosen pad: 0x1080 | 0x11 gives 0x1091, and 0x1080
    // | 0x24 gives 0x10A4. 0x2001 reads 0 although its low bits name pad 1, so an unknown high bit
    // voids the whole source.
    headless_set_keys(0x80 | 0x1000);
    EXPECT_EQ(CountJoypads(), 2);
    const struct {
        int source, expected;
    } cases[] = {
        {1, 0x11},
        {2, 0x24},
        {3, 0},
        {0, 0},
        {-1, 0},
        {PAD_INPUT_KEYBOARD, 0x1080},
        {PAD_INPUT_KEYBOARD | 1, 0x1091},
        {PAD_INPUT_KEYBOARD | 2, 0x10A4},
        {PAD_INPUT_KEYBOARD | 3, 0x1080},
        {0x2001, 0},
    };
    for (const auto& c : cases) EXPECT_EQ(ReadPadInput(c.source), c.expected) << "source " << c.source;
}

TEST_F(Input, WithoutPadsTheKeyboardStillReads)
{
    headless_set_keys(0x10);
    headless_set_pad(1, 0x20);
    EXPECT_EQ(CountJoypads(), 0);
    EXPECT_EQ(ReadPadInput(PAD_INPUT_KEYBOARD | 1), 0x10);
    EXPECT_EQ(ReadPadInput(1), 0);
}

TEST_F(Input, HighestPadButtonKeepsItsBit)
{
    headless_set_joypad_count(1);
    // 0x10 is bit 4, so the shift by 27 lands on bit 31, the sign bit of an int. Shifting and
    // comparing as unsigned keeps sign handling out of the check.
    headless_set_pad(1, static_cast<int>(0x10u << 27));
    EXPECT_EQ(static_cast<uint32_t>(ReadPadInput(1)), 0x80000000u);
}

TEST_F(Input, ScriptAnswersEveryReadInOrder)
{
    headless_set_joypad_count(1);
    headless_set_pad(1, 0x8);  // overridden by the script
    std::vector<int> asked;
    const int words[] = {0x1, 0x110, 0x1000, 0};
    size_t next = 0;
    // The lambda holds references to asked, words and next, so nothing may read input once this
    // body has returned.
    headless_set_input_script([&](int source) {
        asked.push_back(source);
        return words[next++ % 4];
    });
    EXPECT_EQ(ReadPadInput(0x1001), 0x1);
    EXPECT_EQ(ReadPadInput(2), 0x110);
    EXPECT_EQ(ReadPadInput(0x1001), 0x1000);
    EXPECT_EQ(ReadPadInput(0x1001), 0);
    EXPECT_EQ(asked, (std::vector<int>{0x1001, 2, 0x1001, 0x1001}));
}

}  // namespace
