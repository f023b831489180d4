// Sheet 0 besides the font: icons, bullet cells and the large sprites.
#include <cmath>
#include <string>

#include "art.h"

namespace {

constexpr float PI = 3.14159265358979f;

// Indexed by style number minus one, in the same order as the names below; the badges and the
// style icons share these colours.
const Rgba STYLE_COLOURS[6] = {rgb(240, 50, 80),  rgb(200, 240, 255), rgb(60, 120, 255),
                               rgb(60, 220, 120), rgb(255, 150, 40),  rgb(245, 235, 250)};
const char* const STYLE_NAMES[6] = {"RUBY", "DIAMOND", "SAPPHIRE", "EMERALD", "JET", "PEARL"};

// The name, labels and bar frames sit at fixed pixels, not at fractions of w. The bar frames end
// at x 305, so a narrower panel loses its right side.
Canvas panel(int w, int h, Rgba accent, const std::string& name)
{
    Canvas c = make_canvas(w, h);
    fill(c, round_rect(0.5f, 0.5f, w - 1.0f, h - 1.0f, 6),
         linear(0, 0, 0, static_cast<float>(h),
                {{0, with_alpha(pal::DUSK, 0.85f)}, {1, with_alpha(pal::NIGHT, 0.85f)}}));
    stroke(c, round_rect(1.5f, 1.5f, w - 3.0f, h - 3.0f, 5), 1.2f, solid(with_alpha(accent, 0.9f)));
    TextStyle st;
    st.size = 9;
    st.embolden = 0.3f;
    st.outline = 1;
    Paint p = solid(pal::ICE);
    draw_text(c, name, 6, 12, st, solid(accent));
    // Labels keep clear of the digit fields the game draws over the panel
    // (FRICT from x 64 and the phase's gems from x 128, four cells each) and
    // sit just before their field, as the numbers are right-aligned.
    draw_text(c, "FRICT", 61 - text_width("FRICT", st), 28, st, p);
    // A gem in the narrow gap before the gem field stands for "GEM".
    fill_outlined(c, polygon({121, 18, 126, 24, 121, 30, 116, 24}),
                  linear(116, 18, 126, 30, {{0, pal::WHITE}, {1, pal::CYAN}}), 1, pal::INK);
    // Copying st keeps its outline for the smaller labels. Both are right-aligned to x 199, 2
    // pixels before the bar frames.
    TextStyle small = st;
    small.size = 7;
    small.embolden = 0.2f;
    draw_text(c, "MANA", 199 - text_width("MANA", small), 25, small, p);
    draw_text(c, "HEAT", 199 - text_width("HEAT", small), 34, small, p);
    // Frames for the bars the game stretches in.
    stroke(c, round_rect(201, 17.5f, 104, 8, 2), 1, solid(with_alpha(pal::ICE, 0.6f)));
    stroke(c, round_rect(201, 27.5f, 104, 6, 2), 1, solid(with_alpha(pal::ICE, 0.4f)));
    return c;
}

// A diamond 0.7 times as wide as it is high, with 2 pixels left free around it. For size 16 the
// corners are at (8, 2), (12.2, 8), (8, 14) and (3.8, 8). The result is square, so its place on
// the sheet should be too.
Canvas gem(int size, Rgba colour)
{
    Canvas c = make_canvas(size, size);
    float m = size / 2.0f, r = size / 2.0f - 2;
    Shape d = polygon({m, m - r, m + r * 0.7f, m, m, m + r, m - r * 0.7f, m});
    glow(c, m, m, r * 1.2f, with_alpha(colour, 0.4f), Blend::OVER);
    fill_outlined(
        c, d, linear(m - r, m - r, m + r, m + r, {{0, pal::WHITE}, {0.4f, mix(colour, pal::WHITE, 0.3f)}, {1, colour}}),
        1.3f, pal::INK);
    // The glint is a small triangle in the right half, drawn last so that the fill does not cover
    // it.
    fill(c, polygon({m, m - r * 0.7f, m + r * 0.3f, m, m, m + r * 0.2f}), solid(with_alpha(pal::WHITE, 0.7f)));
    return c;
}

// The shape has a fixed size, 16 pixels wide and from y 2 to 15, and is centred across but not
// down. A taller canvas leaves it at the top, so callers place it themselves. A spent heart is a
// bare outline and ignores the colour.
Canvas heart(int w, int h, Rgba colour, bool spent)
{
    Canvas c = make_canvas(w, h);
    float cx = w / 2.0f;
    Shape s =
        unite(unite(circle(cx - 4, 6, 4), circle(cx + 4, 6, 4)), polygon({cx - 7.8f, 7.5f, cx + 7.8f, 7.5f, cx, 15}));
    if (spent) {
        stroke(c, s, 1.2f, solid(with_alpha(pal::ICE, 0.6f)));
    } else {
        fill_outlined(c, s, linear(0, 2, 0, 15, {{0, mix(colour, pal::WHITE, 0.5f)}, {1, colour}}), 1.2f, pal::INK);
    }
    return c;
}

Canvas bar_piece(Rgba colour)
{
    Canvas c = make_canvas(6, 6);
    // The gradient runs from top to bottom, so stretching the piece sideways does not smear the
    // shading.
    fill(c, round_rect(0, 0, 6, 6, 1),
         linear(0, 0, 0, 6, {{0, mix(colour, pal::WHITE, 0.5f)}, {0.5f, colour}, {1, mix(colour, pal::INK, 0.4f)}}));
    return c;
}

Canvas small_number(int w, int h, const std::string& text, Rgba colour)
{
    Canvas c = make_canvas(w, h);
    TextStyle st;
    // Two digits such as 18 still fit at size 12; three or more characters drop to 9.
    st.size = text.size() > 2 ? 9 : 12;
    st.embolden = 0.6f;
    st.outline = 1.2f;
    draw_text_centred(c, text, w / 2.0f, h / 2.0f, st, linear(0, 2, 0, h - 2.0f, {{0, pal::WHITE}, {1, colour}}));
    return c;
}

Canvas style_icon(int code)
{
    Canvas c = make_canvas(16, 16);
    // Codes 1 to 6 take the style colours and 7 is violet; any other code turns grey, which also
    // keeps the table index in range.
    Rgba col = code >= 1 && code <= 6 ? STYLE_COLOURS[code - 1] : (code == 7 ? pal::VIOLET : rgb(120, 120, 150));
    fill_outlined(c, polygon({8, 1.5f, 14.5f, 8, 8, 14.5f, 1.5f, 8}),
                  radial(6, 6, 10, {{0, pal::WHITE}, {0.5f, mix(col, pal::WHITE, 0.2f)}, {1, col}}), 1.2f, pal::INK);
    return c;
}

Canvas auto_bomb_icon()
{
    Canvas c = make_canvas(16, 16);
    fill_outlined(c, circle(8, 9, 5.5f), radial(6, 7, 8, {{0, pal::WHITE}, {0.4f, pal::EMBER}, {1, pal::CRIMSON}}),
                  1.2f, pal::INK);
    // The fuse starts at the upper right edge of the ball, and the letter is centred half a pixel
    // below the ball's middle.
    fill(c, capsule(10, 4, 13, 1.5f, 1.6f), solid(pal::GOLD));
    TextStyle st;
    st.size = 8;
    st.embolden = 0.5f;
    draw_text_centred(c, "A", 8, 9.5f, st, solid(pal::WHITE));
    return c;
}

// Picks the painter by id. Some painters ignore part of the rectangle: gems and the flash use the
// width alone, bar pieces are 6 by 6, and the style and bomb icons 16 by 16. As put_sprite does
// not scale, the places in the table have to match those sizes.
Canvas icon_picture(int id, const SpriteRect& r)
{
    int w = r.w, h = r.h;
    if (id == IMG_PANEL_KALIX) return panel(w, h, pal::CRIMSON, "KALIX");
    if (id == IMG_PANEL_AMORVINE) return panel(w, h, pal::VIOLET, "AMORVINE");
    if (id == IMG_PHASE_LEVEL_CAPTION) return caption(w, h, "PHASE LV", 11, pal::WHITE, pal::CYAN);
    if (id == IMG_AREA_CAPTION) return caption(w, h, "AREA", 11, pal::WHITE, pal::GOLD);
    if (id == IMG_STYLE_FRAME) {
        Canvas c = make_canvas(w, h);
        stroke(c, round_rect(1, 1, w - 2.0f, h - 2.0f, 4), 1.2f, solid(pal::ICE));
        return c;
    }
    if (id == IMG_LIFE_ICON || id == IMG_LIFE_ICON_SPENT) return heart(w, h, pal::CRIMSON, id == IMG_LIFE_ICON_SPENT);
    if (in_run(id, IMG_STYLE_BADGE, 6)) {
        Canvas c = make_canvas(w, h);
        Rgba col = STYLE_COLOURS[id - IMG_STYLE_BADGE];
        // The plate is a darkened shade of the style's own colour, so the light caption stays
        // readable. The caption comes on a clear canvas of the same size and is laid over the
        // plate at 0, 0.
        fill(c, round_rect(2, 2, w - 4.0f, h - 4.0f, 4), solid(with_alpha(mix(col, pal::INK, 0.6f), 0.9f)));
        Canvas t = caption(w, h, STYLE_NAMES[id - IMG_STYLE_BADGE], 9, pal::WHITE, col);
        composite(c, t, 0, 0);
        return c;
    }
    if (id == IMG_AMORVINE_BADGE) {
        Canvas c = make_canvas(w, h);
        fill(c, round_rect(2, 2, w - 4.0f, h - 4.0f, 4), solid(with_alpha(mix(pal::VIOLET, pal::INK, 0.6f), 0.9f)));
        composite(c, caption(w, h, "CHROME", 9, pal::WHITE, pal::VIOLET), 0, 0);
        return c;
    }
    if (id == IMG_GEM) return gem(w, pal::CYAN);
    if (id == IMG_CLEAR_GEM) return gem(w, pal::GOLD);
    if (id == IMG_BULLET_GEM) return gem(w, rgb(120, 160, 255));
    if (id == IMG_BAD_GEM) return gem(w, rgb(150, 60, 90));
    if (id == IMG_LIFE_ITEM) {
        Canvas c = make_canvas(w, h);
        glow(c, w / 2.0f, h / 2.0f, w / 2.0f, with_alpha(pal::MAGENTA, 0.5f), Blend::OVER);
        // The heart is painted on a canvas of 20 by 16 that suits its fixed shape, then centred;
        // in a place of 32 by 32 it lands at (6, 8).
        composite(c, heart(20, 16, pal::MAGENTA, false), (w - 20) / 2, (h - 16) / 2);
        return c;
    }
    if (id == IMG_INTRO_BANNER) return banner(w, h, "INCOMING", pal::CYAN);
    if (id == IMG_ALARM_BANNER) return banner(w, h, "WARNING", pal::CRIMSON);
    if (id == IMG_ALTERBREAK_BANNER) return banner(w, h, "ALTERBREAK", pal::GOLD);
    if (in_run(id, IMG_AREA_BANNER_FIRST, 5))
        return banner(w, h, "AREA " + std::to_string(id - IMG_AREA_BANNER_FIRST + 1), pal::VIOLET);
    if (id == IMG_FPS_POINT) {
        Canvas c = make_canvas(w, h);
        // The dot sits low at the left, where a decimal point stands between digits.
        fill_outlined(c, circle(4, 12, 1.8f), solid(pal::WHITE), 1.2f, pal::INK);
        return c;
    }
    if (id == IMG_GAUGE_FRAME) {
        Canvas c = make_canvas(w, h);
        // Open inside: the red bar is drawn first and shows through.
        stroke(c, round_rect(45.5f, 2.5f, 205, 12, 3), 2.6f, solid(pal::INK));
        // The thin coloured line follows the thicker dark one along the same path, leaving about
        // 0.7 pixels of dark on either side. In reverse order the dark line would hide it.
        stroke(c, round_rect(45.5f, 2.5f, 205, 12, 3), 1.2f, solid(pal::MAGENTA));
        TextStyle st;
        st.size = 9;
        st.embolden = 0.4f;
        st.outline = 1;
        draw_text(c, "BOSS", 4, 12, st, solid(pal::MAGENTA));
        return c;
    }
    if (id == IMG_FLASH) return flash_picture(w, pal::ICE);
    if (id == IMG_SLOW_MARK) return caption(w, h, "SLOW", 11, pal::WHITE, pal::EMBER);
    if (id == IMG_BAR_RED) return bar_piece(pal::CRIMSON);
    if (id == IMG_BAR_GREY) return bar_piece(rgb(90, 110, 170));
    if (id == IMG_BAR_GOLD) return bar_piece(pal::GOLD);
    if (id == IMG_VOLUME_BAR) return bar_piece(pal::CYAN);
    if (in_run(id, IMG_COMBO_DIGIT, 10)) return small_number(w, h, std::to_string(id - IMG_COMBO_DIGIT), pal::GOLD);
    if (id == IMG_HIT_CAPTION) return caption(w, h, "HIT", 11, pal::WHITE, pal::GOLD);
    if (in_run(id, IMG_PLAYER_MARKER, 2)) {
        const bool first = id == IMG_PLAYER_MARKER;
        return caption(w, h, first ? "1P" : "2P", 11, pal::WHITE, first ? pal::CRIMSON : pal::CYAN);
    }
    // The run starts one past the base, so the code passed on is 1 to 9; 8 and 9 come out grey.
    if (in_run(id, IMG_STYLE_ICON_BASE + 1, 9)) return style_icon(id - IMG_STYLE_ICON_BASE);
    if (id == IMG_AUTO_BOMB_ICON) return auto_bomb_icon();
    // The figures begin at 2 and end at 18, and the id minus the base is the number shown.
    if (in_run(id, IMG_COUNT_FIGURE_BASE + 2, 17))
        return small_number(w, h, std::to_string(id - IMG_COUNT_FIGURE_BASE), pal::CYAN);
    if (id == IMG_FLUU_CAPTION) return caption(w, h, "FLUU BREAK", 7, pal::WHITE, pal::GOLD);
    if (id == IMG_STAR) {
        Canvas c = make_canvas(w, h);
        std::vector<float> pts;
        for (int i = 0; i < 10; ++i) {
            // Even points lie at 0.45 of the width and odd ones at 0.18, which gives five tips.
            // Starting at -PI / 2 puts the first tip at the top.
            float a = i * PI / 5 - PI / 2, rr = i % 2 ? w * 0.18f : w * 0.45f;
            pts.push_back(w / 2.0f + std::cos(a) * rr);
            pts.push_back(h / 2.0f + std::sin(a) * rr);
        }
        fill_outlined(c, polygon(pts), radial(w / 2.0f, h / 2.0f, w * 0.45f, {{0, pal::WHITE}, {1, pal::GOLD}}), 1.2f,
                      pal::INK);
        return c;
    }
    return make_canvas(w, h);  // spare places stay empty
}

// Bullet cells: rows 0..7 the bullets (rows 0 and 1 long shapes that turn
// with their heading), rows 8..15 the light layer drawn over them.
Canvas bullet_cell(int row, int col)
{
    // A column holds both colour and frame: column 6 is colour 1, frame 2. With four colours of
    // four frames, columns past 15 would read beyond the colour table.
    Canvas c = make_canvas(CELL_SIZE, CELL_SIZE);
    const Rgba colours[4] = {pal::CRIMSON, pal::CYAN, pal::VIOLET, pal::GOLD};
    bool light = row >= 8;
    // Row 10 is the light for row 2. Both go through the same size code below, so bullet and light
    // pulse together.
    int r = row % 8;
    int frame = col % 4;
    Rgba col_ = colours[col / 4];
    if (r == 1) col_ = mix(col_, pal::MAGENTA, 0.4f);
    if (r == 7 && col >= 12) {  // smoke puffs
        // Smoke takes the last four columns of row 7 in place of gold bullets. Its light cell
        // stays empty so that the puffs do not shine. From frame 0 to 3 the puff grows from 5 to 8
        // pixels while its alpha falls from 0.7 to 0.34.
        if (light) return c;
        float rr = 5 + frame;
        fill(c, circle(16, 16, rr), solid(with_alpha(rgb(150, 150, 170), 0.7f - frame * 0.12f)));
        fill(c, circle(13, 14, rr * 0.6f), solid(with_alpha(rgb(200, 200, 215), 0.5f - frame * 0.08f)));
        return c;
    }
    // The four frames scale by 1, 1.08, 1 and 0.92, so the cycle closes smoothly.
    float pulse = 1 + 0.08f * std::sin(frame * PI / 2);
    if (r <= 1) {
        float len = (r == 0 ? 11.0f : 13.0f) * pulse, th = r == 0 ? 4.5f : 3.5f;
        // Both shapes lie along the x axis with the front at the right, the pose for a heading of
        // zero; any turning starts from there. The second is a kite, widest near its tail.
        Shape s = r == 0 ? ellipse(16, 16, len, th)
                         : polygon({16 + len, 16, 16 - len * 0.6f, 16 - th * 1.6f, 16 - len, 16, 16 - len * 0.6f,
                                    16 + th * 1.6f});
        if (light) {
            glow(c, 16, 16, len + 2, with_alpha(col_, 0.6f), Blend::OVER);
            return c;
        }
        fill_outlined(c, s,
                      linear(0, 16 - th, 0, 16 + th, {{0, mix(col_, pal::WHITE, 0.7f)}, {0.5f, pal::WHITE}, {1, col_}}),
                      1.6f, pal::INK);
        return c;
    }
    float radius = (2.5f + r * 1.5f) * pulse;
    // Row 2 has radius 5.5 and row 7 would have 13. The light reaches 4 pixels further than the
    // bullet, so a cap of 12 holds it to 16 pixels from the centre at (16, 16).
    if (radius > 12) radius = 12;
    if (light) {
        glow(c, 16, 16, radius + 4, with_alpha(col_, 0.7f), Blend::OVER);
        fill(c, circle(16, 16, radius * 0.5f), solid(with_alpha(pal::WHITE, 0.7f)));
        return c;
    }
    // A dark disc 1.8 pixels larger goes under the coloured one, so the edge lies outside the
    // radius and takes nothing from the bright core.
    fill(c, circle(16, 16, radius + 1.8f), solid(pal::INK));
    fill(c, circle(16, 16, radius),
         radial(16, 16, radius,
                {{0, pal::WHITE}, {0.55f, pal::WHITE}, {0.75f, mix(col_, pal::WHITE, 0.3f)}, {1, col_}}));
    return c;
}

// One painter for the parts of a character, chosen by kind. The frame means something different in
// each: a bob for the upper body, a stride for the legs, a muzzle flash for the gun, nothing for
// the wing. The side matters just to the upper body and the gun.
Canvas body_part(int w, int h, Rgba main, Rgba accent, int kind, int frame, bool left)
{
    Canvas c = make_canvas(w, h);
    float cx = w / 2.0f;
    float bob = (frame == 1 ? -1.0f : (frame == 2 ? 1.0f : 0.0f));
    if (kind == 0) {  // upper body: head, shoulders, a visor looking ahead
        fill_outlined(c, round_rect(cx - 18, 22 + bob, 36, 24, 8),
                      linear(0, 20, 0, 46, {{0, mix(main, pal::WHITE, 0.4f)}, {1, main}}), 1.6f, pal::INK);
        fill_outlined(c, circle(cx, 14 + bob, 10),
                      radial(cx - 3, 10, 12, {{0, rgb(255, 230, 215)}, {1, rgb(215, 165, 155)}}), 1.5f, pal::INK);
        // The cut moves towards the side faced, so the hair opens over the face there and the
        // visor below shows in the gap.
        fill(c, subtract(circle(cx, 11 + bob, 11), circle(cx + (left ? -3 : 3), 17 + bob, 9)), solid(accent));
        float vx = left ? cx - 6 : cx + 6;
        fill(c, capsule(vx - 3, 14 + bob, vx + 3, 14 + bob, 2.5f), solid(pal::CYAN));
    } else if (kind == 1) {  // lower body: hips and legs in a running stride
        // Frames 0, 1 and 2 give -4, 0 and 4, which sets the feet 8, 12 and 16 pixels either side
        // of the middle. The neutral stance is therefore frame 1, unlike the upper body, which
        // rests at frame 0.
        float s = (frame - 1) * 4.0f;
        fill_outlined(c, round_rect(cx - 14, 0, 28, 14, 5), solid(mix(main, pal::INK, 0.2f)), 1.5f, pal::INK);
        fill_outlined(c, capsule(cx - 7, 10, cx - 12 - s, 44, 8),
                      linear(0, 0, 0, 48, {{0, main}, {1, mix(main, pal::INK, 0.5f)}}), 1.5f, pal::INK);
        fill_outlined(c, capsule(cx + 7, 10, cx + 12 + s, 44, 8),
                      linear(0, 0, 0, 48, {{0, main}, {1, mix(main, pal::INK, 0.5f)}}), 1.5f, pal::INK);
        glow(c, cx, 46, 10, with_alpha(accent, 0.6f), Blend::ADD);
    } else if (kind == 2) {  // gun
        float dir = left ? -1.0f : 1.0f;
        // The gun is mirrored by its starting end and a direction: facing right the barrel runs
        // from 8 to w - 12, facing left from w - 8 to 12.
        float x0 = left ? w - 8.0f : 8.0f;
        fill_outlined(c, capsule(x0, h / 2.0f, x0 + dir * (w - 20.0f), h / 2.0f, 7),
                      linear(0, 4, 0, h - 4.0f, {{0, pal::ICE}, {1, rgb(90, 100, 140)}}), 1.5f, pal::INK);
        fill(c, round_rect(left ? w - 18.0f : 6.0f, h / 2.0f, 12, 9, 2), solid(mix(main, pal::INK, 0.3f)));
        // Frame 0 is the gun at rest; frame 1 has the large flash and frame 2 the fading one, just
        // beyond the barrel's end.
        if (frame > 0) glow(c, x0 + dir * (w - 14.0f), h / 2.0f, frame == 1 ? 10.0f : 6.0f, pal::GOLD, Blend::ADD);
    } else {  // the tilting part: a trailing wing
        fill_outlined(c, polygon({4, h * 0.3f, w - 4.0f, h * 0.1f, w - 10.0f, h * 0.6f, 8, h * 0.9f}),
                      linear(0, 0, static_cast<float>(w), 0, {{0, mix(accent, pal::INK, 0.4f)}, {1, accent}}), 1.5f,
                      pal::INK);
    }
    return c;
}

Canvas large_picture(int id, const SpriteRect& r)
{
    int w = r.w, h = r.h;
    // Maps the 22 pictures of a character to parts: 0 to 5 upper body, three frames facing right
    // and then left; 6 to 8 legs; 9 to 20 guns; 21 the wing. Guns change frame at every second id,
    // so 11 and 12 both show frame 1, and from 15 on they face left. Both characters rely on this
    // order.
    auto character = [&](int base, Rgba main, Rgba accent) -> Canvas {
        int k = id - base;
        if (k <= 5) return body_part(w, h, main, accent, 0, k % 3, k >= 3);
        if (k <= 8) return body_part(w, h, main, accent, 1, k - 6, false);
        if (k <= 20) return body_part(w, h, main, accent, 2, ((k - 9) % 6) / 2, k >= 15);
        return body_part(w, h, main, accent, 3, 0, false);
    };
    if (in_run(id, IMG_KALIX_FIRST, 22)) return character(IMG_KALIX_FIRST, pal::CRIMSON, pal::GOLD);
    if (in_run(id, IMG_AMORVINE_FIRST, 22)) return character(IMG_AMORVINE_FIRST, rgb(120, 90, 200), pal::CYAN);
    // The offset in the run is the spark's age, so the eighth picture is the most faded. Sparks
    // are square and take the width alone.
    if (in_run(id, IMG_SPARK, 8)) return spark(w, pal::EMBER, id - IMG_SPARK, 8);
    if (in_run(id, IMG_GOLD_SPARK, 8)) return spark(w, pal::GOLD, id - IMG_GOLD_SPARK, 8);
    if (in_run(id, IMG_CYAN_SPARK, 8)) return spark(w, pal::CYAN, id - IMG_CYAN_SPARK, 8);
    if (in_run(id, IMG_PLAIN_SHOT, 2)) {
        Canvas c = make_canvas(w, h);
        // Drawn additively at half strength, so the colour has to be strong.
        Shape core = capsule(5, h / 2.0f, w - 4.0f, h / 2.0f, id == IMG_PLAIN_SHOT ? 5.0f : 4.0f);
        // The wide ember halo comes first, the tight gold one over it and the core last, so the
        // brightest layer stays on top.
        halo(c, core, h / 2.0f - 0.5f, pal::EMBER);
        halo(c, core, 3, pal::GOLD);
        fill(c, core, linear(5, 0, w - 4.0f, 0, {{0, pal::GOLD}, {0.5f, pal::WHITE}}));
        return c;
    }
    if (id == IMG_CASING || id == IMG_SPREAD_CASING) {
        Canvas c = make_canvas(w, h);
        // The fixed box is centred on (8, 8), the middle of a 16 pixel place.
        fill_outlined(c, round_rect(5, 6.5f, 6, 3, 1), solid(id == IMG_CASING ? pal::GOLD : rgb(200, 200, 220)), 1,
                      pal::INK);
        return c;
    }
    if (id == IMG_THROWN_PROJECTILE) {
        Canvas c = make_canvas(w, h);
        std::vector<float> pts;
        for (int i = 0; i < 8; ++i) {
            // Long and short radii alternate every 45 degrees, which makes a star with four tips
            // on the axes.
            float a = i * PI / 4, rr = i % 2 ? 6.0f : 14.0f;
            pts.push_back(16 + std::cos(a) * rr);
            pts.push_back(16 + std::sin(a) * rr);
        }
        fill_outlined(c, polygon(pts), radial(16, 16, 14, {{0, pal::WHITE}, {1, rgb(160, 170, 200)}}), 1.5f, pal::INK);
        return c;
    }
    if (id == IMG_HALO || id == IMG_AMORVINE_ENTRY_GLOW) {
        Canvas c = make_canvas(w, h);
        float m = w / 2.0f;
        glow(c, m, m, m, with_alpha(id == IMG_HALO ? pal::CYAN : pal::VIOLET, 0.5f), Blend::OVER);
        fill(c, ring(m, m, m * 0.7f, 2.5f), solid(with_alpha(pal::ICE, 0.9f)));
        return c;
    }
    if (id == IMG_PHASE_BAR || id == IMG_PHASE_BAR_EXTENDED) {
        Canvas c = make_canvas(w, h);
        Rgba col = id == IMG_PHASE_BAR ? pal::CYAN : pal::GOLD;
        fill(c, round_rect(20, 5, 120, 6, 3), solid(with_alpha(pal::INK, 0.7f)));
        stroke(c, round_rect(20.5f, 5.5f, 119, 5, 3), 1, solid(col));
        // Five marks 28.5 pixels apart, from x 23 to 137, divide the bar into quarters.
        for (int i = 0; i <= 4; ++i) fill(c, capsule(23.0f + i * 28.5f, 3, 23.0f + i * 28.5f, 13, 1), solid(col));
        TextStyle st;
        st.size = 8;
        st.embolden = 0.3f;
        st.outline = 1;
        draw_text(c, "T", 6, 11, st, solid(col));
        return c;
    }
    if (in_run(id, IMG_PHASE_RUNNER, 6)) {
        Canvas c = make_canvas(w, h);
        // Each frame moves the light spot by 60 degrees, so a seventh would equal the first and
        // the run loops without a jump.
        float a = (id - IMG_PHASE_RUNNER) * PI / 3;
        fill_outlined(c, polygon({8, 2, 13, 13, 3, 13}), solid(pal::GOLD), 1.2f, pal::INK);
        fill(c, circle(8 + std::cos(a) * 2, 9 + std::sin(a) * 1.5f, 1.5f), solid(pal::WHITE));
        return c;
    }
    if (id == IMG_KALIX_HURT || id == IMG_AMORVINE_HURT) {
        Canvas c = make_canvas(w, h);
        Rgba col = id == IMG_KALIX_HURT ? pal::CRIMSON : pal::VIOLET;
        glow(c, 48, 48, 46, with_alpha(pal::WHITE, 0.35f), Blend::OVER);
        // The legs start at y 48, above the torso's lower edge at 56, and are laid over it so that
        // no gap shows at the waist. Frame 0 above and 1 below are the resting poses of the two
        // parts. Together they fill 96 by 96 pixels.
        composite(c, body_part(96, 48, col, pal::GOLD, 0, 0, false), 0, 10);
        composite(c, body_part(96, 48, col, pal::GOLD, 1, 1, false), 0, 48);
        fill(c, capsule(20, 20, 76, 76, 3), solid(with_alpha(pal::WHITE, 0.8f)));
        return c;
    }
    if (in_run(id, IMG_CANNON, 2) || id == IMG_CANNON_BREECH) {
        Canvas c = make_canvas(w, h);
        if (id == IMG_CANNON_BREECH) {
            fill_outlined(c, round_rect(4, 8, 24, 16, 4), solid(rgb(110, 100, 160)), 1.5f, pal::INK);
            return c;
        }
        fill_outlined(c, capsule(6, 16, w - 8.0f, 16, 12), linear(0, 8, 0, 24, {{0, pal::ICE}, {1, rgb(80, 70, 130)}}),
                      1.5f, pal::INK);
        // The second cannon picture differs by this light alone, centred on the same end point as
        // the barrel.
        if (id == IMG_CANNON + 1) glow(c, w - 8.0f, 16, 10, pal::CYAN, Blend::ADD);
        return c;
    }
    // An id without a painter leaves its place empty.
    return make_canvas(w, h);
}

}  // namespace

