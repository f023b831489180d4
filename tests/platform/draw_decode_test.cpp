// Picture decoding: the three formats, and data that must be refused.
#include <gtest/gtest.h>
#include <jpeglib.h>
#include <zlib.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "platform/image_decode.h"
#include "platform/platform.h"

namespace {

// Appends the low 16 bits, low byte first, as BMP fields are stored: 54 becomes 0x36, 0x00. Higher
// bits are dropped.
void put16(std::vector<uint8_t>& b, uint32_t v)
{
    b.push_back(uint8_t(v));
    b.push_back(uint8_t(v >> 8));
}
void put32(std::vector<uint8_t>& b, uint32_t v)
{
    put16(b, v & 0xFFFF);
    put16(b, v >> 16);
}

// Uncompressed BMP of `px` (0xAARRGGBB), bottom-up unless top_down.
std::vector<uint8_t> bmp(int w, int h, int bpp, const std::vector<uint32_t>& px, bool top_down)
{
    // BMP rows are padded to whole 4-byte units: 3 pixels of 24 bits are 72 bits, and (72 + 31) /
    // 32 * 4 gives 12 bytes.
    const uint32_t stride = uint32_t((w * bpp + 31) / 32 * 4);
    std::vector<uint8_t> b;
    b.push_back('B');
    b.push_back('M');
    put32(b, 54 + stride * uint32_t(h));
    put32(b, 0);
    // Pixels start after the 14-byte file header and the 40-byte info header. The refusal cases
    // patch this field at byte 10, the size at 18 and 22 and the compression at 30, so the order
    // of these writes must not change.
    put32(b, 54);
    put32(b, 40);
    put32(b, uint32_t(w));
    // A negative height is how a BMP says that its rows are stored top first.
    put32(b, top_down ? uint32_t(-h) : uint32_t(h));
    put16(b, 1);
    put16(b, uint32_t(bpp));
    // Six zero fields, the compression first, fill the last 24 bytes of the 40-byte info header.
    for (int i = 0; i < 6; ++i) put32(b, 0);
    for (int row = 0; row < h; ++row) {
        const int y = top_down ? row : h - 1 - row;
        size_t start = b.size();
        for (int x = 0; x < w; ++x) {
            const uint32_t p = px[size_t(y * w + x)];
            // The bytes go blue, green, red; the alpha byte follows only at 32 bits.
            b.push_back(uint8_t(p));
            b.push_back(uint8_t(p >> 8));
            b.push_back(uint8_t(p >> 16));
            if (bpp == 32) b.push_back(uint8_t(p >> 24));
        }
        while (b.size() - start < stride) b.push_back(0);
    }
    return b;
}

// A PNG that is only a signature and an IHDR chunk claiming w x h.
std::vector<uint8_t> png_header_only(uint32_t w, uint32_t h)
{
    std::vector<uint8_t> b = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A, 0, 0, 0, 13, 'I', 'H', 'D', 'R'};
    const uint8_t ihdr[13] = {uint8_t(w >> 24),
                              uint8_t(w >> 16),
                              uint8_t(w >> 8),
                              uint8_t(w),
                              uint8_t(h >> 24),
                              uint8_t(h >> 16),
                              uint8_t(h >> 8),
                              uint8_t(h),
                              8,
                              6,
                              0,
                              0,
                              0};
    for (uint8_t v : ihdr) b.push_back(v);
    // A PNG checksum covers the chunk's type and data but not its length, so it starts at byte 12,
    // the 'I' of IHDR, and runs on over the 13 data bytes.
    const uint32_t crc = uint32_t(crc32(crc32(0, b.data() + 12, 4), ihdr, 13));
    for (int s = 24; s >= 0; s -= 8) b.push_back(uint8_t(crc >> s));
    return b;
}

std::vector<uint8_t> jpeg_of(int w, int h, uint8_t r, uint8_t g, uint8_t bl)
{
    jpeg_compress_struct c;
    jpeg_error_mgr err;
    // The error manager has to be in place before the compressor is created, because creating it
    // can already report an error.
    c.err = jpeg_std_error(&err);
    jpeg_create_compress(&c);
    // A null buffer makes libjpeg allocate one itself and enlarge it as needed; freeing it is left
    // to this function.
    unsigned char* mem = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&c, &mem, &size);
    c.image_width = JDIMENSION(w);
    c.image_height = JDIMENSION(h);
    c.input_components = 3;
    c.in_color_space = JCS_RGB;
    // This reads in_color_space and resets the quality, so it belongs after the one and before the
    // other.
    jpeg_set_defaults(&c);
    jpeg_set_quality(&c, 100, TRUE);
    jpeg_start_compress(&c, TRUE);
    std::vector<uint8_t> row(size_t(w) * 3);
    for (int x = 0; x < w; ++x) row[size_t(x) * 3] = r, row[size_t(x) * 3 + 1] = g, row[size_t(x) * 3 + 2] = bl;
    while (c.next_scanline < c.image_height) {
        JSAMPROW rp = row.data();
        jpeg_write_scanlines(&c, &rp, 1);
    }
    jpeg_finish_compress(&c);
    // mem and size are final only once compression has finished, and the bytes must be copied
    // before mem is freed.
    std::vector<uint8_t> out(mem, mem + size);
    jpeg_destroy_compress(&c);
    std::free(mem);
    return out;
}

