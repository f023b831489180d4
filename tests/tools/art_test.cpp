// The picture archives and the rectangle tables the game cuts them with.
#include <gtest/gtest.h>
#include <png.h>
#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "tables/archive_format.h"
#include "tables/sprite_rects.h"
#include "../../tools/datagen.h"

namespace {

struct Png {
    int w = 0, h = 0;
    std::vector<uint8_t> rgba;
};

std::string read_file(const std::string& path)
{
    std::ifstream f(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
}

// Uses libpng's simplified reader in two steps: the header gives the size, then the pixels are
// unpacked into out. False means either step failed; after a failure in the second, out already
// has its size set.
bool decode(const std::string& bytes, Png& out)
{
    png_image img;
    std::memset(&img, 0, sizeof img);
    // libpng refuses an image structure whose version field is not set, and the other fields must
    // start as zero.
    img.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&img, bytes.data(), bytes.size())) return false;
    // Must follow the header read, which fills in the file's own format. Asking for RGBA here
    // makes libpng convert, so the buffer has four bytes per pixel whatever the file holds.
    img.format = PNG_FORMAT_RGBA;
    out.w = static_cast<int>(img.width), out.h = static_cast<int>(img.height);
    out.rgba.resize(PNG_IMAGE_SIZE(img));
    return png_image_finish_read(&img, nullptr, out.rgba.data(), 0, nullptr) != 0;
}

// The archives are generated once for the whole suite: it is the slow part.
class Archives : public ::testing::Test {
protected:
    static std::string dir;
    // The masked bytes of the first generation, by sheet index. Later tests compare the files on
    // disk with these, so nothing may change them after the set-up.
    static std::string first[SHEET_LOADED_COUNT];

    static void SetUpTestSuite()
    {
        char tmpl[] = "/tmp/vk_art_test_XXXXXX";
        ASSERT_NE(mkdtemp(tmpl), nullptr);
        dir = tmpl;
        ASSERT_EQ(generate_picture_archives(dir), 0);
        for (int s = 0; s < SHEET_LOADED_COUNT; ++s) first[s] = read_file(dir + "/" + sheet_paths[s]);
    }
    static void TearDownTestSuite()
    {
        // std::remove deletes a folder only when it is empty, so the files go first, then dat,
        // then the folder around it.
        for (int s = 0; s < SHEET_LOADED_COUNT; ++s) std::remove((dir + "/" + sheet_paths[s]).c_str());
        std::remove((dir + "/dat").c_str());
        std::remove(dir.c_str());
    }
    // Decodes sheet s from the bytes kept in memory, so a test that damages a file on disk does
    // not affect it. Fewer than 8 bytes give an empty Png with size 0 x 0.
    static Png sheet(int s)
    {
        // A copy, because the next step overwrites its start while first must keep the mask.
        std::string b = first[s];
        Png p;
        if (b.size() < 8) return p;
        // Only the first four bytes are masked; with the signature's head back in place the rest
        // decodes as an ordinary PNG.
        std::memcpy(&b[0], PNG_SIGNATURE_HEAD, 4);
        EXPECT_TRUE(decode(b, p)) << sheet_paths[s];
        return p;
    }
};
std::string Archives::dir;
std::string Archives::first[SHEET_LOADED_COUNT];

// Smallest allowed sizes by sheet index, read together with MIN_H: sheet 3 must be at least 256 x
// 512. Larger sheets pass.
const int MIN_W[SHEET_LOADED_COUNT] = {1024, 640, 1024, 256, 1024, 1024};
const int MIN_H[SHEET_LOADED_COUNT] = {1024, 1024, 1024, 512, 1024, 512};

TEST_F(Archives, AreMaskedPngsOfAtLeastTheSheetSizes)
{
    for (int s = 0; s < SHEET_LOADED_COUNT; ++s) {
        SCOPED_TRACE(sheet_paths[s]);
        ASSERT_GE(first[s].size(), 8u);
        EXPECT_EQ(0, std::memcmp(first[s].data(), ARCHIVE_MASK, 4));
        EXPECT_NE(0, std::memcmp(first[s].data(), PNG_SIGNATURE_HEAD, 4));
        Png p = sheet(s);
        EXPECT_GE(p.w, MIN_W[s]);
        EXPECT_GE(p.h, MIN_H[s]);
    }
}

