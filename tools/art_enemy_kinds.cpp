// Enemy pictures whose shape the drawing code depends on: the way they face
// when turned, parts drawn at fixed offsets from each other, and glows.
#include <cmath>
#include <vector>

#include "art.h"

namespace {

constexpr float PI = 3.14159265358979f;

Paint metal(float y0, float y1, Rgba c)
{
    return linear(0, y0, 0, y1, {{0, mix(c, pal::WHITE, 0.55f)}, {0.45f, c}, {1, mix(c, pal::INK, 0.55f)}});
}

}  // namespace

// The pumpkin, its top cut open; the lid is drawn separately above it.
Canvas pumpkin_body(int w, int h, int frame)
{
    Canvas c = make_canvas(w, h);
    float cx = w / 2.0f, cy = h * 0.57f;
    float flicker = 0.75f + 0.25f * std::sin(frame * PI / 4);
    Rgba orange = rgb(245, 135, 30), deep = rgb(170, 70, 20);
    Shape body = unite(unite(ellipse(cx - 10, cy, 16, 21), ellipse(cx + 10, cy, 16, 21)), ellipse(cx, cy, 15, 23));
    fill_outlined(c, body, radial(cx - 8, cy - 10, 34, {{0, rgb(255, 215, 120)}, {0.45f, orange}, {1, deep}}), 1.8f,
                  pal::INK);
    for (float dx : {-10.0f, 0.0f, 10.0f})
        stroke(c, intersect(ellipse(cx + dx * 0.2f, cy, std::fabs(dx) * 0.6f + 4, 21), body), 1.2f,
               solid(with_alpha(deep, 0.8f)));
    // The opening under the lid and the carved face, lit from inside.
    Rgba light = mix(pal::EMBER, pal::GOLD, flicker);
    fill_outlined(c, ellipse(cx, cy - 19, 9, 3), solid(mix(pal::INK, light, 0.4f)), 1.0f, pal::INK);
    Shape eyes = unite(polygon({cx - 13, cy - 2, cx - 4, cy - 2, cx - 8, cy - 10}),
                       polygon({cx + 4, cy - 2, cx + 13, cy - 2, cx + 8, cy - 10}));
    Shape mouth = polygon({cx - 15, cy + 5,  cx - 10, cy + 8, cx - 6,  cy + 6, cx - 2, cy + 10, cx + 2, cy + 6,
                           cx + 6,  cy + 10, cx + 10, cy + 6, cx + 15, cy + 5, cx + 9, cy + 14, cx - 9, cy + 14});
    glow(c, cx, cy + 2, 18, with_alpha(pal::GOLD, 0.35f * flicker), Blend::ADD);
    fill_outlined(c, unite(eyes, mouth), solid(light), 1.0f, pal::INK);
    fill(c, unite(grow(eyes, -1.5f), grow(mouth, -1.5f)), solid(with_alpha(pal::WHITE, 0.6f * flicker)));
    return c;
}

// The lid: a cap with its stem and a leaf; its bottom edge sits on the opening.
Canvas pumpkin_lid(int w, int h)
{
    Canvas c = make_canvas(w, h);
    float cx = w / 2.0f;
    Shape cap = intersect(ellipse(cx, 25, 12, 8), round_rect(0, 0, static_cast<float>(w), 26, 0));
    fill_outlined(c, cap, metal(17, 26, rgb(235, 125, 30)), 1.5f, pal::INK);
    fill_outlined(c, capsule(cx, 19, cx + 2, 9, 4.5f), solid(rgb(120, 90, 40)), 1.3f, pal::INK);
    Shape leaf = intersect(circle(cx + 2, 20, 12), circle(cx + 14, 6, 11));
    fill_outlined(c, leaf, linear(cx, 16, cx + 14, 6, {{0, rgb(40, 130, 60)}, {1, rgb(140, 230, 120)}}), 1.3f,
                  pal::INK);
    fill(c, capsule(cx + 3, 15, cx + 12, 8.5f, 1.0f), solid(with_alpha(rgb(30, 90, 40), 0.9f)));
    return c;
}