TEST(PictureDecode, BmpRowsOrderPaddingAndAlpha)
{
    const std::vector<uint32_t> px = {0xFF102030u, 0xFF405060u, 0xFF708090u, 0xFFA0B0C0u, 0xFFD0E0F0u, 0xFF010203u};
    platform::DecodedImage img;
    // 24-bit, 3 wide: each row padded to 12 bytes, stored bottom-up.
    std::vector<uint8_t> b = bmp(3, 2, 24, px, false);
    ASSERT_TRUE(platform::decode_image(b.data(), b.size(), &img));
    EXPECT_EQ(img.w, 3);
    EXPECT_EQ(img.h, 2);
    EXPECT_EQ(img.pixels, px);
    // 32-bit top-down keeps its alpha...
    std::vector<uint32_t> alpha = px;
    alpha[1] = 0x80405060u;
    b = bmp(3, 2, 32, alpha, true);
    ASSERT_TRUE(platform::decode_image(b.data(), b.size(), &img));
    EXPECT_EQ(img.pixels, alpha);
    // ...but all-zero alpha bytes mean an opaque picture.
    std::vector<uint32_t> no_alpha = px;
    for (uint32_t& p : no_alpha) p &= 0x00FFFFFF;
    b = bmp(3, 2, 32, no_alpha, false);
    ASSERT_TRUE(platform::decode_image(b.data(), b.size(), &img));
    EXPECT_EQ(img.pixels, px);
}

TEST(PictureDecode, JpegDecodesToOpaqueColour)
{
    const std::vector<uint8_t> j = jpeg_of(24, 16, 200, 40, 90);
    platform::DecodedImage img;
    ASSERT_TRUE(platform::decode_image(j.data(), j.size(), &img));
    EXPECT_EQ(img.w, 24);
    EXPECT_EQ(img.h, 16);
    // The pixel at column 12, row 8, index 204. JPEG is lossy even at quality 100, so each colour
    // may be off by 4, while alpha must be exact.
    const uint32_t p = img.pixels[size_t(8 * 24 + 12)];
    EXPECT_EQ(p >> 24, 0xFFu);
    EXPECT_NEAR(int((p >> 16) & 255), 200, 4);
    EXPECT_NEAR(int((p >> 8) & 255), 40, 4);
    EXPECT_NEAR(int(p & 255), 90, 4);
    const int h = LoadGraphMemory(j.data(), j.size());
    int w = 0, hh = 0;
    EXPECT_EQ(GetGraphSize(h, &w, &hh), 0);
    EXPECT_EQ(w, 24);
}

// Each case must fail in the decoder, leave no pixels behind and give -1 through the loader as
// well. One img serves all cases.
TEST(PictureDecode, RefusesBrokenAndOversizedData)
{
    platform::DecodedImage img;
    const std::vector<uint32_t> px(4, 0xFF000000u);
    std::vector<uint8_t> good = bmp(2, 2, 24, px, false);
    struct Case {
        const char* what;
        std::vector<uint8_t> data;
    };
    std::vector<Case> cases;
    cases.push_back({"empty", {}});
    cases.push_back({"unknown signature", {'G', 'I', 'F', '8', '9', 'a', 0, 0}});
    cases.push_back({"png claiming 100000 x 100000", png_header_only(100000, 100000)});
    cases.push_back({"png wider than the limit", png_header_only(20000, 1)});
    cases.push_back({"png with no image data", png_header_only(4, 4)});
    {
        std::vector<uint8_t> b = good;
        // The good file has 54 + 2 * 8 = 70 bytes, and each row ends in 2 bytes of padding.
        // Cutting 3 bytes therefore takes one byte of a real pixel.
        b.resize(b.size() - 3);
        cases.push_back({"bmp cut short", b});
    }
    {
        std::vector<uint8_t> b = good;
        const uint32_t huge = 100000;
        std::memcpy(&b[18], &huge, 4);
        std::memcpy(&b[22], &huge, 4);
        cases.push_back({"bmp claiming 100000 x 100000", b});
    }
    {
        std::vector<uint8_t> b = good;
        b[30] = 1;  // RLE8
        cases.push_back({"compressed bmp", b});
    }
    {
        std::vector<uint8_t> b = good;
        // The pixels take 16 bytes, and 0xFFFFFFF0 + 16 is 0 in 32 bits: a bounds check that wraps
        // round would accept this offset.
        const uint32_t offset = 0xFFFFFFF0u;
        std::memcpy(&b[10], &offset, 4);
        cases.push_back({"bmp pixels beyond the data", b});
    }
    {
        std::vector<uint8_t> j = jpeg_of(16, 16, 1, 2, 3);
        j.resize(j.size() / 2);
        cases.push_back({"jpeg cut short", j});
        cases.push_back({"jpeg header only", {0xFF, 0xD8, 0xFF, 0xE0, 0, 2}});
    }
    for (const Case& c : cases) {
        EXPECT_FALSE(platform::decode_image(c.data.data(), c.data.size(), &img)) << c.what;
        EXPECT_TRUE(img.pixels.empty()) << c.what;
        EXPECT_EQ(LoadGraphMemory(c.data.data(), c.data.size()), -1) << c.what;
    }
}

}  // namespace
