// Sheet 4 (title and menu backgrounds, help bar, portraits, the second
// character's bomb picture), the loading picture and the title logo.
#include <cmath>
#include <string>

#include "art.h"

namespace {

// Builds the title and menu backgrounds, the help bar, portraits, a bomb picture, the loading
// picture and the title logo, mostly as canvases of fixed size with hand-set coordinates. Helpers
// such as the star field and skyline draw onto a canvas their caller has already filled, so each
// picture is painted from back to front. The finished canvases are then placed on sheet 4, or
// sheet 2 for the loading picture, at positions read from picture_rects. The logo is only
// returned, and the enemy bank puts it on a sheet.
void stars(Canvas& c, uint32_t seed, int count, float bottom)
{
    ArtRandom rnd{seed};
    for (int i = 0; i < count; ++i) {
        float x = rnd.range(0, static_cast<float>(c.w)), y = rnd.range(0, bottom);
        float b = rnd.unit();
        // Squaring b keeps most stars small: 0.5 gives a radius of about 0.83, and only values
        // near 1 approach 1.8.
        float r = 0.5f + b * b * 1.3f;
        // Every fifth star, beginning with the first, leans toward magenta and the others toward
        // cyan, by at most 0.4. The amount is drawn in either case, so changing the colour rule
        // leaves the later stars where they are.
        Rgba col = mix(pal::ICE, i % 5 == 0 ? pal::MAGENTA : pal::CYAN, rnd.range(0, 0.4f));
        fill(c, circle(x, y, r), solid(with_alpha(col, 0.4f + 0.6f * b)), Blend::ADD);
        // Only the brightest stars get a glow and a cross. Nothing is drawn from rnd in here, so
        // the threshold can change without moving other stars.
        if (b > 0.93f) {
            glow(c, x, y, 6 + 6 * b, with_alpha(col, 0.5f));
            fill(c, capsule(x - 7, y, x + 7, y, 0.8f), solid(with_alpha(pal::WHITE, 0.5f)), Blend::ADD);
            fill(c, capsule(x, y - 7, x, y + 7, 0.8f), solid(with_alpha(pal::WHITE, 0.5f)), Blend::ADD);
        }
    }
}

// A skyline of spires, black against the sky.
void skyline(Canvas& c, float base, uint32_t seed, Rgba colour)
{
    ArtRandom rnd{seed};
    // Starting left of the picture and running past its right side lets buildings be cut by the
    // edges instead of stopping short of them.
    float x = -10;
    while (x < c.w + 10) {
        float w = rnd.range(14, 46), h = rnd.range(20, 110);
        // The extra 200 carries the building below the picture: with a base of 440 it ends at 640,
        // under the canvas height of 480.
        fill(c, round_rect(x, base - h, w, h + 200, 2), solid(colour));
        // The spire's height is drawn only when there is a spire, so changing this chance reshapes
        // every building that follows.
        if (rnd.unit() < 0.35f)
            fill(c,
                 polygon({x + w / 2 - 3, base - h, x + w / 2 + 3, base - h, x + w / 2, base - h - rnd.range(16, 44)}),
                 solid(colour));
        for (int k = 0; k < 4; ++k) {
            if (rnd.unit() >= 0.5f) continue;
            // Named draws: argument order differs between compilers.
            float wx = x + rnd.range(3, w - 6);
            // The smallest building is 14 by 20, which still leaves valid ranges here. A window
            // ends at least 4 pixels before the right wall, so the next building, which overlaps
            // by at most 4, does not cover it.
            float wy = base - rnd.range(8, h - 4);
            fill(c, round_rect(wx, wy, 2, 3, 0.5f), solid(with_alpha(pal::GOLD, 0.7f)));
        }
        // The step is the width plus -4 to 6, so buildings overlap slightly or leave a narrow gap.
        // With a width of at least 14 it advances by 10 or more, which ends the loop.
        x += w + rnd.range(-4, 6);
    }
}

Canvas title_background()
{
    Canvas c = make_canvas(640, 480);
    fill_all(c,
             linear(0, 0, 0, 480,
                    {{0, rgb(6, 6, 26)}, {0.55f, rgb(30, 18, 72)}, {0.85f, rgb(70, 30, 100)}, {1, rgb(24, 10, 40)}}));
    glow(c, 170, 150, 260, with_alpha(rgb(90, 40, 160), 0.35f));
    glow(c, 500, 260, 220, with_alpha(rgb(160, 40, 140), 0.25f));
    glow(c, 320, 420, 300, with_alpha(rgb(120, 60, 200), 0.3f));
    stars(c, 2024, 420, 400);
    // A pale moon with a halo, high on the right.
    glow(c, 520, 96, 90, with_alpha(pal::ICE, 0.25f));
    // The cut-out circle is moved 16 right and 10 up, leaving a crescent about 23 pixels thick at
    // the lower left and open at the upper right. Only the crescent is filled, so stars painted
    // earlier can show inside its hollow.
    fill(c, subtract(circle(520, 96, 34), circle(536, 86, 30)), solid(rgb(230, 225, 255)));
    // The farther row comes first; the nearer one, darker and 22 pixels lower, is painted over it.
    skyline(c, 440, 7, rgb(12, 8, 30));
    skyline(c, 462, 9, rgb(6, 4, 16));
    return c;
}

Canvas menu_background()
{
    Canvas c = make_canvas(640, 480);
    fill_all(c, linear(0, 0, 640, 480, {{0, rgb(12, 10, 40)}, {0.6f, rgb(28, 16, 64)}, {1, rgb(40, 14, 60)}}));
    // Slanted bands and a faint grid, quiet enough for text on top.
    for (int i = -4; i < 12; ++i) {
        // Bands are 40 wide, 90 apart and lean 200 pixels left on the way down: i = 3 covers 270
        // to 310 at the top and 70 to 110 at the bottom. The count runs past the right edge at the
        // top so that the lower right corner is also reached.
        float x = i * 90.0f;
        fill(c, polygon({x, 0, x + 40, 0, x + 40 - 200, 480, x - 200, 480}), solid(with_alpha(pal::VIOLET, 0.05f)),
             Blend::ADD);
    }
    // The half pixel centres a line of width 1 on a pixel row, so it stays sharp instead of
    // spreading over two.
    for (int y = 0; y < 480; y += 32)
        fill(c, capsule(0, y + 0.5f, 640, y + 0.5f, 1), solid(with_alpha(pal::CYAN, 0.05f)), Blend::ADD);
    for (int x = 0; x < 640; x += 32)
        fill(c, capsule(x + 0.5f, 0, x + 0.5f, 480, 1), solid(with_alpha(pal::CYAN, 0.05f)), Blend::ADD);
    glow(c, 320, 240, 320, with_alpha(rgb(100, 50, 180), 0.3f));
    stars(c, 99, 160, 480);
    return c;
}

Canvas help_bar()
{
    Canvas c = make_canvas(640, 64);
    // The panel fades toward both ends and is at its strongest between 0.12 and 0.88 of the width,
    // about x 77 to 563. It covers y 6 to 58 of the 64 rows.
    fill(c, round_rect(0, 6, 640, 52, 10),
         linear(0, 0, 640, 0,
                {{0, with_alpha(pal::DUSK, 0.15f)},
                 {0.12f, with_alpha(rgb(40, 24, 90), 0.85f)},
                 {0.88f, with_alpha(rgb(40, 24, 90), 0.85f)},
                 {1, with_alpha(pal::DUSK, 0.15f)}}));
    fill(c, round_rect(0, 8, 640, 20, 8),
         linear(0, 8, 0, 28, {{0, with_alpha(pal::WHITE, 0.12f)}, {1, with_alpha(pal::WHITE, 0)}}));
    // One paint serves both border lines because its gradient runs only along x; it fades out at
    // the ends as the panel does.
    Paint edge = linear(0, 0, 640, 0,
                        {{0, with_alpha(pal::CYAN, 0)},
                         {0.2f, pal::CYAN},
                         {0.5f, pal::MAGENTA},
                         {0.8f, pal::CYAN},
                         {1, with_alpha(pal::CYAN, 0)}});
    fill(c, capsule(0, 7, 640, 7, 1.6f), edge);
    fill(c, capsule(0, 57, 640, 57, 1.6f), edge);
    return c;
}

// Both characters share one body on a fixed 192 by 480 layout; the flag changes the colours, what
// hangs behind the figure, the weapon and the hair. Parts are painted from back to front, so
// moving a step changes what covers what.
Canvas portrait(bool second)
{
    Canvas c = make_canvas(192, 480);
    Rgba main = second ? rgb(120, 100, 210) : rgb(210, 40, 70);
    Rgba accent = second ? pal::CYAN : pal::GOLD;
    Rgba hair = second ? rgb(200, 210, 240) : rgb(60, 30, 40);
    fill(c, round_rect(4, 4, 184, 472, 16),
         linear(0, 0, 0, 480, {{0, with_alpha(mix(main, pal::INK, 0.75f), 0.9f)}, {1, with_alpha(pal::INK, 0.95f)}}));
    glow(c, 96, 150, 120, with_alpha(main, 0.4f));
    float cx = 96;
    // Cape or heavy armour behind the figure.
    if (second) {
        fill_outlined(c, round_rect(cx - 70, 150, 140, 190, 30),
                      linear(0, 150, 0, 340, {{0, rgb(190, 200, 230)}, {1, rgb(70, 70, 110)}}), 2, pal::INK);
        fill_outlined(c, circle(cx - 62, 168, 26), radial(cx - 70, 158, 30, {{0, pal::WHITE}, {1, rgb(110, 110, 150)}}),
                      2, pal::INK);
        fill_outlined(c, circle(cx + 62, 168, 26), radial(cx + 54, 158, 30, {{0, pal::WHITE}, {1, rgb(110, 110, 150)}}),
                      2, pal::INK);
    } else {
        fill_outlined(c, polygon({cx - 30, 140, cx + 30, 140, cx + 86, 450, cx - 80, 460}),
                      linear(0, 140, 0, 460, {{0, mix(main, pal::INK, 0.2f)}, {1, mix(main, pal::INK, 0.7f)}}), 2,
                      pal::INK);
    }
    // Legs, body, arms.
    Paint cloth = linear(cx - 40, 0, cx + 40, 0, {{0, mix(main, pal::WHITE, 0.3f)}, {1, mix(main, pal::INK, 0.4f)}});
    fill_outlined(c, capsule(cx - 16, 300, cx - 24, 460, 26), cloth, 2, pal::INK);
    fill_outlined(c, capsule(cx + 16, 300, cx + 22, 460, 26), cloth, 2, pal::INK);
    // Painted after the legs: the body reaches y 316 and hides their tops, which start at 300.
    fill_outlined(c, polygon({cx - 38, 140, cx + 38, 140, cx + 30, 316, cx - 30, 316}), cloth, 2, pal::INK);
    fill(c, capsule(cx - 30, 250, cx + 30, 250, 8), solid(accent));
    fill(c, polygon({cx, 160, cx + 10, 190, cx, 220, cx - 10, 190}), solid(accent));
    glow(c, cx, 190, 26, with_alpha(accent, 0.6f), Blend::ADD);
    fill_outlined(c, capsule(cx - 38, 150, cx - 58, 280, 20), cloth, 2, pal::INK);
    fill_outlined(c, capsule(cx + 38, 150, cx + 56, 270, 20), cloth, 2, pal::INK);
    // The weapon each is known for: twin guns, or a great cannon.
    if (second) {
        fill_outlined(c, round_rect(cx + 30, 200, 56, 150, 14),
                      linear(cx + 30, 0, cx + 86, 0, {{0, pal::ICE}, {1, rgb(70, 60, 120)}}), 2, pal::INK);
        // The glow sits on the cannon's centre line, 6 pixels below its lower end at y 350, and
        // marks the muzzle.
        glow(c, cx + 58, 356, 22, pal::CYAN, Blend::ADD);
    } else {
        // Each gun starts 8 pixels above the end of its arm, 262 against 270 here and 272 against
        // 280 on the other side, so it overlaps the hand.
        fill_outlined(c, round_rect(cx + 44, 262, 16, 60, 5), solid(rgb(200, 200, 220)), 2, pal::INK);
        fill_outlined(c, round_rect(cx - 66, 272, 16, 60, 5), solid(rgb(200, 200, 220)), 2, pal::INK);
    }
    // Head and hair.
    fill_outlined(c, ellipse(cx, 100, 30, 36),
                  radial(cx - 8, 90, 40, {{0, rgb(255, 232, 220)}, {1, rgb(215, 165, 160)}}), 2, pal::INK);
    if (second) {
        // Taking a lower ellipse out of the hair leaves a cap from y 54 to 82 at the middle and
        // keeps the face uncovered.
        fill(c, subtract(ellipse(cx, 88, 36, 34), ellipse(cx, 112, 30, 30)),
             linear(0, 50, 0, 120, {{0, pal::WHITE}, {1, hair}}));
        fill(c, round_rect(cx - 26, 92, 52, 12, 6), solid(with_alpha(pal::CYAN, 0.9f)));  // visor
    } else {
        // The cut-out is moved 6 pixels right, which makes the hair fuller on the left, where the
        // long lock is joined on.
        fill(c,
             unite(subtract(ellipse(cx, 86, 38, 34), ellipse(cx + 6, 112, 28, 30)),
                   polygon({cx - 36, 90, cx - 20, 90, cx - 46, 170})),
             linear(0, 50, 0, 170, {{0, rgb(120, 50, 70)}, {1, hair}}));
        fill(c, capsule(cx - 14, 104, cx - 6, 104, 4), solid(pal::GOLD));
        fill(c, capsule(cx + 6, 104, cx + 14, 104, 4), solid(pal::GOLD));
    }
    TextStyle st;
    st.size = 22;
    st.embolden = 1;
    st.outline = 1.5f;
    st.spacing = 2;
    draw_text_centred(c, second ? "AMORVINE" : "KALIX", cx, 30, st,
                      linear(0, 20, 0, 40, {{0, pal::WHITE}, {1, accent}}));
    // The border follows the same rectangle as the card's background and comes last, so no part of
    // the figure covers it.
    stroke(c, round_rect(4, 4, 184, 472, 16), 2, solid(with_alpha(accent, 0.8f)));
    return c;
}

Canvas bomb_2_picture()
{
    Canvas c = make_canvas(384, 440);
    glow(c, 192, 220, 200, with_alpha(pal::VIOLET, 0.6f));
    // Radii go from 40 to 168 and so fit the half-width of 192, while the opacity falls from 0.7
    // to 0.22 outward.
    for (int i = 0; i < 5; ++i)
        stroke(c, circle(192, 220, 40.0f + i * 32), 3, solid(with_alpha(pal::CYAN, 0.7f - i * 0.12f)));
    // A figure of 160 by 220 placed at (112, 110) has its middle at (192, 220), the centre of the
    // rings.
    composite(c, figure(160, 220, rgb(110, 100, 180), pal::CYAN, 0, false), 112, 110);
    return c;
}

Canvas loading_picture()
{
    Canvas c = make_canvas(200, 144);
    fill_all(c, linear(0, 0, 0, 144, {{0, rgb(10, 8, 32)}, {1, rgb(40, 20, 80)}}));
    stars(c, 5, 60, 144);
    Canvas e = emblem_picture(128);
    // The emblem is centred at x 100 and added as light, so its dark parts do not blacken the sky.
    // It reaches down to y 136, behind the name, which therefore has to be drawn after it.
    composite(c, e, 36, 8, Blend::ADD);
    TextStyle st;
    st.size = 20;
    st.embolden = 1;
    st.outline = 1.5f;
    st.spacing = 1;
    draw_text_centred(c, "VELKANTHORIS", 100, 122, st, linear(0, 110, 0, 134, {{0, pal::WHITE}, {1, pal::VIOLET}}));
    stroke(c, round_rect(1, 1, 198, 142, 6), 2, solid(pal::VIOLET));
    return c;
}

}  // namespace

