// The compositor: small scenes drawn headless and compared with reviewed
// golden images, plus exact checks of the rules the game relies on.
#include <gtest/gtest.h>
#include <png.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <sys/stat.h>
#include <vector>

#include "../support/golden.h"
#include "platform/headless.h"
#include "platform/internal.h"
#include "platform/platform.h"

namespace {

// Pi rounded to a float and held in a double, so it is about 9e-8 too large. The quarter turns
// built from it miss the true right angle slightly and must still land on exact pixels.
constexpr double PI_F = 3.1415927410125732;
// The colour SetUp makes transparent. It has no alpha byte, so it compares directly with a pixel
// of the back buffer; pictures add 0xFF000000 to it.
constexpr uint32_t KEY = 0x00FF00;

// Packs w * h pixels of 0xAARRGGBB into a PNG in memory, so tests can build their pictures in code
// and still load them through the real decoder.
std::vector<uint8_t> encode_png(int w, int h, const std::vector<uint32_t>& argb)
{
    png_image img;
    std::memset(&img, 0, sizeof img);
    img.version = PNG_IMAGE_VERSION;
    img.width = png_uint_32(w);
    img.height = png_uint_32(h);
    // Bytes in the order blue, green, red, alpha are what a 0xAARRGGBB integer looks like in
    // memory on a little-endian machine.
    img.format = PNG_FORMAT_BGRA;
    png_alloc_size_t size = 0;
    // The first call only measures. The second writes into a buffer of that size and sets size to
    // the bytes used, to which the vector is then trimmed.
    EXPECT_TRUE(png_image_write_get_memory_size(img, size, 0, argb.data(), w * 4, nullptr));
    std::vector<uint8_t> out(size);
    EXPECT_TRUE(png_image_write_to_memory(&img, out.data(), &size, 0, argb.data(), w * 4, nullptr));
    out.resize(size);
    return out;
}

// Returns the handle of the loaded picture; the tests count a handle above 0 as success.
int load(int w, int h, const std::vector<uint32_t>& argb)
{
    const std::vector<uint8_t> png = encode_png(w, h, argb);
    return LoadGraphMemory(png.data(), png.size());
}

uint32_t* back() { return platform::back_buffer(); }
// Reads one pixel without a bounds check. Its top byte is part of the value, so the exact
// comparisons below also expect that byte to be 0.
uint32_t at(int x, int y) { return back()[y * SCREEN_W + x]; }
void fill(uint32_t c) { std::fill(back(), back() + SCREEN_W * SCREEN_H, c); }

// Bands of black, white, grey and a colour ramp, so every blend shows.
void backdrop()
{
    for (int y = 0; y < SCREEN_H; ++y)
        for (int x = 0; x < SCREEN_W; ++x) {
            // 480 rows make four bands of 120, numbered 0 to 3 from the top.
            const int band = y / 120;
            uint32_t c = band == 0 ? 0x000000 : band == 1 ? 0xFFFFFF : band == 2 ? 0x808080 : 0;
            // Red climbs from 0 at the left to 255 at x = 639, green falls from 255 to 17 down the
            // band, and blue stays at 0x40.
            if (band == 3) c = uint32_t(x * 255 / 639) << 16 | uint32_t(255 - y % 120 * 2) << 8 | 0x40;
            back()[y * SCREEN_W + x] = c;
        }
}

// 32 x 32: red body, yellow head pointing right, blue mark top-left, on the
// transparent green. Nothing about it is symmetric.
std::vector<uint32_t> arrow_pixels()
{
    std::vector<uint32_t> p(32 * 32, 0xFF000000u | KEY);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            uint32_t c = 0xFF000000u | KEY;
            if (y >= 12 && y < 20 && x >= 2 && x < 20) c = 0xFFD02020u;
            // The head narrows to a point: at x = 20 it covers rows 6 to 26, at x = 30 row 16
            // alone. Later tests in this loop overwrite earlier ones.
            if (x >= 20 && x < 31 && std::abs(y - 16) < 31 - x) c = 0xFFF0E040u;
            if (x >= 2 && x < 8 && y >= 2 && y < 6) c = 0xFF2040F0u;
            p[size_t(y) * 32 + size_t(x)] = c;
        }
    return p;
}

// 32 x 32 ball: white core fading out through its own alpha.
std::vector<uint32_t> ball_pixels()
{
    std::vector<uint32_t> p(32 * 32);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            // The centre lies between pixels 15 and 16, so distances are doubled to stay whole: x
            // = 15 gives -1 and x = 16 gives 1.
            const int dx = 2 * x - 31, dy = 2 * y - 31, d2 = dx * dx + dy * dy;
            // The four middle pixels have d2 = 2 and alpha 255. A corner has d2 = 1922, which
            // gives -255 and is clamped to 0 below.
            int a = 255 - d2 * 255 / (31 * 31);
            a = a < 0 ? 0 : a;
            // Green rises from 128 to 252 from left to right, so a mirrored ball can be told from
            // a plain one.
            const uint32_t g = uint32_t(128 + x * 4);
            p[size_t(y) * 32 + size_t(x)] = uint32_t(a) << 24 | 0xFF0000u | g << 8 | 0x60;
        }
    return p;
}

// An n x n board of opaque squares, each cell pixels wide, with a blue one in the top left corner.
std::vector<uint32_t> checker_pixels(int n, int cell)
{
    std::vector<uint32_t> p(size_t(n) * size_t(n));
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x)
            p[size_t(y) * size_t(n) + size_t(x)] = ((x / cell + y / cell) & 1) ? 0xFFF0F0F0u : 0xFF2030A0u;
    return p;
}

// Drawing state and loaded pictures are global to the platform layer and outlive a test. Every
// test therefore starts from the same settings: no blending, full brightness, nearest filter,
// green as the transparent colour and a black back buffer.
class DrawTest : public testing::Test {
protected:
    void SetUp() override
    {
        // Handles from an earlier test end here, so a test has to load each picture it draws.
        platform::free_all_graphs();
        platform::set_no_raster(false);
        platform::set_screen_depth(32);
        platform::set_dither(false);
        SetBlendMode(0, 255);
        SetDrawBrightness(255, 255, 255);
        SetDrawFilter(0);
        SetTransparentColor(0, 255, 0);
        SetDefaultFontSize(12);
        SetDefaultFontType(1);
        fill(0);
    }
    void TearDown() override
    {
        platform::free_all_graphs();
        SetBlendMode(0, 255);
        SetDrawBrightness(255, 255, 255);
        SetDrawFilter(0);
    }
};