// A red pod facing right: beak and eye ahead, fin and thruster behind.
Canvas rossa_body(int w, int h, int frame)
{
    Canvas c = make_canvas(w, h);
    float cy = h / 2.0f, flap = (frame == 1 || frame == 3 ? 2.0f : 0.0f) * (frame == 3 ? -1 : 1);
    float flame = 6 + 3 * (frame % 2);
    fill(c, polygon({14, cy - 4, 14 - flame, cy, 14, cy + 4}), solid(with_alpha(pal::GOLD, 0.9f)));
    glow(c, 12, cy, 8, with_alpha(pal::EMBER, 0.7f), Blend::ADD);
    fill_outlined(c, polygon({22, cy - 10, 6, cy - 22 + flap, 12, cy - 6}), metal(cy - 22, cy - 6, pal::GOLD), 1.4f,
                  pal::INK);
    fill_outlined(c, polygon({22, cy + 10, 6, cy + 22 - flap, 12, cy + 6}), metal(cy + 6, cy + 22, pal::GOLD), 1.4f,
                  pal::INK);
    fill_outlined(c, polygon({46, cy - 8, 62, cy + 1, 46, cy + 9}), metal(cy - 8, cy + 9, pal::GOLD), 1.5f, pal::INK);
    fill_outlined(c, ellipse(31, cy, 19, 16),
                  radial(26, cy - 8, 26, {{0, rgb(255, 170, 170)}, {0.5f, rgb(215, 45, 60)}, {1, rgb(110, 15, 35)}}),
                  1.8f, pal::INK);
    fill_outlined(c, circle(40, cy - 3, 6.5f), solid(pal::WHITE), 1.3f, pal::INK);
    fill(c, circle(42.5f, cy - 3, 3), solid(pal::INK));
    fill(c, circle(43.5f, cy - 4, 1.1f), solid(pal::WHITE));
    fill(c, capsule(18, cy + 6, 30, cy + 10, 2), solid(with_alpha(pal::GOLD, 0.8f)));
    return c;
}

// The aiming piece: its barrel points down, which the game turns toward the
// target; the mount leans to the side the body is on.
Canvas rossa_gun(int w, int h, bool body_on_left)
{
    Canvas c = make_canvas(w, h);
    float cx = w / 2.0f, side = body_on_left ? -1.0f : 1.0f;
    fill_outlined(c, capsule(cx, 7, cx + side * 11, 4, 5), metal(2, 10, rgb(150, 150, 180)), 1.3f, pal::INK);
    fill_outlined(c, capsule(cx, 10, cx, h - 4.0f, 8),
                  linear(cx - 4, 0, cx + 4, 0, {{0, pal::WHITE}, {0.5f, rgb(170, 180, 210)}, {1, rgb(70, 70, 110)}}),
                  1.5f, pal::INK);
    fill_outlined(c, round_rect(cx - 7, 2, 14, 11, 3), metal(2, 13, rgb(215, 45, 60)), 1.5f, pal::INK);
    fill_outlined(c, round_rect(cx - 5.5f, h - 8.0f, 11, 5, 1.5f), metal(h - 8.0f, h - 3.0f, pal::GOLD), 1.2f,
                  pal::INK);
    fill(c, circle(cx, h - 4.5f, 1.8f), solid(pal::INK));
    return c;
}

// Nose to the right, exhaust to the left: the game turns it to its heading.
Canvas missile(int w, int h, int frame)
{
    Canvas c = make_canvas(w, h);
    float cy = h / 2.0f, flame = 10 + 3 * std::sin(frame * PI / 2) + (frame % 2);
    glow(c, 12, cy, 12, with_alpha(pal::EMBER, 0.8f), Blend::ADD);
    fill(c, polygon({15, cy - 4.5f, 15 - flame, cy, 15, cy + 4.5f}),
         linear(15 - flame, 0, 15, 0, {{0, with_alpha(pal::EMBER, 0)}, {0.5f, pal::GOLD}, {1, pal::WHITE}}));
    fill_outlined(c, polygon({18, cy - 5, 10, cy - 13, 24, cy - 5}), metal(cy - 13, cy - 5, pal::CRIMSON), 1.3f,
                  pal::INK);
    fill_outlined(c, polygon({18, cy + 5, 10, cy + 13, 24, cy + 5}), metal(cy + 5, cy + 13, pal::CRIMSON), 1.3f,
                  pal::INK);
    fill_outlined(c, unite(round_rect(15, cy - 5.5f, 32, 11, 3), polygon({44, cy - 5.5f, 61, cy, 44, cy + 5.5f})),
                  metal(cy - 5.5f, cy + 5.5f, rgb(200, 205, 225)), 1.5f, pal::INK);
    fill(c, polygon({46, cy - 4.3f, 59.5f, cy, 46, cy + 4.3f}), metal(cy - 4.3f, cy + 4.3f, pal::CRIMSON));
    fill(c, capsule(24, cy - 2.5f, 40, cy - 2.5f, 1.5f), solid(with_alpha(pal::WHITE, 0.7f)));
    return c;
}

