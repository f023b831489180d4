// Pieces of art that several sheets draw: sprite placement, captions, orbs,
// sparks, flashes, banners, the emblem, and the generic creatures and figures.
#include <cmath>
#include <string>

#include "art.h"

namespace {
constexpr float PI = 3.14159265358979f;
}

void put_sprite(Canvas& sheet, const SpriteRect& r, const Canvas& art) { place(sheet, art, r.x, r.y % 1024); }

// Weight and letter spacing grow with the size: 11 gives an embolden of 0.61 and the thin outline
// of 1.0, while 12 and up get 1.3. Nothing measures the text against w, so a longer string needs a
// wider canvas or a smaller size.
Canvas caption(int w, int h, const std::string& text, float size, Rgba top, Rgba bottom)
{
    Canvas c = make_canvas(w, h);
    TextStyle st;
    st.size = size;
    st.embolden = size / 18;
    st.outline = size >= 12 ? 1.3f : 1.0f;
    st.outline_colour = pal::INK;
    st.spacing = size / 14;
    draw_text_centred(c, text, w / 2.0f, h / 2.0f, st,
                      linear(0, 0, 0, static_cast<float>(h), {{0.2f, top}, {0.8f, bottom}}));
    return c;
}

Canvas orb(int w, int h, float radius, Rgba colour, float rim)
{
    Canvas c = make_canvas(w, h);
    float cx = w / 2.0f, cy = h / 2.0f;
    // The halo goes down first so that the body covers its middle. The body's highlight sits up
    // and left of the centre by 0.3 of the radius, which makes the disc look round.
    glow(c, cx, cy, radius * 1.6f, with_alpha(colour, 0.35f), Blend::OVER);
    fill_outlined(c, circle(cx, cy, radius),
                  radial(cx - radius * 0.3f, cy - radius * 0.3f, radius * 1.3f,
                         {{0, pal::WHITE}, {0.45f, mix(colour, pal::WHITE, 0.35f)}, {1, colour}}),
                  rim, pal::INK);
    return c;
}

Canvas spark(int size, Rgba colour, int frame, int frames)
{
    Canvas c = make_canvas(size, size);
    // With 8 frames, frame 7 gives t 1, which still leaves a spark of 45% radius and not an empty
    // picture. A single frame takes t 0, as the division would be by zero.
    float t = frames > 1 ? frame / static_cast<float>(frames - 1) : 0;  // 0 young .. 1 dying
    float cx = size / 2.0f, r = size / 2.0f * (1 - 0.55f * t);
    glow(c, cx, cx, r, with_alpha(colour, 1 - 0.6f * t), Blend::OVER);
    // The floor of one pixel keeps the arms of small, old sparks visible: size 8 at t 1 would give
    // 0.4.
    float arm = r * 0.95f, th = std::max(1.0f, size / 10.0f * (1 - 0.5f * t));
    fill(c, capsule(cx - arm, cx, cx + arm, cx, th), solid(with_alpha(pal::WHITE, 1 - 0.5f * t)));
    fill(c, capsule(cx, cx - arm, cx, cx + arm, th), solid(with_alpha(pal::WHITE, 1 - 0.5f * t)));
    fill(c, circle(cx, cx, std::max(0.8f, r * 0.3f)), solid(pal::WHITE));
    return c;
}

Canvas flash_picture(int size, Rgba colour)
{
    Canvas c = make_canvas(size, size);
    float cx = size / 2.0f;
    glow(c, cx, cx, cx, colour, Blend::OVER);
    glow(c, cx, cx, cx * 0.5f, pal::WHITE, Blend::ADD);
    for (int i = 0; i < 8; ++i) {
        float a = i * PI / 4;
        // Even rays lie on the axes and are long, odd ones are the shorter diagonals. The gradient
        // below ends at the ray's own tip, so both lengths fade out fully.
        float len = (i % 2 ? 0.6f : 0.95f) * cx;
        fill(c, capsule(cx, cx, cx + std::cos(a) * len, cx + std::sin(a) * len, 2.0f),
             linear(cx, cx, cx + std::cos(a) * len, cx + std::sin(a) * len,
                    {{0, pal::WHITE}, {1, with_alpha(colour, 0)}}),
             Blend::ADD);
    }
    return c;
}

