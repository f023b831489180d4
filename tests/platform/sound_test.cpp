/*
 * Small WAV and Ogg Vorbis files are built in memory, written to temporary files, loaded through
 * the platform calls and mixed into a buffer whose samples are compared with worked-out values.
 * The WAV tests compare exact numbers. Ogg is lossy, so those tests compare a streamed sound with
 * the same data decoded whole. Voices add up in the mixer, so a test that wants one sound alone
 * must let the others run out or stop them first.
 */
#include <gtest/gtest.h>
#include <vorbis/vorbisenc.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>
#include <vector>

#include "platform/headless.h"
#include "platform/platform.h"

namespace {

// The process id keeps test processes that run at the same time from overwriting each other's
// files.
std::string temp_path(const char* name)
{
    return std::string(::testing::TempDir()) + "vk_sound_" + std::to_string(getpid()) + "_" + name;
}

// Low byte first, as RIFF requires. Negative samples come out in two's complement: -300 is 0xFED4
// and is stored as D4 FE.
void put16(std::string& s, int v)
{
    s += static_cast<char>(v & 0xff);
    s += static_cast<char>((v >> 8) & 0xff);
}
void put32(std::string& s, uint32_t v)
{
    put16(s, static_cast<int>(v & 0xffff));
    put16(s, static_cast<int>(v >> 16));
}

// A RIFF WAVE image; data_size_field lets a test lie about the data length.
std::string wav_image(int channels, int rate, int bits, const std::string& pcm, int format = 1,
                      int64_t data_size_field = -1)
{
    std::string s = "RIFF";
    // The RIFF size leaves out the first 8 bytes: 4 for WAVE, 24 for the fmt chunk and 8 for the
    // data header make 36. It follows the real pcm size even when data_size_field does not.
    put32(s, static_cast<uint32_t>(36 + pcm.size()));
    s += "WAVEfmt ";
    put32(s, 16);
    put16(s, format);
    put16(s, channels);
    put32(s, static_cast<uint32_t>(rate));
    put32(s, static_cast<uint32_t>(rate * channels * bits / 8));
    put16(s, channels * bits / 8);
    put16(s, bits);
    s += "data";
    // Only a negative value selects the real length, so a test can also claim a length of 0.
    put32(s, static_cast<uint32_t>(data_size_field >= 0 ? data_size_field : static_cast<int64_t>(pcm.size())));
    return s + pcm;
}

std::string pcm16(const std::vector<int>& samples)
{
    std::string s;
    for (int v : samples) put16(s, v);
    return s;
}

std::string write_file(const char* name, const std::string& bytes)
{
    std::string path = temp_path(name);
    FILE* f = std::fopen(path.c_str(), "wb");
    EXPECT_NE(f, nullptr);
    std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::fclose(f);
    return path;
}

// Returns interleaved stereo: frame i has its left sample at out[2 * i] and its right at out[2 * i
// + 1]. Mixing moves the playing voices on, so a second call continues where the first stopped.
std::vector<int16_t> mix(int frames)
{
    std::vector<int16_t> out(static_cast<size_t>(frames) * 2);
    headless_mix(out.data(), frames);
    return out;
}

// Encodes interleaved samples as Ogg Vorbis with libvorbisenc.
std::string ogg_image(int channels, int rate, const std::vector<float>& interleaved)
{
    vorbis_info vi;
    vorbis_info_init(&vi);
    EXPECT_EQ(vorbis_encode_init_vbr(&vi, channels, rate, 0.5f), 0);
    vorbis_comment vc;
    vorbis_comment_init(&vc);
    vorbis_dsp_state vd;
    vorbis_block vb;
    vorbis_analysis_init(&vd, &vi);
    vorbis_block_init(&vd, &vb);
    ogg_stream_state os;
    // The serial number only tells apart streams that share a file; with a single stream any fixed
    // value will do.
    ogg_stream_init(&os, 7);
    std::string out;
    // Without force a page comes out only once enough data has gathered; with force whatever is
    // left is written. It loops because several pages may be ready at once.
    auto flush_pages = [&](bool force) {
        ogg_page og;
        while (force ? ogg_stream_flush(&os, &og) : ogg_stream_pageout(&os, &og)) {
            out.append(reinterpret_cast<char*>(og.header), og.header_len);
            out.append(reinterpret_cast<char*>(og.body), og.body_len);
        }
    };
    ogg_packet h0, h1, h2;
    vorbis_analysis_headerout(&vd, &vc, &h0, &h1, &h2);
    ogg_stream_packetin(&os, &h0);
    ogg_stream_packetin(&os, &h1);
    ogg_stream_packetin(&os, &h2);
    // Vorbis audio has to begin on a fresh page, so the three header packets are flushed before
    // any audio packet is added.
    flush_pages(true);
    size_t frames = interleaved.size() / channels;
    // The condition is <= so that one more pass runs after the last samples, with n = 0 to signal
    // the end. 6000 frames go in as five blocks of 1024, one of 880, then the empty one.
    for (size_t done = 0; done <= frames;) {
        size_t n = std::min<size_t>(1024, frames - done);
        if (n > 0) {
            float** buf = vorbis_analysis_buffer(&vd, static_cast<int>(n));
            for (size_t i = 0; i < n; ++i)
                for (int c = 0; c < channels; ++c) buf[c][i] = interleaved[(done + i) * channels + c];
        }
        vorbis_analysis_wrote(&vd, static_cast<int>(n));  // 0 marks the end
        done += n;
        // One write may complete no block or several, so the encoder is drained before more
        // samples go in. After the end mark this loop also brings out the final packets.
        while (vorbis_analysis_blockout(&vd, &vb) == 1) {
            vorbis_analysis(&vb, nullptr);
            vorbis_bitrate_addblock(&vb);
            ogg_packet op;
            while (vorbis_bitrate_flushpacket(&vd, &op)) {
                ogg_stream_packetin(&os, &op);
                flush_pages(false);
            }
        }
        if (n == 0) break;
    }
    flush_pages(true);
    // The info goes last because the dsp state set up from it still refers to it.
    ogg_stream_clear(&os);
    vorbis_block_clear(&vb);
    vorbis_dsp_clear(&vd);
    vorbis_comment_clear(&vc);
    vorbis_info_clear(&vi);
    return out;
}

// Each channel is shifted by one radian, so swapped or merged sides would show. The amplitude of
// 0.5 corresponds to 16384 in 16-bit samples.
std::vector<float> tone(int channels, int rate, int frames, double hz)
{
    std::vector<float> v(static_cast<size_t>(frames) * channels);
    for (int i = 0; i < frames; ++i)
        for (int c = 0; c < channels; ++c)
            v[static_cast<size_t>(i) * channels + c] = static_cast<float>(0.5 * std::sin(2 * M_PI * hz * i / rate + c));
    return v;
}

// Records every file it writes so that TearDown can delete it. The files stay in place until the
// closing reset, so a sound loaded for streaming has its file for the whole test.
class Sound : public ::testing::Test {
protected:
    void SetUp() override { headless_reset(); }
    void TearDown() override
    {
        headless_reset();
        for (const auto& p : paths_) std::remove(p.c_str());
    }
    int load(const char* name, const std::string& bytes)
    {
        // The path is recorded before loading, so files that are meant to be rejected get deleted
        // as well.
        paths_.push_back(write_file(name, bytes));
        return LoadSoundFile(paths_.back().c_str());
    }
    std::vector<std::string> paths_;
};

TEST_F(Sound, WavFormatsDecodeToStereoAtMixRate)
{
    // 16-bit mono at 22050 Hz: each sample duplicated to both sides, one
    // interpolated frame between source frames.
    int mono = load("mono.wav", wav_image(1, 22050, 16, pcm16({0, 1000, -2000, 4000})));
    ASSERT_GT(mono, 0);
    PlaySoundHandle(mono, PLAY_BACK, 1);
    std::vector<int16_t> out = mix(10);
    // Four source frames become eight. 500 lies halfway between 0 and 1000, and -500 between 1000
    // and -2000. The last frame has no successor and is repeated, so 4000 appears twice before
    // silence.
    const std::vector<int16_t> expected_left = {0, 500, 1000, -500, -2000, 1000, 4000, 4000, 0, 0};
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(out[i * 2], expected_left[i]) << "frame " << i;
        EXPECT_EQ(out[i * 2 + 1], expected_left[i]) << "frame " << i;
    }
    EXPECT_EQ(IsSoundPlaying(mono), 0);  // ran out within the mix

