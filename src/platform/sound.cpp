// Sound handles and the mixer. One voice per handle; the backend's audio
// thread calls mix_audio, the game thread everything else, so the voice table
// is touched only under lock_audio().
#include <cmath>
#include <cstring>
#include <memory>

#include "platform/headless.h"
#include "platform/internal.h"
#include "platform/platform.h"
#include "platform/sound_decode.h"

namespace platform {
namespace {

// Loads sound files into a table of voices and adds the playing ones into an output buffer.
// LoadSoundFile picks a decoder by the file's first bytes and appends the result; play, stop and
// volume calls then only change that entry's fields under the lock. mix_audio pulls frames one at
// a time through next_frame, which hides whether a sound is held whole or decoded as it plays.
// Entries are not removed singly, so a handle stays valid until free_all_sounds empties the table.
constexpr int STREAM_CHUNK = 2048;  // frames decoded ahead per stream refill
constexpr int64_t UNITY_GAIN = int64_t{1} << 24;
constexpr int64_t HALF_GAIN = UNITY_GAIN / 2;

struct Sound {
    // Decoded whole: stereo frames at MIX_RATE.
    std::vector<int16_t> pcm;
    int64_t pos = 0;
    // Streamed from an Ogg file, decoded as the mixer needs it.
    bool streamed = false;
    // Holds an open decoder only while streamed is true; the destructor relies on that.
    OggVorbis_File vf;
    int rate = MIX_RATE;
    int16_t chunk[STREAM_CHUNK * 2];
    int chunk_len = 0, chunk_pos = 0;
    bool need_seek = false;
    // Linear resampling state for streams not at MIX_RATE.
    bool primed = false, source_done = false;
    // Two neighbouring source frames; the output lies between them.
    int16_t a[2] = {0, 0}, b[2] = {0, 0};
    // Distance from a towards b in units of 1 / MIX_RATE.
    int64_t phase = 0;
    // Voice.
    bool playing = false, loop = false, at_end = false;
    int64_t gain = UNITY_GAIN;

