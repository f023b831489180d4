/*
 * Turns phases and times into samples, shapes them with envelopes and filters, and packs the
 * result as WAV or Ogg Vorbis bytes. Oscillators take phase in cycles, so 1.0 is one full turn,
 * and envelopes take seconds. The noise source, filters and reverb keep state between calls, so
 * each signal needs its own instance, fed one sample at a time in order. Effects on whole buffers
 * work in place, and echo and reverb lengthen the buffer, so end fades and peak scaling belong
 * after them.
 */
#include "synth.h"

#include <algorithm>
#include <cmath>

#include <vorbis/vorbisenc.h>

namespace synth {

// Xorshift generator: each call replaces the state with a scrambled copy of itself. A zero state
// would stay zero for good, so the seed must be nonzero.
uint32_t Noise::next_u32()
{
    uint32_t x = state;
    x ^= x << 13;
    x ^= x >> 17;
    x ^= x << 5;
    state = x;
    return x;
}

// Dividing by 2^31 maps the 32-bit range onto 0 up to just under 2, so the result lies in [-1, 1).
double Noise::next() { return static_cast<double>(next_u32()) / 2147483648.0 - 1.0; }

// Floor rather than truncation keeps negative phases in the cycle: -0.25 gives 0.75.
static double frac(double p) { return p - std::floor(p); }

double sine(double phase) { return std::sin(TAU * phase); }
double square(double phase, double duty) { return frac(phase) < duty ? 1.0 : -1.0; }
double saw(double phase) { return 2.0 * frac(phase) - 1.0; }
// Starts at -1, crosses 0 at a quarter cycle and peaks at +1 at the half.
double triangle(double phase)
{
    double f = frac(phase);
    return f < 0.5 ? 4.0 * f - 1.0 : 3.0 - 4.0 * f;
}

// Correction that rounds off a step at phase 0, reaching one sample to each side. Here t is the
// wrapped phase and dt the phase advance per sample, which must stay below 0.5 or the two zones
// overlap.
static double blep(double t, double dt)
{
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1.0;
    }
    if (t > 1.0 - dt) {
        t = (t - 1.0) / dt;
        return t * t + t + t + 1.0;
    }
    return 0.0;
}

// At phase 0 the raw saw is -1 and the correction is -1, so the output is 0, the middle of the
// jump.
double saw_blep(double phase, double dt)
{
    double f = frac(phase);
    return 2.0 * f - 1.0 - blep(f, dt);
}

double square_blep(double phase, double dt, double duty)
{
    double f = frac(phase);
    double v = f < duty ? 1.0 : -1.0;
    // The rising edge sits at phase 0 and the falling one at duty; the second term shifts the
    // phase so that f == duty lands on 0, and is subtracted because that step goes down.
    return v + blep(f, dt) - blep(frac(f + 1.0 - duty), dt);
}

double midi_hz(double note) { return 440.0 * std::pow(2.0, (note - 69.0) / 12.0); }
double db_gain(double db) { return std::pow(10.0, db / 20.0); }

// Release starts from whatever level the note had reached at the gate, so a short note doesn't
// jump. With attack 0.1 and gate 0.05 it fades from 0.5, not from sustain. Zero-length stages are
// skipped by the strict comparisons, so they never divide by zero.
double Adsr::at(double t, double gate) const
{
    if (t < 0.0) return 0.0;
    auto held = [&](double u) {
        if (u < attack) return u / attack;
        u -= attack;
        if (u < decay) return 1.0 - (1.0 - sustain) * (u / decay);
        return sustain;
    };
    if (t < gate) return held(t);
    double r = t - gate;
    if (r >= release) return 0.0;
    return held(gate) * (1.0 - r / release);
}

double perc(double t, double attack, double decay_time)
{
    if (t < 0.0) return 0.0;
    if (t < attack) return t / attack;
    return std::exp(-(t - attack) / decay_time);
}

