// Sound file decoding: WAV read whole by our own bounded RIFF reader, Ogg
// Vorbis through libvorbisfile (whole, or opened for streaming).
#include "platform/sound_decode.h"

#include <cstring>

namespace platform {
namespace {

// Turns WAV and Ogg Vorbis files into interleaved 16-bit stereo. Whole loads of either kind finish
// in resample_to_mix_rate, while a stream opened by open_ogg_file keeps its own rate and reports
// it to the caller. WAV files are read into memory under a size limit before decode_wav walks
// their chunks. Whole and streamed Ogg share open_ogg_file and read_ogg_stereo, so both treat
// channels and gaps alike.
constexpr long MAX_WAV_BYTES = 64L << 20;
// An Ogg decoded whole is cut off here (ten minutes).
constexpr int64_t MAX_WHOLE_FRAMES = int64_t{MIX_RATE} * 600;

// Built byte by byte, so neither the alignment of p nor the machine's byte order matters.
uint32_t le32(const unsigned char* p)
{
    return uint32_t{p[0]} | uint32_t{p[1]} << 8 | uint32_t{p[2]} << 16 | uint32_t{p[3]} << 24;
}
uint16_t le16(const unsigned char* p) { return static_cast<uint16_t>(p[0] | p[1] << 8); }

size_t ogg_read(void* ptr, size_t size, size_t n, void* src)
{
    return std::fread(ptr, size, n, static_cast<FILE*>(src));
}
int ogg_seek(void* src, ogg_int64_t off, int whence)
{
    return fseeko(static_cast<FILE*>(src), static_cast<off_t>(off), whence);
}
// ov_clear calls this, so an opened decoder owns its FILE.
int ogg_close(void* src) { return std::fclose(static_cast<FILE*>(src)); }
long ogg_tell(void* src) { return static_cast<long>(ftello(static_cast<FILE*>(src))); }

}  // namespace

std::vector<int16_t> resample_to_mix_rate(const std::vector<int16_t>& stereo, int rate)
{
    if (rate == MIX_RATE || stereo.empty() || rate <= 0) return stereo;
    uint64_t n = stereo.size() / 2;
    // Rounds up so that the tail is kept: 3 frames at twice MIX_RATE give 2 frames, not 1.
    uint64_t out_n = (n * MIX_RATE + static_cast<uint64_t>(rate) - 1) / static_cast<uint64_t>(rate);
    std::vector<int16_t> out(out_n * 2);
    for (uint64_t j = 0; j < out_n; ++j) {
        // Computed from j each time rather than accumulated, so rounding does not drift over a
        // long sound.
        uint64_t pos = j * static_cast<uint64_t>(rate);
        uint64_t i = pos / MIX_RATE;
        int64_t frac = static_cast<int64_t>(pos % MIX_RATE);
        // The last frame has no successor and is interpolated with itself.
        uint64_t i2 = i + 1 < n ? i + 1 : n - 1;
        if (i >= n) i = n - 1;
        for (int c = 0; c < 2; ++c) {
            int64_t a = stereo[i * 2 + c], b = stereo[i2 * 2 + c];
            out[j * 2 + c] = static_cast<int16_t>(a + (b - a) * frac / MIX_RATE);
        }
    }
    return out;
}

bool decode_wav(const unsigned char* data, size_t size, std::vector<int16_t>* out)
{
    if (size < 12 || std::memcmp(data, "RIFF", 4) != 0 || std::memcmp(data + 8, "WAVE", 4) != 0) return false;
    int channels = 0, rate = 0, bits = 0;
    const unsigned char* pcm = nullptr;
    size_t pcm_bytes = 0;
    size_t p = 12;
    // Needs a full 8-byte chunk header, which also keeps size - body from going below zero.
    while (p + 8 <= size) {
        const unsigned char* id = data + p;
        // A chunk never reaches past the end of the file, whatever its header says.
        uint64_t len = le32(data + p + 4);
        size_t body = p + 8;
        size_t avail = size - body;
        size_t n = len < avail ? static_cast<size_t>(len) : avail;
        if (std::memcmp(id, "fmt ", 4) == 0 && n >= 16) {
            int tag = le16(data + body);
            channels = le16(data + body + 2);
            rate = static_cast<int>(le32(data + body + 4) & 0x7fffffffu);
            bits = le16(data + body + 14);
            // The sub-format starts with the real format tag, at offset 24 of the chunk body; n >=
            // 26 makes sure both its bytes are there.
            if (tag == 0xFFFE && n >= 26) tag = le16(data + body + 24);  // extensible: sub-format
            // 1 is uncompressed integer PCM; a file with another tag is refused.
            if (tag != 1) return false;
        } else if (std::memcmp(id, "data", 4) == 0) {
            pcm = data + body;
            pcm_bytes = n;
        }
        // The last or a cut-off chunk ends the walk, before its length can move p past the data.
        if (len >= avail) break;
        // Chunks are padded to even length: a 5-byte body moves p on by 8 + 6 = 14.
        p = body + static_cast<size_t>(len) + (len & 1);
    }
    // Tested after the walk, so the format and data chunks may come in either order.
    if (!pcm || (channels != 1 && channels != 2) || (bits != 8 && bits != 16) || rate <= 0) return false;
    size_t frame_bytes = static_cast<size_t>(channels) * (bits / 8);
    // An incomplete frame at the end is dropped.
    size_t frames = pcm_bytes / frame_bytes;
    std::vector<int16_t> stereo(frames * 2);
    for (size_t f = 0; f < frames; ++f) {
        const unsigned char* s = pcm + f * frame_bytes;
        int16_t v[2];
        for (int c = 0; c < channels; ++c) {
            // 8-bit WAV samples are unsigned with silence at 128: 0 becomes -32768, 128 becomes 0
            // and 255 becomes 32512.
            v[c] = bits == 8 ? static_cast<int16_t>((s[c] - 128) * 256) : static_cast<int16_t>(le16(s + c * 2));
        }
        stereo[f * 2] = v[0];
        stereo[f * 2 + 1] = channels == 2 ? v[1] : v[0];
    }
    *out = resample_to_mix_rate(stereo, rate);
    return true;
}

bool read_file_bounded(const char* path, long max_bytes, std::vector<unsigned char>* out)
{
    FILE* f = platform::open_file_for_reading(path);
    if (!f) return false;
    out->clear();
    unsigned char buf[65536];
    size_t got;
    bool ok = true;
    while ((got = std::fread(buf, 1, sizeof buf, f)) > 0) {
        // Checked before the block is added, so out never grows beyond max_bytes. After a failure
        // it may still hold the part already read.
        if (static_cast<long>(out->size() + got) > max_bytes) {
            ok = false;
            break;
        }
        out->insert(out->end(), buf, buf + got);
    }
    // fread returns 0 both at the end of the file and on an error; only ferror tells them apart.
    if (std::ferror(f)) ok = false;
    std::fclose(f);
    return ok;
}

bool load_wav_file(const char* path, std::vector<int16_t>* out)
{
    std::vector<unsigned char> bytes;
    if (!read_file_bounded(path, MAX_WAV_BYTES, &bytes)) return false;
    // An empty file fails decode_wav's size test before any byte is read.
    return decode_wav(bytes.data(), bytes.size(), out);
}

bool open_ogg_file(const char* path, OggVorbis_File* vf, int* rate)
{
    FILE* f = platform::open_file_for_reading(path);
    if (!f) return false;
    ov_callbacks cb = {ogg_read, ogg_seek, ogg_close, ogg_tell};
    if (ov_open_callbacks(f, vf, nullptr, 0, cb) != 0) {
        std::fclose(f);  // not closed by a failed open
        return false;
    }
    vorbis_info* vi = ov_info(vf, -1);
    if (!vi || vi->rate <= 0 || vi->channels < 1) {
        // The decoder owns f by now, so this closes the file too.
        ov_clear(vf);
        return false;
    }
    *rate = static_cast<int>(vi->rate);
    return true;
}

long read_ogg_stereo(OggVorbis_File* vf, int16_t* out, int max_frames)
{
    // ov_read gives interleaved frames of one link's channel count; asking for
    // max_frames mono frames' worth of bytes never gives more than max_frames.
    int16_t raw[8192];
    // want is in bytes: 2048 frames ask for 4096 bytes, which is 2048 mono or 1024 stereo frames.
    // Callers must therefore expect fewer frames than they asked for.
    int want = max_frames * 2 < static_cast<int>(sizeof raw) ? max_frames * 2 : static_cast<int>(sizeof raw);
    for (int tries = 0; tries < 64; ++tries) {
        int link = 0;
        long bytes = ov_read(vf, reinterpret_cast<char*>(raw), want, 0, 2, 1, &link);
        if (bytes == OV_HOLE) continue;  // a gap in the data; go on after it
        if (bytes <= 0) return bytes;
        // Looked up after each read because a chained file may change its channel count from link
        // to link.
        vorbis_info* vi = ov_info(vf, link);
        int ch = vi && vi->channels > 0 ? vi->channels : 1;
        long frames = bytes / (2L * ch);
        for (long i = 0; i < frames; ++i) {
            out[i * 2] = raw[i * ch];
            // Mono is copied to both sides; with more than two channels only the first two are
            // kept.
            out[i * 2 + 1] = raw[i * ch + (ch > 1 ? 1 : 0)];
        }
        if (frames > 0) return frames;
    }
    // Reached after 64 reads without a frame. The value is negative, so callers take it as an
    // error, not as the end.
    return OV_HOLE;
}

bool load_ogg_whole(const char* path, std::vector<int16_t>* out)
{
    OggVorbis_File vf;
    int rate = 0;
    if (!open_ogg_file(path, &vf, &rate)) return false;
    std::vector<int16_t> stereo;
    ogg_int64_t total = ov_pcm_total(&vf, -1);
    // The total only saves reallocation; an unknown or over-long one skips the reserve and the
    // loop still sets the length.
    if (total > 0 && total < MAX_WHOLE_FRAMES) stereo.reserve(static_cast<size_t>(total) * 2);
    int16_t buf[4096 * 2];
    bool ok = true;
    while (static_cast<int64_t>(stereo.size() / 2) < MAX_WHOLE_FRAMES) {
        long n = read_ogg_stereo(&vf, buf, 4096);
        if (n == 0) break;
        if (n < 0) {
            ok = false;
            break;
        }
        stereo.insert(stereo.end(), buf, buf + n * 2);
    }
    ov_clear(&vf);
    // A read error discards the part already decoded and leaves *out untouched.
    if (!ok) return false;
    *out = resample_to_mix_rate(stereo, rate);
    return true;
}

}  // namespace platform
