// Worst-case play frame through the compositor, and the same scene (less
// the effects it lacks: subtraction, brightness, the font) through SDL2's own
// software renderer. Prints both medians and their ratio. Run a Release
// build on an otherwise idle core: render_bench [frames]
#include <SDL.h>
#include <png.h>
#include <time.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "platform/internal.h"
#include "foundation/frame.h"
#include "platform/platform.h"

namespace {

// BULLETS has to stay a multiple of 32, since start_scene builds whole rings: 800 / 32 = 25. The
// closing summary spells the counts out as text, so change both together.
constexpr int BULLETS = 800, PARTICLES = 800, SPRITES = 120, TEXTS = 40;

struct Picture {
    int w, h;
    std::vector<uint32_t> argb;  // straight alpha
};

uint32_t lcg_state = 12345;
// Gives 0..n-1, so n must not be 0. The shift drops the low 8 bits, which repeat quickly in a
// generator that wraps at a power of two.
uint32_t rnd(uint32_t n)
{
    lcg_state = lcg_state * 1103515245u + 12345u;
    return (lcg_state >> 8) % n;
}

Picture make_bullet()
{
    Picture p{32, 32, std::vector<uint32_t>(32 * 32)};
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            const double d = std::hypot(x - 15.5, y - 15.5);
            uint32_t c = 0;
            // Opaque bands out to 14, then a rim fading over 1.5 pixels: d = 14.75 gives alpha 0.5
            // * 255 = 127.
            if (d < 9) c = 0xFFFFF0F0u;
            else if (d < 12) c = 0xFFE03050u;
            else if (d < 14) c = 0xFF300010u;
            else if (d < 15.5) c = uint32_t((15.5 - d) / 1.5 * 255) << 24 | 0x300010u;
            p.argb[size_t(y) * 32 + size_t(x)] = c;
        }
    return p;
}

Picture make_particle()
{
    Picture p{32, 32, std::vector<uint32_t>(32 * 32)};
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            const double d = std::hypot(x - 15.5, y - 15.5) / 16;
            // Squared falloff: d = 0.5 gives 0.25 * 255 = 63. The d >= 1 test keeps the corners
            // dark, because the square would rise again beyond the edge.
            const int a = d >= 1 ? 0 : int((1 - d) * (1 - d) * 255);
            p.argb[size_t(y) * 32 + size_t(x)] = uint32_t(a) << 24 | 0x60C0FFu;
        }
    return p;
}

// Keyed sprite: a shaded disc on the transparent green.
Picture make_sprite(int n)
{
    Picture p{n, n, std::vector<uint32_t>(size_t(n) * size_t(n))};
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            const double d = std::hypot(x - n / 2.0, y - n / 2.0) / (n / 2.0);
            // d reaches at most sqrt(2), at the corner, where v is still 2, so the unsigned cast
            // never meets a negative value.
            const uint32_t v = uint32_t(200 * (1 - d * 0.7));
            p.argb[size_t(y) * size_t(n) + size_t(x)] =
                d < 0.95 ? 0xFF000000u | v << 16 | (v / 2) << 8 | (255 - v) : 0xFF00FF00u;
        }
    return p;
}

Picture make_layer(int kind)
{
    Picture p{640, 480, std::vector<uint32_t>(640 * 480)};
    for (int y = 0; y < 480; ++y)
        for (int x = 0; x < 640; ++x) {
            uint32_t c = 0xFF000000u | uint32_t(x * 255 / 639) << 16 | uint32_t(y * 255 / 479) << 8 | 0x40;
            // Cells of 40 x 30 pixels alternate, so half of the layer is key colour.
            if (kind == 1) c = ((x / 40 + y / 30) & 1) ? 0xFF00FF00u : 0xFF406080u;       // keyed holes
            if (kind == 2) c = uint32_t(((x * 3 + y * 5) >> 3) & 255) << 24 | 0xE0E0FFu;  // alpha haze
            p.argb[size_t(y) * 640 + size_t(x)] = c;
        }
    return p;
}

int load(const Picture& p)
{
    png_image img;
    std::memset(&img, 0, sizeof img);
    img.version = PNG_IMAGE_VERSION;
    img.width = png_uint_32(p.w);
    img.height = png_uint_32(p.h);
    // On a little-endian machine a 0xAARRGGBB word lies in memory as B, G, R, A, which is this
    // format.
    img.format = PNG_FORMAT_BGRA;
    png_alloc_size_t size = 0;
    // A first encode finds the size. The second gets the same arguments and fills a buffer of
    // exactly that length.
    png_image_write_get_memory_size(img, size, 0, p.argb.data(), p.w * 4, nullptr);
    std::vector<uint8_t> out(size);
    png_image_write_to_memory(&img, out.data(), &size, 0, p.argb.data(), p.w * 4, nullptr);
    return LoadGraphMemory(out.data(), size);
}