void paint_icons(Canvas& sheet0)
{
    // The table ends at the first entry with a negative x, and the loop has no other limit, so
    // that entry must stay last. The position in the table is the id, so inserting a row shifts
    // the ids of those after it.
    for (int i = 0; icon_rects[i].x >= 0; ++i)
        put_sprite(sheet0, icon_rects[i], icon_picture(IMG_ICON_FIRST + i, icon_rects[i]));
}

void paint_cells(Canvas& sheet0)
{
    for (int i = 0; i < CELL_COUNT; ++i) {
        // Cells are numbered row by row, and the row and column that place a cell also choose its
        // shape, colour and frame.
        int row = i / CELL_COLUMNS, col = i % CELL_COLUMNS;
        place(sheet0, bullet_cell(row, col), CELL_GRID_X + col * CELL_SIZE, CELL_GRID_Y + row * CELL_SIZE);
    }
}

void paint_large(Canvas& sheet0)
{
    for (int i = 0; large_rects[i].x >= 0; ++i) {
        int id = IMG_LARGE_FIRST + i;
        // The emblem is caught here because large_picture has no case for it and would return an
        // empty canvas. It is sized by the width alone, so its place has to be square.
        if (id == IMG_EMBLEM) put_sprite(sheet0, large_rects[i], emblem_picture(large_rects[i].w));
        else put_sprite(sheet0, large_rects[i], large_picture(id, large_rects[i]));
    }
}
