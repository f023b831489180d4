// Picture decoding from memory: PNG, JPEG and uncompressed BMP.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace platform {

// Larger pictures are refused before any pixel memory is taken.
constexpr int MAX_IMAGE_SIDE = 16384;
constexpr int64_t MAX_IMAGE_PIXELS = int64_t(1) << 24;

struct DecodedImage {
    int w = 0, h = 0;
    std::vector<uint32_t> pixels;  // straight (not premultiplied) 0xAARRGGBB, rows top down
};

// Picks the decoder by the data's signature. False on unknown, broken or
// oversized data; `out` is then left empty.
bool decode_image(const void* data, size_t size, DecodedImage* out);

}  // namespace platform
