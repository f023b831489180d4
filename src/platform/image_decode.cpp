/*
 * Turns the bytes of a picture file into one form, opaque or straight-alpha 0xAARRGGBB words with
 * the top row first. decode_image looks at the leading bytes and hands the data to one of three
 * decoders, two built on libpng and libjpeg and one that reads BMP by hand. Each checks the
 * dimensions with size_ok before it allocates pixels, and fills the result only once the whole
 * picture has decoded. Failure is reported by a plain false, with no reason given.
 */
#include "platform/image_decode.h"

#include <png.h>

#include <csetjmp>
#include <cstdio>
#include <cstring>

#include <jpeglib.h>

namespace platform {
namespace {

// The sides are tested before the product, which therefore stays within 2^28. 16384 x 1024 is
// exactly 2^24 pixels and passes; 16384 x 1025 is refused.
bool size_ok(int64_t w, int64_t h)
{
    return w > 0 && h > 0 && w <= MAX_IMAGE_SIDE && h <= MAX_IMAGE_SIDE && w * h <= MAX_IMAGE_PIXELS;
}

bool decode_png(const uint8_t* data, size_t size, DecodedImage* out)
{
    png_image img;
    // libpng's simplified reader requires the struct to be zeroed, with the version set, before
    // the first call.
    std::memset(&img, 0, sizeof img);
    img.version = PNG_IMAGE_VERSION;
    // Only the header is read here, which lets the size be checked before the pixel buffer exists.
    if (!png_image_begin_read_from_memory(&img, data, size)) return false;
    if (!size_ok(img.width, img.height)) {
        png_image_free(&img);
        return false;
    }
    img.format = PNG_FORMAT_BGRA;  // little-endian words 0xAARRGGBB
    std::vector<uint32_t> px(size_t(img.width) * img.height);
    if (!png_image_finish_read(&img, nullptr, px.data(), int(img.width) * 4, nullptr)) {
        png_image_free(&img);
        return false;
    }
    out->w = int(img.width);
    out->h = int(img.height);
    out->pixels = std::move(px);
    return true;
}

// mgr must stay the first member: libjpeg hands back a pointer to it, and jpeg_fail casts that to
// the whole struct to reach the jump buffer.
struct JpegError {
    jpeg_error_mgr mgr;
    jmp_buf jump;
};

// libjpeg doesn't expect error_exit to return, and its default ends the process. The jump goes
// back to the setjmp in decode_jpeg.
void jpeg_fail(j_common_ptr cinfo)
{
    auto* err = reinterpret_cast<JpegError*>(cinfo->err);
    longjmp(err->jump, 1);
}
// A warning means damaged data (a cut file is padded with grey): refuse it.
void jpeg_warn(j_common_ptr cinfo, int level)
{
    // libjpeg passes -1 for a warning and 0 or more for trace messages, which are dropped.
    if (level < 0) jpeg_fail(cinfo);
}
void jpeg_no_output(j_common_ptr) {}

bool decode_jpeg(const uint8_t* data, size_t size, DecodedImage* out)
{
    jpeg_decompress_struct cinfo;
    JpegError err;
    // Everything the jump may skip over lives outside this frame's locals.
    std::vector<uint32_t>* px = new std::vector<uint32_t>();
    std::vector<uint8_t>* row = new std::vector<uint8_t>();
    // Changed after setjmp and read after a possible longjmp, so it must be volatile to have a
    // defined value. The two pointers above are set before setjmp and not changed later.
    volatile bool ok = false;
    // Must come before err is set, which it would wipe.
    std::memset(&cinfo, 0, sizeof cinfo);
    cinfo.err = jpeg_std_error(&err.mgr);
    err.mgr.error_exit = jpeg_fail;
    err.mgr.emit_message = jpeg_warn;
    err.mgr.output_message = jpeg_no_output;
    if (setjmp(err.jump) == 0) {
        jpeg_create_decompress(&cinfo);
        jpeg_mem_src(&cinfo, data, static_cast<unsigned long>(size));
        if (jpeg_read_header(&cinfo, TRUE) == JPEG_HEADER_OK && size_ok(cinfo.image_width, cinfo.image_height)) {
            // Set after jpeg_read_header, which fills in the default. Grey files are expanded to
            // three components; a conversion libjpeg lacks, such as CMYK to RGB, ends in
            // jpeg_fail.
            cinfo.out_color_space = JCS_RGB;
            jpeg_start_decompress(&cinfo);
            const int w = int(cinfo.output_width), h = int(cinfo.output_height);
            if (cinfo.output_components == 3 && size_ok(w, h)) {
                px->resize(size_t(w) * h);
                row->resize(size_t(w) * 3);
                while (cinfo.output_scanline < cinfo.output_height) {
                    JSAMPROW rp = row->data();
                    const int y = int(cinfo.output_scanline);
                    if (jpeg_read_scanlines(&cinfo, &rp, 1) != 1) break;
                    uint32_t* dst = px->data() + size_t(y) * w;
                    for (int x = 0; x < w; ++x) {
                        const uint8_t* s = row->data() + 3 * x;
                        dst[x] = 0xFF000000u | uint32_t(s[0]) << 16 | uint32_t(s[1]) << 8 | s[2];
                    }
                }
                if (cinfo.output_scanline == cinfo.output_height) {
                    // Only allowed once every row has been read. It can still raise an error, so
                    // `out` is filled after it.
                    jpeg_finish_decompress(&cinfo);
                    out->w = w;
                    out->h = h;
                    out->pixels = std::move(*px);
                    ok = true;
                }
            }
        }
    }
    // Reached on success, refusal and after a jump alike.
    jpeg_destroy_decompress(&cinfo);
    delete px;
    delete row;
    return ok;
}

// Built byte by byte, so neither alignment nor the host's byte order matters: 28 00 hex gives 40.
uint32_t rd16(const uint8_t* p) { return uint32_t(p[0]) | uint32_t(p[1]) << 8; }
uint32_t rd32(const uint8_t* p) { return rd16(p) | rd16(p + 2) << 16; }

// Uncompressed 24- and 32-bit BMP only; 32-bit BI_BITFIELDS must use the
// usual BGRA masks. A 32-bit picture whose alpha bytes are all 0 is opaque,
// as most writers leave that byte unset.
bool decode_bmp(const uint8_t* data, size_t size, DecodedImage* out)
{
    // 14 bytes of file header plus the 40-byte info header; this covers every fixed field read
    // below.
    if (size < 54) return false;
    const uint32_t offset = rd32(data + 10);
    const uint32_t header = rd32(data + 14);
    if (header < 40 || header > size - 14) return false;
    const int32_t w = int32_t(rd32(data + 18));
    const int32_t raw_h = int32_t(rd32(data + 22));
    const uint32_t planes = rd16(data + 26), bpp = rd16(data + 28), compression = rd32(data + 30);
    if (planes != 1 || (bpp != 24 && bpp != 32)) return false;
    if (raw_h == INT32_MIN) return false;
    const bool top_down = raw_h < 0;
    // A negative height marks rows stored top first.
    const int64_t h = top_down ? -int64_t(raw_h) : raw_h;
    if (!size_ok(w, h)) return false;
    if (compression == 3) {
        if (bpp != 32) return false;
        // Masks follow a 40-byte header, or sit inside a V4/V5 header.
        if (size < 14 + 40 + 12) return false;
        const uint8_t* m = data + 14 + 40;
        // With these masks a little-endian word is already 0xAARRGGBB, so the loop can copy it as
        // it stands.
        if (rd32(m) != 0x00FF0000u || rd32(m + 4) != 0x0000FF00u || rd32(m + 8) != 0x000000FFu) return false;
    } else if (compression != 0) {
        return false;
    }
    // Rows are padded to 4 bytes: 3 pixels at 24 bits are 9 bytes, stored as 12.
    const uint64_t stride = ((uint64_t(w) * bpp + 31) / 32) * 4;
    // The offset is tested first so that size - offset can't wrap. The last row must have its
    // padding too.
    if (offset > size || stride * uint64_t(h) > size - offset) return false;
    std::vector<uint32_t> px(size_t(w) * size_t(h));
    bool any_alpha = false;
    for (int64_t y = 0; y < h; ++y) {
        // In a bottom-up file of 480 rows, output row 0 comes from stored row 479.
        const uint8_t* s = data + offset + stride * uint64_t(top_down ? y : h - 1 - y);
        uint32_t* d = px.data() + size_t(y) * size_t(w);
        for (int32_t x = 0; x < w; ++x) {
            if (bpp == 24) {
                d[x] = 0xFF000000u | uint32_t(s[2]) << 16 | uint32_t(s[1]) << 8 | s[0];
                s += 3;
            } else {
                d[x] = rd32(s);
                any_alpha |= s[3] != 0;
                s += 4;
            }
        }
    }
    // One non-zero alpha byte anywhere keeps the alpha of the whole picture as stored.
    if (bpp == 32 && !any_alpha)
        for (uint32_t& p : px) p |= 0xFF000000u;
    out->w = w;
    out->h = int(h);
    out->pixels = std::move(px);
    return true;
}

}  // namespace

// `out` must not be null, as it is cleared before the data is looked at; earlier contents are lost
// even on failure.
bool decode_image(const void* data, size_t size, DecodedImage* out)
{
    *out = DecodedImage{};
    if (!data || size < 4) return false;
    const auto* p = static_cast<const uint8_t*>(data);
    static const uint8_t PNG_SIG[8] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
    bool ok = false;
    if (size >= 8 && std::memcmp(p, PNG_SIG, 8) == 0) ok = decode_png(p, size, out);
    else if (p[0] == 0xFF && p[1] == 0xD8) ok = decode_jpeg(p, size, out);
    else if (p[0] == 'B' && p[1] == 'M') ok = decode_bmp(p, size, out);
    if (!ok) *out = DecodedImage{};
    return ok;
}

}  // namespace platform