    // 8-bit stereo at 44100 Hz: unsigned samples around 128, sides kept apart.
    std::string pcm8 = {static_cast<char>(128), static_cast<char>(255), static_cast<char>(0), static_cast<char>(129)};
    int stereo = load("stereo8.wav", wav_image(2, 44100, 8, pcm8));
    ASSERT_GT(stereo, 0);
    PlaySoundHandle(stereo, PLAY_BACK, 1);
    out = mix(3);
    EXPECT_EQ(out, (std::vector<int16_t>{0, 127 * 256, -128 * 256, 256, 0, 0}));
}

TEST_F(Sound, BadFilesGiveNoHandleAndInvalidHandlesAreHarmless)
{
    EXPECT_EQ(LoadSoundFile("/nonexistent/se/se1.wav"), -1);
    // Format 3 is floating-point PCM, which is refused even though the file is well formed.
    EXPECT_EQ(load("float.wav", wav_image(1, 44100, 32, std::string(8, '\0'), 3)), -1);
    // The fmt body spans bytes 20 to 35, so a cut at 30 ends the file inside it.
    EXPECT_EQ(load("short.wav", wav_image(1, 44100, 16, "").substr(0, 30)), -1);
    EXPECT_EQ(load("text.wav", "not a sound at all"), -1);
    // Valid handles are above 0, and 7 was never handed out because every load so far has failed.
    for (int h : {-1, 0, 7}) {
        EXPECT_EQ(IsSoundPlaying(h), 0);
        EXPECT_EQ(PlaySoundHandle(h, PLAY_BACK, 1), -1);
        EXPECT_EQ(SetSoundVolume(5000, h), -1);
        EXPECT_EQ(StopSoundHandle(h), -1);
    }
    EXPECT_EQ(IsMidiMusicPlaying(), 0);
    EXPECT_EQ(StopMidiMusic(), 0);
}