// Moves by equal ratios, so pitch glides evenly: 400 to 100 passes 200 at half time. Both ends
// must be nonzero and of the same sign. Testing the end first makes a zero time return b without
// dividing.
double sweep(double t, double a, double b, double time)
{
    if (t >= time) return b;
    if (t <= 0.0) return a;
    return a * std::pow(b / a, t / time);
}

// Keeps cutoffs under half the sample rate, where the filter formulas stop working.
static double clamp_hz(double hz) { return std::clamp(hz, 10.0, RATE * 0.45); }

double OnePole::lowpass(double x, double hz)
{
    double a = 1.0 - std::exp(-TAU * clamp_hz(hz) / RATE);
    y += a * (x - y);
    return y;
}

// Subtracts the lowpass from the input and so advances the same y; one instance can't serve both
// modes at once.
double OnePole::highpass(double x, double hz) { return x - lowpass(x, hz); }

// Dividing by a0 here spares process() that division. The sample history is left alone, so a
// cutoff can change mid-signal.
static void set_coeffs(Biquad& f, double b0, double b1, double b2, double a0, double a1, double a2)
{
    f.b0 = b0 / a0;
    f.b1 = b1 / a0;
    f.b2 = b2 / a0;
    f.a1 = a1 / a0;
    f.a2 = a2 / a0;
}

void Biquad::set_lowpass(double hz, double q)
{
    double w = TAU * clamp_hz(hz) / RATE, c = std::cos(w), al = std::sin(w) / (2.0 * q);
    set_coeffs(*this, (1 - c) / 2, 1 - c, (1 - c) / 2, 1 + al, -2 * c, 1 - al);
}

void Biquad::set_highpass(double hz, double q)
{
    double w = TAU * clamp_hz(hz) / RATE, c = std::cos(w), al = std::sin(w) / (2.0 * q);
    set_coeffs(*this, (1 + c) / 2, -(1 + c), (1 + c) / 2, 1 + al, -2 * c, 1 - al);
}

// Scaled so that the gain at the centre frequency is 1 whatever q is.
void Biquad::set_bandpass(double hz, double q)
{
    double w = TAU * clamp_hz(hz) / RATE, c = std::cos(w), al = std::sin(w) / (2.0 * q);
    set_coeffs(*this, al, 0, -al, 1 + al, -2 * c, 1 - al);
}

double Biquad::process(double x)
{
    double y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
    x2 = x1;
    x1 = x;
    y2 = y1;
    y1 = y;
    return y;
}

void echo(std::vector<double>& buf, double delay_s, double feedback, double mix, double tail)
{
    size_t d = static_cast<size_t>(delay_s * RATE);
    // A delay under one sample leaves the buffer untouched, without the tail, and avoids a modulo
    // by zero.
    if (d == 0) return;
    buf.resize(buf.size() + static_cast<size_t>(tail * RATE), 0.0);
    std::vector<double> line(d, 0.0);
    size_t pos = 0;
    for (double& s : buf) {
        double delayed = line[pos];
        // The line stores the input plus fed-back repeats, not the mixed output. With feedback 0.5
        // and mix 0.4 the repeats come at 0.4, 0.2, 0.1; feedback of 1 or more never dies away.
        line[pos] = s + delayed * feedback;
        pos = (pos + 1) % d;
        s += delayed * mix;
    }
}

// Line lengths are in samples, and spread lengthens them all, so instances with different spreads
// give differing tails. Room 0 to 1 maps to a feedback of 0.7 to 0.98, short of the 1.0 at which
// the combs would stop decaying.
Reverb::Reverb(double room, double damping, int spread)
{
    static const int COMBS[] = {1116, 1188, 1277, 1356, 1422, 1491, 1557, 1617};
    static const int ALLPASSES[] = {556, 441, 341, 225};
    for (int n : COMBS) comb.emplace_back(static_cast<size_t>(n + spread), 0.0);
    for (int n : ALLPASSES) allp.emplace_back(static_cast<size_t>(n + spread), 0.0);
    comb_pos.assign(comb.size(), 0);
    allp_pos.assign(allp.size(), 0);
    comb_lp.assign(comb.size(), 0.0);
    feedback = 0.7 + 0.28 * room;
    damp = damping;
}

