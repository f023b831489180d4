/*
 * Checks where the sprite font puts each glyph by reading the headless platform's call log. The
 * fixture gives glyphs 0 to 79 made-up image handles, a test calls a draw function, and draws()
 * takes the logged calls and empties the log, so the next check starts from nothing. Expected
 * calls are built as strings by at(), so they must match the log's spelling exactly.
 */
#include <algorithm>
#include <climits>
#include <cstdio>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "foundation/frame.h"
#include "foundation/images.h"
#include "foundation/sprite_font.h"
#include "platform/headless.h"

namespace {

constexpr int FAKE_BASE = 500;  // glyph id g is drawn with handle 500 + g

std::string at(int x, int y, int glyph)
{
    char buf[64];
    std::snprintf(buf, sizeof buf, "DrawGraph(%d,%d,%d,1)", x, y, FAKE_BASE + glyph);
    return buf;
}

class SpriteFont : public ::testing::Test {
protected:
    void SetUp() override
    {
        headless_reset();
        std::fill(std::begin(image_handles), std::end(image_handles), 0);
        for (int g = 0; g < 80; ++g) image_handles[g] = FAKE_BASE + g;
        headless_call_log_clear();
        headless_call_log_enable(true);
    }
    void TearDown() override
    {
        headless_call_log_enable(false);
        std::fill(std::begin(image_handles), std::end(image_handles), 0);
    }
    static std::vector<std::string> draws()
    {
        std::vector<std::string> out = headless_call_log();
        headless_call_log_clear();
        return out;
    }
};

// Cells are 12 pixels wide and filled from the right: the last one sits at x + 12 * (width - 1) +
// 4, so x 100 and width 5 give 152. Digits run leftwards from there, then glyph 15 as the minus
// sign. Digits beyond the width are dropped from the high end, yet the sign of INT_MIN takes an
// eleventh cell left of its ten. A suffix takes the rightmost cell, and a value of 0 before it
// draws no digit.
TEST_F(SpriteFont, NumberMembersPlaceEachCell)
{
    struct Case {
        const char* what;
        void (*draw)();
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {"zero", [] { draw_number(100, 50, 0, 5); }, {at(152, 50, 0)}},
        {"negative", [] { draw_number(100, 50, -42, 5); }, {at(152, 50, 2), at(140, 50, 4), at(128, 50, 15)}},
        {"INT_MIN",
         [] { draw_number(100, 50, INT_MIN, 10); },
         {at(212, 50, 8), at(200, 50, 4), at(188, 50, 6), at(176, 50, 3), at(164, 50, 8), at(152, 50, 4),
          at(140, 50, 7), at(128, 50, 4), at(116, 50, 1), at(104, 50, 2), at(92, 50, 15)}},
        {"too many digits", [] { draw_number(0, 0, 123456, 3); }, {at(28, 0, 6), at(16, 0, 5), at(4, 0, 4)}},
        {"padded", [] { draw_number_padded(100, 50, 7, 3); }, {at(128, 50, 7), at(116, 50, 0), at(104, 50, 0)}},
        {"suffixed",
         [] { draw_number_suffixed(100, 50, 1234, 10, 0); },
         {at(212, 50, 0), at(200, 50, 4), at(188, 50, 3), at(176, 50, 2), at(164, 50, 1)}},
        {"suffixed zero", [] { draw_number_suffixed(100, 50, 0, 10, 7); }, {at(212, 50, 7)}},
        {"suffixed negative",
         [] { draw_number_suffixed(100, 50, -5, 3, 0); },
         {at(128, 50, 0), at(116, 50, 5), at(104, 50, 15)}},
        // A suffix glyph from file data outside the table draws nothing.
        {"suffix out of range", [] { draw_number_suffixed(100, 50, 3, 3, 5000); }, {at(116, 50, 3)}},
        {"suffix negative id", [] { draw_number_suffixed(100, 50, 0, 3, -1); }, {}},
    };
    for (const Case& c : cases) {
        c.draw();
        EXPECT_EQ(draws(), c.expected) << c.what;
    }
}

// A glyph id is the byte minus 48. A glyph moves the pen 12 pixels, a space only 6: the four
// letters of "duet" end at 148, so "p" lands at 154.
TEST_F(SpriteFont, TextAdvancesAndSkipsBytesWithoutGlyphs)
{
    draw_text(100, 20, "duet play");
    std::vector<std::string> expected = {at(100, 20, 'd' - 48), at(112, 20, 'u' - 48), at(124, 20, 'e' - 48),
                                         at(136, 20, 't' - 48), at(154, 20, 'p' - 48), at(166, 20, 'l' - 48),
                                         at(178, 20, 'a' - 48), at(190, 20, 'y' - 48)};
    EXPECT_EQ(draws(), expected);

    // "/" and bytes of 128 up (read unsigned, never as negative ids) draw
    // nothing but still take a cell; 127 is the last glyph.
    draw_text(0, 0,
              "/A\xE3\x80\x80"
              "\x7F");
    EXPECT_EQ(draws(), (std::vector<std::string>{at(12, 0, 17), at(60, 0, 79)}));

    draw_text(0, 0, nullptr);
    draw_text(0, 0, "");
    EXPECT_TRUE(draws().empty());
}

// The vertical offset comes from index frame_count / 4 + i, where i counts spaces too. At frame 60
// the "C" has i = 3 and index 18, which repeats index 2 of a 16-step wave: 2 pixels up, like the
// first "A" at frame 8.
TEST_F(SpriteFont, WaveStepsEveryFourFramesAndCountsSpaces)
{
    frame_count = 60;  // wave index 15 + i
    draw_wavy_text(10, 100, "AB C");
    EXPECT_EQ(draws(), (std::vector<std::string>{at(10, 100, 17), at(22, 100, 18), at(40, 98, 19)}));
    frame_count = 60 + 64;  // the wave repeats every 64 frames
    draw_wavy_text(10, 100, "AB C");
    EXPECT_EQ(draws(), (std::vector<std::string>{at(10, 100, 17), at(22, 100, 18), at(40, 98, 19)}));
    frame_count = 8;
    draw_wavy_text(0, 100, "AA");
    EXPECT_EQ(draws(), (std::vector<std::string>{at(0, 98, 17), at(12, 97, 17)}));
    // frame_count is a global that this fixture does not reset, so the test puts it back itself.
    frame_count = 0;
}

// Groups are laid out from the right with glyph 10 as the separator. Seconds, minutes and hours
// have two digits each, days as many as they need. 90061 is 86400 + 3600 + 60 + 1, hence
// 1:01:01:01.
TEST_F(SpriteFont, TimeShowsDaysHoursMinutesSeconds)
{
    // Sorting both sides leaves the order of the draws open; only the cells and their glyphs
    // count.
    auto sorted = [](std::vector<std::string> v) {
        std::sort(v.begin(), v.end());
        return v;
    };
    // 1:01:01:01
    draw_time(100, 50, 90061);
    EXPECT_EQ(sorted(draws()),
              sorted({at(212, 50, 1), at(200, 50, 0), at(190, 50, 10), at(180, 50, 1), at(168, 50, 0), at(158, 50, 10),
                      at(148, 50, 1), at(136, 50, 0), at(126, 50, 10), at(116, 50, 1)}));
    // 0:00:00:00
    draw_time(100, 50, 0);
    EXPECT_EQ(sorted(draws()),
              sorted({at(212, 50, 0), at(200, 50, 0), at(190, 50, 10), at(180, 50, 0), at(168, 50, 0), at(158, 50, 10),
                      at(148, 50, 0), at(136, 50, 0), at(126, 50, 10), at(116, 50, 0)}));
    // 100 days, 23:59:59; the days group is capped at 9999.
    draw_time(100, 50, 100 * 86400 + 86399);
    EXPECT_EQ(sorted(draws()),
              sorted({at(212, 50, 9), at(200, 50, 5), at(190, 50, 10), at(180, 50, 9), at(168, 50, 5), at(158, 50, 10),
                      at(148, 50, 3), at(136, 50, 2), at(126, 50, 10), at(116, 50, 0), at(104, 50, 0), at(92, 50, 1)}));
    draw_time(100, 50, INT_MAX);  // 24855 days
    std::vector<std::string> log = draws();
    for (const std::string& days : {at(116, 50, 9), at(104, 50, 9), at(92, 50, 9), at(80, 50, 9)})
        EXPECT_NE(std::find(log.begin(), log.end(), days), log.end()) << days;
    // Four day digits, six for the other groups and three separators.
    EXPECT_EQ(log.size(), 13u);
    draw_time(100, 50, -1);
    EXPECT_TRUE(draws().empty());
}

}  // namespace
