// Sound decoding helpers shared by the mixer (sound.cpp) and its tests.
#pragma once

#include <vorbis/vorbisfile.h>

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/internal.h"

namespace platform {

// Interleaved stereo at `rate` to stereo at MIX_RATE, linear interpolation.
std::vector<int16_t> resample_to_mix_rate(const std::vector<int16_t>& stereo, int rate);
// PCM 8/16-bit mono/stereo RIFF WAVE to stereo at MIX_RATE; false if unreadable.
bool decode_wav(const unsigned char* data, size_t size, std::vector<int16_t>* out);
bool read_file_bounded(const char* path, long max_bytes, std::vector<unsigned char>* out);
bool load_wav_file(const char* path, std::vector<int16_t>* out);
// Opens an Ogg Vorbis file for streaming; the file closes with ov_clear.
bool open_ogg_file(const char* path, OggVorbis_File* vf, int* rate);
// Up to max_frames stereo frames at the file's rate; 0 at the end, < 0 on error.
long read_ogg_stereo(OggVorbis_File* vf, int16_t* out, int max_frames);
bool load_ogg_whole(const char* path, std::vector<int16_t>* out);

}  // namespace platform