TEST_F(DrawTest, BlendModesOnPicturesBoxesAndKeyedSprites)
{
    const int ball = load(32, 32, ball_pixels());
    const int arrow = load(32, 32, arrow_pixels());
    ASSERT_GT(ball, 0);
    ASSERT_GT(arrow, 0);
    backdrop();
    // Pairs of mode and parameter. Mode 0 copies, 1 mixes by opacity, 2 adds and 3 subtracts; the
    // arithmetic test below pins down the numbers.
    const int modes[8][2] = {{0, 255}, {0, 40}, {1, 255}, {1, 128}, {1, 32}, {2, 255}, {2, 128}, {3, 160}};
    for (int i = 0; i < 8; ++i) {
        SetBlendMode(modes[i][0], modes[i][1]);
        // Eight columns of 80 pixels fill the 640 across. Each mode is drawn once in every band,
        // so it meets black, white, grey and the ramp.
        const int x = i * 80 + 8;
        for (int band = 0; band < 4; ++band) {
            const int y = band * 120 + 8;
            DrawGraph(x, y, ball, 1);
            DrawGraph(x + 36, y, arrow, 1);
            DrawRectangle(x, y + 40, x + 64, y + 56, MakeNativeColor(40, 200, 255), 1);
            DrawRotaGraph(x + 32, y + 88, 1.5, 0.5, ball, 1, 0);
        }
    }
    EXPECT_TRUE(matches_golden("blend_modes", back()));
}

// Pictures of a single pixel make the result at (0, 0) the outcome of exactly one blend, which can
// be compared as a number instead of by a golden image.
TEST_F(DrawTest, BlendArithmeticAtTheLimits)
{
    const int white = load(1, 1, {0xFFFFFFFFu});
    const int grey = load(1, 1, {0xFF646464u});
    // dst is the pixel before the blend and want the one after. Adding 0x646464 to 0xC8C800 gives
    // 0x12C in red and green, held at 0xFF, and 0x64 in blue. Subtracting it from 0x50FF20 leaves
    // 0, 0x9B and 0.
    struct Case {
        int mode, param, pic;
        uint32_t dst, want;
    } cases[] = {
        {0, 0, grey, 0x102030, 0x646464},                                        // none ignores the parameter
        {1, 255, grey, 0x102030, 0x646464},                                      // full opacity is an exact copy
        {1, 0, white, 0x102030, 0x102030},                                       // zero opacity changes nothing
        {2, 255, grey, 0xC8C800, 0xFFFF64},                                      // additive saturates per channel
        {2, 0, white, 0x102030, 0x102030},  {3, 255, grey, 0x50FF20, 0x009B00},  // subtractive clamps at 0
        {3, 0, white, 0x102030, 0x102030},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << c.mode << " param " << c.param);
        back()[0] = c.dst;
        SetBlendMode(c.mode, c.param);
        DrawGraph(0, 0, c.pic, 1);
        EXPECT_EQ(at(0, 0), c.want);
    }
    // A channel that saturates never carries into or borrows from its
    // neighbour, whether a pixel is blended alone or four or eight at a time.
    struct Chain {
        // In the first chain green is 0x1D + 0xE2 = 0xFF exactly, so a carry out of blue, 0x1D +
        // 0xFF, would push green over and spill into red. In the third, blue is 5 - 0x10, and a
        // borrow from it would turn green 0 into 0xFF.
        int mode;
        uint32_t src, dst, want;
    } chains[] = {
        {2, 0xFF1E1D1Du, 0x6FE2FF, 0x8DFFFF},  // blue and green both overflow
        {2, 0xFF010101u, 0x00FFFF, 0x01FFFF},
        {3, 0xFF000010u, 0x100005, 0x100000},  // blue borrows, green is equal
        {3, 0xFF010101u, 0x010000, 0x000000},
    };
    for (const Chain& c : chains) {
        SCOPED_TRACE(testing::Message() << "mode " << c.mode << " over " << std::hex << c.dst);
        const int one = load(1, 1, {c.src});
        // One pixel goes alone to x = 0 and the row to x = 1 to 13. As 13 is 8 + 4 + 1, blending
        // in groups of eight and four still leaves a single pixel over.
        const int row = load(13, 1, std::vector<uint32_t>(13, c.src));
        SetBlendMode(c.mode, 255);
        for (int x = 0; x < 14; ++x) back()[x] = c.dst;
        DrawGraph(0, 0, one, 1);
        DrawGraph(1, 0, row, 1);
        for (int x = 0; x < 14; ++x) EXPECT_EQ(at(x, 0), c.want) << "pixel " << x;
    }
    // Half opacity of white over black lands in the middle, alike per channel.
    back()[0] = 0;
    // 255 * 128 / 255 is 128, or 0x80, in each channel.
    SetBlendMode(1, 128);
    DrawGraph(0, 0, white, 1);
    EXPECT_EQ(at(0, 0), 0x808080u);
    // Boxes blend the same way.
    back()[0] = 0x404040;
    SetBlendMode(3, 255);
    // The far edges are exclusive, so this box is the one pixel at (0, 0). 0x40 less 0x50, 0x10
    // and 0x40 gives 0, 0x30 and 0.
    DrawRectangle(0, 0, 1, 1, MakeNativeColor(0x50, 0x10, 0x40), 1);
    EXPECT_EQ(at(0, 0), 0x003000u);
}

