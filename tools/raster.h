// A small anti-aliased RGBA canvas for the generator's art. Shapes are given
// by signed distance (negative inside), so every edge gets one pixel of
// smooth coverage. Pixels are premultiplied floats until encoded.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

struct Rgba {
    float r, g, b, a;  // straight colour, 0..1
};
Rgba rgb(int r, int g, int b, int a = 255);
Rgba mix(Rgba p, Rgba q, float t);
Rgba with_alpha(Rgba c, float a);

struct Canvas {
    int w = 0, h = 0;
    std::vector<float> px;  // premultiplied r, g, b, a per pixel
};
Canvas make_canvas(int w, int h);

// Colour as a function of the pixel centre: solid, or gradients over stops.
struct GradientStop {
    float t;
    Rgba c;
};
struct Paint {
    enum Kind { SOLID, LINEAR, RADIAL } kind = SOLID;
    std::vector<GradientStop> stops;
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // linear: from, to; radial: centre, (radius, unused)
    Rgba at(float x, float y) const;
};
Paint solid(Rgba c);
Paint linear(float x0, float y0, float x1, float y1, std::vector<GradientStop> stops);
Paint radial(float cx, float cy, float r, std::vector<GradientStop> stops);

enum class Blend { OVER, ADD };

// A region given by its signed distance and a box that holds all of it.
struct Shape {
    float x0, y0, x1, y1;
    std::function<float(float, float)> sdf;
};
Shape circle(float cx, float cy, float r);
Shape ring(float cx, float cy, float r, float width);
Shape round_rect(float x, float y, float w, float h, float radius);
Shape capsule(float x0, float y0, float x1, float y1, float width);
Shape polygon(std::vector<float> xy);  // x0, y0, x1, y1, ...
Shape ellipse(float cx, float cy, float rx, float ry);
Shape grow(const Shape& s, float by);  // negative shrinks
Shape unite(const Shape& a, const Shape& b);
Shape subtract(const Shape& a, const Shape& b);
Shape intersect(const Shape& a, const Shape& b);

void fill(Canvas& c, const Shape& s, const Paint& p, Blend mode = Blend::OVER);
// The shape filled over a dark rim of the given width.
void fill_outlined(Canvas& c, const Shape& s, const Paint& p, float rim, Rgba rim_colour);
void stroke(Canvas& c, const Shape& s, float width, const Paint& p, Blend mode = Blend::OVER);
// A soft light falling off as (1 - d / r)^2 from the centre.
void glow(Canvas& c, float cx, float cy, float r, Rgba colour, Blend mode = Blend::ADD);
// The same light around a shape: full inside, falling off over r outside.
void halo(Canvas& c, const Shape& s, float r, Rgba colour, Blend mode = Blend::OVER);
void fill_all(Canvas& c, const Paint& p);
// Copies src over dst at (x, y) with alpha compositing.
void composite(Canvas& dst, const Canvas& src, int x, int y, Blend mode = Blend::OVER);
// Replaces dst's pixels in the box with src's (for placing sprites on sheets).
void place(Canvas& dst, const Canvas& src, int x, int y);
// Mirrors left to right.
Canvas mirrored(const Canvas& src);
// Draws src scaled and turned about its centre onto dst, centred at (cx, cy).
void draw_transformed(Canvas& dst, const Canvas& src, float cx, float cy, float scale, float angle);

// Text from the system's font through FreeType. Sizes in pixels (em).
struct TextStyle {
    float size = 16;
    float embolden = 0;  // extra stroke weight in pixels
    float outline = 0;   // dark rim around the letters
    Rgba outline_colour{0, 0, 0, 1};
    float spacing = 0;  // extra advance between letters
    float stretch = 1;  // horizontal scale of the letters
};
bool text_available();
float text_width(const std::string& text, const TextStyle& st);
// Draws text with its left edge at x and its baseline at y.
void draw_text(Canvas& c, const std::string& text, float x, float baseline, const TextStyle& st, const Paint& p,
               Blend mode = Blend::OVER);
// Centred on (cx, cy) by its ink box.
void draw_text_centred(Canvas& c, const std::string& text, float cx, float cy, const TextStyle& st, const Paint& p,
                       Blend mode = Blend::OVER);

// A fixed-seed generator of our own, so that the art repeats exactly.
struct ArtRandom {
    uint32_t s;
    uint32_t next();
    float unit();  // 0..1
    float range(float lo, float hi);
};

// PNG (8-bit RGBA) of the canvas: fully transparent pixels are stored as
// the key green with alpha 0; no other pixel is ever pure green.
std::string encode_png(const Canvas& c);