TEST_F(Archives, SecondRunWritesNothingAndRepeatsTheBytes)
{
    std::string path = dir + "/" + sheet_paths[0];
    struct stat before {};
    ASSERT_EQ(stat(path.c_str(), &before), 0);
    ASSERT_EQ(generate_picture_archives(dir), 0);
    struct stat after {};
    ASSERT_EQ(stat(path.c_str(), &after), 0);
    EXPECT_EQ(before.st_ino, after.st_ino);  // not replaced by a rename
    EXPECT_EQ(before.st_mtim.tv_nsec, after.st_mtim.tv_nsec);
    for (int s = 0; s < SHEET_LOADED_COUNT; ++s) EXPECT_EQ(read_file(dir + "/" + sheet_paths[s]), first[s]);
}

TEST_F(Archives, ChangedArchiveIsRewritten)
{
    std::string path = dir + "/" + sheet_paths[3];
    {
        // The stream is a temporary that closes at the end of the statement, so the six bytes are
        // written before the generator runs.
        std::ofstream(path, std::ios::binary) << "broken";
    }
    ASSERT_EQ(generate_picture_archives(dir), 0);
    EXPECT_EQ(read_file(path), first[3]);
}

// Unused space and sprite backgrounds are transparent; no drawn pixel is
// the key colour, which would punch a hole into the art.
TEST_F(Archives, KeyGreenOnlyWhereTransparent)
{
    for (int s = 0; s < SHEET_LOADED_COUNT; ++s) {
        Png p = sheet(s);
        size_t bad = 0;
        for (size_t i = 0; i + 3 < p.rgba.size(); i += 4) {
            bool green = p.rgba[i] == 0 && p.rgba[i + 1] == 255 && p.rgba[i + 2] == 0;
            // A fully transparent pixel is bad unless it is pure green, and a pixel with any alpha
            // is bad if it is. So (0,255,0,0) passes and (0,255,0,255) counts.
            if (p.rgba[i + 3] == 0 ? !green : green) ++bad;
        }
        EXPECT_EQ(bad, 0u) << sheet_paths[s];
    }
    // The gem and the emblem have something drawn; a blank corner of sheet 1 does not.
    Png s0 = sheet(0);
    // Index of the alpha byte: in a sheet 1024 wide, (1023,511) is pixel 524287 and byte 2097151.
    auto alpha = [](const Png& p, int x, int y) { return p.rgba[(static_cast<size_t>(y) * p.w + x) * 4 + 3]; };
    EXPECT_GT(alpha(s0, 256 + 16, 960 + 16), 0);
    EXPECT_GT(alpha(s0, 512 + 256, 4), 0);
    Png s5 = sheet(5);
    EXPECT_EQ(alpha(s5, 1023, 511), 0);
}

TEST_F(Archives, LoadingPictureIsOpaque)
{
    // It is drawn without the transparent colour, so every pixel shows.
    Png p = sheet(SHEET_ENEMIES_2);
    const PictureRect& r = picture_rects[PIC_LOADING];
    for (int y = r.y; y < r.y + r.h; ++y)
        for (int x = r.x; x < r.x + r.w; ++x)
            ASSERT_EQ(p.rgba[(static_cast<size_t>(y) * p.w + x) * 4 + 3], 255) << x << "," << y;
}

// Tables ------------------------------------------------------------------

struct Placed {
    // Index of a loaded sheet; r is measured from that sheet's own top left corner.
    int sheet;
    SpriteRect r;
    // Image number, used to name the record in failure messages.
    int id;
};