Canvas banner(int w, int h, const std::string& text, Rgba colour)
{
    Canvas c = make_canvas(w, h);
    // The ends use INK at zero alpha, so the fade changes opacity and not hue. The band spans 0.18
    // to 0.82 of the height, which leaves the two rules at 0.2 and 0.8 just inside its edges.
    fill(c, round_rect(2, h * 0.18f, w - 4.0f, h * 0.64f, h * 0.12f),
         linear(0, 0, static_cast<float>(w), 0,
                {{0, with_alpha(pal::INK, 0)},
                 {0.15f, with_alpha(pal::INK, 0.8f)},
                 {0.85f, with_alpha(pal::INK, 0.8f)},
                 {1, with_alpha(pal::INK, 0)}}));
    Paint line = linear(0, 0, static_cast<float>(w), 0,
                        {{0, with_alpha(colour, 0)}, {0.2f, colour}, {0.8f, colour}, {1, with_alpha(colour, 0)}});
    fill(c, capsule(8, h * 0.2f, w - 8.0f, h * 0.2f, 2), line);
    fill(c, capsule(8, h * 0.8f, w - 8.0f, h * 0.8f, 2), line);
    TextStyle st;
    // The size follows the height alone, so w has to be wide enough for the longest text.
    st.size = h * 0.42f;
    st.embolden = 1.0f;
    st.outline = 1.5f;
    st.outline_colour = pal::INK;
    st.spacing = 2;
    draw_text_centred(c, text, w / 2.0f, h / 2.0f, st,
                      linear(0, h * 0.3f, 0, h * 0.7f, {{0, pal::WHITE}, {1, mix(colour, pal::WHITE, 0.3f)}}));
    return c;
}

Canvas emblem_picture(int size)
{
    Canvas c = make_canvas(size, size);
    // The insets from the rim are fixed pixels while the inner rings are fractions of R. A size of
    // 256 gives R 124, with rings at 122, 110, 76.9, 71.9 and 24.8; at a much smaller size the two
    // groups would run into each other.
    float cx = size / 2.0f, R = size / 2.0f - 4;
    Rgba line = rgb(190, 170, 255);
    Rgba soft = rgb(120, 90, 230);
    fill(c, ring(cx, cx, R - 2, 3), solid(line));
    fill(c, ring(cx, cx, R - 14, 1.5f), solid(soft));
    fill(c, ring(cx, cx, R * 0.62f, 2.5f), solid(line));
    fill(c, ring(cx, cx, R * 0.58f, 1.2f), solid(soft));
    fill(c, ring(cx, cx, R * 0.2f, 2), solid(line));
    // Ticks between the two outer rings, like the marks of a dial.
    for (int i = 0; i < 96; ++i) {
        float a = i * 2 * PI / 96;
        // Every fourth tick runs 10 pixels outward and the others 5, all starting just outside the
        // ring at R - 14.
        float r0 = R - 13, r1 = R - (i % 4 == 0 ? 3 : 8);
        fill(c,
             capsule(cx + std::cos(a) * r0, cx + std::sin(a) * r0, cx + std::cos(a) * r1, cx + std::sin(a) * r1, 1.3f),
             solid(soft));
    }
    // Two interlaced six-pointed stars.
    for (int k = 0; k < 2; ++k) {
        for (int i = 0; i < 6; ++i) {
            // Going from point i to i + 2 turns 120 degrees, so the six lines close into two
            // triangles, which make one star. k turns the second star by 30 degrees. Indices past
            // 5 need no wrapping, as the angle simply goes round again.
            float a0 = (i * 2 + k) * PI / 6 - PI / 2, a1 = ((i + 2) * 2 + k) * PI / 6 - PI / 2;
            float r = R * 0.6f;
            fill(c,
                 capsule(cx + std::cos(a0) * r, cx + std::sin(a0) * r, cx + std::cos(a1) * r, cx + std::sin(a1) * r,
                         2.0f),
                 solid(k ? soft : line));
        }
    }
    // Small runes in the band between the star ring and the rim.
    TextStyle st;
    st.size = 15;
    st.embolden = 0.4f;
    const std::string runes = "VELKANTHORIS*";
    // The string has 13 characters, so 26 places spell it exactly twice; another length would
    // break off where the circle closes.
    int n = 26;
    for (int i = 0; i < n; ++i) {
        float a = i * 2 * PI / n;
        float r = R * 0.79f;
        Canvas g = make_canvas(20, 20);
        draw_text_centred(g, std::string(1, runes[i % runes.size()]), 10, 10, st, solid(line));
        // The extra quarter turn points the top of each letter outward: at the top of the circle a
        // is -PI / 2 and the letter stands upright.
        draw_transformed(c, g, cx + std::cos(a) * r, cx + std::sin(a) * r, 1.0f, a + PI / 2);
    }
    for (int i = 0; i < 12; ++i) {
        // Steps of 30 degrees put a dot at each of the twelve star points.
        float a = i * 2 * PI / 12;
        fill(c, circle(cx + std::cos(a) * R * 0.62f, cx + std::sin(a) * R * 0.62f, 4), solid(line));
    }
    glow(c, cx, cx, R * 0.3f, with_alpha(soft, 0.5f), Blend::ADD);
    return c;
}