Canvas title_banner(int w, int h)
{
    Canvas c = make_canvas(w, h);
    float cx = w / 2.0f, cy = h / 2.0f;
    // Drawn additively: the dark stays out, the light adds up on the sky.
    // Kept inside the picture's height so no edge of the box shows.
    for (float gx = 100; gx <= w - 100; gx += 40)
        glow(c, gx, cy, h * 0.45f, with_alpha(pal::VIOLET, 0.12f), Blend::OVER);
    Paint swoosh = linear(0, 0, static_cast<float>(w), 0,
                          {{0, with_alpha(pal::CYAN, 0)},
                           {0.25f, pal::CYAN},
                           {0.5f, pal::WHITE},
                           {0.75f, pal::MAGENTA},
                           {1, with_alpha(pal::MAGENTA, 0)}});
    fill(c, capsule(30, cy + 34, w - 30.0f, cy + 34, 2.5f), swoosh);
    fill(c, capsule(90, cy - 38, w - 90.0f, cy - 38, 1.5f), swoosh);
    TextStyle st;
    st.size = 64;
    st.embolden = 3;
    st.outline = 3;
    st.outline_colour = rgb(40, 14, 70);
    st.spacing = 1;
    float tw = text_width("VELKANTHORIS", st);
    // The name is measured at size 64 and shrunk only when it is too wide: with w = 512 the limit
    // is 472, so a measured width of 800 gives a size of about 37.8. The rim, boldness and spacing
    // keep their values.
    if (tw > w - 40) st.size = st.size * (w - 40) / tw;
    draw_text_centred(
        c, "VELKANTHORIS", cx, cy - 2, st,
        linear(0, cy - 26, 0, cy + 26,
               {{0, pal::WHITE}, {0.45f, rgb(210, 220, 255)}, {0.55f, rgb(170, 140, 255)}, {1, pal::MAGENTA}}));
    // The two sparkles lie on the lower line near its ends, where the line itself has almost faded
    // out. Their upright strokes reach cy + 48, so the banner needs a height of at least 96 to
    // hold them.
    for (int i = 0; i < 2; ++i) {
        float sx = i ? w - 36.0f : 36.0f;
        glow(c, sx, cy + 34, 14, pal::WHITE, Blend::ADD);
        fill(c, capsule(sx - 14, cy + 34, sx + 14, cy + 34, 1.2f), solid(pal::WHITE), Blend::ADD);
        fill(c, capsule(sx, cy + 20, sx, cy + 48, 1.2f), solid(pal::WHITE), Blend::ADD);
    }
    return c;
}