// Parallel combs build the decaying echoes, then allpasses in series smear them. The lowpass
// inside each comb's loop makes high frequencies fade sooner as damp rises.
double Reverb::process(double x)
{
    double in = x * 0.05;
    double out = 0.0;
    for (size_t i = 0; i < comb.size(); i++) {
        double& cell = comb[i][comb_pos[i]];
        double y = cell;
        comb_lp[i] = y * (1.0 - damp) + comb_lp[i] * damp;
        cell = in + comb_lp[i] * feedback;
        comb_pos[i] = (comb_pos[i] + 1) % comb[i].size();
        out += y;
    }
    for (size_t i = 0; i < allp.size(); i++) {
        double& cell = allp[i][allp_pos[i]];
        double b = cell;
        cell = out + b * 0.5;
        allp_pos[i] = (allp_pos[i] + 1) % allp[i].size();
        out = b - out;
    }
    return out;
}

void add_reverb(std::vector<double>& buf, double room, double mix, double tail)
{
    buf.resize(buf.size() + static_cast<size_t>(tail * RATE), 0.0);
    Reverb rv(room, 0.4, 0);
    for (double& s : buf) s += rv.process(s) * mix;
}

double soft_clip(double x) { return std::tanh(x); }

void fade_ends(std::vector<double>& buf, int fade_in, int fade_out)
{
    int n = static_cast<int>(buf.size());
    // Limiting each ramp to half the buffer keeps the two from overlapping on short sounds.
    fade_in = std::min(fade_in, n / 2);
    fade_out = std::min(fade_out, n / 2);
    // Raised-cosine ramps that reach exactly 0 at both ends, so no click.
    for (int i = 0; i < fade_in; i++) buf[i] *= 0.5 - 0.5 * std::cos(TAU * 0.5 * i / fade_in);
    for (int i = 0; i < fade_out; i++) buf[n - 1 - i] *= 0.5 - 0.5 * std::cos(TAU * 0.5 * i / fade_out);
}

double peak_of(const std::vector<double>& buf)
{
    double p = 0.0;
    for (double s : buf) p = std::max(p, std::fabs(s));
    return p;
}

void normalize_peak(std::vector<double>& buf, double dbfs)
{
    double p = peak_of(buf);
    // Silence has no peak to scale, so it is left as it is.
    if (p <= 0.0) return;
    double g = db_gain(dbfs) / p;
    for (double& s : buf) s *= g;
}

void mix_into(std::vector<double>& dst, const std::vector<double>& src, size_t at, double gain)
{
    if (dst.size() < at + src.size()) dst.resize(at + src.size(), 0.0);
    for (size_t i = 0; i < src.size(); i++) dst[at + i] += src[i] * gain;
}

std::vector<int16_t> to_pcm16(const std::vector<double>& buf)
{
    std::vector<int16_t> out(buf.size());
    for (size_t i = 0; i < buf.size(); i++) {
        // Full scale is 32767 both ways; louder samples are clipped instead of wrapping round to
        // the opposite sign.
        double v = std::clamp(buf[i] * 32767.0, -32768.0, 32767.0);
        out[i] = static_cast<int16_t>(std::lround(v));
    }
    return out;
}

static void put_u32(std::string& s, uint32_t v)
{
    for (int i = 0; i < 4; i++) s.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}

static void put_u16(std::string& s, uint32_t v)
{
    s.push_back(static_cast<char>(v & 0xFF));
    s.push_back(static_cast<char>((v >> 8) & 0xFF));
}