// The shape comes from the seed alone and the frame only moves the wing tips, so frames drawn with
// one seed show the same creature. The order of the random draws is part of the look: adding,
// dropping or moving one changes the creatures of existing seeds.
Canvas creature(int w, int h, Rgba body, Rgba accent, uint32_t seed, int frame)
{
    Canvas c = make_canvas(w, h);
    // The unsigned product wraps around, which is well defined, and the added constant gives seed
    // 0 a state other than zero.
    ArtRandom rnd{seed * 2654435761u + 12345u};
    float cx = w / 2.0f, cy = h / 2.0f;
    float m = std::min(w, h) / 2.0f;
    float rx = w / 2.0f * rnd.range(0.5f, 0.72f), ry = h / 2.0f * rnd.range(0.5f, 0.72f);
    // Four frames make one beat: 0, 0.15, 0, -0.15. A positive value lifts the tips, since y grows
    // downward.
    float flap = std::sin(frame * PI / 2) * 0.15f;
    // Wings or fins on both sides.
    int wings = 1 + static_cast<int>(rnd.next() % 2);
    for (int i = 0; i < wings; ++i) {
        float wy = cy + (i - (wings - 1) / 2.0f) * ry * 0.8f;
        // The tip is drawn once per pair, outside the loop over the sides, so left and right stay
        // mirrored.
        float span = w / 2.0f - 2, tip = (rnd.range(-0.6f, 0.2f) - flap) * h / 2;
        for (int s = -1; s <= 1; s += 2) {
            Shape wing = polygon({cx, wy - ry * 0.3f, cx + s * span, wy + tip, cx + s * span * 0.7f, wy + ry * 0.5f, cx,
                                  wy + ry * 0.35f});
            fill_outlined(c, wing, linear(cx, wy, cx + s * span, wy, {{0, accent}, {1, mix(accent, pal::INK, 0.5f)}}),
                          1.5f, pal::INK);
        }
    }
    // The hull follows the wings so that it hides their roots at the centre line.
    Shape hull = ellipse(cx, cy, rx, ry);
    fill_outlined(c, hull,
                  radial(cx - rx * 0.35f, cy - ry * 0.4f, std::max(rx, ry) * 1.5f,
                         {{0, mix(body, pal::WHITE, 0.5f)}, {0.5f, body}, {1, mix(body, pal::INK, 0.6f)}}),
                  2.0f, pal::INK);
    // A glowing eye or core, the same place on every frame.
    float er = std::max(2.0f, m * 0.16f);
    float ex = cx - rx * rnd.range(0.1f, 0.45f);
    glow(c, ex, cy, er * 2.5f, with_alpha(pal::GOLD, 0.6f), Blend::ADD);
    fill_outlined(c, circle(ex, cy, er),
                  radial(ex - er * 0.3f, cy - er * 0.3f, er * 1.2f, {{0, pal::WHITE}, {1, pal::GOLD}}), 1.2f, pal::INK);
    return c;
}