// A beetle seen from above, head and mandibles to the right.
Canvas scarabe(int w, int h)
{
    Canvas c = make_canvas(w, h);
    float cy = h / 2.0f;
    for (int i = 0; i < 3; ++i) {
        float x = 16 + i * 10.0f, reach = i == 1 ? 20.0f : 18.0f, lean = (i - 1) * 6.0f;
        for (float s : {-1.0f, 1.0f})
            fill_outlined(c, capsule(x, cy, x + lean, cy + s * reach, 3), solid(rgb(40, 60, 70)), 1.2f, pal::INK);
    }
    Shape jaws = unite(polygon({50, cy - 5, 63, cy - 9, 58, cy - 1}), polygon({50, cy + 5, 63, cy + 9, 58, cy + 1}));
    fill_outlined(c, jaws, metal(cy - 9, cy + 9, pal::GOLD), 1.2f, pal::INK);
    fill_outlined(c, ellipse(49, cy, 8, 9), metal(cy - 9, cy + 9, rgb(40, 120, 110)), 1.5f, pal::INK);
    fill_outlined(c, ellipse(27, cy, 22, 17),
                  radial(22, cy - 8, 28, {{0, rgb(200, 255, 220)}, {0.35f, rgb(60, 200, 160)}, {1, rgb(15, 70, 70)}}),
                  1.8f, pal::INK);
    fill(c, capsule(8, cy, 44, cy, 1.6f), solid(pal::INK));
    fill(c, capsule(38, cy - 12, 44, cy - 4, 1.2f), solid(with_alpha(pal::INK, 0.8f)));
    fill(c, capsule(38, cy + 12, 44, cy + 4, 1.2f), solid(with_alpha(pal::INK, 0.8f)));
    for (float s : {-1.0f, 1.0f}) fill(c, circle(52, cy + s * 4.5f, 1.8f), solid(pal::CRIMSON));
    return c;
}

// A long-eared beamer facing left, its emitter 16 pixels left of centre.
// Moving: leaning into its flight, ears swept back, a thruster burning.
// Standing: upright on its feet, ears up, the emitter glowing.
Canvas beamer(int w, int h, int frame, bool standing)
{
    Canvas c = make_canvas(w, h);
    float cx = w / 2.0f, cy = h / 2.0f;
    Rgba fur = rgb(235, 230, 250), inner = rgb(240, 140, 190);
    if (standing) {
        float twitch = frame == 1 ? 2.0f : 0.0f;
        for (float s : {-1.0f, 1.0f})
            fill_outlined(c, capsule(cx + s * 6, cy + 10, cx + s * 8, cy + 26, 5),
                          metal(cy + 10, cy + 26, rgb(120, 110, 160)), 1.3f, pal::INK);
        for (float s : {-1.0f, 1.0f}) {
            Shape ear = ellipse(cx + 4 + s * 5, cy - 20 - (s > 0 ? twitch : 0), 4, 11);
            fill_outlined(c, ear, solid(fur), 1.4f, pal::INK);
            fill(c, grow(ear, -2.0f), solid(inner));
        }
    } else {
        float sweep = frame == 1 ? 2.0f : (frame == 2 ? -1.0f : 0.0f);
        float flame = 8 + 3 * (frame % 2);
        glow(c, cx + 18, cy + 6, 10, with_alpha(pal::CYAN, 0.7f), Blend::ADD);
        fill(c, polygon({cx + 16, cy + 2, cx + 16 + flame, cy + 7, cx + 16, cy + 11}),
             solid(with_alpha(pal::ICE, 0.9f)));
        for (int i = 0; i < 2; ++i) {
            Shape ear = capsule(cx + 2, cy - 10, cx + 20 + i * 4 + sweep, cy - 20 + i * 5, 7);
            fill_outlined(c, ear, solid(fur), 1.4f, pal::INK);
            fill(c, grow(ear, -2.2f), solid(inner));
        }
    }
    fill_outlined(c, ellipse(cx + 3, cy + 2, 14, 12),
                  radial(cx - 2, cy - 4, 18, {{0, pal::WHITE}, {0.6f, fur}, {1, rgb(150, 140, 190)}}), 1.8f, pal::INK);
    // The emitter ahead of the body.
    fill_outlined(c, capsule(cx - 16, cy + 2, cx - 4, cy + 2, 8), metal(cy - 2, cy + 6, rgb(90, 110, 180)), 1.4f,
                  pal::INK);
    Rgba lens = standing ? pal::WHITE : pal::CYAN;
    glow(c, cx - 16, cy + 2, standing ? 9.0f : 5.0f, with_alpha(pal::CYAN, standing ? 0.9f : 0.5f), Blend::ADD);
    fill_outlined(c, circle(cx - 16, cy + 2, 3), solid(lens), 1.0f, pal::INK);
    fill_outlined(c, circle(cx - 4, cy - 3, 3.5f), solid(pal::CRIMSON), 1.0f, pal::INK);
    fill(c, circle(cx - 5, cy - 4, 1.1f), solid(pal::WHITE));
    return c;
}