TEST_F(DrawTest, BrightnessTintsPicturesButNotBoxes)
{
    const int arrow = load(32, 32, arrow_pixels());
    const int ball = load(32, 32, ball_pixels());
    backdrop();
    // The last tint lies outside 0 to 255 on both sides, which puts the handling of such values
    // into the golden image too.
    const int tints[5][3] = {{255, 255, 255}, {255, 128, 128}, {0, 255, 0}, {64, 64, 64}, {300, -5, 128}};
    for (int i = 0; i < 5; ++i) {
        SetDrawBrightness(tints[i][0], tints[i][1], tints[i][2]);
        const int x = 16 + i * 120;
        SetBlendMode(0, 255);
        DrawGraph(x, 16, arrow, 1);
        DrawRotaGraph(x + 60, 32, 1.0, 1.0, ball, 1, 0);
        SetBlendMode(2, 255);
        DrawGraph(x, 70, ball, 1);
        DrawRotaGraph(x + 72, 86, 2.0, 0.0, ball, 1, 0);
        SetBlendMode(1, 160);
        DrawExtendGraph(x, 256, x + 96, 320, arrow, 1);
        SetBlendMode(0, 255);
        DrawRectangle(x, 400, x + 96, 440, MakeNativeColor(200, 200, 200), 1);
    }
    EXPECT_TRUE(matches_golden("brightness", back()));
    // A box under a tint keeps its own colour.
    SetDrawBrightness(10, 20, 30);
    // The loop ended in mode 0, so the box is a plain copy: 200, 100, 50 must come out as 0xC8,
    // 0x64, 0x32 despite the dark tint.
    DrawRectangle(0, 0, 2, 2, MakeNativeColor(200, 100, 50), 1);
    EXPECT_EQ(at(1, 1), 0xC86432u);
}

TEST_F(DrawTest, ColourKeyMirrorAndSubPictures)
{
    const int arrow = load(32, 32, arrow_pixels());
    ASSERT_GT(arrow, 0);
    // A 16 x 16 view from (16, 8) of the sheet: the end of the body and most of the head. It is
    // lopsided, so mirroring the view shows.
    const int head = CreateSubGraph(16, 8, 16, 16, arrow);
    ASSERT_GT(head, 0);
    backdrop();
    for (int band = 0; band < 4; ++band) {
        const int y = band * 120 + 40;
        DrawGraph(16, y, arrow, 1);
        DrawGraph(64, y, arrow, 0);
        DrawMirrorGraph(112, y, arrow, 1);
        DrawMirrorGraph(160, y, arrow, 0);
        DrawGraph(208, y, head, 1);
        DrawMirrorGraph(240, y, head, 0);
        DrawExtendGraph(288, y - 16, 352, y + 48, arrow, 1);
        // Stretched six times across and twice down, with the key colour drawn as plain green.
        DrawExtendGraph(368, y - 16, 560, y + 48, arrow, 0);
        DrawRotaGraph(600, y + 16, 1.0, 0.0, arrow, 1, 1);  // turned = mirrored
    }
    EXPECT_TRUE(matches_golden("colour_key_mirror", back()));

    // Exact: trans 1 leaves the key pixels' background, trans 0 draws green,
    // and the mirror puts column x at 31 - x.
    fill(0x123456);
    DrawGraph(0, 0, arrow, 1);
    DrawGraph(40, 0, arrow, 0);
    DrawMirrorGraph(80, 0, arrow, 1);
    EXPECT_EQ(at(0, 0), 0x123456u);
    EXPECT_EQ(at(40, 0), KEY);
    EXPECT_EQ(at(2, 2), 0x2040F0u);
    // The blue mark at column 2 moves to column 31 - 2 = 29 of the mirrored copy, which starts at
    // x = 80.
    EXPECT_EQ(at(80 + 31 - 2, 2), 0x2040F0u);
    EXPECT_EQ(at(80 + 31 - 25, 16), 0xF0E040u);
}

TEST_F(DrawTest, QuarterTurnsLandOnExactPixels)
{
    const int arrow = load(32, 32, arrow_pixels());
    backdrop();
    for (int k = 0; k < 4; ++k) {
        // 256 / 512 of pi is a quarter turn, so k runs through 0, 90, 180 and 270 degrees.
        const double a = k * 256 * PI_F / 512;
        DrawRotaGraph(64 + k * 128, 64, 1.0, a, arrow, 1, 0);
        DrawRotaGraph(64 + k * 128, 184, 1.0, a, arrow, 1, 1);
        DrawRotaGraph(64 + k * 128, 320, 2.0, a, arrow, 1, 0);
        // An extra 22.5 degrees makes this row a sampled turn. It lies below row 240, outside the
        // comparison of the two filters.
        DrawRotaGraph(64 + k * 128, 432, 1.0, a + PI_F / 8, arrow, 1, 0);
    }
    EXPECT_TRUE(matches_golden("rotation", back()));
    // The exact turns give the same pixels with either filter.
    std::vector<uint32_t> nearest(back(), back() + SCREEN_W * 240);
    backdrop();
    SetDrawFilter(1);
    for (int k = 0; k < 4; ++k) {
        const double a = k * 256 * PI_F / 512;
        DrawRotaGraph(64 + k * 128, 64, 1.0, a, arrow, 1, 0);
        DrawRotaGraph(64 + k * 128, 184, 1.0, a, arrow, 1, 1);
    }
    EXPECT_TRUE(std::equal(nearest.begin(), nearest.end(), back()));
}

TEST_F(DrawTest, QuarterTurnOfFourByTwoIsItsTranspose)
{
    // 4 x 2, every pixel different.
    std::vector<uint32_t> p(8);
    // Multiples 1 to 8 of one colour. The largest, 0xF85818, still fits 24 bits without a carry
    // between channels, so all eight differ and a misplaced pixel is noticed.
    for (int i = 0; i < 8; ++i) p[size_t(i)] = 0xFF000000u | uint32_t(i + 1) * 0x1F0B03u;
    const int pic = load(4, 2, p);
    for (int filter = 0; filter < 2; ++filter) {
        SCOPED_TRACE(filter ? "bilinear" : "nearest");
        SetDrawFilter(filter);
        fill(0);
        // Clockwise a quarter: column x of the picture becomes row x, its row y
        // becomes column 1 - y. Centre (10, 10): the 2 x 4 result spans 9..10 x 8..11.
        DrawRotaGraph(10, 10, 1.0, 256 * PI_F / 512, pic, 1, 0);
        // For x = 0, y = 0 this expects p[4]: the left end of the bottom row has moved to the top
        // left, as a clockwise turn requires.
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 2; ++x)
                EXPECT_EQ(at(9 + x, 8 + y), p[size_t((1 - x) * 4 + y)] & 0xFFFFFF) << x << "," << y;
        // The columns on either side of the result must stay black, or the turn has spread beyond
        // its two columns.
        EXPECT_EQ(at(8, 9), 0u);
        EXPECT_EQ(at(11, 9), 0u);
        // Half a turn reverses both ways.
        fill(0);
        // Turned by half, the picture is 4 x 2 again and covers x 8 to 11, y 9 to 10. Its top left
        // pixel must be p[7], the last one.
        DrawRotaGraph(10, 10, 1.0, 512 * PI_F / 512, pic, 1, 0);
        for (int y = 0; y < 2; ++y)
            for (int x = 0; x < 4; ++x) EXPECT_EQ(at(8 + x, 9 + y), p[size_t((1 - y) * 4 + (3 - x))] & 0xFFFFFF);
    }
}