// Gathers the rectangles from the tables and from the computed glyph and cell grids into one list,
// so the bounds test and the overlap test check the same set. A new table has to be added here to
// be covered by them.
std::vector<Placed> all_records()
{
    std::vector<Placed> v;
    for (int i = 0; i < ICON_RECORDS; ++i) v.push_back({0, icon_rects[i], IMG_ICON_FIRST + i});
    for (int i = 0; i < LARGE_RECORDS; ++i) v.push_back({0, large_rects[i], IMG_LARGE_FIRST + i});
    for (int i = 0; i < ENEMY_RECORDS; ++i) {
        SpriteRect r = enemy_rects[i];
        // Enemy records treat sheets 1 and 2 as one column, 1024 pixels per sheet: y = 1488 gives
        // sheet 1 + 1 = 2 and y = 464 on it.
        v.push_back({1 + r.y / 1024, {r.x, r.y % 1024, r.w, r.h}, IMG_ENEMY_FIRST + i});
    }
    for (int i = 0; i < BACKDROP_RECORDS; ++i) v.push_back({3, backdrop_rects[i], IMG_BACKDROP_FIRST + i});
    // Pictures with sheet -1 have no place on a sheet and are left out; they would fail the sheet
    // check in the bounds test.
    for (int i = 0; i < PICTURE_COUNT; ++i)
        if (picture_rects[i].sheet >= 0) {
            const PictureRect& p = picture_rects[i];
            v.push_back({p.sheet, {p.x, p.y, p.w, p.h}, PICTURE_IMAGE_FIRST + i});
        }
    // Grids fill row by row: the remainder picks the column and the quotient the row, so glyph
    // GLYPH_COLUMNS starts the second row.
    for (int g = 0; g < GLYPH_COUNT; ++g)
        v.push_back({0,
                     {GLYPH_GRID_X + (g % GLYPH_COLUMNS) * GLYPH_SIZE, GLYPH_GRID_Y + (g / GLYPH_COLUMNS) * GLYPH_SIZE,
                      GLYPH_SIZE, GLYPH_SIZE},
                     g});
    for (int c = 0; c < CELL_COUNT; ++c)
        v.push_back({0,
                     {CELL_GRID_X + (c % CELL_COLUMNS) * CELL_SIZE, CELL_GRID_Y + (c / CELL_COLUMNS) * CELL_SIZE,
                      CELL_SIZE, CELL_SIZE},
                     IMG_CELL_FIRST + c});
    return v;
}

// The tables are walked until a negative x, so the closing record's position is the count: 88
// icons are records 0 to 87 and record 88 closes. Adding a record means changing the number here.
TEST(SpriteTables, EndWithTheClosingRecordAtTheirCounts)
{
    struct Case {
        const SpriteRect* table;
        int count;
    } cases[] = {{icon_rects, 88}, {large_rects, 98}, {enemy_rects, 153}, {backdrop_rects, 5}};
    for (const Case& c : cases) {
        int n = 0;
        while (c.table[n].x >= 0) ++n;  // the game's own walk
        EXPECT_EQ(n, c.count);
        EXPECT_EQ(c.table[n].x, -1);
        EXPECT_EQ(c.table[n].y, 0);
        EXPECT_EQ(c.table[n].w, 0);
        EXPECT_EQ(c.table[n].h, 0);
    }
    int high = 0;
    // A y of 1024 or more puts the record on the second enemy sheet, which takes 50 of the 153.
    for (int i = 0; i < ENEMY_RECORDS; ++i) high += enemy_rects[i].y >= 1024;
    EXPECT_EQ(high, 50);
}

