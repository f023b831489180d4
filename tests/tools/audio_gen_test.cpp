// The generated sound effects and music: file images, lengths, levels, the
// loop seam and the Ogg encoding, on short pieces so the suite stays fast.
#include <gtest/gtest.h>
#include <unistd.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "../../tools/datagen.h"
#include "../../tools/synth.h"

namespace {

// Reads four bytes with the lowest first, starting from the highest: 44 AC 00 00 gives 0xAC44,
// which is 44100. The caller makes sure that at + 3 lies inside the string.
uint32_t u32_at(const std::string& s, size_t at)
{
    uint32_t v = 0;
    // Without the cast a byte such as 0xAC could be a negative char and set all the upper bits.
    for (int i = 3; i >= 0; i--) v = (v << 8) | static_cast<unsigned char>(s[at + static_cast<size_t>(i)]);
    return v;
}

uint32_t u16_at(const std::string& s, size_t at)
{
    return static_cast<unsigned char>(s[at]) | (static_cast<uint32_t>(static_cast<unsigned char>(s[at + 1])) << 8);
}

std::string read_all(const std::filesystem::path& p)
{
    std::ifstream f(p, std::ios::binary);
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
}

TEST(WavWriter, TinyBufferGivesExactBytes)
{
    std::vector<int16_t> samples{0, 1, -1, 32767, -32768};
    // The five samples take 10 bytes, so the RIFF size is 36 + 10 = 46. The byte rate 0x88, 0x58,
    // 0x01 is 88200, that is 44100 frames of 2 bytes.
    const unsigned char expected[] = {'R',  'I',  'F',  'F', 46, 0, 0,    0,    'W',  'A',  'V',  'E',  'f', 'm',
                                      't',  ' ',  16,   0,   0,  0, 1,    0,    1,    0,    0x44, 0xAC, 0,   0,
                                      0x88, 0x58, 0x01, 0,   2,  0, 16,   0,    'd',  'a',  't',  'a',  10,  0,
                                      0,    0,    0,    0,   1,  0, 0xFF, 0xFF, 0xFF, 0x7F, 0x00, 0x80};
    // The length is passed because the header contains zero bytes, which would end a plain C
    // string.
    EXPECT_EQ(synth::wav_bytes(samples, 1, 44100),
              std::string(reinterpret_cast<const char*>(expected), sizeof expected));

    std::string stereo = synth::wav_bytes(samples, 2, 22050);
    EXPECT_EQ(u16_at(stereo, 22), 2u);
    EXPECT_EQ(u32_at(stereo, 28), 22050u * 4);  // bytes per second
    EXPECT_EQ(u16_at(stereo, 32), 4u);          // bytes per frame
}

TEST(WavWriter, SamplesRoundAndSaturate)
{
    // Values are scaled by 32767, rounded and then clamped, so -1.0 gives -32767 and only an input
    // beyond it, here -2.0, reaches -32768. The last two scale to 0.6 and -0.6 and round away from
    // zero.
    std::vector<int16_t> pcm = synth::to_pcm16({0.0, 1.0, -1.0, 2.0, -2.0, 0.6 / 32767, -0.6 / 32767});
    EXPECT_EQ(pcm, (std::vector<int16_t>{0, 32767, -32767, 32767, -32768, 1, -1}));
}

// Highest normalised autocorrelation at a lag of 20..600 samples: near 1 for
// a pitched sound, low for noise.
double periodicity(const std::vector<double>& x, size_t n)
{
    // Taking at most half the buffer keeps x[i + lag] inside it, provided the sound has at least
    // 1200 samples for the longest lag of 600.
    n = std::min(n, x.size() / 2);
    double best = 0.0;
    // At 44100 samples per second these lags cover pitches from 2205 Hz down to 73.5 Hz.
    for (size_t lag = 20; lag <= 600; lag++) {
        double xy = 0, xx = 0, yy = 0;
        for (size_t i = 0; i < n; i++) {
            xy += x[i] * x[i + lag];
            xx += x[i] * x[i];
            yy += x[i + lag] * x[i + lag];
        }
        // A silent window would divide by zero; it is skipped, so silence scores 0.
        if (xx > 0 && yy > 0) best = std::max(best, xy / std::sqrt(xx * yy));
    }
    return best;
}

TEST(SoundEffects, GeneratedFilesAreShortCleanWavs)
{
    // The process number keeps runs at the same time apart, and leftovers under a reused number
    // are cleared first.
    auto dir = std::filesystem::temp_directory_path() / ("vk_se_test_" + std::to_string(getpid()));
    std::filesystem::remove_all(dir);
    ASSERT_EQ(generate_sound_effects(dir.string()), 0);

    // Upper lengths where the game's use bounds them: a tick, sounds repeated
    // every few frames, and the alarm restarted every 64 frames.
    auto max_seconds = [](int n) {
        // Dividing by 60.0 turns frames into seconds: 8 frames are about 0.133 s and 64 frames
        // about 1.067 s.
        switch (n) {
        case 2: return 0.06;
        case 29: return 8 / 60.0;
        case 1:
        case 28: return 0.1;
        case 3:
        case 13: return 0.2;
        case 10: return 64 / 60.0;
        default: return 2.5;
        }
    };
    for (int n = 1; n <= synth::SE_COUNT; n++) {
        SCOPED_TRACE("effect " + std::to_string(n));
        std::string w = read_all(dir / "se" / ("se" + std::to_string(n) + ".wav"));
        // The header takes 44 bytes; this has to hold before the fixed offsets below are read.
        ASSERT_GE(w.size(), 44u);
        EXPECT_EQ(w.substr(0, 4), "RIFF");
        // The RIFF size leaves out its own tag and size field, 8 bytes together.
        EXPECT_EQ(u32_at(w, 4), w.size() - 8);
        EXPECT_EQ(w.substr(8, 8), "WAVEfmt ");
        EXPECT_EQ(u32_at(w, 16), 16u);
        EXPECT_EQ(u16_at(w, 20), 1u);  // PCM
        uint32_t channels = u16_at(w, 22);
        EXPECT_TRUE(channels == 1 || channels == 2);
        EXPECT_EQ(u32_at(w, 24), 44100u);
        EXPECT_EQ(u16_at(w, 34), 16u);
        EXPECT_EQ(w.substr(36, 4), "data");
        ASSERT_EQ(u32_at(w, 40), w.size() - 44);

        // Counts samples over all channels, two bytes each; dividing by the channels below gives
        // frames.
        size_t count = (w.size() - 44) / 2;
        std::vector<int16_t> s(count);
        // WAV samples are little-endian, so copying them unchanged needs a host with the same byte
        // order.
        std::memcpy(s.data(), w.data() + 44, count * 2);
        double seconds = static_cast<double>(count / channels) / 44100.0;
        EXPECT_GE(seconds, 0.02);
        EXPECT_LE(seconds, max_seconds(n));
        int peak = 0;
        for (int16_t v : s) peak = std::max(peak, std::abs(static_cast<int>(v)));
        // The limits of -8 and -2.5 dB allow peaks from about 13045 to 24572. A silent effect
        // gives minus infinity and fails the lower one.
        double peak_db = 20.0 * std::log10(peak / 32767.0);
        EXPECT_GE(peak_db, -8.0);
        EXPECT_LE(peak_db, -2.5);  // headroom: no effect reaches full scale
        // Faded ends: no click when the sound starts or is cut off.
        EXPECT_LE(std::abs(s.front()), 1);
        EXPECT_LE(std::abs(s.back()), 1);

        // A fresh rendering must equal the file byte for byte, so an effect may not depend on
        // unseeded randomness or on what was rendered before it.
        EXPECT_EQ(w, synth::effect_wav(n)) << "rendering is not repeatable";
    }
    std::filesystem::remove_all(dir);
}

TEST(SoundEffects, ChimesAreTonalAndBlastsAreNoisy)
{
    for (int n : {2, 5, 16, 24, 32}) EXPECT_GT(periodicity(synth::render_effect(n), 2048), 0.8) << n;
    for (int n : {3, 4, 21}) EXPECT_LT(periodicity(synth::render_effect(n), 2048), 0.5) << n;
}

TEST(Music, FullTracksLastAMinuteInWholeBars)
{
    for (int t = 0; t < synth::TRACK_COUNT; t++) {
        // The length is worked out from bars and frames per bar; no track is rendered here.
        double seconds = static_cast<double>(synth::track_bars(t) * synth::track_bar_frames(t)) / synth::RATE;
        EXPECT_GE(seconds, 60.0) << t;
        EXPECT_LE(seconds, 90.0) << t;
    }
}

TEST(Music, ShortLoopsAreSeamlessAndLevelled)
{
    for (int t = 0; t < synth::TRACK_COUNT; t++) {
        SCOPED_TRACE("track " + std::to_string(t));
        const int bars = 1;
        std::vector<float> x = synth::render_track(t, bars);
        // Samples are interleaved, so x holds two per frame and channel c of frame i is x[2 * i +
        // c].
        size_t frames = static_cast<size_t>(bars * synth::track_bar_frames(t));
        ASSERT_EQ(x.size(), frames * 2);
        float peak = 0;
        for (float v : x) peak = std::max(peak, std::fabs(v));
        EXPECT_GT(peak, 0.5f);
        EXPECT_LE(peak, 0.7081f);  // -3 dBFS leaves the encoder room
        for (size_t c = 0; c < 2; c++) {
            std::vector<float> steps;
            for (size_t i = 1; i < frames; i++) steps.push_back(std::fabs(x[2 * i + c] - x[2 * (i - 1) + c]));
            std::sort(steps.begin(), steps.end());
            // The median step is the yardstick for the seam: with a median of 0.01, the jump from
            // the last frame to the first may be at most 0.04.
            float median = steps[steps.size() / 2];
            // Every voice starts from silence, so the first sample is the end's
            // tail carried over; dropping it would leave a jump here.
            float wrap = std::fabs(x[c] - x[2 * (frames - 1) + c]);
            EXPECT_LE(wrap, 4 * median) << "channel " << c;
            double tail = 0;
            // Root mean square of the last 256 frames. A loop that faded to silence could pass the
            // seam check, so the end has to carry sound.
            for (size_t i = frames - 256; i < frames; i++) tail += x[2 * i + c] * x[2 * i + c];
            EXPECT_GT(std::sqrt(tail / 256), 0.01) << "the loop's end is silent";
        }
    }
}

struct Memory {
    // Not owned: the string must outlive the decoder that reads through this.
    const std::string* bytes;
    // Never beyond the end of bytes; mem_read() relies on this, since its subtraction would wrap
    // around otherwise.
    size_t pos;
};

// Works like fread for vorbisfile: it copies what is left, up to the request, and returns whole
// items. With size 4, n 3 and 10 bytes left it copies 10 and returns 2; at the end it returns 0.
size_t mem_read(void* out, size_t size, size_t n, void* src)
{
    auto* m = static_cast<Memory*>(src);
    size_t want = size * n, left = m->bytes->size() - m->pos;
    size_t got = std::min(want, left);
    std::memcpy(out, m->bytes->data() + m->pos, got);
    m->pos += got;
    return size ? got / size : 0;
}

int mem_seek(void* src, ogg_int64_t off, int whence)
{
    auto* m = static_cast<Memory*>(src);
    ogg_int64_t base = whence == SEEK_SET   ? 0
                       : whence == SEEK_CUR ? static_cast<ogg_int64_t>(m->pos)
                                            : static_cast<ogg_int64_t>(m->bytes->size());
    ogg_int64_t to = base + off;
    // Moving exactly to the end is allowed, as vorbisfile does so to find the length. A target
    // outside the data leaves the position as it was.
    if (to < 0 || to > static_cast<ogg_int64_t>(m->bytes->size())) return -1;
    m->pos = static_cast<size_t>(to);
    return 0;
}

long mem_tell(void* src) { return static_cast<long>(static_cast<Memory*>(src)->pos); }

TEST(Music, SnippetEncodesToOggThatDecodesBack)
{
    std::vector<float> x = synth::render_track(2, 1);
    EXPECT_EQ(x, synth::render_track(2, 1)) << "rendering is not repeatable";
    std::string ogg = synth::ogg_vorbis_bytes(x, 2, synth::RATE, 0.4f);
    ASSERT_GT(ogg.size(), 58u);
    EXPECT_EQ(ogg.substr(0, 4), "OggS");
    EXPECT_EQ(u32_at(ogg, 14), static_cast<uint32_t>(synth::OGG_SERIAL));  // fixed serial
    // Holds only while the serial stays fixed, because it is stored in every Ogg page.
    EXPECT_EQ(ogg, synth::ogg_vorbis_bytes(x, 2, synth::RATE, 0.4f));

    Memory mem{&ogg, 0};
    // No close callback, since the string belongs to this test.
    ov_callbacks cb{mem_read, mem_seek, nullptr, mem_tell};
    OggVorbis_File vf;
    ASSERT_EQ(ov_open_callbacks(&mem, &vf, nullptr, 0, cb), 0);
    vorbis_info* vi = ov_info(&vf, -1);
    EXPECT_EQ(vi->channels, 2);
    EXPECT_EQ(vi->rate, 44100);
    size_t frames = x.size() / 2;
    EXPECT_EQ(ov_pcm_total(&vf, -1), static_cast<ogg_int64_t>(frames));

    std::vector<int16_t> pcm;
    char buf[8192];
    int section = 0;
    for (;;) {
        // Asks for little-endian, 16-bit, signed samples. One call may return less than the buffer
        // holds, so the loop runs until 0, the end of the stream; negative values are errors.
        long got = ov_read(&vf, buf, sizeof buf, 0, 2, 1, &section);
        ASSERT_GE(got, 0);
        if (got == 0) break;
        size_t at = pcm.size();
        pcm.resize(at + static_cast<size_t>(got) / 2);
        std::memcpy(pcm.data() + at, buf, static_cast<size_t>(got));
    }
    ov_clear(&vf);
    // Must hold before the loop below, which indexes pcm by the length of x.
    ASSERT_EQ(pcm.size(), x.size());
    double err = 0, sig = 0;
    for (size_t i = 0; i < x.size(); i++) {
        double d = pcm[i] / 32768.0 - x[i];
        err += d * d;
        sig += static_cast<double>(x[i]) * x[i];
    }
    // Vorbis is lossy, so the samples only have to be close: the error may have up to 0.09 of the
    // signal's energy, the square of 0.3.
    EXPECT_LT(std::sqrt(err / sig), 0.3) << "decoded audio is not the rendered audio";
}

}  // namespace