// The four points receive the picture's corners in the order top left, top right, bottom right,
// bottom left. The quads range from a narrowing stalk to a wide trapezoid, the last two with the
// bilinear filter.
TEST_F(DrawTest, ModiGraphMapsCornersOntoQuads)
{
    const int checker = load(32, 32, checker_pixels(32, 4));
    const int arrow = load(32, 32, arrow_pixels());
    backdrop();
    // A stalk narrowing from the top, a turned square, a kite.
    DrawModiGraph(40, 20, 100, 20, 90, 220, 50, 220, checker, 1);
    DrawModiGraph(200, 40, 300, 80, 260, 180, 160, 140, arrow, 1);
    DrawModiGraph(420, 20, 560, 60, 600, 200, 380, 120, checker, 1);
    SetDrawFilter(1);
    DrawModiGraph(40, 260, 200, 260, 180, 460, 60, 460, arrow, 1);
    DrawModiGraph(330, 250, 370, 250, 620, 470, 240, 470, checker, 1);
    EXPECT_TRUE(matches_golden("modi", back()));
}

TEST_F(DrawTest, ModiTrianglesShareTheirDiagonalWithoutGapOrOverlap)
{
    const int white = load(8, 8, std::vector<uint32_t>(64, 0xFFFFFFFFu));
    const int quads[3][8] = {
        {10, 10, 60, 10, 60, 60, 10, 60}, {100, 10, 170, 30, 150, 90, 90, 70}, {200, 10, 290, 10, 250, 50, 230, 50}};
    // Adding white at 100 leaves 0x64 per channel where a pixel is drawn once and 0xC8 where it is
    // drawn twice, so an overlap along the diagonal shows as a wrong value.
    SetBlendMode(2, 100);
    for (const auto& q : quads) {
        fill(0);
        DrawModiGraph(q[0], q[1], q[2], q[3], q[4], q[5], q[6], q[7], white, 1);
        int inside = 0;
        // No quad reaches below row 90, so the top 100 rows are enough.
        for (int i = 0; i < SCREEN_W * 100; ++i) {
            const uint32_t c = back()[i];
            EXPECT_TRUE(c == 0 || c == 0x646464u)
                << "pixel " << i % SCREEN_W << "," << i / SCREEN_W << " = " << std::hex << c;
            inside += c != 0;
            // Stops at the first wrong pixel so that one mistake does not print thousands of
            // failures.
            if (c != 0 && c != 0x646464u) break;
        }
        EXPECT_GT(inside, 100);
    }
    // The axis-aligned square covers exactly [10, 60) x [10, 60).
    fill(0);
    // 0x64 at the corners (10, 10) and (59, 59) and black just outside show that the near edges
    // belong to the square and the far ones do not.
    DrawModiGraph(10, 10, 60, 10, 60, 60, 10, 60, white, 1);
    EXPECT_EQ(at(10, 10), 0x646464u);
    EXPECT_EQ(at(59, 59), 0x646464u);
    EXPECT_EQ(at(60, 30), 0u);
    EXPECT_EQ(at(30, 60), 0u);
    EXPECT_EQ(at(9, 30), 0u);
}

TEST_F(DrawTest, RectanglesHaveExclusiveFarEdges)
{
    backdrop();
    const int c = MakeNativeColor(255, 64, 0);
    // The last argument chooses between a filled box, 1, and a one-pixel outline, 0.
    DrawRectangle(20, 20, 120, 100, c, 1);
    DrawRectangle(140, 20, 240, 100, c, 0);
    DrawRectangle(260, 20, 261, 100, c, 1);  // one column
    DrawRectangle(280, 20, 282, 100, c, 0);  // two wide: solid
    DrawRectangle(300, 20, 300, 100, c, 1);  // empty
    DrawRectangle(400, 100, 320, 20, c, 1);  // inverted: nothing
    // Reaches past both sides of the screen, so it has to be clipped to columns 0 to 639.
    DrawRectangle(-50, 150, 700, 170, MakeNativeColor(0, 128, 255), 1);
    SetBlendMode(1, 128);
    DrawRectangle(20, 200, 620, 330, MakeNativeColor(255, 255, 0), 1);
    SetBlendMode(2, 96);
    DrawRectangle(60, 280, 580, 460, MakeNativeColor(0, 0, 255), 0);
    EXPECT_TRUE(matches_golden("rectangles", back()));

    fill(0);
    // The additive mode is still set from the scene above. The exact checks need plain copies.
    SetBlendMode(0, 255);
    DrawRectangle(0, 0, 640, 480, 0xFFFFFF, 1);
    EXPECT_TRUE(std::all_of(back(), back() + SCREEN_W * SCREEN_H, [](uint32_t p) { return p == 0xFFFFFF; }));
    fill(0);
    // Covers columns 8 to 10 and rows 464 to 478. The checks read both extreme corners and then
    // one pixel beyond the right, bottom and left edges.
    DrawRectangle(8, 464, 11, 479, 0x3F007F, 1);
    EXPECT_EQ(at(8, 464), 0x3F007Fu);
    EXPECT_EQ(at(10, 478), 0x3F007Fu);
    EXPECT_EQ(at(11, 470), 0u);
    EXPECT_EQ(at(9, 479), 0u);
    EXPECT_EQ(at(7, 470), 0u);
    fill(0);
    // The outline runs along columns 2 and 6 and rows 2 and 5, since 7 and 6 are exclusive.
    DrawRectangle(2, 2, 7, 6, 0xFFFFFF, 0);  // outline: corners in, centre out
    EXPECT_EQ(at(2, 2), 0xFFFFFFu);
    EXPECT_EQ(at(6, 5), 0xFFFFFFu);
    EXPECT_EQ(at(4, 3), 0u);
    EXPECT_EQ(at(7, 3), 0u);
}