// The held shot and the enemies' spinning charge glow: a capsule of light
// with no dark rim, since it is also drawn additively.
Canvas charge_glow(int w, int h, int frame)
{
    Canvas c = make_canvas(w, h);
    float cy = h / 2.0f, len = w / 2.0f - 12 - frame * 2.0f;
    Shape core = capsule(w / 2.0f - len, cy, w / 2.0f + len, cy, 7.0f - frame);
    halo(c, core, cy - 0.5f, with_alpha(mix(pal::VIOLET, pal::MAGENTA, 0.3f), 0.85f));
    halo(c, core, 5, with_alpha(mix(pal::VIOLET, pal::ICE, 0.5f), 0.9f));
    fill(c, core, solid(pal::WHITE));
    return c;
}

// Four hooked blades about a hub; it spins, so no side is the front.
Canvas blade_wheel(int w, int h)
{
    Canvas c = make_canvas(w, h);
    float cx = w / 2.0f, cy = h / 2.0f, R = w / 2.0f - 1.5f;
    Shape blades = circle(cx, cy, 8);
    for (int i = 0; i < 4; ++i) {
        float a = i * PI / 2;
        auto at = [&](float ang, float r, std::vector<float>& v) {
            v.push_back(cx + std::cos(a + ang) * r);
            v.push_back(cy + std::sin(a + ang) * r);
        };
        std::vector<float> pts;
        at(-0.75f, 6, pts);
        at(-0.3f, R * 0.8f, pts);
        at(0.3f, R, pts);
        at(0.3f, R * 0.62f, pts);
        at(0.8f, 6.5f, pts);
        blades = unite(blades, polygon(pts));
    }
    fill_outlined(c, blades,
                  radial(cx - 3, cy - 3, R, {{0, pal::WHITE}, {0.5f, rgb(200, 215, 240)}, {1, rgb(110, 120, 160)}}),
                  1.8f, pal::INK);
    fill(c, ring(cx, cy, 7, 1.2f), solid(with_alpha(rgb(90, 100, 140), 0.9f)));
    fill_outlined(c, circle(cx, cy, 4.5f), radial(cx - 1, cy - 1, 5, {{0, pal::GOLD}, {1, pal::CRIMSON}}), 1.3f,
                  pal::INK);
    fill(c, circle(cx, cy, 1.5f), solid(pal::INK));
    return c;
}

// ELYSIUM is drawn in four parts placed around its centre (X, Y): the hull
// at (X - 64, Y - 16), the deck at (X - 32, Y - 8), the tower at (X, Y - 40)
// and the lamp at (X + 15, Y - 8), bobbing up to 4 pixels. The hull's top
// edge is at Y, so the deck and tower stand on it.
namespace {
constexpr float DECK_LINE = 16;  // in the hull's picture
Rgba hull_colour() { return rgb(150, 140, 200); }
}  // namespace