double now_ms()
{
    timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return double(ts.tv_sec) * 1e3 + double(ts.tv_nsec) / 1e6;
}

// Takes a copy, so the caller's samples keep their order. v must not be empty; with an even count
// the upper middle one is returned, index 100 of 200.
double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// The scene moves as play does: bullets fly straight at their own one of the
// 1024 angles (a few spin), particles grow smaller in tenths of scale and
// turn as they age, sprites drift. Both renderers see the same frames.
struct Thing {
    // x and y are pixels; size is an index into the four sprite pictures, not a length, and stays
    // 0 for bullets and particles.
    int x, y, size;
    double scale, angle;
};
std::vector<Thing> bullets, particles, sprites;

// Positions and speeds are in 1/256 pixel a frame, a and spin in 1024ths of a turn. For sprites,
// age holds the picture index and never advances.
struct Mover {
    int x, y, vx, vy, a, spin, age;
};
std::vector<Mover> bullet_state, particle_state, sprite_state;

// Reseeding makes each run start from the same scene, so the warm, cold and SDL timings cover
// identical frames.
void start_scene()
{
    lcg_state = 777u;
    bullet_state.clear();
    for (int ring = 0; ring < BULLETS / 32; ++ring) {
        const int cx = int(rnd(640)) * 256, cy = int(rnd(480)) * 256, off = int(rnd(32));
        for (int k = 0; k < 32; ++k) {
            // 32 bullets spaced 32 steps apart fill the 1024-step turn; off turns the ring as a
            // whole, and the largest angle is 31 * 32 + 31 = 1023.
            const int a = k * 32 + off;
            // A length of 400 is about 1.6 pixels a frame. Spin turns the picture but not the
            // flight, as vx and vy are fixed here.
            bullet_state.push_back({cx, cy, polar_x(a, 400), polar_y(a, 400), a, ring % 5 == 0 ? 8 : 0, 0});
        }
    }
    particle_state.clear();
    // Braced initialisers are evaluated left to right, so the rnd calls reach the fields in a
    // fixed order. Random starting ages mix the particle sizes from the first frame.
    for (int i = 0; i < PARTICLES; ++i)
        particle_state.push_back({int(rnd(640)) * 256, int(rnd(480)) * 256, int(rnd(512)) - 256, int(rnd(512)) - 256,
                                  int(rnd(1024)), 8, int(rnd(60))});
    sprite_state.clear();
    for (int i = 0; i < SPRITES; ++i)
        sprite_state.push_back(
            {int(rnd(640)) * 256, int(rnd(480)) * 256, int(rnd(256)) - 128, int(rnd(256)) - 128, 0, 0, int(rnd(4))});
}

void step_scene()
{
    auto wrap = [](Mover& m) {
        // % keeps the sign of a negative sum, hence the second addition: x = 100 with vx = -356
        // gives -256, then 173824, which is pixel 679. The 680 x 520 field, shifted by -20 below,
        // puts the jump outside the screen.
        m.x = ((m.x + m.vx) % (680 * 256) + 680 * 256) % (680 * 256);
        m.y = ((m.y + m.vy) % (520 * 256) + 520 * 256) % (520 * 256);
    };
    bullets.clear();
    for (Mover& m : bullet_state) {
        wrap(m);
        m.a = (m.a + m.spin) & 1023;
        bullets.push_back({m.x / 256 - 20, m.y / 256 - 20, 0, 1.0, angle_to_radians(m.a)});
    }
    particles.clear();
    for (Mover& m : particle_state) {
        wrap(m);
        m.a = (m.a + m.spin) & 1023;
        m.age = (m.age + 1) % 60;
        // Over 60 frames the scale falls in eight steps from 1.2 to 0.5; age 30 gives (12 - 3) /
        // 10 = 0.9.
        particles.push_back({m.x / 256 - 20, m.y / 256 - 20, 0, (12 - m.age / 8) / 10.0, angle_to_radians(m.a)});
    }
    sprites.clear();
    for (Mover& m : sprite_state) {
        wrap(m);
        sprites.push_back({m.x / 256 - 20, m.y / 256 - 20, m.age, 1.0, 0.0});
    }
}

const char* const TEXT[4] = {"画像データ読込中", "VELKANTHORIS ver0.13", "りぷれいを記録しまスカ？",
                             "SCORE 0012345670"};

}  // namespace