    ~Sound()
    {
        if (streamed) ov_clear(&vf);
    }
};

// Held by pointer, so a Sound keeps its address when the table grows.
std::vector<std::unique_ptr<Sound>> g_sounds;  // handle h is g_sounds[h - 1]
int g_load_mode = SOUND_LOAD_WHOLE;
bool g_audio_available = true;
void (*g_lock)() = nullptr;
void (*g_unlock)() = nullptr;
// Kept between mixes to reuse its storage. The 32-bit sums let voices add up beyond 16 bits before
// one final clip.
std::vector<int32_t> g_acc;

struct AudioLock {
    AudioLock() { lock_audio(); }
    ~AudioLock() { unlock_audio(); }
};

// The caller must hold the audio lock for as long as it uses the result, because free_all_sounds
// destroys the entries.
Sound* find_sound(int handle)
{
    if (handle < 1 || static_cast<size_t>(handle) > g_sounds.size()) return nullptr;
    return g_sounds[static_cast<size_t>(handle) - 1].get();
}

// Only marks the seek. The emptied chunk makes the next pull_stream_frame refill, and that refill
// seeks first.
void rewind_stream(Sound& s)
{
    s.chunk_len = s.chunk_pos = 0;
    s.primed = s.source_done = false;
    s.phase = 0;
    s.need_seek = true;
}

// Next frame of the stream at its own rate; loops back to sample 0 when asked.
bool pull_stream_frame(Sound& s, int16_t f[2])
{
    if (s.chunk_pos >= s.chunk_len) {
        if (s.need_seek) {
            s.need_seek = false;
            if (ov_pcm_seek(&s.vf, 0) != 0) return false;
        }
        long n = read_ogg_stereo(&s.vf, s.chunk, STREAM_CHUNK);
        // Reads once more after going back to the start. If that also gives nothing, the voice
        // ends, so an empty looped stream cannot spin here.
        if (n == 0 && s.loop) {
            if (ov_pcm_seek(&s.vf, 0) != 0) return false;
            n = read_ogg_stereo(&s.vf, s.chunk, STREAM_CHUNK);
        }
        if (n <= 0) return false;
        s.chunk_len = static_cast<int>(n);
        s.chunk_pos = 0;
    }
    f[0] = s.chunk[s.chunk_pos * 2];
    f[1] = s.chunk[s.chunk_pos * 2 + 1];
    ++s.chunk_pos;
    return true;
}

// Steps through the source by rate / MIX_RATE per output frame. At half of MIX_RATE the outputs
// are a, then the midpoint of a and b, and then the pair moves on. Above MIX_RATE one call may
// move on several times.
bool next_stream_frame(Sound& s, int16_t f[2])
{
    if (s.rate == MIX_RATE) return pull_stream_frame(s, f);
    if (!s.primed) {
        if (!pull_stream_frame(s, s.a)) return false;
        // A stream of a single frame has no neighbour, so it is interpolated with itself.
        if (!pull_stream_frame(s, s.b)) {
            s.b[0] = s.a[0];
            s.b[1] = s.a[1];
        }
        s.primed = true;
    }
    if (s.source_done) return false;
    for (int c = 0; c < 2; ++c) f[c] = static_cast<int16_t>(s.a[c] + (s.b[c] - s.a[c]) * s.phase / MIX_RATE);
    s.phase += s.rate;
    while (s.phase >= MIX_RATE && !s.source_done) {
        s.phase -= MIX_RATE;
        s.a[0] = s.b[0];
        s.a[1] = s.b[1];
        // The frame already computed is still returned; source_done ends the voice on the next
        // call.
        if (!pull_stream_frame(s, s.b)) s.source_done = true;
    }
    return true;
}

bool next_frame(Sound& s, int16_t f[2])
{
    if (s.streamed) return next_stream_frame(s, f);
    int64_t n = static_cast<int64_t>(s.pcm.size() / 2);
    if (s.pos >= n) {
        // The n == 0 test keeps a looped but empty sound from reading past the vector.
        if (!s.loop || n == 0) return false;
        s.pos = 0;
    }
    f[0] = s.pcm[s.pos * 2];
    f[1] = s.pcm[s.pos * 2 + 1];
    ++s.pos;
    return true;
}

int16_t saturate(int32_t v) { return static_cast<int16_t>(v > 32767 ? 32767 : v < -32768 ? -32768 : v); }

}  // namespace

void lock_audio()
{
    if (g_lock) g_lock();
}
void unlock_audio()
{
    if (g_unlock) g_unlock();
}
void set_audio_lock_hooks(void (*lock)(), void (*unlock)())
{
    g_lock = lock;
    g_unlock = unlock;
}
void set_audio_available(bool available) { g_audio_available = available; }

// Adds to what out already holds, so the caller must fill or clear it first. It does not take the
// lock itself; headless_mix holds it around the call.
void mix_audio(int16_t* out, int frames)
{
    if (frames <= 0) return;
    g_acc.assign(static_cast<size_t>(frames) * 2, 0);
    for (auto& sp : g_sounds) {
        Sound& s = *sp;
        if (!s.playing) continue;
        for (int i = 0; i < frames; ++i) {
            int16_t f[2];
            if (!next_frame(s, f)) {
                s.playing = false;
                // Tells a voice that ran out from one that was stopped: PlaySoundHandle rewinds
                // the first even without from_start and resumes the second.
                s.at_end = true;
                break;
            }
            // Gain has 24 fractional bits, and adding half a unit rounds to nearest. At half gain,
            // 1001 becomes 501.
            g_acc[i * 2] += static_cast<int32_t>((f[0] * s.gain + HALF_GAIN) >> 24);
            g_acc[i * 2 + 1] += static_cast<int32_t>((f[1] * s.gain + HALF_GAIN) >> 24);
        }
    }
    for (size_t i = 0; i < g_acc.size(); ++i) out[i] = saturate(out[i] + g_acc[i]);
}

void free_all_sounds()
{
    // Declared outside the locked block, so the sounds are destroyed after the lock is released.
    // Old handles then fail in find_sound, and new loads count from 1 again.
    std::vector<std::unique_ptr<Sound>> old;
    {
        AudioLock lock;
        old.swap(g_sounds);
    }
    // Decoders close outside the lock.
}

}  // namespace platform

