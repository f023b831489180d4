// PNG encoding of the art. Fixed settings and no time chunk, so the same
// canvas always gives the same bytes.
#include <png.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "raster.h"

namespace {

void write_to_string(png_structp png, png_bytep data, png_size_t len)
{
    static_cast<std::string*>(png_get_io_ptr(png))->append(reinterpret_cast<const char*>(data), len);
}

// Given no flush function, libpng would flush the io pointer as a FILE, and here it points to a
// std::string.
void flush_nothing(png_structp) {}

// Clamps to 0..1, then rounds to the nearest step: 0.5 gives 127.5 and so 128.
uint8_t to_byte(float v)
{
    v = v < 0 ? 0 : (v > 1 ? 1 : v);
    return static_cast<uint8_t>(std::lround(v * 255.0f));
}

}  // namespace

std::string encode_png(const Canvas& c)
{
    std::vector<uint8_t> rgba(static_cast<size_t>(c.w) * c.h * 4);
    for (size_t i = 0; i < static_cast<size_t>(c.w) * c.h; ++i) {
        const float* p = &c.px[i * 4];
        uint8_t* o = &rgba[i * 4];
        uint8_t a = to_byte(p[3]);
        if (a == 0) {
            // Transparent by alpha and by the key colour alike.
            o[0] = 0, o[1] = 255, o[2] = 0, o[3] = 0;
            continue;
        }
        // Canvas colours are already multiplied by alpha, so it is divided out: red 0.25 at alpha
        // 0.5 becomes 0.5, stored as 128. Alpha that rounds to 0 was handled above, so this cannot
        // divide by zero.
        float inv = 1.0f / p[3];
        o[0] = to_byte(p[0] * inv), o[1] = to_byte(p[1] * inv), o[2] = to_byte(p[2] * inv), o[3] = a;
        if (o[0] == 0 && o[1] == 255 && o[2] == 0) o[1] = 254;  // never the key by accident
    }
    std::string out;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    if (!png) return out;
    png_infop info = png_create_info_struct(png);
    // A libpng error jumps back here with a nonzero value. The result is then a new empty string,
    // so a partly written PNG in out is not returned.
    if (!info || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, info ? &info : nullptr);
        return std::string();
    }
    png_set_write_fn(png, &out, write_to_string, flush_nothing);
    png_set_compression_level(png, 6);
    png_set_IHDR(png, info, static_cast<png_uint_32>(c.w), static_cast<png_uint_32>(c.h), 8, PNG_COLOR_TYPE_RGB_ALPHA,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    for (int y = 0; y < c.h; ++y) png_write_row(png, &rgba[static_cast<size_t>(y) * c.w * 4]);
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    return out;
}