// For the fixed-size pictures only x and y are read from the table, so a new width or height there
// does not resize them; the drawing code must change too. The banner is the exception and takes
// its size from the table.
void paint_menu_sheet(Canvas& sheet4)
{
    const PictureRect* p = picture_rects;
    place(sheet4, title_background(), p[PIC_TITLE_BG].x, p[PIC_TITLE_BG].y);
    place(sheet4, help_bar(), p[PIC_HELP_BAR].x, p[PIC_HELP_BAR].y);
    place(sheet4, menu_background(), p[PIC_MENU_BG].x, p[PIC_MENU_BG].y);
    place(sheet4, bomb_2_picture(), p[PIC_BOMB_2].x, p[PIC_BOMB_2].y);
    place(sheet4, portrait(false), p[PIC_PORTRAIT_1].x, p[PIC_PORTRAIT_1].y);
    place(sheet4, portrait(true), p[PIC_PORTRAIT_2].x, p[PIC_PORTRAIT_2].y);
    place(sheet4, banner(p[PIC_UNUSED_BANNER].w, p[PIC_UNUSED_BANNER].h, "GET READY", pal::CYAN),
          p[PIC_UNUSED_BANNER].x, p[PIC_UNUSED_BANNER].y);
}

// This sheet also receives the enemy pictures whose y is 1024 or more, so the loading rectangle
// must stay clear of theirs.
void paint_loading(Canvas& sheet2)
{
    place(sheet2, loading_picture(), picture_rects[PIC_LOADING].x, picture_rects[PIC_LOADING].y);
}