TEST_F(DrawTest, BilinearAgainstNearestWhenScaledAndTurned)
{
    const int checker = load(16, 16, checker_pixels(16, 2));
    const int arrow = load(32, 32, arrow_pixels());
    const int ball = load(32, 32, ball_pixels());
    backdrop();
    for (int filter = 0; filter < 2; ++filter) {
        SetDrawFilter(filter);
        // The nearest filter fills the left half of the screen and the bilinear one repeats the
        // same scene in the right half, so the golden image shows them side by side.
        const int x = filter * 320;
        DrawExtendGraph(x + 8, 8, x + 93, 93, checker, 1);
        DrawExtendGraph(x + 100, 8, x + 310, 60, arrow, 1);
        DrawRotaGraph(x + 80, 180, 4.3, 0.5, checker, 1, 0);
        DrawRotaGraph(x + 230, 180, 3.0, -0.3, arrow, 1, 0);
        DrawRotaGraph(x + 80, 330, 0.6, 0.2, checker, 1, 0);
        SetBlendMode(1, 200);
        DrawRotaGraph(x + 230, 380, 2.7, 2.0, ball, 1, 0);
        SetBlendMode(0, 255);
        DrawGraph(x + 20, 400, arrow, 1);  // unscaled: always the exact copy
    }
    EXPECT_TRUE(matches_golden("filters", back()));
    const std::vector<uint32_t> a = arrow_pixels();
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x)
            if ((a[size_t(y * 32 + x)] & 0xFFFFFF) != KEY) {
                // 340 is the copy drawn with the bilinear filter, at 320 + 20. It must equal the
                // source pixel for pixel; key pixels are passed over because the backdrop shows
                // through them.
                ASSERT_EQ(at(340 + x, 400 + y), a[size_t(y * 32 + x)] & 0xFFFFFF);
            }
}

TEST_F(DrawTest, SixteenBitReductionDithersOnlyTheShownFrame)
{
    for (int y = 0; y < SCREEN_H; ++y)
        for (int x = 0; x < SCREEN_W; ++x) {
            // A ramp from 0 to 255 over the width, shown in red, green, blue and grey, one band
            // each.
            const uint32_t v = uint32_t(x * 255 / 639);
            const int band = y / 120;
            back()[y * SCREEN_W + x] = band == 0 ? v << 16 : band == 1 ? v << 8 : band == 2 ? v : v << 16 | v << 8 | v;
        }
    const std::vector<uint32_t> full(back(), back() + SCREEN_W * SCREEN_H);
    EXPECT_EQ(platform::presented_frame(), back());  // 32-bit: the back buffer itself
    platform::set_screen_depth(16);
    platform::set_dither(false);
    // This frame is copied because it is needed next to the dithered one, which the same function
    // returns after the setting changes.
    std::vector<uint32_t> shown(platform::presented_frame(), platform::presented_frame() + SCREEN_W * SCREEN_H);
    platform::set_dither(true);
    const uint32_t* dithered = platform::presented_frame();
    // Top half plain, bottom half dithered, in one picture.
    std::copy(dithered + SCREEN_W * 240, dithered + SCREEN_W * SCREEN_H, shown.begin() + SCREEN_W * 240);
    EXPECT_TRUE(matches_golden("reduce16", shown.data()));
    // Every shown value is a 5-6-5 level; the ends stay exact.
    auto level = [](uint32_t v, int bits) {
        // Rounds v to the nearest of the 2^bits levels and back, and accepts it if nothing
        // changed. With 5 bits, 132 gives q = 16 and comes back as 132, while 130 also gives 16
        // and so is refused.
        const uint32_t q = (v * ((1u << bits) - 1) + 127) / 255;
        return (q * 255 + ((1u << bits) - 1) / 2) / ((1u << bits) - 1) == v;
    };
    // 7 shares no factor with 640, so the sampled pixels shift from row to row and reach every
    // column.
    for (int i = 0; i < SCREEN_W * SCREEN_H; i += 7) {
        ASSERT_TRUE(level((dithered[i] >> 16) & 255, 5) && level((dithered[i] >> 8) & 255, 6) &&
                    level(dithered[i] & 255, 5));
    }
    // Row 400 is in the grey band, where the ramp ends in white at x = 639 and starts from black
    // at x = 0. Dithering must move neither.
    EXPECT_EQ(dithered[SCREEN_W * 400 + 639], 0xFFFFFFu);
    EXPECT_EQ(dithered[SCREEN_W * 400], 0u);
    // The back buffer keeps full colour, so going back to 32-bit loses nothing.
    EXPECT_TRUE(std::equal(full.begin(), full.end(), back()));
    platform::set_screen_depth(32);
    EXPECT_EQ(platform::presented_frame(), back());
}

TEST_F(DrawTest, DefaultFontDrawsEdgedJapaneseText)
{
    struct stat st;
    const char* env = std::getenv("VK_FONT_FILE");
    // The golden image fits one font only. Another font chosen through the environment, or this
    // one not being installed, would change every glyph, so the test is skipped.
    if (env || stat("/usr/share/fonts/opentype/ipafont-gothic/ipag.ttf", &st) != 0)
        GTEST_SKIP() << "golden made with fonts-ipafont-gothic";
    platform::init_default_font();
    backdrop();
    const int white = MakeNativeColor(255, 255, 255), purple = MakeNativeColor(63, 0, 127);
    for (int band = 0; band < 4; ++band) {
        const int y = band * 120 + 8;
        DrawStringDefaultFont(4, y, "VELKANTHORIS ver0.13", white, purple);
        DrawStringDefaultFont(4, y + 16, "画像データ読込中", white, purple);
        DrawStringDefaultFont(4, y + 32, "動作確認版", white, 0);
        DrawStringDefaultFont(4, y + 48, "保存完了", purple, white);
        SetDefaultFontType(0);
        DrawStringDefaultFont(200, y, "りぷれいを記録しまスカ？", white, purple);
        SetDefaultFontType(1);
        // Text goes through the blend modes like pictures do, here half opaque and then additive.
        SetBlendMode(1, 127);
        DrawStringDefaultFont(200, y + 16, "【　遠慮しておく　】", white, purple);
        SetBlendMode(2, 255);
        DrawStringDefaultFont(200, y + 32, "↑↓：キャラクタ切り替え", MakeNativeColor(0, 80, 160), 0);
        SetBlendMode(0, 255);
        SetDrawBrightness(0, 0, 0);  // text ignores brightness
        DrawStringDefaultFont(200, y + 48, "ゲーム起動開始...", white, purple);
        SetDrawBrightness(255, 255, 255);
        // 0xC3 must be followed by a continuation byte and 0x28 is none; 0xE3 0x81 is a three-byte
        // character that ends too soon. Both have to pass without spoiling the rest of the scene.
        DrawStringDefaultFont(420, y, "bad \xC3\x28 utf8 \xE3\x81", white, purple);
        DrawStringDefaultFont(420, y + 16, "", white, purple);
        DrawStringDefaultFont(600, y + 32, "はみだし", white, purple);  // clipped at the edge
    }
    EXPECT_TRUE(matches_golden("font", back()));
}

