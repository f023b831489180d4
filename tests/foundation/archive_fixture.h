// A game folder in a temporary directory with six small masked archives,
// entered for the life of the object.
#pragma once

#include <png.h>

#include <cstdint>
#include <cstdio>
#include <stdexcept>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/headless.h"
#include "tables/archive_format.h"
#include "tables/sprite_rects.h"
#include "../support/temp_folder.h"

// The constructor only passes the name on to folder_; the archives appear once write_archives
// runs. That method works with relative paths such as "dat", so it must be called while this
// object's folder is the current one.
class TempGameDir {
public:
    explicit TempGameDir(const std::string& name) : folder_(name) {}
    const std::filesystem::path& path() const { return folder_.path(); }

    // The loaded sheets as masked 1024 x 1024 PNG files, each of its own shade.
    void write_archives()
    {
        std::filesystem::create_directories("dat");
        for (int sheet = 0; sheet < SHEET_LOADED_COUNT; ++sheet) {
            std::string path = sheet_paths[sheet];
            // Six sheets get the shades 40, 80 and so on up to 240; a seventh would give 280,
            // which wraps to 24 in a uint8_t.
            write_png(path, uint8_t(40 * (sheet + 1)));
            // Opening for both in and out keeps the finished PNG, where out alone would truncate
            // it. The mask then replaces the first four signature bytes and the length stays the
            // same.
            std::fstream f(path, std::ios::in | std::ios::out | std::ios::binary);
            f.write(reinterpret_cast<const char*>(ARCHIVE_MASK), 4);
        }
    }

    static std::string read(const std::string& path)
    {
        std::ifstream f(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(f), {});
    }

private:
    static void write_png(const std::string& path, uint8_t shade)
    {
        constexpr int SIZE = 1024;
        std::FILE* f = std::fopen(path.c_str(), "wb");
        if (!f) throw std::runtime_error("open " + path);
        png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
        png_infop info = png_create_info_struct(png);
        png_init_io(png, f);
        png_set_compression_level(png, 1);
        png_set_IHDR(png, info, SIZE, SIZE, 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                     PNG_FILTER_TYPE_DEFAULT);
        png_write_info(png, info);
        std::vector<uint8_t> row(SIZE * 3);
        // Green runs from 0 to 255 four times across the row. Red is never 0 for the shades used,
        // so no pixel equals (0,255,0), the colour load_images makes transparent.
        for (int x = 0; x < SIZE; ++x) {
            row[3 * x] = shade;
            row[3 * x + 1] = uint8_t(x);
            row[3 * x + 2] = 0;
        }
        for (int y = 0; y < SIZE; ++y) png_write_row(png, row.data());
        png_write_end(png, nullptr);
        png_destroy_write_struct(&png, &info);
        // Closing flushes the stdio buffer, which must happen before write_archives reopens the
        // path for the mask.
        std::fclose(f);
    }

    TempFolder folder_;
};
