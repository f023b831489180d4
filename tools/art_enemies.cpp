// The enemy bank (sheets 1 and 2), the stage scenery (sheet 3) and the big
// bomb-attack pictures (sheet 5).
#include <cmath>
#include <string>

#include "art.h"

namespace {

// Paints the enemy pictures, the stage scenery and two bomb-attack pictures out of shapes, glows
// and gradients, and writes them onto the sheets it is handed. For the enemy bank a table of
// rectangles drives the work: the position in the table gives the picture id, and a chain of tests
// on that id picks a painter, with a seeded generic creature when no test matches. Scenery and
// bomb pictures are laid out by hand. Random detail comes from generators started with fixed
// seeds, so the order and number of draws decide how a picture looks.
constexpr float PI = 3.14159265358979f;

struct Look {
    Rgba body, accent;
};

// Colours by group so that neighbouring kinds read apart.
Look look_of(int id)
{
    static const Look looks[] = {
        {rgb(240, 140, 40), pal::LEAF},     {rgb(90, 170, 240), pal::ICE},   {rgb(200, 70, 90), pal::GOLD},
        {rgb(150, 110, 230), pal::CYAN},    {rgb(230, 200, 80), pal::EMBER}, {rgb(80, 200, 170), pal::MAGENTA},
        {rgb(210, 210, 230), pal::CRIMSON}, {rgb(220, 90, 200), pal::ICE},
    };
    // The product is divided as an integer before the remainder is taken, so ids 3, 4 and 5 give
    // 7, 9 and 11 and pick entries 7, 1 and 3. Neighbouring ids move on by 2 or 3 entries and so
    // never share a pair. The id must not be negative, since the index could then be negative too.
    return looks[(id * 7 / 3) % 8];
}

// The first frame id of each animation, so frames of one thing share a seed.
int anim_base(int id)
{
    static const int starts[] = {
        IMG_SAPPHIRE_FIGURE_FIRST, IMG_SAPPHIRE_GHOST_FIRST, IMG_EMERALD_FIGURE_FIRST, IMG_DIAMOND_FIGURE_FIRST,
        IMG_JET_FIGURE_FIRST,      IMG_PEARL_FIGURE_FIRST,   IMG_PEARL_COUNTER_FIRST,  IMG_KABOCHA_FIRST,
        IMG_SHARLEY_FIRST,         IMG_GUNABBIT_FIRST,       IMG_HELLSHELL_FIRST,      IMG_MISSILE_FIRST,
        IMG_HOTROXS_FIRST,         IMG_ATODELIE_FIRST,       IMG_CHATNOIR_TOP_FIRST,   IMG_ROSSA_LEFT_FIRST,
        IMG_ROSSA_RIGHT_FIRST,     IMG_PAMELAH_FIRST,        IMG_BEAMER_LEFT_FIRST,    IMG_BEAMER_RIGHT_FIRST,
        IMG_BALMYA_FIRST,          IMG_LIGHT_STREAK_FIRST,   IMG_MADMAX_FIRST,         IMG_ELYSIUM_TOWER_FIRST};
    // Runs parallel to starts: entry i is the frame count of the animation that begins at
    // starts[i]. The loop takes its bound from starts alone, so a new animation needs an entry at
    // the same place in both tables, or the lookup reads past the end of this one.
    static const int lengths[] = {3, 3, 4, 4, 3, 3, 3, 8, 3, 3, 2, 4, 4, 4, 3, 4, 4, 3, 6, 6, 4, 4, 4, 4};
    for (size_t i = 0; i < sizeof starts / sizeof starts[0]; ++i)
        if (id >= starts[i] && id < starts[i] + lengths[i]) return starts[i];
    // An id outside the listed runs is its own base, which makes it frame 0 with its own seed.
    return id;
}

// Lays a white core over a coloured glow. Frame 0 has the stronger glow, 0.8 against 0.6, so
// alternating the frames makes the shot flicker. The core's half-width is w / 2 - 4, so the cell
// must be wider than 8 pixels; a 64 by 64 cell gets a core of 28 by 12.8.
Canvas shot_cell(int w, int h, Rgba colour, int frame)
{
    Canvas c = make_canvas(w, h);
    glow(c, w / 2.0f, h / 2.0f, w / 2.0f, with_alpha(colour, frame ? 0.6f : 0.8f), Blend::OVER);
    fill(c, ellipse(w / 2.0f, h / 2.0f, w / 2.0f - 4, h / 5.0f), solid(pal::WHITE));
    return c;
}

// The first matching test returns, so order matters wherever two tests could accept the same id.
// The frame worked out here suits only animations listed in anim_base; a run that is not listed,
// such as IMG_WIDE_SHOT, subtracts its own first id instead.
Canvas enemy_picture(int id, const SpriteRect& r)
{
    int w = r.w, h = r.h;
    int base = anim_base(id);
    int frame = id - base;
    Look lk = look_of(base);
    // Attack figures of the first character's styles.
    const bool ruby = id == IMG_RUBY_FIGURE || id == IMG_RUBY_CHARGING || id == IMG_RUBY_FIRING;
    const bool sapphire = in_run(id, IMG_SAPPHIRE_FIGURE_FIRST, 3);
    const bool emerald = in_run(id, IMG_EMERALD_FIGURE_FIRST, 4);
    const bool diamond = in_run(id, IMG_DIAMOND_FIGURE_FIRST, 4) || id == IMG_DIAMOND_FINISH;
    const bool jet = in_run(id, IMG_JET_FIGURE_FIRST, 3);
    const bool pearl = in_run(id, IMG_PEARL_FIGURE_FIRST, 3);
    if (ruby || sapphire || emerald || diamond || jet || pearl) {
        Rgba col = ruby       ? rgb(240, 50, 80)
                   : sapphire ? rgb(60, 120, 255)
                   : emerald  ? rgb(60, 220, 120)
                   : diamond  ? rgb(200, 240, 255)
                   : jet      ? rgb(255, 150, 40)
                              : rgb(245, 235, 250);
        return figure(w, h, mix(col, pal::INK, 0.35f), col, frame, true);
    }
    if (in_run(id, IMG_SAPPHIRE_GHOST_FIRST, 3)) {
        Canvas c = figure(w, h, rgb(60, 120, 255), pal::CYAN, frame, false);
        // Pixels are four floats in a row and i stands on the fourth. The first channel is halved
        // and the second cut to 0.7 while the others keep their value, so 1, 1, 1, 1 becomes 0.5,
        // 0.7, 1, 1.
        for (size_t i = 3; i < c.px.size(); i += 4) c.px[i - 3] *= 0.5f, c.px[i - 2] *= 0.7f, c.px[i] *= 1.0f;
        return c;
    }
    if (in_run(id, IMG_PEARL_COUNTER_FIRST, 3)) {
        Canvas c = make_canvas(w, h);
        glow(c, w / 2.0f, h / 2.0f, w / 2.0f, with_alpha(pal::ICE, 0.4f), Blend::OVER);
        // The figure keeps a fixed size of 96 and is centred in the cell: a width of 128 gives an
        // offset of 16, and a cell smaller than 96 gives a negative one.
        composite(c, figure(96, 96, rgb(200, 190, 220), pal::WHITE, frame, true), (w - 96) / 2, (h - 96) / 2);
        return c;
    }
    if (in_run(id, IMG_WIDE_SHOT, 2)) return shot_cell(w, h, pal::CRIMSON, id - IMG_WIDE_SHOT);
    if (in_run(id, IMG_CHARGE_GLOW, 2)) return charge_glow(w, h, id - IMG_CHARGE_GLOW);
    if (in_run(id, IMG_KABOCHA_FIRST, 8)) return pumpkin_body(w, h, id - IMG_KABOCHA_FIRST);
    if (id == IMG_KABOCHA_LID) return pumpkin_lid(w, h);
    if (in_run(id, IMG_MISSILE_FIRST, 4)) return missile(w, h, id - IMG_MISSILE_FIRST);
    if (id == IMG_BLADE_WHEEL) return blade_wheel(w, h);
    // rossa_body draws the pod facing right, so the left-facing run is the one that is mirrored.
    if (in_run(id, IMG_ROSSA_LEFT_FIRST, 4)) return mirrored(rossa_body(w, h, id - IMG_ROSSA_LEFT_FIRST));
    if (in_run(id, IMG_ROSSA_RIGHT_FIRST, 4)) return rossa_body(w, h, id - IMG_ROSSA_RIGHT_FIRST);
    // The flag tells rossa_gun that the body is on its left, which is the case for the right-hand
    // gun.
    if (id == IMG_ROSSA_GUN_LEFT || id == IMG_ROSSA_GUN_RIGHT) return rossa_gun(w, h, id == IMG_ROSSA_GUN_RIGHT);
    // Six ids hold two poses of three frames: offsets 0 to 2 are moving and 3 to 5 standing, so
    // offset 4 is standing frame 1. beamer faces left, so here the right-hand run is mirrored, the
    // reverse of the pod above.
    if (in_run(id, IMG_BEAMER_LEFT_FIRST, 6))
        return beamer(w, h, (id - IMG_BEAMER_LEFT_FIRST) % 3, id >= IMG_BEAMER_LEFT_FIRST + 3);
    if (in_run(id, IMG_BEAMER_RIGHT_FIRST, 6))
        return mirrored(beamer(w, h, (id - IMG_BEAMER_RIGHT_FIRST) % 3, id >= IMG_BEAMER_RIGHT_FIRST + 3));
    if (id == IMG_SCARABE) return scarabe(w, h);
    if (id == IMG_ELYSIUM_HULL) return elysium_hull(w, h);
    if (id == IMG_ELYSIUM_DECK) return elysium_deck(w, h);
    if (in_run(id, IMG_ELYSIUM_TOWER_FIRST, 4)) return elysium_tower(w, h, id - IMG_ELYSIUM_TOWER_FIRST);
    if (id == IMG_ELYSIUM_LAMP) return elysium_lamp(w, h);
    if (in_run(id, IMG_FADE_IN_SHOT, 2)) return shot_cell(w, h, pal::LEAF, id - IMG_FADE_IN_SHOT);
    if (id == IMG_SAPPHIRE_ORB || id == IMG_LOCK_CRYSTAL || id == IMG_ORB_LEFT || id == IMG_ORB_RIGHT)
        return orb(w, h, w * 0.3f,
                   id == IMG_SAPPHIRE_ORB ? pal::CYAN : (id == IMG_LOCK_CRYSTAL ? pal::ICE : pal::WHITE));
    if (id == IMG_SAPPHIRE_SHIELD) {
        Canvas c = make_canvas(w, h);
        fill(c, round_rect(2, 2, w - 4.0f, h - 4.0f, 20),
             radial(w / 2.0f, h / 2.0f, h / 1.5f,
                    {{0, with_alpha(pal::CYAN, 0.5f)}, {1, with_alpha(pal::VIOLET, 0.1f)}}));
        // The nested ellipses grow in twelfths of the cell; the largest reaches 5/12 from the
        // centre and so stays inside the border at 6/12.
        for (int i = 1; i < 6; ++i)
            stroke(c, ellipse(w / 2.0f, h / 2.0f, i * w / 12.0f, i * h / 12.0f), 1.2f,
                   solid(with_alpha(pal::ICE, 0.5f)));
        return c;
    }
    if (id == IMG_LOCK_SIGHT) {
        Canvas c = make_canvas(w, h);
        // The sight uses fixed coordinates about (32, 32) and is centred only in a 64 by 64 cell.
        // Its four ticks run from radius 16 to 30 and so cross the ring at 24.
        fill(c, ring(32, 32, 24, 2.5f), solid(pal::CRIMSON));
        for (int i = 0; i < 4; ++i) {
            float a = i * PI / 2;
            fill(c,
                 capsule(32 + std::cos(a) * 16, 32 + std::sin(a) * 16, 32 + std::cos(a) * 30, 32 + std::sin(a) * 30,
                         2.5f),
                 solid(pal::CRIMSON));
        }
        return c;
    }
    if (id == IMG_SIGHT_BEAM_FLASH || id == IMG_BARRIER_FLASH || id == IMG_JUDGEMENT_FLASH)
        return flash_picture(w, id == IMG_BARRIER_FLASH ? pal::VIOLET : pal::GOLD);
    if (id == IMG_BARRIER) {
        Canvas c = make_canvas(w, h);
        // The barrier is the crown of a large ring centred below the picture, cut to the cell.
        // With h = 64 the centre is at y 128 and the radius 108.8, so the crown sits near y 19.
        Shape arc = intersect(ring(w / 2.0f, h * 2.0f, h * 1.7f, 8),
                              round_rect(0, 0, static_cast<float>(w), static_cast<float>(h), 0));
        glow(c, w / 2.0f, h * 0.6f, w / 2.0f, with_alpha(pal::ICE, 0.3f), Blend::OVER);
        fill_outlined(c, arc, linear(0, 0, 0, static_cast<float>(h), {{0, pal::WHITE}, {1, pal::CYAN}}), 1.2f,
                      pal::INK);
        return c;
    }
    if (id == IMG_TRAIL) return trail_streak(w, h);
    if (id == IMG_GUNABBIT_LEVEL || id == IMG_THREE_BLADE || id == IMG_SHARLEY_SATELLITE) {
        Canvas c = make_canvas(w, h);
        float m = w / 2.0f, rr = w / 2.0f - 2;
        std::vector<float> pts;
        int n = id == IMG_THREE_BLADE ? 3 : 4;
        for (int i = 0; i < n * 2; ++i) {
            // Corners alternate between the full radius and 0.35 of it, which makes a star with n
            // points. For n = 3 that is six corners 60 degrees apart, the first pointing right.
            float a = i * PI / n, q = i % 2 ? rr * 0.35f : rr;
            pts.push_back(m + std::cos(a) * q);
            pts.push_back(h / 2.0f + std::sin(a) * q);
        }
        fill_outlined(c, polygon(pts), radial(m, h / 2.0f, rr, {{0, pal::WHITE}, {1, lk.accent}}), 1.3f, pal::INK);
        return c;
    }
    if (id == IMG_MARIENORE_STALK) {
        Canvas c = make_canvas(w, h);
        fill_outlined(c, round_rect(6, 0, w - 12.0f, static_cast<float>(h), 4),
                      linear(6, 0, w - 6.0f, 0, {{0, lk.body}, {1, mix(lk.body, pal::INK, 0.6f)}}), 1.2f, pal::INK);
        return c;
    }
    if (id == IMG_YANKEE_ROTOR) {
        Canvas c = make_canvas(w, h);
        fill_outlined(c, capsule(4, h / 2.0f, w - 4.0f, h / 2.0f, h - 6.0f), solid(lk.accent), 1.2f, pal::INK);
        return c;
    }
    if (in_run(id, IMG_LIGHT_STREAK_FIRST, 4)) {
        Canvas c = make_canvas(w, h);
        // The thickness grows with the frame from 3 to 6 pixels, which works because this run is
        // listed in anim_base.
        fill(c, capsule(6, h / 2.0f, w - 6.0f, h / 2.0f, 3.0f + frame),
             linear(0, 0, static_cast<float>(w), 0,
                    {{0, with_alpha(pal::CYAN, 0)}, {0.7f, with_alpha(pal::ICE, 0.8f)}, {1, pal::WHITE}}));
        return c;
    }
    // A blank canvas is still returned because the caller puts a picture for every table entry;
    // without this test these ids would fall through to creature.
    if (id == 2093 || id == 2094 || id == 2050) return make_canvas(w, h);  // never drawn
    return creature(w, h, lk.body, lk.accent, static_cast<uint32_t>(base), frame);
}

Canvas columns(int w, int h, Rgba top, Rgba bottom, uint32_t seed)
{
    Canvas c = make_canvas(w, h);
    ArtRandom rnd{seed};
    for (int i = 0; i < 3; ++i) {
        // The draws happen in the order written: x, width, top. Columns start 40 pixels apart,
        // shift by at most 4 and are at most 30 wide, so the first ends by 42 and the second
        // starts no earlier than 44.
        float x = 8 + i * 40 + rnd.range(-4, 4), cw = rnd.range(18, 30), y0 = rnd.range(0, h * 0.3f);
        fill_outlined(c, round_rect(x, y0, cw, h - y0, 3), linear(x, 0, x + cw, 0, {{0, top}, {1, bottom}}), 1.5f,
                      pal::INK);
        // Each pass draws the bar's opacity first and the step to the next bar afterwards. The
        // step is at least 14, so the loop always ends.
        for (float y = y0 + 12; y < h - 8; y += rnd.range(14, 28))
            fill(c, round_rect(x + 4, y, cw - 8, 3, 1), solid(with_alpha(pal::CYAN, rnd.range(0.2f, 0.7f))));
    }
    return c;
}

}  // namespace