int main(int argc, char** argv)
{
    // At least 10 frames, even when the argument is no number, so the cold pass, a quarter as
    // long, still has two samples for median.
    const int frames = argc > 1 ? std::max(10, std::atoi(argv[1])) : 200;
    const Picture bullet = make_bullet(), particle = make_particle();
    const Picture sprite_pics[4] = {make_sprite(32), make_sprite(64), make_sprite(96), make_sprite(128)};
    const Picture layers[3] = {make_layer(0), make_layer(1), make_layer(2)};

    // ---- our compositor ----
    SetTransparentColor(0, 255, 0);
    SetDefaultFontSize(12);
    SetDefaultFontType(1);
    platform::init_default_font();
    const int h_bullet = load(bullet), h_particle = load(particle);
    int h_sprite[4], h_layer[3];
    for (int i = 0; i < 4; ++i) h_sprite[i] = load(sprite_pics[i]);
    for (int i = 0; i < 3; ++i) h_layer[i] = load(layers[i]);
    double sect[5] = {0, 0, 0, 0, 0};
    // Each section's end time becomes the next one's start, so no drawing falls between the sums
    // in sect. The order and blend strengths here are mirrored in the SDL part and must change
    // with it.
    auto draw_ours = [&]() {
        double q0 = now_ms();
        SetBlendMode(0, 255);
        SetDrawFilter(0);
        DrawGraph(0, 0, h_layer[0], 1);
        DrawGraph(0, 0, h_layer[1], 1);
        SetBlendMode(1, 160);
        DrawGraph(0, 0, h_layer[2], 1);
        double q1 = now_ms();
        sect[0] += q1 - q0;
        q0 = q1;
        SetBlendMode(0, 255);
        SetDrawFilter(1);
        for (const Thing& s : sprites) DrawGraph(s.x - 64, s.y - 64, h_sprite[s.size], 1);
        q1 = now_ms();
        sect[1] += q1 - q0;
        q0 = q1;
        SetBlendMode(2, 200);
        for (const Thing& p : particles) DrawRotaGraph(p.x, p.y, p.scale, p.angle, h_particle, 1, 0);
        q1 = now_ms();
        sect[2] += q1 - q0;
        q0 = q1;
        SetBlendMode(1, 220);
        for (const Thing& b : bullets) DrawRotaGraph(b.x, b.y, b.scale, b.angle, h_bullet, 1, 0);
        q1 = now_ms();
        sect[3] += q1 - q0;
        q0 = q1;
        SetBlendMode(0, 255);
        SetDrawFilter(0);
        for (int i = 0; i < TEXTS; ++i)
            DrawStringDefaultFont(8 + (i % 3) * 210, 8 + (i / 3) * 34, TEXT[i % 4], 0xFFFFFF, 0x3F007F);
        q1 = now_ms();
        sect[4] += q1 - q0;
        q0 = q1;
    };
    // Warm: turned sprites come from the cache once drawn. Cold: every
    // turned sprite is rendered afresh, the cost of a frame full of new ones.
    std::vector<double> ours, cold;
    start_scene();
    // Negative f marks ten warm-up frames, drawn but left out of the median.
    for (int f = -10; f < frames; ++f) {
        step_scene();
        const double t0 = now_ms();
        draw_ours();
        const double t1 = now_ms();
        if (f >= 0) ours.push_back(t1 - t0);
    }
    // draw_ours also adds to sect during warm-up, hence frames + 10. Print this before the cold
    // pass, which goes on adding to the same sums.
    std::printf("sections (ms/frame): layers %.3f sprites %.3f particles %.3f bullets %.3f text %.3f\n",
                sect[0] / (frames + 10), sect[1] / (frames + 10), sect[2] / (frames + 10), sect[3] / (frames + 10),
                sect[4] / (frames + 10));
    start_scene();
    for (int f = -2; f < frames / 4; ++f) {
        step_scene();
        // Cleared before t0, so the clearing itself is not timed, only the rendering it forces.
        platform::clear_sprite_cache();
        const double t0 = now_ms();
        draw_ours();
        const double t1 = now_ms();
        if (f >= 0) cold.push_back(t1 - t0);
    }

    // ---- SDL2's software renderer ----
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 640, 480, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* r = target ? SDL_CreateSoftwareRenderer(target) : nullptr;
    // Without SDL's renderer the compositor result is still reported, and the exit code stays 0.
    if (!r) {
        std::printf("compositor: median %.3f ms a frame\nSDL software renderer unavailable: %s\n", median(ours),
                    SDL_GetError());
        return 0;
    }
    auto texture = [&](const Picture& p, bool key_to_alpha) {
        std::vector<uint32_t> px = p.argb;
        if (key_to_alpha)
            for (uint32_t& c : px)
                if ((c & 0xFFFFFF) == 0x00FF00) c = 0;
        // The surface borrows px rather than copying it, so it must be freed before the lambda
        // returns. The texture holds its own copy of the pixels.
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(px.data(), p.w, p.h, 32, p.w * 4, SDL_PIXELFORMAT_ARGB8888);
        SDL_Texture* t = SDL_CreateTextureFromSurface(r, s);
        SDL_FreeSurface(s);
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
        return t;
    };
    SDL_Texture* t_bullet = texture(bullet, false);
    SDL_Texture* t_particle = texture(particle, false);
    // Has to follow texture(), which sets ordinary blending. The alpha factors 200, 220 and 160
    // repeat the strengths given to SetBlendMode in draw_ours.
    SDL_SetTextureBlendMode(t_particle, SDL_BLENDMODE_ADD);
    SDL_SetTextureAlphaMod(t_particle, 200);
    SDL_SetTextureAlphaMod(t_bullet, 220);
    SDL_Texture* t_sprite[4];
    for (int i = 0; i < 4; ++i) t_sprite[i] = texture(sprite_pics[i], true);
    SDL_Texture* t_layer[3];
    for (int i = 0; i < 3; ++i) t_layer[i] = texture(layers[i], i == 1);
    // The bottom layer is fully opaque, so a plain copy gives the same picture as blending.
    SDL_SetTextureBlendMode(t_layer[0], SDL_BLENDMODE_NONE);
    SDL_SetTextureAlphaMod(t_layer[2], 160);
    // Text stands in as strings already rendered, one picture each.
    Picture text_pic{200, 14, std::vector<uint32_t>(200 * 14)};
    for (size_t i = 0; i < text_pic.argb.size(); ++i) text_pic.argb[i] = (i * 7 % 3) ? 0xFFFFFFFFu : 0;
    SDL_Texture* t_text = texture(text_pic, false);
    std::vector<double> theirs;
    start_scene();
    for (int f = -10; f < frames; ++f) {
        step_scene();
        const double t0 = now_ms();
        // Null rectangles mean whole texture to whole target; both are 640 x 480, so nothing is
        // scaled.
        for (int i = 0; i < 3; ++i) SDL_RenderCopy(r, t_layer[i], nullptr, nullptr);
        for (const Thing& s : sprites) {
            const int n = sprite_pics[s.size].w;
            const SDL_Rect d{s.x - 64, s.y - 64, n, n};
            SDL_RenderCopy(r, t_sprite[s.size], nullptr, &d);
        }
        auto rota = [&](SDL_Texture* t, const Thing& p) {
            // The size is cut to whole pixels: scale 0.9 gives 28.8, so 28.
            const int n = int(32 * p.scale);
            const SDL_Rect d{p.x - n / 2, p.y - n / 2, n, n};
            // SDL takes degrees, where Thing holds radians; the null centre turns the picture
            // about the middle of d.
            SDL_RenderCopyEx(r, t, nullptr, &d, p.angle * 180 / PI_F, nullptr, SDL_FLIP_NONE);
        };
        for (const Thing& p : particles) rota(t_particle, p);
        for (const Thing& b : bullets) rota(t_bullet, b);
        for (int i = 0; i < TEXTS; ++i) {
            const SDL_Rect d{8 + (i % 3) * 210, 8 + (i / 3) * 34, 200, 14};
            SDL_RenderCopy(r, t_text, nullptr, &d);
        }
        // SDL may queue draw calls until it presents, so this belongs inside the timed span;
        // otherwise t1 could miss the real drawing.
        SDL_RenderPresent(r);
        const double t1 = now_ms();
        if (f >= 0) theirs.push_back(t1 - t0);
    }
    const double a = median(ours), b = median(theirs);
    std::printf("frames: %d (800 turned alpha bullets, 800 additive particles, 120 sprites, 3 full layers, 40 texts)\n",
                frames);
    std::printf("compositor:            median %.3f ms a frame\n", a);
    std::printf("compositor, cold:      median %.3f ms a frame (no turned sprite drawn before)\n", median(cold));
    std::printf("SDL software renderer: median %.3f ms a frame\n", b);
    // Below 1 the compositor is the faster one.
    std::printf("ratio compositor / SDL: %.3f\n", a / b);
    // The renderer draws into target, so it goes first; destroying it also frees its textures.
    SDL_DestroyRenderer(r);
    SDL_FreeSurface(target);
    return 0;
}
