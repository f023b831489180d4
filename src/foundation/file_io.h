// Whole-file reads and writes. Writes are atomic: the old file survives any
// failure.
#pragma once

#include <bit>
#include <cstddef>

// The game's files are byte images of little-endian records.
static_assert(std::endian::native == std::endian::little);

// Writes size bytes as the whole content of path. Returns size, or -1 on any
// failure (the old file, if any, is then unchanged).
int write_whole_file(const char* path, const void* data, int size);

// Reads at most max_size bytes from the start of path into data. Returns the
// bytes read, or -1 when it cannot be opened. *longer (when given) tells
// whether the file holds more than max_size bytes.
int read_whole_file(const char* path, void* data, int max_size, bool* longer = nullptr);

// Size in bytes of an existing file, -1 when there is none.
int file_size(const char* path);