void paint_enemy_bank(Canvas& sheet1, Canvas& sheet2)
{
    // A negative x ends the table. The index is added to IMG_ENEMY_FIRST to get the id, so the
    // table must keep the order of the ids; an entry inserted in the middle shifts the pictures
    // after it.
    for (int i = 0; enemy_rects[i].x >= 0; ++i) {
        const SpriteRect& r = enemy_rects[i];
        // The sheet is chosen by the rectangle's y: 1023 still belongs to the first sheet, 1024 to
        // the second.
        Canvas& sheet = r.y >= 1024 ? sheet2 : sheet1;
        int id = IMG_ENEMY_FIRST + i;
        put_sprite(sheet, r, id == IMG_TITLE_BANNER ? title_banner(r.w, r.h) : enemy_picture(id, r));
    }
}

void paint_backdrop(Canvas& sheet3)
{
    const SpriteRect* b = backdrop_rects;
    put_sprite(sheet3, b[0], columns(b[0].w, b[0].h, rgb(60, 40, 110), rgb(25, 18, 55), 11));
    put_sprite(sheet3, b[1], columns(b[1].w, b[1].h, rgb(90, 60, 150), rgb(35, 25, 70), 12));
    Canvas disc = make_canvas(b[2].w, b[2].h);
    float m = b[2].w / 2.0f;
    glow(disc, m, m, m, with_alpha(pal::MAGENTA, 0.4f), Blend::OVER);
    fill(disc, circle(m, m, m * 0.8f),
         radial(m * 0.7f, m * 0.7f, m, {{0, rgb(255, 220, 240)}, {0.6f, rgb(220, 120, 200)}, {1, rgb(120, 50, 140)}}));
    // The rings run from 0.3 to 0.75 of m and so stay inside the disc, whose radius is 0.8 of m.
    for (int i = 0; i < 6; ++i)
        stroke(disc, circle(m, m, m * (0.3f + i * 0.09f)), 1.5f, solid(with_alpha(pal::DUSK, 0.35f)));
    put_sprite(sheet3, b[2], disc);
    put_sprite(sheet3, b[3], columns(b[3].w, b[3].h, rgb(70, 50, 130), rgb(30, 20, 60), 13));
    Canvas floor = make_canvas(b[4].w, b[4].h);
    fill_all(floor, linear(0, 0, 0, static_cast<float>(b[4].h), {{0, rgb(40, 30, 80)}, {1, rgb(20, 14, 44)}}));
    // The line's centre is one pixel down, so the first line, 2 pixels thick, lies wholly inside
    // the picture.
    for (int y = 0; y < b[4].h; y += 40)
        fill(floor, capsule(0, y + 1.0f, static_cast<float>(b[4].w), y + 1.0f, 2),
             solid(with_alpha(pal::VIOLET, 0.6f)));
    // The end is included so that a width that is a multiple of 64 gets a line on both side edges,
    // half of each falling outside.
    for (int x = 0; x <= b[4].w; x += 64)
        fill(floor, capsule(x + 0.0f, 0, x + 0.0f, static_cast<float>(b[4].h), 2),
             solid(with_alpha(pal::VIOLET, 0.6f)));
    put_sprite(sheet3, b[4], floor);
}