// Samples are interleaved, so their count already includes every channel. The RIFF size is 36 +
// data because it leaves out the first 8 of the 44 header bytes.
std::string wav_bytes(const std::vector<int16_t>& samples, int channels, int rate)
{
    uint32_t data = static_cast<uint32_t>(samples.size() * 2);
    std::string s;
    s.reserve(44 + data);
    s += "RIFF";
    put_u32(s, 36 + data);
    s += "WAVEfmt ";
    put_u32(s, 16);
    put_u16(s, 1);  // PCM
    put_u16(s, static_cast<uint32_t>(channels));
    put_u32(s, static_cast<uint32_t>(rate));
    put_u32(s, static_cast<uint32_t>(rate * channels * 2));
    put_u16(s, static_cast<uint32_t>(channels * 2));
    put_u16(s, 16);
    s += "data";
    put_u32(s, data);
    for (int16_t v : samples) put_u16(s, static_cast<uint16_t>(v));
    return s;
}

// Returns an empty string if the encoder refuses the settings.
std::string ogg_vorbis_bytes(const std::vector<float>& interleaved, int channels, int rate, float quality)
{
    std::string out;
    vorbis_info vi;
    vorbis_info_init(&vi);
    if (vorbis_encode_init_vbr(&vi, channels, rate, quality) != 0) {
        vorbis_info_clear(&vi);
        return out;
    }
    vorbis_comment vc;
    vorbis_comment_init(&vc);
    vorbis_dsp_state vd;
    vorbis_block vb;
    vorbis_analysis_init(&vd, &vi);
    vorbis_block_init(&vd, &vb);
    ogg_stream_state os;
    ogg_stream_init(&os, OGG_SERIAL);

    ogg_page og;
    ogg_packet op;
    auto put_page = [&] {
        out.append(reinterpret_cast<const char*>(og.header), static_cast<size_t>(og.header_len));
        out.append(reinterpret_cast<const char*>(og.body), static_cast<size_t>(og.body_len));
    };
    ogg_packet head, comm, code;
    vorbis_analysis_headerout(&vd, &vc, &head, &comm, &code);
    ogg_stream_packetin(&os, &head);
    ogg_stream_packetin(&os, &comm);
    ogg_stream_packetin(&os, &code);
    // Audio starts on a fresh page, as decoders expect.
    while (ogg_stream_flush(&os, &og) != 0) put_page();

    // Moves every finished block from the encoder to packets and then to full pages. It runs after
    // each write so that output keeps pace with input.
    auto drain = [&] {
        while (vorbis_analysis_blockout(&vd, &vb) == 1) {
            vorbis_analysis(&vb, nullptr);
            vorbis_bitrate_addblock(&vb);
            while (vorbis_bitrate_flushpacket(&vd, &op) == 1) {
                ogg_stream_packetin(&os, &op);
                while (ogg_stream_pageout(&os, &og) != 0) put_page();
            }
        }
    };
    // Counts samples per channel; an incomplete last frame is dropped.
    size_t frames = interleaved.size() / static_cast<size_t>(channels);
    const size_t CHUNK = 4096;
    for (size_t at = 0; at < frames; at += CHUNK) {
        size_t n = std::min(CHUNK, frames - at);
        float** buf = vorbis_analysis_buffer(&vd, static_cast<int>(n));
        for (size_t i = 0; i < n; i++)
            for (int c = 0; c < channels; c++)
                buf[c][i] = interleaved[(at + i) * static_cast<size_t>(channels) + static_cast<size_t>(c)];
        vorbis_analysis_wrote(&vd, static_cast<int>(n));
        drain();
    }
    // Writing zero samples marks the end of the stream, which lets the last drain release the
    // blocks still held back. The flush after it writes out the final, partly filled page.
    vorbis_analysis_wrote(&vd, 0);
    drain();
    while (ogg_stream_flush(&os, &og) != 0) put_page();

    // The block and encoder state go before vi, since the encoder state refers to it.
    ogg_stream_clear(&os);
    vorbis_block_clear(&vb);
    vorbis_dsp_clear(&vd);
    vorbis_comment_clear(&vc);
    vorbis_info_clear(&vi);
    return out;
}

}  // namespace synth
