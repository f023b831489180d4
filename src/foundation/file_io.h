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
// bytes read, or -1 when it cannot be opened or is no regular file (a FIFO,
// device, folder, socket or link loop). *longer (when given) tells whether
// the file holds more than max_size bytes.
int read_whole_file(const char* path, void* data, int max_size, bool* longer = nullptr);

// Size in bytes of an existing regular file, -1 when there is none.
int file_size(const char* path);

// Whether anything stands at path: a file of any kind, a folder, or a link,
// a broken or looping one too.
bool path_taken(const char* path);

// One copy of the game per folder: an exclusive lock on the folder itself,
// so nothing is written for it and the system drops it when the process
// ends, a crash or an exec included. 1 when taken, 0 when another process
// holds it, -1 when this folder cannot be locked at all.
int lock_game_folder(const char* folder);
void unlock_game_folder();

// Removes what interrupted saves left in folder: the regular files named as
// write_whole_file names its temporary files, "<name>.tmp<pid>_<n>", for a
// name that is_target accepts. Only while no other copy of the game writes
// there. Returns how many went.
int remove_temp_files(const char* folder, bool (*is_target)(const char* name));