Canvas elysium_hull(int w, int h)
{
    Canvas c = make_canvas(w, h);
    float top = DECK_LINE;
    glow(c, 4, 29, 10, with_alpha(pal::CYAN, 0.8f), Blend::ADD);
    fill_outlined(c, round_rect(1, 23, 8, 12, 2), metal(23, 35, rgb(90, 90, 130)), 1.2f, pal::INK);
    Shape hull = polygon(
        {6, top, 116, top, w - 1.0f, top + 3, w - 12.0f, top + 16, w - 30.0f, h - 4.0f, 22, h - 3.0f, 6, top + 20});
    fill_outlined(c, hull, metal(top, h - 3.0f, hull_colour()), 1.8f, pal::INK);
    fill(c, capsule(8, top + 2.5f, w - 6.0f, top + 2.5f, 2.5f), solid(pal::GOLD));
    fill(c, capsule(30, h - 8.0f, w - 40.0f, h - 8.0f, 2), solid(with_alpha(pal::INK, 0.5f)));
    for (int i = 0; i < 7; ++i) {
        float x = 20 + i * 13.0f;
        fill_outlined(c, circle(x, top + 10, 2.3f), solid(pal::CYAN), 1.0f, pal::INK);
        fill(c, circle(x - 0.6f, top + 9.4f, 0.8f), solid(pal::WHITE));
    }
    return c;
}

// Drawn over the hull from 32 pixels in and 8 above its deck line.
Canvas elysium_deck(int w, int h)
{
    Canvas c = make_canvas(w, h);
    float base = DECK_LINE - 8 + 3;  // sinks 3 pixels into the hull
    Shape block = polygon({2, base, 7, 1.5f, w - 4.0f, 1.5f, w - 1.0f, base});
    fill_outlined(c, block, metal(1, base, rgb(200, 205, 235)), 1.5f, pal::INK);
    for (int i = 0; i < 6; ++i) fill(c, round_rect(10 + i * 8.0f, 4, 4, 3, 1), solid(pal::GOLD));
    (void)h;
    return c;
}

// Stands on the hull from 64 pixels in; its foot is at y 40 of the picture.
Canvas elysium_tower(int w, int h, int frame)
{
    Canvas c = make_canvas(w, h);
    float foot = DECK_LINE + 24 + 2;
    fill_outlined(c, capsule(33, 17, 33, 3, 2.5f), solid(rgb(160, 160, 190)), 1.2f, pal::INK);
    // Radar turning through four frames, drawn as its changing width.
    float span = 9 * std::cos(frame * PI / 4);
    fill_outlined(c, ellipse(33, 6, std::fabs(span) + 1.5f, 2.5f),
                  metal(3, 9, frame < 2 ? pal::ICE : rgb(140, 150, 190)), 1.2f, pal::INK);
    glow(c, 33, 2.5f, frame % 2 ? 4.0f : 7.0f, with_alpha(pal::CRIMSON, 0.9f), Blend::ADD);
    Shape tower = polygon({12, foot, 16, 26, 22, 15, 46, 15, 52, 26, 56, foot});
    fill_outlined(c, tower, metal(15, foot, hull_colour()), 1.6f, pal::INK);
    fill(c, round_rect(21, 18, 27, 5, 2), solid(pal::CYAN));
    fill(c, round_rect(21, 18, 27, 2, 1), solid(with_alpha(pal::WHITE, 0.7f)));
    fill(c, capsule(16, 30, 53, 30, 2), solid(pal::GOLD));
    (void)h;
    return c;
}

// A beacon held in front of the tower's foot.
Canvas elysium_lamp(int w, int h)
{
    Canvas c = make_canvas(w, h);
    float cx = w / 2.0f, cy = 8;  // on the deck line
    glow(c, cx, cy, 12, with_alpha(pal::MAGENTA, 0.6f), Blend::OVER);
    fill_outlined(c, circle(cx, cy, 5),
                  radial(cx - 1.5f, cy - 1.5f, 6, {{0, pal::WHITE}, {0.5f, rgb(255, 190, 240)}, {1, pal::MAGENTA}}),
                  1.3f, pal::INK);
    (void)h;
    return c;
}

// A soft streak left behind; its head is on the right.
Canvas trail_streak(int w, int h)
{
    Canvas c = make_canvas(w, h);
    float cy = h / 2.0f;
    Shape s = capsule(3, cy, w - 4.0f, cy, 4);
    halo(c, s, cy - 1, with_alpha(pal::VIOLET, 0.5f));
    fill(
        c, s,
        linear(2, 0, w - 3.0f, 0, {{0, with_alpha(pal::ICE, 0)}, {0.6f, with_alpha(pal::ICE, 0.7f)}, {1, pal::WHITE}}));
    for (size_t i = 0; i < c.px.size(); i += 4) {
        // Fade the whole streak toward its tail.
        float x = static_cast<float>((i / 4) % w) + 0.5f, k = std::min(1.0f, x / (w * 0.7f));
        for (int q = 0; q < 4; ++q) c.px[i + q] *= k;
    }
    return c;
}