TEST_F(DrawTest, InvalidHandlesDrawNothing)
{
    const int arrow = load(32, 32, arrow_pixels());
    EXPECT_EQ(CreateSubGraph(0, 0, 8, 8, -1), -1);
    EXPECT_EQ(CreateSubGraph(0, 0, 8, 8, 0), -1);
    EXPECT_EQ(CreateSubGraph(40, 40, 8, 8, arrow), -1);  // wholly outside
    // Only the first four bytes match a PNG signature, so the data must be refused rather than
    // taken for a picture.
    const uint8_t junk[] = {0x89, 'P', 'N', 'G', 1, 2, 3, 4, 5, 6};
    EXPECT_EQ(LoadGraphMemory(junk, sizeof junk), -1);
    EXPECT_EQ(LoadGraphFile("no/such/sheet.png"), -1);
    EXPECT_EQ(LoadGraphFile("."), -1);
    fill(0x112233);
    SetDrawFilter(1);
    // Zero, a negative number, a handle never given out, and a failure passed along: the missing
    // file gives -1, and a view of -1 is -1 again, so callers may chain the two calls without a
    // check between.
    for (int h : {0, -1, 99999, CreateSubGraph(0, 0, 4, 4, LoadGraphFile("missing.dat"))}) {
        DrawGraph(0, 0, h, 1);
        DrawMirrorGraph(0, 0, h, 1);
        DrawExtendGraph(0, 0, 100, 100, h, 1);
        DrawRotaGraph(50, 50, 2.0, 1.0, h, 1, 0);
        DrawModiGraph(0, 0, 100, 0, 100, 100, 0, 100, h, 1);
        // The size query has to report the failure even when the caller passes null for both
        // results.
        EXPECT_EQ(GetGraphSize(h, nullptr, nullptr), -1);
    }
    // Degenerate requests on a good picture draw nothing either.
    DrawExtendGraph(100, 0, 50, 100, arrow, 1);
    // Zero width, and above it a right edge left of the left one. Neither mirrors the picture.
    DrawExtendGraph(0, 0, 0, 100, arrow, 1);
    DrawRotaGraph(50, 50, 0.0, 1.0, arrow, 1, 0);
    DrawRotaGraph(50, 50, -1.0, 1.0, arrow, 1, 0);
    // A NaN angle, such as a failed calculation yields, must be caught before it becomes pixel
    // positions.
    DrawRotaGraph(50, 50, 1.0, std::nan(""), arrow, 1, 0);
    // All four corners lie on one line, so the quad has no area.
    DrawModiGraph(0, 0, 100, 100, 200, 200, 300, 300, arrow, 1);
    EXPECT_TRUE(std::all_of(back(), back() + SCREEN_W * SCREEN_H, [](uint32_t p) { return p == 0x112233; }));
}

TEST_F(DrawTest, SubPicturesAreClippedViewsOfTheirSheet)
{
    std::vector<uint32_t> p(16 * 16);
    // Each pixel's value is its own index, row * 16 + column, so a drawn pixel tells which place
    // of the sheet it came from.
    for (int i = 0; i < 256; ++i) p[size_t(i)] = 0xFF000000u | uint32_t(i);
    const int sheet = load(16, 16, p);
    int w = 0, h = 0;
    // Columns -4 to 5 and rows 10 to 19 are asked for. Clipped to the 16 x 16 sheet they leave
    // columns 0 to 5 and rows 10 to 15, hence 6 x 6.
    const int part = CreateSubGraph(-4, 10, 10, 10, sheet);
    ASSERT_GT(part, 0);
    EXPECT_EQ(GetGraphSize(part, &w, &h), 0);
    EXPECT_EQ(w, 6);
    EXPECT_EQ(h, 6);
    // Offsets count from the clipped view, not from the rectangle asked for: (1, 2) in part is (1,
    // 12) on the sheet, index 193.
    const int inner = CreateSubGraph(1, 2, 3, 3, part);  // a view of a view
    DrawGraph(100, 100, inner, 1);
    EXPECT_EQ(at(100, 100), uint32_t(12 * 16 + 1));
    EXPECT_EQ(at(102, 102), uint32_t(14 * 16 + 3));
    EXPECT_EQ(at(103, 100), 0u);
}

TEST_F(DrawTest, NoRasterKeepsStateButChangesNoPixel)
{
    const int arrow = load(32, 32, arrow_pixels());
    fill(0x0A0B0C);
    platform::set_no_raster(true);
    // Set while drawing is switched off, and read back through its effect at the end of the test.
    SetBlendMode(2, 255);
    DrawGraph(0, 0, arrow, 0);
    DrawRotaGraph(100, 100, 2.0, 1.0, arrow, 1, 0);
    DrawRectangle(0, 0, 640, 480, 0xFFFFFF, 1);
    platform::init_default_font();
    DrawStringDefaultFont(0, 0, "テスト", 0xFFFFFF, 0);
    EXPECT_TRUE(std::all_of(back(), back() + SCREEN_W * SCREEN_H, [](uint32_t p) { return p == 0x0A0B0C; }));
    platform::set_no_raster(false);
    // 0x0A0B0C + 0x010101 is 0x0B0C0D; a plain copy would leave 0x010101 instead.
    DrawRectangle(0, 0, 1, 1, 0x010101, 1);  // the additive mode set while skipping still holds
    EXPECT_EQ(at(0, 0), 0x0B0C0Du);
}