Canvas figure(int w, int h, Rgba cloth, Rgba accent, int frame, bool caped)
{
    Canvas c = make_canvas(w, h);
    // The figure is laid out on a height of 128 units and scaled by s, so h 64 halves each offset.
    // The width only sets the centre line: the hand glow reaches 40 units to the right, so w below
    // 80 * s cuts it.
    float cx = w / 2.0f, s = h / 128.0f;
    // Frames 0 and 2 stand still, 1 and 3 swing by 4 units to opposite sides. The arms take the
    // value with opposite signs, so one rises as the other falls.
    float sway = std::sin(frame * PI / 2) * 4 * s;
    if (caped) {
        fill_outlined(
            c,
            polygon(
                {cx - 10 * s, 34 * s, cx + 10 * s, 34 * s, cx + 34 * s + sway, 118 * s, cx - 30 * s + sway, 120 * s}),
            linear(0, 30 * s, 0, 120 * s, {{0, mix(accent, pal::INK, 0.3f)}, {1, mix(accent, pal::INK, 0.75f)}}), 1.5f,
            pal::INK);
    }
    Paint cl =
        linear(cx - 16 * s, 0, cx + 16 * s, 0, {{0, mix(cloth, pal::WHITE, 0.3f)}, {1, mix(cloth, pal::INK, 0.4f)}});
    // Legs, body, arms, head.
    fill_outlined(c, capsule(cx - 6 * s, 78 * s, cx - 9 * s - sway * 0.3f, 118 * s, 9 * s), cl, 1.5f, pal::INK);
    fill_outlined(c, capsule(cx + 6 * s, 78 * s, cx + 9 * s + sway * 0.3f, 118 * s, 9 * s), cl, 1.5f, pal::INK);
    fill_outlined(c, polygon({cx - 13 * s, 36 * s, cx + 13 * s, 36 * s, cx + 11 * s, 82 * s, cx - 11 * s, 82 * s}), cl,
                  1.5f, pal::INK);
    fill_outlined(c, capsule(cx - 13 * s, 40 * s, cx - 28 * s, 62 * s - sway, 7 * s), cl, 1.5f, pal::INK);
    fill_outlined(c, capsule(cx + 13 * s, 40 * s, cx + 30 * s, 56 * s + sway, 7 * s), cl, 1.5f, pal::INK);
    fill(c, capsule(cx - 12 * s, 58 * s, cx + 12 * s, 58 * s, 3 * s), solid(accent));
    fill_outlined(c, circle(cx, 24 * s, 11 * s),
                  radial(cx - 3 * s, 20 * s, 14 * s, {{0, rgb(255, 230, 215)}, {1, rgb(220, 170, 160)}}), 1.5f,
                  pal::INK);
    // Cutting a lower circle out of the first leaves a cap of hair; moving the cut 2 units right
    // leaves more hair at the left.
    fill(c, subtract(circle(cx, 21 * s, 12 * s), circle(cx + 2 * s, 27 * s, 10 * s)),
         linear(0, 10 * s, 0, 30 * s, {{0, mix(accent, pal::WHITE, 0.3f)}, {1, accent}}));
    // The centre repeats the end point of the right arm, so the light stays in the hand as it
    // sways; change both together.
    glow(c, cx + 30 * s, 56 * s + sway, 10 * s, with_alpha(accent, 0.7f), Blend::ADD);
    return c;
}