TEST(SpriteTables, FixedRecordsHoldExactly)
{
    struct Case {
        SpriteRect got, want;
    } cases[] = {
        {icon_rects[4], {256, 944, 20, 16}},     {icon_rects[12], {256, 960, 32, 32}},
        {icon_rects[32], {425, 865, 6, 6}},      {icon_rects[63], {496, 64, 16, 16}},
        {large_rects[52], {512, 0, 512, 512}},   {enemy_rects[0], {0, 896, 640, 128}},
        {backdrop_rects[0], {128, 0, 128, 512}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.got.x, c.want.x);
        EXPECT_EQ(c.got.y, c.want.y);
        EXPECT_EQ(c.got.w, c.want.w);
        EXPECT_EQ(c.got.h, c.want.h);
    }
    // Image numbers run across tables, so a table's first number is subtracted to get the index
    // within it.
    EXPECT_EQ(icon_rects[IMG_LIFE_ICON - IMG_ICON_FIRST].x, 256);
    EXPECT_EQ(large_rects[IMG_EMBLEM - IMG_LARGE_FIRST].w, 512);
    // One enemy record lies on the second enemy sheet at (928, 464).
    bool found = false;
    for (int i = 0; i < ENEMY_RECORDS; ++i) {
        const SpriteRect& r = enemy_rects[i];
        if (r.x == 928 && r.y == 1488 && r.w == 48 && r.h == 72) found = r.y / 1024 == 1 && r.y % 1024 == 464;
    }
    EXPECT_TRUE(found);
    // Each row is sheet, x, y, w, h, in picture order.
    const int want[PICTURE_COUNT][5] = {{2, 824, 880, 200, 144}, {5, 0, 0, 512, 512},   {5, 512, 0, 512, 256},
                                        {4, 640, 920, 384, 64},  {-1, 0, 0, 0, 0},      {-1, 0, 0, 0, 0},
                                        {-1, 0, 0, 0, 0},        {-1, 0, 0, 0, 0},      {4, 640, 440, 192, 480},
                                        {4, 832, 440, 192, 480}, {4, 640, 0, 384, 440}, {4, 0, 544, 640, 480},
                                        {4, 0, 480, 640, 64},    {4, 0, 0, 640, 480}};
    for (int i = 0; i < PICTURE_COUNT; ++i) {
        const PictureRect& p = picture_rects[i];
        // Comparing vectors shows all five numbers on failure; the outer parentheses keep the
        // macro from splitting at the commas.
        EXPECT_EQ((std::vector<int>{p.sheet, p.x, p.y, p.w, p.h}), (std::vector<int>(want[i], want[i] + 5))) << i;
    }
    EXPECT_STREQ(sheet_paths[0], "dat/vk01p.dat");
    EXPECT_STREQ(sheet_paths[5], "dat/vk21p.dat");
    EXPECT_STREQ(sheet_paths[10], "dat/vk10p.dat");
}

TEST_F(Archives, EveryRecordLiesInsideItsSheet)
{
    int w[SHEET_LOADED_COUNT], h[SHEET_LOADED_COUNT];
    for (int s = 0; s < SHEET_LOADED_COUNT; ++s) {
        Png p = sheet(s);
        w[s] = p.w, h[s] = p.h;
    }
    for (const Placed& p : all_records()) {
        // These two stop the test before a bad sheet number is used as an index into w and h.
        ASSERT_GE(p.sheet, 0);
        ASSERT_LT(p.sheet, SHEET_LOADED_COUNT);
        // The far edges are exclusive: a record at x 512 with width 512 just fits a sheet 1024
        // wide.
        EXPECT_TRUE(p.r.w > 0 && p.r.h > 0 && p.r.x >= 0 && p.r.y >= 0 && p.r.x + p.r.w <= w[p.sheet] &&
                    p.r.y + p.r.h <= h[p.sheet])
            << "image " << p.id;
    }
}

// A picture drawn into one record must not spill into another's.
TEST(SpriteTables, DifferentPicturesDoNotOverlap)
{
    std::vector<Placed> v = all_records();
    for (size_t i = 0; i < v.size(); ++i)
        for (size_t j = i + 1; j < v.size(); ++j) {
            const Placed &a = v[i], &b = v[j];
            if (a.sheet != b.sheet) continue;
            // Strict comparisons let neighbours touch: spans 0 to 32 and 32 to 64 share no pixel,
            // since 32 < 32 is false.
            bool overlap =
                a.r.x < b.r.x + b.r.w && b.r.x < a.r.x + a.r.w && a.r.y < b.r.y + b.r.h && b.r.y < a.r.y + a.r.h;
            EXPECT_FALSE(overlap) << "images " << a.id << " and " << b.id;
        }
}

TEST(ArtWrite, WriteIfChangedCreatesFoldersAndReplacesWhole)
{
    char tmpl[] = "/tmp/vk_write_test_XXXXXX";
    ASSERT_NE(mkdtemp(tmpl), nullptr);
    std::string dir = tmpl, path = dir + "/se/deep/x.bin";
    ASSERT_EQ(write_if_changed(path, "longer content"), 0);
    EXPECT_EQ(read_file(path), "longer content");
    // Shorter than the first text, so any bytes left over from it would show in the comparison.
    ASSERT_EQ(write_if_changed(path, "short"), 0);
    EXPECT_EQ(read_file(path), "short");
    // Deleted from the inside out, as each folder must be empty first.
    std::remove(path.c_str());
    std::remove((dir + "/se/deep").c_str());
    std::remove((dir + "/se").c_str());
    std::remove(dir.c_str());
}

}  // namespace