TEST_F(DrawTest, DrawCallsAreLogged)
{
    // The log is shared by the whole process, so earlier entries are cleared first, and logging is
    // switched off before the comparison.
    headless_call_log_clear();
    headless_call_log_enable(true);
    SetBlendMode(1, 128);
    // The test loads no picture, so 7 stands only for a number in the log. The angle is logged
    // with six significant digits, as 0.785398.
    DrawRotaGraph(320, 240, 1.5, 0.7853981633974483, 7, 1, 0);
    DrawStringDefaultFont(4, 450, "画像", 0xFFFFFF, 0x3F007F);
    DrawRectangle(0, 0, 640, 480, 0, 1);
    headless_call_log_enable(false);
    const std::vector<std::string> want = {"SetBlendMode(1,128)", "DrawRotaGraph(320,240,1.5,0.785398,7,1,0)",
                                           "DrawStringDefaultFont(4,450,\"画像\",16777215,4128895)",
                                           "DrawRectangle(0,0,640,480,0,1)"};
    EXPECT_EQ(headless_call_log(), want);
    headless_call_log_clear();
}

TEST_F(DrawTest, ScreenshotsRoundTrip)
{
    backdrop();
    const std::string path = "draw_test_shot.png";
    ASSERT_EQ(headless_write_png(path.c_str(), back()), 0);
    int w = 0, h = 0;
    const std::vector<uint32_t> read = headless_read_png(path.c_str(), &w, &h);
    EXPECT_EQ(w, SCREEN_W);
    EXPECT_EQ(h, SCREEN_H);
    // The size has to be right before the pixels are compared, since the comparison runs over as
    // many pixels as were read. A mismatch ends the test here.
    ASSERT_EQ(read.size(), size_t(SCREEN_W * SCREEN_H));
    EXPECT_TRUE(std::equal(read.begin(), read.end(), back()));
    std::remove(path.c_str());
    EXPECT_TRUE(headless_read_png("no/such.png").empty());
}

}  // namespace