TEST_F(Sound, WavDataLengthIsBoundedByTheFile)
{
    // The header claims a megabyte of data; only the two frames present play.
    int h = load("liar.wav", wav_image(1, 44100, 16, pcm16({300, -300}), 1, 1 << 20));
    ASSERT_GT(h, 0);
    PlaySoundHandle(h, PLAY_BACK, 1);
    EXPECT_EQ(mix(4), (std::vector<int16_t>{300, 300, -300, -300, 0, 0, 0, 0}));
}

// One step is a hundredth of a decibel below 10000: 9000 is -10 dB, or 10000 * 0.316 = 3162, and
// 8000 is -20 dB, or 1000. At volume 1 the result is about 0.1 and truncates to 0. Values above
// 10000 act as 10000, and negative ones are silent.
TEST_F(Sound, VolumeFollowsTheDecibelCurve)
{
    int h = load("flat.wav", wav_image(1, 44100, 16, pcm16(std::vector<int>(64, 10000))));
    ASSERT_GT(h, 0);
    const struct {
        int volume, level;
    } cases[] = {
        {10000, 10000}, {12000, 10000}, {9000, 3162}, {8000, 1000}, {6000, 100}, {1, 0}, {0, 0}, {-50, 0},
    };
    for (const auto& c : cases) {
        // The volume is set before playing and has to survive the start of playback.
        SetSoundVolume(c.volume, h);
        PlaySoundHandle(h, PLAY_BACK, 1);
        std::vector<int16_t> out = mix(1);
        EXPECT_EQ(out[0], c.level) << "volume " << c.volume;
        EXPECT_EQ(out[1], c.level) << "volume " << c.volume;
    }
}

TEST_F(Sound, PlayingAgainRestartsAndLoopsWrap)
{
    std::vector<int> ramp;
    for (int i = 0; i < 8; ++i) ramp.push_back(100 * (i + 1));
    int h = load("ramp.wav", wav_image(1, 44100, 16, pcm16(ramp)));
    ASSERT_GT(h, 0);
    PlaySoundHandle(h, PLAY_BACK, 1);
    EXPECT_EQ(IsSoundPlaying(h), 1);
    // Index 4 is the left sample of the third frame.
    EXPECT_EQ(mix(3)[4], 300);
    PlaySoundHandle(h, PLAY_BACK, 1);  // one voice per handle: back to the start
    std::vector<int16_t> out = mix(3);
    EXPECT_EQ(out[0], 100);
    EXPECT_EQ(out[2], 200);
    StopSoundHandle(h);
    EXPECT_EQ(IsSoundPlaying(h), 0);
    EXPECT_EQ(mix(1)[0], 0);

    PlaySoundHandle(h, PLAY_LOOP, 1);
    out = mix(20);
    // The ramp has 8 frames, so frame 8 must be 100 again with no gap; 20 frames cover two and a
    // half passes.
    for (int i = 0; i < 20; ++i) ASSERT_EQ(out[i * 2], 100 * (i % 8 + 1)) << "frame " << i;
    EXPECT_EQ(IsSoundPlaying(h), 1);
}

