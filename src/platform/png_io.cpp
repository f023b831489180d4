// Screenshots: the headless frame as an RGB PNG, and back.
#include <fcntl.h>
#include <png.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "platform/headless.h"
#include "platform/image_decode.h"
#include "platform/internal.h"
#include "platform/platform.h"

namespace {

// Packs a screen-sized frame into an RGB PNG on disk and decodes a PNG file back into pixels. The
// writer compresses in memory first and hands over only finished bytes, so an encoding error never
// touches the target. The reader loads the whole file, up to this limit, before decoding. Failures
// come back as -1 or an empty vector.
constexpr long MAX_PNG_FILE = 64L << 20;

// Temporary file beside the target, written, synced, then renamed over it.
bool write_atomically(const char* path, const void* data, size_t size)
{
    const std::string tmp = std::string(path) + ".tmp" + std::to_string(getpid());
    const int fd = open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    const auto* p = static_cast<const uint8_t*>(data);
    size_t done = 0;
    // write may take fewer bytes than asked, so each pass goes on from where the last one stopped.
    while (done < size) {
        const ssize_t n = write(fd, p + done, size - done);
        if (n <= 0) break;
        done += size_t(n);
    }
    const bool ok = done == size && fsync(fd) == 0;
    // The order matters: the descriptor is closed in every case, and rename is reached only after
    // a full write, sync and close. Until then the old target stays as it was.
    if (close(fd) != 0 || !ok || rename(tmp.c_str(), path) != 0) {
        unlink(tmp.c_str());
        return false;
    }
    return true;
}

}  // namespace

int headless_write_png(const char* path, const uint32_t* pixels)
{
    if (!path || !pixels) return -1;
    std::vector<uint8_t> rgb(size_t(SCREEN_W) * SCREEN_H * 3);
    for (size_t i = 0; i < size_t(SCREEN_W) * SCREEN_H; ++i) {
        rgb[3 * i] = uint8_t(pixels[i] >> 16);
        rgb[3 * i + 1] = uint8_t(pixels[i] >> 8);
        rgb[3 * i + 2] = uint8_t(pixels[i]);
    }
    png_image img;
    std::memset(&img, 0, sizeof img);
    img.version = PNG_IMAGE_VERSION;
    img.width = SCREEN_W;
    img.height = SCREEN_H;
    img.format = PNG_FORMAT_RGB;
    png_alloc_size_t size = 0;
    // This libpng macro takes the struct and the size by name, without &; it only works out how
    // many bytes the PNG needs.
    if (!png_image_write_get_memory_size(img, size, 0, rgb.data(), SCREEN_W * 3, nullptr)) return -1;
    std::vector<uint8_t> out(size);
    if (!png_image_write_to_memory(&img, out.data(), &size, 0, rgb.data(), SCREEN_W * 3, nullptr)) return -1;
    return write_atomically(path, out.data(), size) ? 0 : -1;
}

std::vector<uint32_t> headless_read_png(const char* path, int* w, int* h)
{
    // Zeroed first, so every early return reports a 0 x 0 picture.
    if (w) *w = 0;
    if (h) *h = 0;
    if (!path) return {};
    FILE* f = platform::open_file_for_reading(path);
    if (!f) return {};
    struct stat st;
    std::vector<uint8_t> bytes;
    bool ok = fstat(fileno(f), &st) == 0 && S_ISREG(st.st_mode) && st.st_size > 0 && st.st_size <= MAX_PNG_FILE;
    if (ok) {
        bytes.resize(size_t(st.st_size));
        ok = std::fread(bytes.data(), 1, bytes.size(), f) == bytes.size();
    }
    std::fclose(f);
    platform::DecodedImage img;
    if (!ok || bytes.size() < 8 || bytes[0] != 0x89 || !platform::decode_image(bytes.data(), bytes.size(), &img))
        return {};
    for (uint32_t& p : img.pixels) p &= 0x00FFFFFFu;
    if (w) *w = img.w;
    if (h) *h = img.h;
    return std::move(img.pixels);
}
