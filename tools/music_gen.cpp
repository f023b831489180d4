// The three music tracks: a little sequencer of drums, bass, pads and leads
// rendered into a loop buffer, so every tail that runs past the last bar
// sounds again over the first and the loop point cannot be heard.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <thread>

#include "datagen.h"
#include "synth.h"

namespace synth {
namespace {

// KICK to SHAKER are drums: their cases in render_note use neither pitch nor note length, so the
// composers pass midi 0 for them. PLUCK and STAB take a pitch but have a fixed length.
enum Kind { KICK, SNARE, HAT, OPEN_HAT, CRASH, SHAKER, PAD, BASS, SOFT_BASS, LEAD, BELL, PLUCK, STAB };

// How an instrument sits in the mix. pan runs from -1 (left) to 1 (right); reverb and delay are
// the shares of its mono signal sent to each effect, on top of the dry sound.
struct Part {
    Kind kind;
    double gain, pan, reverb, delay;
};

// The loop being rendered: dry stereo plus mono sends to the effects. Every
// write wraps modulo the loop length.
struct Mixdown {
    int64_t len;
    // All four buffers hold len frames and share one index, so a note's sends stay aligned with
    // its dry sound.
    std::vector<double> l, r, rev, dly;
    explicit Mixdown(int64_t n)
        : len(n),
          l(static_cast<size_t>(n)),
          r(static_cast<size_t>(n)),
          rev(static_cast<size_t>(n)),
          dly(static_cast<size_t>(n))
    {}
    // Adds to what is already there, so overlapping notes mix. In a loop of 1000 frames, frame
    // 1010 lands on frame 10. at must not be negative: % would keep the sign and the cast would
    // make a huge index.
    void put(int64_t at, double vl, double vr, const Part& p)
    {
        size_t i = static_cast<size_t>(at % len);
        l[i] += vl;
        r[i] += vr;
        double mono = 0.5 * (vl + vr);
        rev[i] += mono * p.reverb;
        dly[i] += mono * p.delay;
    }
};

struct Song {
    double bpm;
    int bars;
    // room goes to the reverb. The echo time is in beats so that it follows the tempo: 1.5 beats
    // at 80 BPM is 1.125 seconds. delay_feedback must stay below 1 for the echoes to die away.
    double room, delay_beats, delay_feedback;
};

const Song SONGS[TRACK_COUNT] = {
    {80.0, 24, 0.88, 1.5, 0.45},   // title: slow, wide, mysterious
    {140.0, 40, 0.6, 0.75, 0.35},  // stage: driving
    {168.0, 48, 0.55, 0.75, 0.3},  // boss phase: tense and faster
};

// Left unrounded so that errors do not pile up from beat to beat; callers round the final
// position.
double frames_per_beat(int track) { return RATE * 60.0 / SONGS[track].bpm; }

// Renders one note of a part starting at frame `at`.
void render_note(Mixdown& m, Noise& noise, const Part& p, int64_t at, double seconds, double midi, double vel)
{
    double g = p.gain * vel;
    // Equal-power panning, scaled so that the centre has gain 1 on both sides. Hard left gives
    // 1.414 and 0, and the sum of the squares stays 2 throughout.
    double gl = std::cos((p.pan + 1.0) * TAU / 8.0) * std::sqrt(2.0);
    double gr = std::sin((p.pan + 1.0) * TAU / 8.0) * std::sqrt(2.0);
    double hz = midi_hz(midi);
    double dt = hz / RATE;
    auto frames = [](double s) { return static_cast<int64_t>(s * RATE); };
    // Runs a voice for n frames, calling f once per frame in time order. The oscillators and
    // filters captured by f rely on that, as they carry state from one frame to the next.
    auto mono = [&](int64_t n, auto f) {
        for (int64_t i = 0; i < n; i++) {
            double v = f(static_cast<double>(i) / RATE) * g;
            m.put(at + i, v * gl, v * gr, p);
        }
    };
    switch (p.kind) {
    case KICK: {
        Osc o;
        mono(frames(0.4), [&](double t) {
            // Every voice starts from zero, so whatever sounds at the loop's first
            // sample is the tail carried over from its end.
            double click = t < 0.003 ? noise.next() * std::min(1.0, t / 0.0003) * (1.0 - t / 0.003) * 0.3 : 0.0;
            return sine(o.step(sweep(t, 160, 46, 0.07))) * perc(t, 0.001, 0.14) + click;
        });
        break;
    }
    case SNARE: {
        Osc o;
        Biquad hp;
        hp.set_highpass(900, 0.8);
        mono(frames(0.3), [&](double t) {
            double tone = sine(o.step(sweep(t, 240, 180, 0.03))) * perc(t, 0.001, 0.05);
            // The noise goes through the highpass to keep it clear of the kick; the short sine
            // underneath gives the drum its body.
            return tone * 0.6 + hp.process(noise.next()) * perc(t, 0.001, 0.07);
        });
        break;
    }
    case HAT:
    case OPEN_HAT:
    case SHAKER:
    case CRASH: {
        Biquad hp, bp;
        // These four share one recipe and differ in decay, attack and filter tuning. The length is
        // six decays, so a hat lasts 0.132 seconds and a crash 5.4, which is several bars at these
        // tempos and can wrap round the loop.
        double decay = p.kind == HAT ? 0.022 : p.kind == OPEN_HAT ? 0.14 : p.kind == SHAKER ? 0.035 : 0.9;
        double attack = p.kind == SHAKER ? 0.012 : 0.0005;
        hp.set_highpass(p.kind == SHAKER ? 5000 : 7000, 0.7);
        bp.set_bandpass(p.kind == CRASH ? 5500 : 9000, 0.8);
        mono(frames(decay * 6.0), [&](double t) {
            double x = noise.next();
            return (hp.process(x) * 0.6 + bp.process(x) * 0.4) * perc(t, attack, decay);
        });
        break;
    }
    case PAD: {
        // Three detuned saws spread left, centre, right; slow swell and long release.
        Adsr env{0.9, 0.8, 0.75, 1.6};
        Osc a, b, c;
        Biquad fl, fr;
        fl.set_lowpass(1500, 0.6);
        fr.set_lowpass(1500, 0.6);
        // The envelope decides how long to render, as the release goes on after the held time.
        // Pads therefore overlap the next bar's chord.
        int64_t n = frames(env.length(seconds));
        for (int64_t i = 0; i < n; i++) {
            double t = static_cast<double>(i) / RATE;
            double e = env.at(t, seconds) * g;
            double sa = saw_blep(a.step(hz * 0.996), dt), sb = saw_blep(b.step(hz), dt),
                   sc = saw_blep(c.step(hz * 1.004), dt);
            // Written straight to the mix because the sides differ, while mono would send one
            // signal to both. The centre saw goes into each side at half level, so the detuned
            // outer saws make the width.
            m.put(at + i, fl.process(sa + 0.5 * sb) * e * gl, fr.process(sc + 0.5 * sb) * e * gr, p);
        }
        break;
    }
    case BASS: {
        Adsr env{0.003, 0.12, 0.7, 0.04};
        Osc a, s;
        Biquad f;
        mono(frames(env.length(seconds)), [&](double t) {
            // The filter closes quickly after the attack: the cutoff starts at 2380 Hz, is about
            // 989 Hz after 0.07 seconds and settles towards 180.
            f.set_lowpass(180 + 2200 * std::exp(-t / 0.07), 1.3);
            // The sine runs an octave below the saw to add weight under it.
            double x = saw_blep(a.step(hz), dt) * 0.7 + sine(s.step(hz * 0.5)) * 0.6;
            return f.process(x) * env.at(t, seconds);
        });
        break;
    }
    case SOFT_BASS: {
        Adsr env{0.06, 0.4, 0.8, 0.8};
        Osc a;
        mono(frames(env.length(seconds)), [&](double t) {
            // Both waves read the same phase, so they stay locked and their sum keeps a steady
            // shape.
            double ph = a.step(hz);
            return (sine(ph) + 0.25 * triangle(ph)) * env.at(t, seconds);
        });
        break;
    }
    case LEAD: {
        Adsr env{0.01, 0.25, 0.7, 0.12};
        Osc a, b;
        Biquad f;
        f.set_lowpass(3800, 0.8);
        mono(frames(env.length(seconds)), [&](double t) {
            // Vibrato only once the note has settled.
            double depth = t < 0.18 ? 0.0 : std::min(1.0, (t - 0.18) / 0.25) * 0.004;
            double h = hz * (1.0 + depth * sine(5.5 * t));
            double x = saw_blep(a.step(h), dt) * 0.55 + square_blep(b.step(h * 1.002), dt) * 0.35;
            return f.process(x) * env.at(t, seconds);
        });
        break;
    }
    case BELL: {
        Osc c, md;
        // Short notes still ring for at least 1.6 seconds; the arpeggio's half-beat notes overlap
        // because of this.
        double ring = std::max(seconds, 1.6);
        mono(frames(ring), [&](double t) {
            double index = 2.2 * std::exp(-t / 0.25);
            // Frequency modulation at three times the note's pitch. The index is in radians and
            // falls from 2.2, so the strike is bright and the tail nearly a pure sine. Dividing by
            // TAU below turns it into cycles, the unit of the oscillator phase.
            double mod = index * sine(md.step(hz * 3.0));
            // Brings the last 50 ms down to zero, so that cutting the note off at ring makes no
            // click. PLUCK and STAB do the same over their last 30 ms.
            double fade = std::min(1.0, (ring - t) / 0.05);
            return sine(c.step(hz) + mod / TAU) * perc(t, 0.003, 0.6) * fade;
        });
        break;
    }
    case PLUCK: {
        Osc a;
        Biquad f;
        mono(frames(0.35), [&](double t) {
            f.set_lowpass(500 + 4500 * std::exp(-t / 0.045), 1.0);
            double fade = std::min(1.0, (0.35 - t) / 0.03);
            return f.process(square_blep(a.step(hz), dt)) * perc(t, 0.001, 0.11) * fade;
        });
        break;
    }
    case STAB: {
        Osc a, b;
        Biquad f;
        mono(frames(0.3), [&](double t) {
            f.set_lowpass(700 + 3000 * std::exp(-t / 0.06), 1.1);
            double x = saw_blep(a.step(hz * 0.997), dt) + saw_blep(b.step(hz * 1.003), dt);
            double fade = std::min(1.0, (0.3 - t) / 0.03);
            return f.process(x) * perc(t, 0.002, 0.09) * fade;
        });
        break;
    }
    }
}

// Places notes by bar and beat; notes from bar `bars` on are left out, so a
// short loop can be rendered from the start of a track.
struct Seq {
    Mixdown& m;
    // Held by value and advanced by every noisy hit, so one seed fixes the noise of the whole
    // track.
    Noise noise;
    double fpb;
    int bars;
    void note(const Part& p, int bar, double beat, double beats, double midi, double vel = 1.0)
    {
        // Returns before any noise is drawn, so a left-out note has no effect on the rest.
        if (bar >= bars) return;
        // Counted from the start of the track and rounded once: bar 2, beat 1 is beat 9, which at
        // 80 BPM is 6.75 seconds in.
        int64_t at = std::llround((bar * 4.0 + beat) * fpb);
        render_note(m, noise, p, at, beats * fpb / RATE, midi, vel);
    }
    void chord(const Part& p, int bar, double beat, double beats, const std::vector<int>& notes, double vel = 1.0)
    {
        for (int n : notes) note(p, bar, beat, beats, n, vel);
    }
    // One or more bars of "A4:1.5 C#5:0.5 r:2" (note name and octave, or r
    // for a rest, then the length in beats).
    void melody(const Part& p, int bar, const char* text, int transpose = 0, double vel = 1.0)
    {
        double beat = 0.0;
        const char* s = text;
        while (*s) {
            while (*s == ' ') s++;
            if (!*s) break;
            int midi = -1;
            if (*s != 'r') {
                static const int PITCH[] = {9, 11, 0, 2, 4, 5, 7};  // A..G
                // Semitones above C. With the octave added below, A4 gives 12 * 5 + 9 = 69 and C#5
                // gives 12 * 6 + 1 = 73. A flat may take pc to -1, which still works: Cb4 gives
                // 59, the same as B3.
                int pc = PITCH[*s - 'A'];
                s++;
                if (*s == '#') pc++, s++;
                else if (*s == 'b') pc--, s++;
                // strtol and strtod move s past the number they read, which is what carries the
                // parser on to the colon and then to the next item.
                midi = 12 * (static_cast<int>(std::strtol(s, const_cast<char**>(&s), 10)) + 1) + pc;
            } else {
                s++;
            }
            if (*s == ':') s++;
            double len = std::strtod(s, const_cast<char**>(&s));
            if (midi >= 0) {
                // A beat past the first bar is moved into its own bar, so beat 5 becomes beat 1 of
                // the next. Without this, note would test the wrong bar against the end of the
                // loop.
                int b = bar + static_cast<int>(beat / 4.0);
                // Sounding for 95 percent of the written length leaves a small gap, so repeated
                // notes are heard apart. The position below still advances by the full length.
                note(p, b, beat - 4.0 * (b - bar), len * 0.95, midi + transpose, vel);
            }
            beat += len;
        }
    }
};

// Root and pad are MIDI note numbers. The arpeggios index pad directly: the title needs five notes
// per chord, the stage and boss tracks four.
struct Chord {
    int root;
    std::vector<int> pad;
};

// ---- Title: D minor, 80 BPM, pads and bells over a slow heartbeat -------

void compose_title(Seq& q)
{
    const Chord PROG[8] = {
        {38, {50, 57, 60, 64, 65}},  // Dm9
        {34, {46, 53, 57, 62, 65}},  // Bbmaj7
        {43, {43, 50, 57, 58, 62}},  // Gm9
        {33, {45, 52, 57, 62, 64}},  // Asus4
        {38, {50, 57, 60, 64, 65}},  // Dm9
        {41, {41, 48, 57, 60, 64}},  // Fmaj7
        {40, {40, 50, 55, 58, 62}},  // Em7b5
        {33, {45, 52, 55, 61, 64}},  // A7
    };
    const char* TUNE[16] = {
        "A4:1.5 C5:0.5 D5:2",
        "F5:1.5 E5:0.5 D5:1 A4:1",
        "Bb4:2 A4:1 G4:1",
        "A4:4",
        "A4:1.5 C5:0.5 D5:1 E5:1",
        "F5:1.5 G5:0.5 A5:2",
        "G5:1.5 F5:0.5 E5:1 D5:1",
        "C#5:3 E5:1",
        "D5:2 r:1 A5:1",
        "A5:1.5 G5:0.5 F5:2",
        "G5:1 F5:1 D5:1 Bb4:1",
        "A4:2 D5:1 E5:1",
        "F5:1.5 E5:0.5 D5:1 C5:1",
        "A4:2 C5:2",
        "Bb4:1.5 A4:0.5 G4:1 E4:1",
        "E4:2 C#5:2",
    };
    const Part pad{PAD, 0.05, 0.0, 0.7, 0.0};
    const Part bass{SOFT_BASS, 0.3, 0.0, 0.15, 0.0};
    const Part arp{BELL, 0.09, 0.35, 0.5, 0.5};
    const Part tune{BELL, 0.2, -0.15, 0.6, 0.35};
    const Part kick{KICK, 0.35, 0.0, 0.2, 0.0};
    const Part shaker{SHAKER, 0.05, 0.4, 0.3, 0.0};
    // The bar count here and in the other composers matches SONGS. A longer song there would end
    // in silence unless the loop and tables grow with it.
    for (int bar = 0; bar < 24; bar++) {
        const Chord& c = PROG[bar % 8];
        q.chord(pad, bar, 0, 4, c.pad);
        // Roots below 36 go up an octave: 34 plays as 46, while 38 stays.
        q.note(bass, bar, 0, 2.5, c.root + 12 * (c.root < 36));
        q.note(bass, bar, 3, 1, c.root + 12 * (c.root < 36), 0.6);
        // A slow heartbeat, and the arpeggio climbing through the chord.
        q.note(kick, bar, 0, 1, 0);
        q.note(kick, bar, 0.75, 1, 0, 0.5);
        // The first eight bars play one note per beat and so use just the first four entries of
        // ORDER; after that, half-beat steps go through all eight.
        double step = bar < 8 ? 1.0 : 0.5;
        int k = 0;
        for (double beat = 0; beat < 4; beat += step, k++) {
            static const int ORDER[8] = {1, 2, 3, 4, 3, 2, 4, 2};
            q.note(arp, bar, beat, step, c.pad[ORDER[k % 8]] + 12, k % 2 ? 0.7 : 1.0);
        }
        if (bar >= 8) {
            for (double beat = 0.5; beat < 4; beat += 1.0) q.note(shaker, bar, beat, 0.5, 0);
            // The tune enters at bar 8, and its 16 bars fill the loop to bar 23.
            q.melody(tune, bar, TUNE[bar - 8]);
        }
    }
}

// ---- Stage: A minor, 140 BPM, four-on-the-floor with a saw lead ---------

void drums_stage(Seq& q, int bar, bool fill)
{
    const Part kick{KICK, 0.9, 0.0, 0.05, 0.0};
    const Part snare{SNARE, 0.5, 0.05, 0.25, 0.0};
    const Part hat{HAT, 0.11, 0.3, 0.05, 0.0};
    const Part ohat{OPEN_HAT, 0.08, -0.3, 0.1, 0.0};
    const Part crash{CRASH, 0.15, -0.2, 0.3, 0.0};
    for (int b = 0; b < 4; b++) q.note(kick, bar, b, 1, 0);
    q.note(snare, bar, 1, 1, 0);
    q.note(snare, bar, 3, 1, 0);
    for (int s = 0; s < 16; s++) {
        if (s % 4 == 2) q.note(ohat, bar, s * 0.25, 0.5, 0);
        else q.note(hat, bar, s * 0.25, 0.25, 0, s % 2 ? 0.5 : 1.0);
    }
    if (bar % 8 == 0) q.note(crash, bar, 0, 4, 0);
    if (fill) {
        q.note(snare, bar, 3.5, 0.25, 0, 0.7);
        q.note(snare, bar, 3.75, 0.25, 0, 0.85);
    } else if (bar % 2) {
        q.note(kick, bar, 2.75, 0.25, 0, 0.6);
    }
}

void compose_stage(Seq& q)
{
    const Chord A[4] = {{45, {57, 60, 64, 69}}, {41, {53, 57, 60, 65}}, {48, {52, 55, 60, 64}}, {43, {50, 55, 59, 62}}};
    const Chord B[8] = {{41, {53, 57, 60, 65}}, {43, {50, 55, 59, 62}}, {40, {52, 55, 59, 64}}, {45, {57, 60, 64, 69}},
                        {50, {50, 53, 57, 62}}, {40, {52, 55, 59, 64}}, {41, {53, 57, 60, 65}}, {43, {50, 55, 59, 62}}};
    const char* TUNE_A[8] = {
        "E5:0.5 A5:0.5 r:0.25 A5:0.25 B5:0.5 C6:1 B5:0.5 A5:0.5",
        "G5:0.75 A5:0.75 F5:0.5 r:0.5 C5:0.5 F5:0.5 G5:0.5",
        "E5:1.5 D5:0.5 E5:0.5 G5:0.5 C6:1",
        "B5:1 A5:0.5 G5:0.5 D5:2",
        "E5:0.5 A5:0.5 r:0.25 A5:0.25 B5:0.5 C6:1 D6:0.5 E6:0.5",
        "F6:0.75 E6:0.75 C6:0.5 A5:1 F5:0.5 A5:0.5",
        "G5:0.75 E5:0.75 C5:0.5 D5:0.5 E5:0.5 G5:1",
        "D6:1.5 B5:0.5 G5:1 r:1",
    };
    const char* TUNE_B[8] = {
        "A5:1 C6:1 A5:0.5 G5:0.5 F5:1",          "G5:1 B5:1 D6:1.5 r:0.5",
        "E6:0.75 D6:0.75 B5:0.5 G5:1 B5:1",      "A5:3 r:1",
        "F5:0.5 A5:0.5 D6:1 C6:0.5 A5:0.5 F5:1", "G5:0.5 B5:0.5 E6:1 D6:0.5 B5:0.5 G5:1",
        "A5:0.5 C6:0.5 F6:1 E6:0.5 C6:0.5 A5:1", "B5:1 D6:1 G6:1 F6:0.5 D6:0.5",
    };
    const Part pad{PAD, 0.035, 0.0, 0.5, 0.0};
    const Part bass{BASS, 0.45, 0.0, 0.0, 0.0};
    const Part arp{PLUCK, 0.1, -0.4, 0.3, 0.45};
    const Part lead{LEAD, 0.3, 0.1, 0.35, 0.35};
    const Part lead_low{LEAD, 0.12, -0.25, 0.3, 0.2};
    for (int bar = 0; bar < 40; bar++) {
        // Bars 0-7 are an intro without lead, 8-15 the theme, 16-23 the theme doubled an octave
        // lower, 24-31 the B section and 32-39 the theme again with the arpeggio.
        bool b_section = bar >= 24 && bar < 32;
        const Chord& c = b_section ? B[bar - 24] : A[bar % 4];
        drums_stage(q, bar, bar % 8 == 7);
        q.chord(pad, bar, 0, 4, c.pad);
        // Driving eighths with an octave kick on the offbeats.
        for (int e = 0; e < 8; e++)
            q.note(bass, bar, e * 0.5, 0.4, c.root - 12 + (e % 4 == 3 ? 12 : 0), e % 2 ? 0.75 : 1.0);
        if (bar < 8 || b_section || bar >= 32) {
            static const int ORDER[8] = {0, 1, 2, 3, 2, 1, 3, 1};
            for (int s = 0; s < 16; s++) q.note(arp, bar, s * 0.25, 0.25, c.pad[ORDER[s % 8]] + 12, s % 4 ? 0.6 : 1.0);
        }
        if (bar >= 8 && bar < 24) {
            q.melody(lead, bar, TUNE_A[bar % 8]);
            if (bar >= 16) q.melody(lead_low, bar, TUNE_A[bar % 8], -12);
        } else if (b_section) {
            q.melody(lead, bar, TUNE_B[bar - 24]);
        } else if (bar >= 32) {
            q.melody(lead, bar, TUNE_A[bar % 8]);
        }
    }
}

// ---- Boss phase: C minor with the flat second, 168 BPM ------------------

void compose_boss(Seq& q)
{
    const Chord A[4] = {{36, {48, 55, 60, 63}}, {44, {44, 51, 60, 63}}, {37, {49, 53, 56, 61}}, {43, {43, 50, 59, 65}}};
    const Chord B[8] = {{41, {41, 48, 56, 60}}, {37, {49, 53, 56, 61}}, {44, {44, 51, 60, 63}}, {43, {43, 50, 59, 65}},
                        {41, {41, 48, 56, 60}}, {37, {49, 53, 56, 61}}, {39, {51, 55, 58, 63}}, {43, {43, 50, 59, 65}}};
    const char* TUNE_A[8] = {
        "G5:0.5 C6:0.5 Eb6:0.5 D6:0.5 C6:1 G5:1",
        "Ab5:0.5 C6:0.5 Eb6:1 F6:0.5 Eb6:0.5 C6:1",
        "Db6:1.5 C6:0.5 Ab5:1 F5:1",
        "G5:0.5 B5:0.5 D6:0.5 F6:0.5 Ab6:1 G6:1",
        "C6:0.25 D6:0.25 Eb6:0.5 G6:1 F6:0.5 Eb6:0.5 D6:1",
        "Eb6:1 C6:0.5 Ab5:0.5 C6:1 Eb6:1",
        "F6:1 Eb6:0.5 Db6:0.5 C6:1 Ab5:1",
        "B5:1.5 C6:0.5 D6:1 B5:1",
    };
    const char* TUNE_B[8] = {
        "F5:1 Ab5:1 C6:1 F6:1",     "F6:1.5 Eb6:0.5 Db6:1 Ab5:1", "C6:1 Eb6:1 Ab6:1.5 G6:0.5", "G6:2 F6:1 D6:1",
        "Ab6:1 G6:0.5 F6:0.5 C6:2", "Db6:1 F6:1 Ab6:1 F6:1",      "G6:1 Eb6:1 Bb5:1 G5:1",     "B5:1 D6:1 F6:1 G6:1",
    };
    // Sixteenths on the root with the flat second and minor third pushing at it.
    const int OSTINATO[16] = {0, 0, 12, 0, 0, 1, 12, 0, 0, 0, 12, 0, 3, 0, 12, 1};
    const Part kick{KICK, 0.9, 0.0, 0.05, 0.0};
    const Part snare{SNARE, 0.55, -0.05, 0.3, 0.0};
    const Part hat{HAT, 0.1, 0.35, 0.05, 0.0};
    const Part crash{CRASH, 0.16, 0.2, 0.3, 0.0};
    const Part pad{PAD, 0.03, 0.0, 0.5, 0.0};
    const Part bass{BASS, 0.4, 0.0, 0.0, 0.0};
    const Part stab{STAB, 0.08, -0.3, 0.45, 0.2};
    const Part arp{PLUCK, 0.08, 0.45, 0.25, 0.4};
    const Part lead{LEAD, 0.28, -0.1, 0.35, 0.3};
    const Part lead_high{LEAD, 0.09, 0.3, 0.4, 0.3};
    for (int bar = 0; bar < 48; bar++) {
        int section = bar / 8;  // 0 intro, 1-2 theme, 3-4 bridge, 5 theme
        bool bridge = section == 3 || section == 4;
        // The bridge starts at bar 24, a multiple of 8, so bar % 8 reads B and TUNE_B from their
        // first entry.
        const Chord& c = bridge ? B[bar % 8] : A[bar % 4];
        // A galloping kick under the backbeat.
        const double KICKS[] = {0, 0.75, 1.5, 2, 2.75, 3.5};
        for (double b : KICKS) q.note(kick, bar, b, 0.5, 0, b == 0 || b == 2 ? 1.0 : 0.75);
        q.note(snare, bar, 1, 1, 0);
        q.note(snare, bar, 3, 1, 0);
        if (bar % 8 == 7) {
            // The roll rises through 0.5, 0.62, 0.74 and 0.86. Its first hit lands on the regular
            // snare at beat 3 and adds to it.
            for (int s = 12; s < 16; s++) q.note(snare, bar, s * 0.25, 0.25, 0, 0.5 + 0.12 * (s - 12));
        }
        for (int s = 0; s < 16; s++) q.note(hat, bar, s * 0.25, 0.25, 0, s % 2 ? 0.45 : 0.9);
        if (bar % 4 == 0) q.note(crash, bar, 0, 4, 0);
        q.chord(pad, bar, 0, 4, c.pad);
        for (int s = 0; s < 16; s++) q.note(bass, bar, s * 0.25, 0.22, c.root + OSTINATO[s], s % 4 ? 0.7 : 1.0);
        // The stabs fall on the first three kicks of the bar.
        for (double b : {0.0, 0.75, 1.5}) q.chord(stab, bar, b, 0.25, c.pad, b == 0 ? 1.0 : 0.7);
        if (section == 0 || section == 2 || section == 4) {
            static const int ORDER[8] = {0, 2, 1, 3, 2, 1, 3, 2};
            for (int s = 0; s < 16; s++) q.note(arp, bar, s * 0.25, 0.25, c.pad[ORDER[s % 8]] + 24, s % 4 ? 0.55 : 1.0);
        }
        if (section == 1 || section == 2 || section == 5) {
            q.melody(lead, bar, TUNE_A[bar % 8]);
            if (section == 2) q.melody(lead_high, bar, TUNE_A[bar % 8], 12);
        } else if (bridge) {
            q.melody(lead, bar, TUNE_B[bar % 8]);
        }
    }
}

// Runs the loop through a stateful effect twice and keeps the second pass,
// so the effect's state at the start is the one the end leaves behind.
template <class F>
void loop_twice(int64_t len, F f)
{
    for (int pass = 0; pass < 2; pass++)
        for (int64_t i = 0; i < len; i++) f(static_cast<size_t>(i), pass == 1);
}

}  // namespace

int track_bars(int track) { return SONGS[track].bars; }

// Rounded per bar, so any number of bars is a whole number of frames. Notes use the unrounded beat
// and drift from this by at most half a frame per bar.
int64_t track_bar_frames(int track) { return std::llround(4.0 * frames_per_beat(track)); }

// Returns interleaved left and right samples. The notes must all be placed before the effects run,
// because the reverb and echo read the finished sends. Passing fewer bars than track_bars gives a
// shorter loop from the start of the track.
std::vector<float> render_track(int track, int bars)
{
    const Song& song = SONGS[track];
    int64_t len = track_bar_frames(track) * bars;
    Mixdown m(len);
    Seq q{m, Noise(0xB6A0u + static_cast<uint32_t>(track)), frames_per_beat(track), bars};
    if (track == 0) compose_title(q);
    else if (track == 1) compose_stage(q);
    else compose_boss(q);

    std::vector<double> l = m.l, r = m.r;
    // Both sides are fed the same mono send; only the last argument, 0 against 23, differs between
    // them.
    Reverb rl(song.room, 0.45, 0), rr(song.room, 0.45, 23);
    loop_twice(len, [&](size_t i, bool keep) {
        double wl = rl.process(m.rev[i]), wr = rr.process(m.rev[i]);
        if (keep) {
            l[i] += wl * 0.6;
            r[i] += wr * 0.6;
        }
    });
    // Ping-pong echo, darkened a little on each repeat.
    size_t d = static_cast<size_t>(std::llround(song.delay_beats * frames_per_beat(track)));
    std::vector<double> dl(d), dr(d);
    OnePole tone;
    size_t pos = 0;
    loop_twice(len, [&](size_t i, bool keep) {
        // Both old values are read before either slot is overwritten, which makes the delay
        // exactly d frames. A click comes out left after d, right after 2d and left again after
        // 3d, at levels 1, 0.45 and about 0.2 for a feedback of 0.45. Only the way from right to
        // left passes the filter.
        double ol = dl[pos], or_ = dr[pos];
        dl[pos] = m.dly[i] + tone.lowpass(or_, 4000) * song.delay_feedback;
        dr[pos] = ol * song.delay_feedback;
        pos = (pos + 1) % d;
        if (keep) {
            l[i] += ol * 0.5;
            r[i] += or_ * 0.5;
        }
    });

    // Gentle limiting of the drum peaks, then the level.
    double peak = std::max(peak_of(l), peak_of(r));
    // Scaling the peak to 1 first makes the clipper work equally hard however loud the mix is.
    // Silence keeps a gain of 1 to avoid dividing by zero.
    double pre = peak > 0.0 ? 1.0 / peak : 1.0;
    for (size_t i = 0; i < l.size(); i++) {
        l[i] = soft_clip(l[i] * pre);
        r[i] = soft_clip(r[i] * pre);
    }
    peak = std::max(peak_of(l), peak_of(r));
    // Measured again because clipping changed the peak. One gain for both sides keeps the stereo
    // balance and puts the louder peak at -3 dB, about 0.708.
    double post = peak > 0.0 ? db_gain(-3.0) / peak : 1.0;
    std::vector<float> out(l.size() * 2);
    for (size_t i = 0; i < l.size(); i++) {
        out[2 * i] = static_cast<float>(l[i] * post);
        out[2 * i + 1] = static_cast<float>(r[i] * post);
    }
    return out;
}

}  // namespace synth

int generate_music(const std::string& game_dir)
{
    // The tracks are independent; rendering them side by side keeps the build quick.
    std::string bytes[synth::TRACK_COUNT];
    std::vector<std::thread> workers;
    for (int t = 0; t < synth::TRACK_COUNT; t++) {
        // t is copied because the loop goes on changing it, while bytes is shared: each worker
        // writes only its own string, so no lock is needed. They must all be joined before bytes
        // is read.
        workers.emplace_back([t, &bytes] {
            bytes[t] = synth::ogg_vorbis_bytes(synth::render_track(t, synth::track_bars(t)), 2, synth::RATE, 0.4f);
        });
    }
    for (auto& w : workers) w.join();
    int result = 0;
    for (int t = 0; t < synth::TRACK_COUNT; t++) {
        // An empty result counts as a failure and is not written. The other tracks are still
        // tried.
        if (bytes[t].empty() || write_if_changed(game_dir + "/vkbgm" + std::to_string(t) + ".ogg", bytes[t]) != 0)
            result = -1;
    }
    return result;
}
