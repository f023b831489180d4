// A small deterministic synthesizer for the generator's sound effects and
// music: oscillators, envelopes, filters, effects and the file encoders.
// Everything is plain double arithmetic and our own noise generator, so a
// given build renders the same samples on every run.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace synth {

constexpr int RATE = 44100;
constexpr double TAU = 6.283185307179586;

// ---- Sources ------------------------------------------------------------

// xorshift32 with a fixed seed per use: the same noise every run.
struct Noise {
    uint32_t state;
    explicit Noise(uint32_t seed) : state(seed ? seed : 0x9E3779B9u) {}
    uint32_t next_u32();
    double next();  // -1 .. 1
};

// Waveforms of a phase in cycles (any real; only the fraction counts).
double sine(double phase);
double square(double phase, double duty = 0.5);
double saw(double phase);
double triangle(double phase);
// Band-limited (polyBLEP) saw and square for pitched voices that sit high
// enough to alias; dt is the phase step per sample.
double saw_blep(double phase, double dt);
double square_blep(double phase, double dt, double duty = 0.5);

double midi_hz(double note);  // 69 = A4 = 440 Hz
double db_gain(double db);

// Phase accumulator for a pitch that changes while it sounds.
struct Osc {
    double phase = 0.0;
    double step(double hz)
    {  // returns the phase before advancing
        double p = phase;
        phase += hz / RATE;
        phase -= static_cast<double>(static_cast<int64_t>(phase));
        return p;
    }
};

// ---- Envelopes ----------------------------------------------------------

// Attack, decay to sustain, hold until `gate` seconds, then release.
struct Adsr {
    double attack, decay, sustain, release;
    double at(double t, double gate) const;
    double length(double gate) const { return gate + release; }
};

// Exponential decay with a short linear attack (percussion, plucks).
double perc(double t, double attack, double decay_time);
// Exponential sweep from a to b over `time` seconds, then holds b.
double sweep(double t, double a, double b, double time);

// ---- Filters ------------------------------------------------------------

struct OnePole {
    double y = 0.0;
    double lowpass(double x, double hz);
    double highpass(double x, double hz);  // x minus its low-passed self
};

// RBJ cookbook biquads, recomputed when the cutoff moves.
struct Biquad {
    double b0 = 1, b1 = 0, b2 = 0, a1 = 0, a2 = 0;
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    void set_lowpass(double hz, double q);
    void set_highpass(double hz, double q);
    void set_bandpass(double hz, double q);
    double process(double x);
};

// ---- Effects on whole buffers -------------------------------------------

// Feedback echo on a mono buffer (grown by `tail` seconds first).
void echo(std::vector<double>& buf, double delay_s, double feedback, double mix, double tail);
// Schroeder reverb: parallel combs into series allpasses. `spread` offsets
// the delay lines so two channels decorrelate.
struct Reverb {
    std::vector<std::vector<double>> comb, allp;
    std::vector<size_t> comb_pos, allp_pos;
    std::vector<double> comb_lp;
    double feedback, damp;
    Reverb(double room, double damping, int spread);
    double process(double x);
};
void add_reverb(std::vector<double>& buf, double room, double mix, double tail);

double soft_clip(double x);  // tanh-like, unity slope near 0
void fade_ends(std::vector<double>& buf, int fade_in, int fade_out);
double peak_of(const std::vector<double>& buf);
void normalize_peak(std::vector<double>& buf, double dbfs);
// Adds src into dst from sample `at` on, growing dst as needed.
void mix_into(std::vector<double>& dst, const std::vector<double>& src, size_t at, double gain);

// ---- Files --------------------------------------------------------------

std::vector<int16_t> to_pcm16(const std::vector<double>& buf);
// RIFF WAVE, PCM 16-bit little-endian; samples interleaved for stereo.
std::string wav_bytes(const std::vector<int16_t>& samples, int channels, int rate);
// Ogg Vorbis (VBR at `quality`) of interleaved float samples, with a fixed
// stream serial so the bytes depend on the samples alone. Empty on failure.
std::string ogg_vorbis_bytes(const std::vector<float>& interleaved, int channels, int rate, float quality);
constexpr int OGG_SERIAL = 0x564B4247;

// ---- Generator pieces (tests call them on small inputs) -----------------

constexpr int SE_COUNT = 32;
std::vector<double> render_effect(int n);  // effect n = 1..32, mono at RATE
std::string effect_wav(int n);

constexpr int TRACK_COUNT = 3;
int track_bars(int track);            // bars of the full loop
int64_t track_bar_frames(int track);  // frames in one bar
// The first `bars` bars of a track as a seamless loop: interleaved stereo,
// tails of the last notes and effects wrapped onto the start.
std::vector<float> render_track(int track, int bars);

}  // namespace synth