using platform::AudioLock;
using platform::find_sound;

int SetSoundLoadMode(int mode)
{
    platform::log_op("SetSoundLoadMode", mode);
    platform::g_load_mode = mode == SOUND_LOAD_STREAM ? SOUND_LOAD_STREAM : SOUND_LOAD_WHOLE;
    return 0;
}

int LoadSoundFile(const char* path)
{
    platform::log_op("LoadSoundFile", path);
    if (!path || !platform::g_audio_available) return -1;
    unsigned char head[12] = {};
    FILE* f = platform::open_file_for_reading(path);
    if (!f) return -1;
    size_t got = std::fread(head, 1, sizeof head, f);
    std::fclose(f);
    auto s = std::make_unique<platform::Sound>();
    if (got >= 12 && std::memcmp(head, "RIFF", 4) == 0 && std::memcmp(head + 8, "WAVE", 4) == 0) {
        if (!platform::load_wav_file(path, &s->pcm)) return -1;
    } else if (got >= 4 && std::memcmp(head, "OggS", 4) == 0) {
        if (platform::g_load_mode == SOUND_LOAD_STREAM) {
            if (!platform::open_ogg_file(path, &s->vf, &s->rate)) return -1;
            // Set only after a successful open, since open_ogg_file leaves nothing to clear when
            // it fails.
            s->streamed = true;
        } else if (!platform::load_ogg_whole(path, &s->pcm)) {
            return -1;
        }
    } else {
        return -1;
    }
    // Taken only once decoding is finished, so a slow load does not hold up the mixer.
    AudioLock lock;
    platform::g_sounds.push_back(std::move(s));
    return static_cast<int>(platform::g_sounds.size());
}

int PlaySoundHandle(int handle, int play_type, int from_start)
{
    platform::log_op("PlaySoundHandle", handle, play_type, from_start);
    AudioLock lock;
    platform::Sound* s = find_sound(handle);
    if (!s) return -1;
    // A voice that ran out starts again from the beginning in any case.
    if (from_start || s->at_end) {
        if (s->streamed) platform::rewind_stream(*s);
        else s->pos = 0;
    }
    s->at_end = false;
    s->loop = play_type == PLAY_LOOP;
    s->playing = true;
    return 0;
}

int StopSoundHandle(int handle)
{
    platform::log_op("StopSoundHandle", handle);
    AudioLock lock;
    platform::Sound* s = find_sound(handle);
    if (!s) return -1;
    s->playing = false;
    return 0;
}

int IsSoundPlaying(int handle)
{
    platform::log_op("IsSoundPlaying", handle);
    AudioLock lock;
    platform::Sound* s = find_sound(handle);
    return s && s->playing ? 1 : 0;
}

int SetSoundVolume(int volume, int handle)
{
    platform::log_op("SetSoundVolume", volume, handle);
    // 10000 gives gain 1.0 and 8000 gives -20 dB, a factor of 0.1. Clamping at 10000 means a voice
    // is never amplified.
    int v = volume < 0 ? 0 : volume > 10000 ? 10000 : volume;
    // (v - 10000) / 100 dB; 0 is silence rather than -100 dB.
    int64_t gain =
        v <= 0 ? 0 : std::llround(std::pow(10.0, (v - 10000) / 2000.0) * static_cast<double>(platform::UNITY_GAIN));
    AudioLock lock;
    platform::Sound* s = find_sound(handle);
    if (!s) return -1;
    s->gain = gain;
    return 0;
}

int IsMidiMusicPlaying()
{
    platform::log_op("IsMidiMusicPlaying");
    return 0;
}

int StopMidiMusic()
{
    platform::log_op("StopMidiMusic");
    return 0;
}

void headless_mix(int16_t* out, int frames)
{
    if (frames <= 0) return;
    // mix_audio adds to the buffer, so it has to start silent.
    std::memset(out, 0, static_cast<size_t>(frames) * 2 * sizeof(int16_t));
    platform::AudioLock lock;
    platform::mix_audio(out, frames);
}