void paint_bomb_sheet(Canvas& sheet5)
{
    // JET strike: a charging silhouette trailing speed lines.
    Canvas jet = make_canvas(512, 512);
    ArtRandom rnd{77};
    for (int i = 0; i < 60; ++i) {
        // The length must be drawn before x, whose range depends on it: a line of 400 starts
        // between 0 and 112 and so ends inside the 512 pixels.
        float y = rnd.range(40, 472), len = rnd.range(120, 420), x = rnd.range(0, 512 - len);
        fill(jet, capsule(x, y, x + len, y, rnd.range(2, 6)),
             linear(x, 0, x + len, 0, {{0, with_alpha(pal::EMBER, 0)}, {1, with_alpha(pal::GOLD, 0.8f)}}));
    }
    Canvas fig = figure(192, 256, rgb(80, 40, 30), pal::EMBER, 1, true);
    composite(jet, fig, 300, 128);
    glow(jet, 470, 230, 60, with_alpha(pal::WHITE, 0.7f), Blend::ADD);
    place(sheet5, jet, 0, 0);
    // Sword slash: a bright crescent.
    Canvas slash = make_canvas(512, 256);
    // The second ellipse sits 40 pixels lower and is slightly smaller, so the crescent is 50
    // pixels thick at the top, from y 20 to 70, and closes to points at about y 252, just inside
    // the canvas.
    Shape cres = subtract(ellipse(256, 200, 250, 180), ellipse(256, 240, 240, 170));
    fill(slash, grow(cres, 6), solid(with_alpha(pal::VIOLET, 0.5f)));
    fill(slash, cres, linear(0, 20, 0, 120, {{0, pal::WHITE}, {1, pal::ICE}}));
    place(sheet5, slash, 512, 0);
}