namespace {

// Turned sprites are drawn directly the first few times, then rendered into
// the sprite cache and copied from it: every drawing must give one picture.
TEST_F(DrawTest, CachedTurnedSpritesMatchFreshlySampledOnes)
{
    const int arrow = load(32, 32, arrow_pixels());
    const int ball = load(32, 32, ball_pixels());
    const int sub = CreateSubGraph(8, 4, 21, 23, arrow);  // odd sizes
    // Starts with an empty cache, so the first scene is sampled directly and can serve as the
    // reference.
    platform::clear_sprite_cache();
    auto scene = [&] {
        backdrop();
        int i = 0;
        for (int filter = 0; filter < 2; ++filter)
            for (int mode = 0; mode < 4; ++mode) {
                SetDrawFilter(filter);
                // The same turned sprites are drawn under each mode, filter and tint, so a cached
                // sprite must not carry over the look of another setting.
                SetBlendMode(mode, mode == 0 ? 255 : 170);
                SetDrawBrightness(255, mode == 2 ? 100 : 255, 255);
                for (int k = 0; k < 3; ++k, ++i) {
                    const int x = 40 + (i % 8) * 75, y = 40 + (i / 8) * 80;
                    // Each k has its own scale and turn: 0.7 unturned, 1.05 at about 120 degrees
                    // and 1.4 at about 240 degrees, the last one mirrored.
                    DrawRotaGraph(x, y, 0.7 + 0.35 * k, k * 341 * PI_F / 512, k == 1 ? ball : arrow, 1, k == 2);
                    DrawRotaGraph(x + 20, y + 30, 1.3, -0.4 * k, sub, k == 0 ? 0 : 1, 0);
                }
            }
        SetDrawBrightness(255, 255, 255);
        return std::vector<uint32_t>(back(), back() + SCREEN_W * SCREEN_H);
    };
    const std::vector<uint32_t> fresh = scene();
    // Six drawings in all, to cover the change from direct drawing to the cache and some copies
    // from it afterwards.
    for (int drawing = 2; drawing <= 6; ++drawing) EXPECT_TRUE(scene() == fresh) << "drawing " << drawing;
}

// Far more turns than a shrunk cache keeps: large ones bring its ring round
// (leaving room at the end unused), then small ones pass the count it keeps.
// Each sprite must give the pixels it gave when sampled: when first kept,
// and afterwards whether still kept or long since forgotten. Newest first,
// so every kept one is checked before drawing forgotten ones again moves
// the ring on.
TEST_F(DrawTest, SpritesStayExactWhileTheCacheComesRound)
{
    const int arrow = load(32, 32, arrow_pixels());
    const int ball = load(32, 32, ball_pixels());
    // The second number is the count of sprites kept. The 300 small turns below go well past 100.
    platform::set_sprite_cache_size(1 << 20, 100);
    SetDrawFilter(1);
    // One sprite and the pixels of its first drawing. reach is half the side of the box compared,
    // and must cover the sprite at any angle.
    struct Turn {
        int handle, reach;
        double scale, angle;
        std::vector<uint32_t> first;
    };
    std::vector<Turn> turns;
    // The largest scale is 6, which makes the sprite 192 pixels wide. Half its diagonal is about
    // 136, within the reach of 140.
    for (int i = 0; i < 60; ++i) turns.push_back({i % 2 ? ball : arrow, 140, 3.5 + (i % 6) * 0.5, i * 0.0123, {}});
    const size_t large = turns.size();
    for (int i = 0; i < 300; ++i) turns.push_back({i % 2 ? ball : arrow, 12, 0.25, 1.0 + i * 1e-3, {}});
    // The box around the sprite, on a ground of one colour.
    auto draw = [&](const Turn& t) {
        // Only this box is cleared and compared, which keeps hundreds of drawings cheap. A sprite
        // reaching outside it would leave pixels unchecked.
        const int x0 = SCREEN_W / 2 - t.reach, y0 = SCREEN_H / 2 - t.reach, n = 2 * t.reach;
        for (int y = y0; y < y0 + n; ++y)
            std::fill(back() + y * SCREEN_W + x0, back() + y * SCREEN_W + x0 + n, 0x204060);
        DrawRotaGraph(SCREEN_W / 2, SCREEN_H / 2, t.scale, t.angle, t.handle, 1, 0);
        std::vector<uint32_t> box;
        box.reserve(size_t(n) * size_t(n));
        for (int y = y0; y < y0 + n; ++y)
            box.insert(box.end(), back() + y * SCREEN_W + x0, back() + y * SCREEN_W + x0 + n);
        return box;
    };
    auto play = [&](size_t from, size_t to) {
        int wrong = 0;
        for (size_t i = from; i < to; ++i) {
            // The first drawing is the reference, and two more bring the sprite to the point where
            // it is kept. The fourth must then equal the first.
            turns[i].first = draw(turns[i]);
            draw(turns[i]);
            draw(turns[i]);
            if (draw(turns[i]) != turns[i].first) ++wrong;  // kept from here on
        }
        return wrong;
    };
    auto again = [&](size_t to) {
        int wrong = 0;
        // The decrement sits in the condition, so the unsigned index runs from to - 1 down to 0
        // and the loop ends before it can wrap.
        for (size_t i = to; i-- > 0;)
            if (draw(turns[i]) != turns[i].first) ++wrong;
        return wrong;
    };
    EXPECT_EQ(play(0, large), 0);
    EXPECT_EQ(again(large), 0);
    // The small turns come after the large ones, so the last check goes over both kinds, the large
    // ones being the oldest.
    EXPECT_EQ(play(large, turns.size()), 0);
    EXPECT_EQ(again(turns.size()), 0);
    // SetUp does not touch the cache size, so the small setting is taken back here before other
    // tests run.
    platform::set_sprite_cache_size(0, 0);
}

// Eight-at-a-time blending must give the pixels of four-at-a-time: every
// mode, with and without brightness, mirrored, over spans of every length.
// 45 x 23 of random colours in alpha runs of nothing, solid and in between,
// so each group of pixels takes its own path; keyed holes too.
std::vector<uint32_t> speckled_pixels()
{
    std::vector<uint32_t> px(45 * 23);
    // A fixed seed gives the same picture on every run, so a failure can be repeated.
    uint32_t r = 12345;
    for (size_t i = 0; i < px.size(); ++i) {
        r = r * 1103515245u + 12345u;
        // The top bits choose the kind: 0 is clear, 1 is solid, and 2 and 3 take their alpha from
        // the number itself.
        const uint32_t kind = (r >> 28) % 4, c = (r >> 4) & 0xFFFFFF;
        const uint32_t a = kind == 0 ? 0 : kind == 1 ? 255 : (r >> 20) & 255;
        px[i] = a << 24 | c;
        // Runs of nine pixels take turns in having keyed holes. A row has five runs, an odd
        // number, so the pattern swaps from one row to the next.
        if (kind == 3 && (i / 9) % 2 == 0) px[i] = 0xFF000000u | KEY;
    }
    return px;
}

TEST_F(DrawTest, WideBlendingGivesTheSamePixels)
{
    if (!platform::wide_blending()) GTEST_SKIP() << "this processor blends four pixels at a time only";
    const int pic = load(45, 23, speckled_pixels());
    auto scene = [&] {
        backdrop();
        int i = 0;
        for (int mode = 0; mode < 4; ++mode)
            for (int bright = 0; bright < 2; ++bright)
                for (int w = 1; w <= 45; w += 4, ++i) {
                    // Opacity or strength falls as the view gets wider, from 198 at width 1 to 88
                    // at width 45.
                    SetBlendMode(mode, mode == 0 ? 255 : 200 - 10 * w / 4);
                    SetDrawBrightness(255, bright ? 90 : 255, bright ? 200 : 255);
                    // Spreads the views over the screen. Some start up to 10 pixels left of it or
                    // 5 above, so clipped rows are blended as well.
                    const int x = (i * 53) % 600 - 10, y = (i * 29) % 450 - 5;
                    const int sub = CreateSubGraph(0, 0, w, 23, pic);
                    if (i % 2) DrawMirrorGraph(x, y, sub, 1);
                    else DrawGraph(x, y, sub, i % 3 != 0);
                }
        SetDrawBrightness(255, 255, 255);
        return std::vector<uint32_t>(back(), back() + SCREEN_W * SCREEN_H);
    };
    const std::vector<uint32_t> wide = scene();
    platform::set_wide_blending(false);
    const std::vector<uint32_t> narrow = scene();
    // Back to how the test found it: without wide blending it would have been skipped at the top.
    platform::set_wide_blending(true);
    // Counts the differing pixels and reports one number instead of a failure for each.
    size_t differ = 0;
    for (size_t k = 0; k < wide.size(); ++k) differ += wide[k] != narrow[k];
    EXPECT_EQ(differ, 0u);
}

// A picture blended a column at a time (each pixel on its own) gives the
// pixels of the whole picture blended in groups: every mode and parameter,
// with and without brightness, over black, white, grey and colour ramps.
TEST_F(DrawTest, BlendingPixelByPixelGivesTheSamePixels)
{
    const int pic = load(45, 23, speckled_pixels());
    const int modes[][2] = {{0, 255}, {1, 255}, {1, 140}, {2, 255}, {2, 90}, {3, 255}, {3, 170}};
    for (const auto& m : modes)
        for (int bright = 0; bright < 2; ++bright) {
            SCOPED_TRACE(testing::Message() << "mode " << m[0] << " param " << m[1] << " bright " << bright);
            // Both ways draw on a fresh backdrop with the same settings, so blending in groups or
            // singly is the only difference left.
            auto scene = [&](bool by_column) {
                backdrop();
                SetBlendMode(m[0], m[1]);
                SetDrawBrightness(bright ? 230 : 255, bright ? 90 : 255, bright ? 200 : 255);
                // The start column changes with the row, -12 for y = -5, then -7 for 55 and -2 for
                // 115, so groups begin at different places and some pictures cross the screen's
                // edges.
                for (int y = -5; y < SCREEN_H; y += 60)
                    for (int x = -7 + y % 11; x < SCREEN_W; x += 160) {
                        if (!by_column) {
                            DrawGraph(x, y, pic, 1);
                            continue;
                        }
                        // Column c becomes a view one pixel wide drawn at x + c. No span is then
                        // longer than one pixel, and together the 45 views cover the picture
                        // exactly once.
                        for (int c = 0; c < 45; ++c) DrawGraph(x + c, y, CreateSubGraph(c, 0, 1, 23, pic), 1);
                    }
                SetDrawBrightness(255, 255, 255);
                return std::vector<uint32_t>(back(), back() + SCREEN_W * SCREEN_H);
            };
            const std::vector<uint32_t> whole = scene(false);
            const std::vector<uint32_t> columns = scene(true);
            size_t differ = 0;
            for (size_t k = 0; k < whole.size(); ++k) differ += whole[k] != columns[k];
            EXPECT_EQ(differ, 0u);
        }
}

}  // namespace
