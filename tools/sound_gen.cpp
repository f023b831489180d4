// The 32 sound effects, each drawn to fit what the game plays it for.
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <initializer_list>

#include "datagen.h"
#include "synth.h"

namespace synth {
namespace {

using Buf = std::vector<double>;

// Rounds to the nearest frame, so a product that lands just under a whole number does not lose
// one.
size_t frames_of(double seconds) { return static_cast<size_t>(std::lround(seconds * RATE)); }

// Renders f(t) for each sample of `seconds`.
template <class F>
Buf make(double seconds, F f)
{
    // f is called once per sample in time order, which callers rely on: their lambdas carry noise,
    // oscillator and filter state from one call to the next. Time is worked out from the index, so
    // rounding errors do not add up.
    Buf b(frames_of(seconds));
    for (size_t i = 0; i < b.size(); i++) b[i] = f(static_cast<double>(i) / RATE);
    return b;
}

// An FM bell: the modulation index fades faster than the tone, so the
// strike is bright and the tail pure.
Buf bell(double hz, double seconds, double decay, double ratio, double index)
{
    return make(seconds, [&](double t) {
        // mod is in radians while sine takes cycles, hence the division by TAU below. With decay =
        // 0.08 the index falls to 1/e in 0.032 s.
        double mod = index * std::exp(-t / (decay * 0.4)) * sine(hz * ratio * t);
        return sine(hz * t + mod / TAU) * perc(t, 0.002, decay);
    });
}

// A pitch sweep on a chosen waveform with a percussive envelope.
template <class W>
Buf zap(double seconds, double from_hz, double to_hz, double sweep_time, double decay, W wave)
{
    // The pitch changes with every sample, so the phase is accumulated in an oscillator; hz * t
    // would make it jump as hz moves. wave also gets the step in cycles per sample, which the blep
    // waves need.
    Osc o;
    return make(seconds, [&](double t) {
        double hz = sweep(t, from_hz, to_hz, sweep_time);
        return wave(o.step(hz), hz / RATE) * perc(t, 0.001, decay);
    });
}

// Noise through a low-pass whose cutoff falls: the body of every blast.
Buf rumble(double seconds, uint32_t seed, double from_hz, double to_hz, double sweep_time, double decay,
           double hold = 1.0)
{
    // Layers that sound together are given different seeds, so that they do not repeat the same
    // noise.
    Noise n(seed);
    Biquad f;
    double held = 0.0;
    int count = 0;
    return make(seconds, [&](double t) {
        // Sample-and-hold on the noise roughens the texture (crunch).
        if (count-- <= 0) {
            held = n.next();
            // With hold = 3 the count goes to 2 and one value serves three samples. With hold = 1
            // a new value is drawn each time.
            count = static_cast<int>(hold) - 1;
        }
        // The cutoff is updated for each sample, but the filter object stays the same throughout,
        // so its memory carries over.
        f.set_lowpass(sweep(t, from_hz, to_hz, sweep_time), 0.9);
        return f.process(held) * perc(t, 0.002, decay);
    });
}

// A sine kick: the low thump under blasts.
Buf thump(double seconds, double from_hz, double to_hz, double sweep_time, double decay)
{
    return zap(seconds, from_hz, to_hz, sweep_time, decay, [](double p, double) { return sine(p); });
}

// The buffer is taken by value and filtered in place, so a caller that passes a named buffer keeps
// its own unchanged.
Buf lowpassed(Buf b, double hz)
{
    Biquad f;
    f.set_lowpass(hz, 0.707);
    for (double& s : b) s = f.process(s);
    return b;
}

Buf highpassed(Buf b, double hz)
{
    Biquad f;
    f.set_highpass(hz, 0.707);
    for (double& s : b) s = f.process(s);
    return b;
}

// The gain sets how hard the clipper is driven. render_effect sets the peak level afterwards, so a
// higher gain mainly changes the tone.
Buf drive(Buf b, double gain)
{
    for (double& s : b) s = soft_clip(s * gain);
    return b;
}

Buf mix(std::initializer_list<std::pair<Buf, double>> parts, std::initializer_list<double> at = {})
{
    Buf out;
    auto when = at.begin();
    for (const auto& [b, gain] : parts) {
        // Start times, in seconds, pair with the parts in order. Parts beyond the end of the list
        // start at 0, so an empty list starts all of them together.
        double start = when != at.end() ? *when++ : 0.0;
        mix_into(out, b, frames_of(start), gain);
    }
    return out;
}

// Fixes the pulse width so that the wave fits the two-argument call in zap.
double sq25(double p, double dt) { return square_blep(p, dt, 0.25); }

Buf fx_hit()
{
    Noise n(101);
    // The noise above 2500 Hz gives the click of contact, and the falling pulse below it gives the
    // hit its pitch.
    Buf tick = highpassed(make(0.03, [&](double t) { return n.next() * perc(t, 0.0005, 0.006); }), 2500);
    Buf body = lowpassed(zap(0.06, 1100, 320, 0.04, 0.014, sq25), 5000);
    return mix({{tick, 0.6}, {body, 0.5}});
}

Buf fx_cursor()
{
    return make(0.04, [](double t) { return (sine(1760 * t) + 0.3 * sine(3520 * t)) * perc(t, 0.0008, 0.008); });
}

Buf fx_graze()
{
    Noise n(303);
    Biquad bp, hp;
    // This cutoff is constant, so it is set once, while the band-pass moves and is set again for
    // each sample.
    hp.set_highpass(2500, 0.707);
    return make(0.12, [&](double t) {
        bp.set_bandpass(sweep(t, 4000, 9000, 0.1), 1.4);
        // A linear rise over 6 ms, then an exponential fall. Both sides give 1 at 0.006 s, so
        // there is no step where they meet.
        double env = t < 0.006 ? t / 0.006 : std::exp(-(t - 0.006) / 0.03);
        return hp.process(bp.process(n.next())) * env;
    });
}

Buf fx_crash()
{
    Buf body = rumble(0.34, 404, 7000, 300, 0.3, 0.07, 3);
    Buf low = thump(0.3, 240, 50, 0.14, 0.06);
    return drive(mix({{body, 1.6}, {low, 0.8}}), 1.5);
}

Buf fx_gem()
{
    Buf a = bell(1318.5, 0.32, 0.08, 3.5, 1.2);
    Buf b = bell(1975.5, 0.30, 0.09, 3.5, 1.0);
    // The second bell enters 45 ms after the first, about a fifth higher (1975.5 / 1318.5 is close
    // to 1.5).
    return mix({{a, 0.6}, {b, 0.55}}, {0.0, 0.045});
}

Buf fx_throw()
{
    Noise n(606);
    Biquad bp;
    Osc o;
    return make(0.26, [&](double t) {
        // Half a sine wave over the whole length: 0 at the start, 1 at 0.13 s and 0 again at the
        // end. The 0.26 here must match the length given to make, or the sound would stop before
        // it has faded.
        double shape = std::sin(TAU * 0.5 * t / 0.26);
        bp.set_bandpass(sweep(t, 500, 3200, 0.2), 2.0);
        double air = bp.process(n.next()) * shape * shape;
        double tone = triangle(o.step(sweep(t, 300, 900, 0.2))) * shape * shape * 0.15;
        return air * 2.5 + tone;
    });
}

Buf fx_bomb()
{
    Buf body = rumble(1.4, 707, 3500, 120, 0.9, 0.35, 2);
    Buf low = thump(1.2, 130, 32, 0.7, 0.45);
    Buf air = highpassed(rumble(0.6, 708, 9000, 2000, 0.5, 0.12), 1500);
    Buf b = drive(mix({{body, 2.0}, {low, 1.0}, {air, 0.8}}), 1.4);
    // Reverb is added after the clipping, so that the tail is not distorted along with the blast.
    add_reverb(b, 0.7, 0.5, 0.3);
    return b;
}

Buf fx_flip()
{
    Noise n(808);
    Buf up = zap(0.16, 420, 1600, 0.11, 0.05, [](double p, double) { return triangle(p); });
    Buf air = highpassed(make(0.15, [&](double t) { return n.next() * perc(t, 0.02, 0.02); }), 3000);
    return mix({{up, 0.8}, {air, 0.3}});
}

Buf fx_miss()
{
    Buf hit = rumble(0.5, 909, 6000, 400, 0.4, 0.1, 2);
    Osc a, b;
    Buf fall = lowpassed(
        make(0.9,
             [&](double t) {
                 // The pitch falls three octaves, from 784 to 98 Hz, with a 2 percent wobble at 9
                 // Hz.
                 double hz = sweep(t, 784, 98, 0.75) * (1.0 + 0.02 * sine(9 * t));
                 // The second voice runs 6 percent sharp for a sour clash. It needs its own
                 // oscillator, as the two phases drift apart.
                 return (square_blep(a.step(hz), hz / RATE) + square_blep(b.step(hz * 1.06), hz * 1.06 / RATE)) * 0.5 *
                        perc(t, 0.003, 0.3);
             }),
        2500);
    return drive(mix({{hit, 1.4}, {fall, 0.7}}), 1.3);
}

Buf fx_alarm()
{
    // Two "wee-woo" cycles; repeats cleanly every 64 frames.
    Osc o, sub;
    return lowpassed(make(0.92,
                          [&](double t) {
                              // Each 0.46 s cycle holds two notes of 0.23 s, so 0.92 s is exactly
                              // two cycles.
                              double cycle = std::fmod(t, 0.46);
                              double hz = cycle < 0.23 ? 880.0 : 660.0;
                              double u = std::fmod(cycle, 0.23);
                              // Every note rises over 10 ms and falls over its last 20 ms. The
                              // jump between 880 and 660 Hz thus lands where the level is zero and
                              // makes no click.
                              double env = std::min({1.0, u / 0.01, (0.23 - u) / 0.02});
                              return (saw_blep(o.step(hz), hz / RATE) * 0.6 +
                                      square_blep(sub.step(hz * 0.5), hz * 0.5 / RATE) * 0.3) *
                                     env;
                          }),
                     3200);
}

Buf fx_bomb_attack()
{
    Osc c, m;
    Buf zapb = make(1.0, [&](double t) {
        double hz = sweep(t, 240, 70, 0.5);
        // Starts at 8.8 and settles towards 0.8, so the tone begins harsh but never turns into a
        // plain sine. At 0.2 s it is about 3.7.
        double index = 8.0 * std::exp(-t / 0.2) + 0.8;
        // The modulator follows the same falling hz at 1.5 times the carrier, so the timbre holds
        // its ratio through the sweep.
        double mod = index * sine(m.step(hz * 1.5));
        return sine(c.step(hz) + mod / TAU) * perc(t, 0.004, 0.3);
    });
    Buf air = highpassed(rumble(0.7, 1111, 8000, 1500, 0.5, 0.15), 800);
    Buf b = drive(mix({{zapb, 0.9}, {air, 1.2}}), 1.3);
    add_reverb(b, 0.6, 0.4, 0.25);
    return b;
}

Buf fx_blast()
{
    // Built like fx_bomb but with shorter layers and without the separate high noise.
    Buf body = rumble(0.8, 1212, 4000, 200, 0.6, 0.18, 2);
    Buf low = thump(0.6, 160, 40, 0.35, 0.18);
    Buf b = drive(mix({{body, 2.0}, {low, 0.9}}), 1.4);
    add_reverb(b, 0.5, 0.35, 0.2);
    return b;
}

Buf fx_fire() { return lowpassed(zap(0.12, 1600, 350, 0.09, 0.035, sq25), 4500); }

Buf fx_spare(double hz)
{
    return make(0.07, [&](double t) { return sine(hz * t) * perc(t, 0.002, 0.015); });
}

Buf fx_confirm()
{
    auto note = [](double hz, double seconds) {
        // The decay scales with the note: 0.07 s gives 0.0315 s and 0.14 s gives 0.063 s.
        return lowpassed(
            make(seconds, [&](double t) { return square_blep(hz * t, hz / RATE) * perc(t, 0.002, seconds * 0.45); }),
            5000);
    };
    // The second note starts 5 ms before the first one's buffer ends, so there is no gap between
    // them.
    return mix({{note(880, 0.07), 0.5}, {note(1318.5, 0.14), 0.5}}, {0.0, 0.065});
}

Buf fx_tally()
{
    Noise n(1818);
    Buf tick = highpassed(make(0.01, [&](double t) { return n.next() * perc(t, 0.0005, 0.002); }), 4000);
    // The modulator ratio is not a whole number, so the partials are inharmonic and the ding
    // sounds metallic.
    Buf ding = bell(1568, 0.15, 0.045, 1.41, 2.0);
    return mix({{tick, 0.4}, {ding, 0.7}});
}

Buf fx_counter()
{
    // A swell sucked in, then the hit: the counter lands on the beat.
    Noise n(1919);
    Biquad bp;
    Buf rise = make(0.36, [&](double t) {
        bp.set_bandpass(sweep(t, 300, 4500, 0.36), 1.5);
        // Grows with the square of time: a quarter of full level at the halfway point, then a
        // steep climb into the hit.
        return bp.process(n.next()) * std::pow(t / 0.36, 2.0);
    });
    Buf hit = bell(392, 0.6, 0.18, 2.76, 5.0);
    Buf low = thump(0.6, 180, 45, 0.25, 0.16);
    Buf body = rumble(0.5, 1920, 5000, 300, 0.4, 0.12);
    // The three hit layers start together at 0.35 s, 10 ms before the swell ends, so the sound
    // does not dip between the two.
    Buf b = drive(mix({{rise, 2.5}, {hit, 0.6}, {low, 0.9}, {body, 1.2}}, {0.0, 0.35, 0.35, 0.35}), 1.3);
    add_reverb(b, 0.6, 0.35, 0.2);
    return b;
}

Buf fx_fan()
{
    Buf out;
    const double DETUNE[] = {1.0, 1.03, 0.97, 1.06, 0.94};
    for (int k = 0; k < 5; k++) {
        // Five saw sweeps a few percent apart in pitch, each starting 12 ms after the one before,
        // so they spread out instead of sounding as one.
        double d = DETUNE[k];
        Buf p = zap(0.16, 1200 * d, 300 * d, 0.12, 0.045, [](double ph, double dt) { return saw_blep(ph, dt); });
        mix_into(out, p, frames_of(0.012 * k), 0.3);
    }
    return lowpassed(out, 4000);
}

Buf fx_explosion()
{
    Buf body = rumble(1.6, 2121, 5000, 90, 1.2, 0.35, 2);
    Buf tail = lowpassed(rumble(1.7, 2122, 400, 150, 1.0, 0.6), 300);
    Buf low = thump(1.0, 90, 28, 0.5, 0.3);
    Noise n(2123);
    Buf crackle = make(1.2, [&](double t) {
        // Lets through about one sample in 400 and leaves silence between, which gives separate
        // crackles instead of a hiss.
        double pop = (n.next_u32() % 400u == 0u) ? n.next() : 0.0;
        return pop * std::exp(-t / 0.4);
    });
    Buf b = drive(mix({{body, 2.2}, {tail, 2.0}, {low, 1.0}, {highpassed(crackle, 1500), 0.7}}), 1.5);
    add_reverb(b, 0.75, 0.45, 0.3);
    return b;
}

Buf fx_time_stop()
{
    // A chord struck and then dragged down an octave, like a stopped tape.
    Buf out;
    const double NOTES[] = {57, 60, 64, 69};
    for (double note : NOTES) {
        // Each note gets fresh oscillators, so all of them start from the same phase.
        Osc c, m;
        double hz0 = midi_hz(note);
        Buf v = make(1.5, [&](double t) {
            // The sweep is a factor and not a pitch in Hz, so every note falls by the same
            // interval and the chord keeps its shape.
            double hz = hz0 * sweep(t + 0.001, 1.0, 0.5, 1.3);
            double mod = 1.5 * std::exp(-t / 0.3) * sine(m.step(hz * 2.0));
            return sine(c.step(hz) + mod / TAU) * perc(t, 0.003, 0.5);
        });
        mix_into(out, v, 0, 0.3);
    }
    Noise n(2222);
    Buf tick = highpassed(make(0.02, [&](double t) { return n.next() * perc(t, 0.0005, 0.004); }), 3000);
    mix_into(out, tick, 0, 0.5);
    add_reverb(out, 0.85, 0.6, 0.4);
    return out;
}

Buf fx_lock_on(double hz)
{
    Buf a = make(0.03, [&](double t) { return square_blep(hz * t, hz / RATE) * perc(t, 0.001, 0.02); });
    Buf b = make(0.06, [&](double t) { return square_blep(2 * hz * t, 2 * hz / RATE) * perc(t, 0.001, 0.025); });
    // The second beep is an octave higher and starts at 35 ms, 5 ms after the first has ended.
    return lowpassed(mix({{a, 0.5}, {b, 0.45}}, {0.0, 0.035}), 5000);
}

Buf fx_volley()
{
    // Fired many times a second: soft and dark, no sharp highs to tire the ear.
    Buf air = rumble(0.08, 2828, 2500, 600, 0.05, 0.018);
    Buf tone = thump(0.08, 320, 140, 0.05, 0.02);
    return mix({{air, 1.2}, {tone, 0.6}});
}

Buf fx_heat_warning()
{
    // Repeats every 8 frames, so it must end well inside 133 ms.
    return lowpassed(
        make(0.045, [](double t) { return square_blep(1480 * t, 1480.0 / RATE) * std::min(1.0, t / 0.002); }), 3000);
}

Buf fx_alterbreak()
{
    Buf out;
    // MIDI notes of a C major chord climbing from C6 to E7, one every 50 ms. Each bell rings for
    // 0.6 s, so they pile up into a chord.
    const double NOTES[] = {84, 88, 91, 96, 100};
    for (int k = 0; k < 5; k++) mix_into(out, bell(midi_hz(NOTES[k]), 0.6, 0.2, 2.0, 1.5), frames_of(0.05 * k), 0.3);
    Noise n(3030);
    Biquad bp;
    Buf swell = make(1.0, [&](double t) {
        bp.set_bandpass(sweep(t, 1000, 8000, 0.5), 1.2);
        return bp.process(n.next()) * perc(t, 0.1, 0.15);
    });
    mix_into(out, swell, 0, 0.8);
    mix_into(out, thump(0.4, 200, 60, 0.2, 0.1), 0, 0.6);
    add_reverb(out, 0.7, 0.5, 0.3);
    return out;
}

Buf fx_life_up()
{
    Buf out;
    const double NOTES[] = {72, 76, 79, 84};
    for (int k = 0; k < 4; k++) {
        double hz = midi_hz(NOTES[k]);
        // The first three notes last 90 ms but start 75 ms apart, so they overlap slightly; the
        // last one is held.
        double len = k == 3 ? 0.4 : 0.09;
        Osc o;
        Buf v = lowpassed(make(len,
                               [&](double t) {
                                   // Only the held note has vibrato, and its depth grows over the
                                   // first 100 ms so that the note starts in tune.
                                   double vib = k == 3 ? 1.0 + 0.006 * sine(7 * t) * std::min(1.0, t / 0.1) : 1.0;
                                   return square_blep(o.step(hz * vib), hz / RATE, 0.25) *
                                          perc(t, 0.002, k == 3 ? 0.15 : 0.06);
                               }),
                          5000);
        mix_into(out, v, frames_of(0.075 * k), 0.4);
    }
    // Applied to the finished phrase, so that the echo repeats the run as a whole.
    echo(out, 0.11, 0.3, 0.3, 0.25);
    return out;
}

// Peak level of each effect; the ones heard many times a second sit lower so
// a long fight does not wear on the ear.
double peak_dbfs(int n)
{
    // The numbers are those of raw_effect, so an effect that moves to another number must take its
    // level along.
    switch (n) {
    case 1:
    case 3:
    case 29: return -6.0;
    case 10: return -4.0;
    case 13:
    case 24:
    case 25:
    case 26: return -5.0;
    case 28: return -7.0;
    default: return -3.0;
    }
}

Buf raw_effect(int n)
{
    // n is also the number in the file name seN.wav. An unknown number gives an empty buffer,
    // which render_effect hands back untouched.
    switch (n) {
    case 1: return fx_hit();
    case 2: return fx_cursor();
    case 3: return fx_graze();
    case 4: return fx_crash();
    case 5: return fx_gem();
    case 6: return fx_throw();
    case 7: return fx_bomb();
    case 8: return fx_flip();
    case 9: return fx_miss();
    case 10: return fx_alarm();
    case 11: return fx_bomb_attack();
    case 12: return fx_blast();
    case 13: return fx_fire();
    case 14: return fx_spare(523.25);
    case 15: return fx_spare(659.25);
    case 16: return fx_confirm();
    case 17: return fx_spare(783.99);
    case 18: return fx_tally();
    case 19: return fx_counter();
    case 20: return fx_fan();
    case 21: return fx_explosion();
    case 22: return fx_time_stop();
    case 23: return fx_spare(987.77);
    case 24: return fx_lock_on(1318.5);
    case 25: return fx_lock_on(1568.0);
    case 26: return fx_lock_on(1975.5);
    case 27: return fx_spare(1174.7);
    case 28: return fx_volley();
    case 29: return fx_heat_warning();
    case 30: return fx_alterbreak();
    case 31: return fx_spare(1396.9);
    case 32: return fx_life_up();
    default: return {};
    }
}

// Drops the inaudible end of a decay so effects stay short.
void trim_tail(Buf& b)
{
    // The limit is relative to the effect's own peak, so quiet effects are not cut shorter than
    // loud ones. A silent buffer has a limit of 0, and nothing is below that, so it keeps its
    // length.
    double limit = peak_of(b) * db_gain(-60.0);
    size_t end = b.size();
    while (end > 0 && std::fabs(b[end - 1]) < limit) end--;
    b.resize(end);
}

}  // namespace

std::vector<double> render_effect(int n)
{
    Buf b = raw_effect(n);
    if (b.empty()) return b;
    // Take out DC left by clipping and sweeps, which would thump at the ends.
    b = highpassed(std::move(b), 25);
    // Trimming comes before the fade, or the faded end could be cut off again. The level is set
    // last, since filtering and fading can both change the peak.
    trim_tail(b);
    fade_ends(b, 44, 441);
    normalize_peak(b, peak_dbfs(n));
    return b;
}

std::string effect_wav(int n) { return wav_bytes(to_pcm16(render_effect(n)), 1, RATE); }

}  // namespace synth

int generate_sound_effects(const std::string& game_dir)
{
    std::error_code ec;
    // A folder that already exists is not an error, so repeated runs pass. The error code form
    // reports failure through ec instead of throwing.
    std::filesystem::create_directories(std::filesystem::path(game_dir) / "se", ec);
    if (ec) return -1;
    int result = 0;
    for (int n = 1; n <= synth::SE_COUNT; n++) {
        std::string path = game_dir + "/se/se" + std::to_string(n) + ".wav";
        // A failed write is remembered but does not stop the loop, so the remaining effects are
        // still attempted.
        if (write_if_changed(path, synth::effect_wav(n)) != 0) result = -1;
    }
    return result;
}