TEST_F(Sound, VoicesAddAndSaturate)
{
    int a = load("a.wav", wav_image(1, 44100, 16, pcm16({30000, -30000, 1000})));
    int b = load("b.wav", wav_image(1, 44100, 16, pcm16({30000, -30000, 2000})));
    PlaySoundHandle(a, PLAY_BACK, 1);
    PlaySoundHandle(b, PLAY_BACK, 1);
    std::vector<int16_t> out = mix(3);
    // The sums are 60000 and -60000, which must stop at the 16-bit limits instead of wrapping
    // round. The third pair fits and adds up exactly to 3000.
    EXPECT_EQ(out[0], 32767);
    EXPECT_EQ(out[2], -32768);
    EXPECT_EQ(out[4], 3000);
}

TEST_F(Sound, OggStreamsLoopAndMatchTheWholeDecode)
{
    const int frames = 6000;
    std::string ogg = ogg_image(2, 44100, tone(2, 44100, frames, 441.0));
    // The mode applies to loads made after it, so it is set before each one; the same bytes are
    // thus loaded in both ways.
    SetSoundLoadMode(SOUND_LOAD_WHOLE);
    int whole = load("whole.ogg", ogg);
    SetSoundLoadMode(SOUND_LOAD_STREAM);
    int stream = load("stream.ogg", ogg);
    ASSERT_GT(whole, 0);
    ASSERT_GT(stream, 0);

    PlaySoundHandle(whole, PLAY_BACK, 1);
    // The extra 100 frames let the sound run out, which shows where it ends and keeps it from
    // adding to the streamed voice later.
    std::vector<int16_t> w = mix(frames + 100);
    EXPECT_EQ(IsSoundPlaying(whole), 0);
    // Decoded length is the encoded length; the tone is there at about its level.
    int last = 0, peak = 0;
    for (int i = 0; i < frames + 100; ++i) {
        if (w[i * 2] != 0 || w[i * 2 + 1] != 0) last = i;
        peak = std::max(peak, std::abs(static_cast<int>(w[i * 2])));
    }
    // The last one or two samples may decode to exactly 0, so the final non-zero frame may be 5998
    // or 5999.
    EXPECT_GE(last, frames - 2);
    EXPECT_LT(last, frames);
    // Half of full scale is 16384; the wide margin allows for lossy coding.
    EXPECT_NEAR(peak, 16384, 2500);

    // Streamed and looped: the same samples, then from sample 0 again.
    PlaySoundHandle(stream, PLAY_LOOP, 1);
    std::vector<int16_t> s = mix(frames + 500);
    for (int i = 0; i < frames; ++i) ASSERT_EQ(s[i * 2], w[i * 2]) << "frame " << i;
    // The first pass compares left samples and the looped part right ones, so both sides are
    // covered. Output frame 6000 must equal frame 0 of the whole decode.
    for (int i = 0; i < 500; ++i) ASSERT_EQ(s[(frames + i) * 2 + 1], w[i * 2 + 1]) << "looped frame " << i;
    EXPECT_EQ(IsSoundPlaying(stream), 1);

    // Restart of a playing stream goes back to its first sample.
    PlaySoundHandle(stream, PLAY_LOOP, 1);
    s = mix(200);
    for (int i = 0; i < 200; ++i) ASSERT_EQ(s[i * 2], w[i * 2]) << "restarted frame " << i;
}

// Streaming resamples piece by piece, so a fault where two decoded pieces meet would make it
// differ from the whole decode.
TEST_F(Sound, OggAtAnotherRateIsResampledAlikeStreamedOrWhole)
{
    const int frames = 3000;
    std::string ogg = ogg_image(1, 22050, tone(1, 22050, frames, 300.0));
    SetSoundLoadMode(SOUND_LOAD_WHOLE);
    int whole = load("mono_whole.ogg", ogg);
    SetSoundLoadMode(SOUND_LOAD_STREAM);
    int stream = load("mono_stream.ogg", ogg);
    ASSERT_GT(whole, 0);
    ASSERT_GT(stream, 0);
    PlaySoundHandle(whole, PLAY_BACK, 1);
    // At half the mix rate 3000 source frames become 6000. The 50 beyond that use up this voice
    // before the streamed one starts.
    std::vector<int16_t> w = mix(frames * 2 + 50);
    PlaySoundHandle(stream, PLAY_BACK, 1);
    std::vector<int16_t> s = mix(frames * 2 + 50);
    // Leaves out the last two output frames, which belong to the final source frame and have no
    // next one to interpolate towards.
    for (int i = 0; i < frames * 2 - 2; ++i) {
        ASSERT_EQ(s[i * 2], w[i * 2]) << "frame " << i;
        ASSERT_EQ(s[i * 2], s[i * 2 + 1]) << "frame " << i;  // mono on both sides
    }
    EXPECT_EQ(IsSoundPlaying(stream), 0);
}

}  // namespace
