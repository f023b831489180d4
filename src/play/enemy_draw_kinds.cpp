/*
 * Draws the picture of one enemy from its kind, its velocity and its age. draw_enemy_kind reads
 * those fields, shifts y by a bob where the kind has one, and calls the small helpers above it,
 * which lead to rota for turned pictures and plain for upright ones. The animation is worked out
 * afresh from age or frame_count, so nothing is stored for it. The blend mode is shared state: a
 * fade or emblem stays in force for the pieces drawn after it, so the order of the calls matters.
 */
#include "play/enemy_draw_kinds.h"

#include <algorithm>
#include <cmath>

#include "foundation/frame.h"
#include "foundation/images.h"
#include "platform/platform.h"
#include "play/particles.h"
#include "play/phase_level.h"
#include "play/play_state.h"
#include "play/pools.h"
#include "tables/enemy_kind_ids.h"

namespace {

// Wave angles come in fractions of a turn: a step of 128 a turn is 8 of the
// game's 1024, and so on. Products with powers of two are exact, so these
// match a x pi / 64 etc. bit for bit.
constexpr double STEPS_64 = 16.0;         // pi / 32
constexpr double STEPS_128 = 8.0;         // pi / 64
constexpr double STEPS_256 = 4.0;         // pi / 128
constexpr double STEPS_192 = 16.0 / 3.0;  // pi / 96

// Scales of n tenths or hundredths, formed as the single-precision product.
double tenths(int n) { return static_cast<double>(static_cast<float>(n) * 0.1f); }
double hundredths(int n) { return static_cast<double>(static_cast<float>(n) * 0.01f); }

void rota(int x, int y, double scale, double steps, int image)
{
    DrawRotaGraph(x, y, scale, angle_to_radians(steps), graph_of(image), 1, 0);
}

// DrawGraph places the top left corner and DrawRotaGraph the centre, hence the offsets such as x -
// 48, y - 48 in calls of plain.
void plain(int x, int y, int image) { DrawGraph(x, y, graph_of(image), 1); }

int field(int f, int slot) { return actors.f[f][slot]; }

double magnitude(int v) { return std::fabs(static_cast<double>(v)); }

// Eight copies on a circle growing to 64 pixels, turning backwards.
void satellite_ring(int x, int y, int age, int image)
{
    const int r = std::min(age, 64);
    for (int i = 0; i < 8; i++) {
        // Copies stand 16 of 128 steps apart, an eighth of a turn, and the ring goes round once in
        // 128 frames. Reducing age by 1024, a multiple of 128, keeps the sum small without a jump.
        const double a = -static_cast<double>((16 * i + age % 1024) % 1024);
        rota(x + polar_x(a * STEPS_128, r), y + polar_y(a * STEPS_128, r), 1.0, a * STEPS_128, image);
    }
}

// Spacing and turn are in 1024ths of a turn: three blades at 341 stand at 0, 341 and 682, and a
// turn of 8 a frame comes round in 128 frames. Doubles keep the product with a high age from
// overflowing.
void blade_wheel(int x, int y, int age, int blades, int spacing, int turn, int radius, int image)
{
    for (int i = 0; i < blades; i++) {
        const double a = static_cast<double>(spacing) * i + static_cast<double>(turn) * age;
        rota(x + polar_x(a, radius), y + polar_y(a, radius), 1.0, a, image);
    }
}

// From `until` on, the opaque mode set by draw_enemy stands. The offset delays the fade: with
// until 64 and offset 256 the value is 0 at age 32 and 248 at 63, then the picture is solid.
void fade_in(int age, int until, int offset)
{
    if (age < until) set_blend(BLEND_ALPHA, 8 * age - offset);
}

// The callers pass an age 8 frames before the end of their fade. The test fits a single age, and
// that frame has to be a drawn one.
void appearance_flash(int x, int y, int age, int at)
{
    if (age == at) spawn_flash(x, y, 256, 0, IMG_FLASH, 100, 15, 0);
}

// Shown for an enemy without a parent while fewer than three enemies live, growing to full size as
// stage_timer reaches 100. It leaves alpha 95 behind, so the caller has to set the blend again
// before drawing the enemy itself.
void boss_emblem(int slot, int x, int y, int age)
{
    if (live_enemies >= 3 || field(A_PARENT, slot) != 0) return;
    set_blend(BLEND_ALPHA, 95);
    rota(x, y, hundredths(std::min(stage_timer, 100)), static_cast<double>(age) * STEPS_128, IMG_EMBLEM);
}

// Opacity follows the position: x = 100 gives 100, and from x = 255 the picture is solid, so it
// fades in as it moves right.
void entry_fade(int x) { set_blend(BLEND_ALPHA, std::min(x, 255)); }

// The pumpkin body with its lid bobbing over it.
void pumpkin(int x, int y, int vx, int age)
{
    const double tilt = static_cast<double>(vx) * STEPS_128;
    rota(x, y, 1.0, tilt, IMG_KABOCHA_FIRST + (age / 8) % 8);
    rota(x, y + polar_x(static_cast<double>(age) * STEPS_128, 16) - 32, 1.0, tilt, IMG_KABOCHA_LID);
}

void draw_missile(int slot, int x, int y, int age)
{
    const int heading = field(E_MISSILE_HEADING, slot);
    rota(x, y, 1.0, heading, IMG_MISSILE_FIRST + (age / 4) % 4);
    if (age % 4 != 0 || field(E_MISSILE_SPEED, slot) <= 1024) return;
    const int a = heading + 512;
    spawn_jitter_spark(x + polar_x(a, 48), y + polar_y(a, 48), a, 1024, IMG_SPARK, 32);
}

void draw_rossa(int x, int y, int vx, int vy, int age)
{
    int a = aim_at_player(x, y, 512);
    const bool right = a < 256 || a > 768;
    // A right angle to the aim, taken on the side that is up: aiming right (0) or left (512) both
    // give 768, so the gun sits 12 pixels above the line of aim and 48 along it.
    const int b = a + 256 + (right ? 512 : 0);
    const int dx = polar_x(b, 12) + polar_x(a, 48);
    const int dy = polar_y(b, 12) + polar_y(a, 48);
    const int gun = right ? IMG_ROSSA_GUN_RIGHT : IMG_ROSSA_GUN_LEFT;
    rota(x + dx, y + dy, 1.0, a + 768, gun);
    const int body = (right ? IMG_ROSSA_RIGHT_FIRST : IMG_ROSSA_LEFT_FIRST) + (age / 8) % 4;
    if (right) a += 512;
    // With the half turn added for the right-hand pictures, aiming level comes to 1024 / 8 = 128
    // steps, a full turn, on either side. Aiming 64 units below right gives 136, a tilt of 64
    // units, and the velocity adds its lean.
    const double turn = static_cast<double>((a + 512) / 8) + vx + static_cast<double>(vy);
    rota(x, y, 1.0, turn * STEPS_128, body);
}

void draw_beamer(int x, int y, int vx, int age, int first, int side)
{
    const int g = first + anim_frame(age, 8) + (vx == 0 ? 3 : 0);
    rota(x, y, 1.0, static_cast<double>(vx) * STEPS_128, g);
    if (age <= 35 || age >= 65) return;
    set_blend(BLEND_ADD, 3 * age);
    // Over ages 36 to 64 the glow shrinks from 0.78 to 0.22 while the additive strength rises from
    // 108 to 192.
    rota(x + side, y, hundredths(150 - 2 * age), static_cast<double>(age) * STEPS_64, IMG_CHARGE_GLOW);
    const int angle = GetRandomUpTo(1024);
    spawn_jitter_spark(x + side, y, angle, 1024, IMG_CYAN_SPARK, 10);
}

void draw_train_of_segments(int x, int y, int age)
{
    entry_fade(x);
    int i = 0;
    // Walks back from the head in steps of 120: x = 640 draws six segments, the last at 40. i
    // counts from the head, so the stars stay on the same segments as the train moves.
    for (int u = x; u > -64; u -= 120, i++) {
        plain(u - 64, y + (u / 120 + age / 10) % 3 - 48, IMG_EL_DORADA_SEGMENT);
        if (i % 2 == 1) rota(u, y + 16, 2.0, static_cast<double>(age) * STEPS_128, IMG_STAR);
    }
}

void draw_elysium(int slot, int x, int y, int age)
{
    // The emblem goes first, before the bob is added, so it keeps still; entry_fade then replaces
    // its blend.
    boss_emblem(slot, x, y, age);
    entry_fade(x);
    y += polar_y(static_cast<double>(age) * STEPS_128, 8) - 16;
    plain(x - 64, y - 16, IMG_ELYSIUM_HULL);
    plain(x - 32, y - 8, IMG_ELYSIUM_DECK);
    plain(x, y - 40, IMG_ELYSIUM_TOWER_FIRST + (age / 8) % 4);
    plain(x + 15, y - 8 - 2 * anim_frame(age, 8), IMG_ELYSIUM_LAMP);
}

}  // namespace

void draw_enemy_kind(int slot, int kind, int x, int y)
{
    if (is_undrawn_frame()) return;
    if (slot < 0 || slot >= ACTOR_SLOTS) return;
    const int vx = field(A_VX, slot);
    const int vy = field(A_VY, slot);
    const int age = field(A_AGE, slot);
    const int pingpong = anim_frame(age, 8);
    const double age8 = static_cast<double>(age) * STEPS_128;  // age x pi / 64
    // Taken from the common frame counter, not the age, so enemies using it bob in step.
    const double frames8 = static_cast<double>(frame_count) * STEPS_128;
    const double tilt = static_cast<double>(vx) * STEPS_128;

    switch (kind) {
    case KIND_KABOCHA_DART:
    case KIND_KABOCHA_DIVE:
    case KIND_KABOCHA_RISE:
    case KIND_KABOCHA_RING:
        y += polar_y(static_cast<double>(age) * STEPS_64, 16) + 16;
        pumpkin(x, y, vx, age);
        break;
    case KIND_KABOCHA_WEAVE:
    case KIND_KABOCHA_STOP:
    case KIND_KABOCHA_STRAIGHT:
    case KIND_KABOCHA_LOOP: pumpkin(x, y, vx, age); break;
    case KIND_AHCOBAK:
    case KIND_AHCOBOK: {
        y += polar_y(static_cast<double>(age) * STEPS_64, 16) + 16;
        // Speeds within 63 of zero give 512, half a turn, so the body is upside down with its lid
        // below; a vx of 64 gives 1024, a full turn.
        const double t = static_cast<double>(vx / 64 + 1) * 512.0;
        rota(x, y, 1.0, t, IMG_KABOCHA_FIRST + (age / 8) % 8);
        rota(x, y + 32 - polar_x(age8, 16), 1.0, t, IMG_KABOCHA_LID);
        break;
    }
    case KIND_SHARLEY:
    case KIND_SHARLEY_SHIELD:
        // Drawn before y takes the bob, so the ring stays level while the body moves up and down
        // inside it.
        satellite_ring(x, y, age, IMG_SHARLEY_SATELLITE);
        y += polar_y(age8, 16);
        rota(x, y, 1.0, tilt, IMG_SHARLEY_FIRST + pingpong);
        break;
    case KIND_GUNABBIT: {
        y += polar_y(age8, 16);
        const int s = field(E_SPEED_LEVEL, slot);
        // The level sets size, turn and offset of this picture: level 5 is half size and turned by
        // 40 units, and from 10 on the size stays full.
        rota(x, y + polar_y(static_cast<double>(s) * STEPS_256, s / 2), tenths(std::min(s, 10)),
             static_cast<double>(s) * STEPS_128, IMG_GUNABBIT_LEVEL);
        rota(x, y, 1.0, tilt, IMG_GUNABBIT_FIRST + pingpong);
        break;
    }
    case KIND_ASSROCK_LEFTWARD:
    case KIND_ASSROCK_RIGHTWARD: rota(x, y, 1.0, age8, IMG_ASSROCK); break;
    case KIND_HELLISHER:
        y += polar_y(age8, 16);
        plain(x - 60, y - 48, IMG_HELLISHER);
        // Slow motion keeps it unbreakable except by one frame's damage.
        if (slow_level > 0) actors.f[A_ARMOUR][slot] = 16;
        break;
    case KIND_HELLSHELL:
        y += polar_y(age8, 16);
        plain(x - 40, y - 32, IMG_HELLSHELL_FIRST + (age / 4) % 2);
        plain(x - 40, y - 48, IMG_HELLSHELL_TOP);
        break;
    case KIND_MISSOWWWWWE: draw_missile(slot, x, y, age); break;
    case KIND_RAPHAEL:
        y += polar_y(frames8, 8);
        fade_in(age, 32, 0);
        plain(x - 256, y - 128, IMG_RAPHAEL);
        break;
    case KIND_PENPENGUNZ:
        y += polar_y(frames8, 8);
        fade_in(age, 32, 0);
        plain(x - 48, y - 32, IMG_PENPENGUNZ);
        break;
    case KIND_COCKSHELL:
        y += polar_y(frames8, 8);
        fade_in(age, 32, 0);
        plain(x - 64, y - 48, IMG_COCKSHELL);
        if (field(A_HIT_RADIUS, slot) > 0 && age % 3 == 0) {
            for (int i = 0; i < 4; i++) {
                const int a = 1023 - static_cast<int>((256 * i + 7 * static_cast<long long>(age)) % 1024);
                spawn_jitter_spark(x + polar_x(a, 64), y + polar_y(a, 64), a, 256, IMG_CYAN_SPARK, 20);
            }
        }
        break;
    case KIND_HOTROXS:
        y += polar_y(frames8, 8);
        blade_wheel(x, y, age, 3, 341, 8, 48, IMG_THREE_BLADE);
        plain(x - 40, y - 112, IMG_HOTROXS_FIRST + (age / 6) % 4);
        break;
    case KIND_ATODELIE:
        y += polar_y(frames8, 8);
        blade_wheel(x, y, age, 8, 128, 8, 48, IMG_THREE_BLADE);
        rota(x, y, 1.0, tilt, IMG_ATODELIE_FIRST + (age / 6) % 4);
        break;
    case KIND_MARIENORE: {
        int dy = polar_y(frames8, 8);
        if (dy > 0) dy = -dy;
        const int dx = polar_x(frames8, 64);
        blade_wheel(x, y, age, 8, 128, 39, 64, IMG_BLADE_WHEEL);
        // A strip 24 wide from the swaying head down to a foot fixed at x 308 to 332 and y 512,
        // below the field.
        DrawModiGraph(x + dx - 12, y + dy, x + dx + 12, y + dy, 332, 512, 308, 512, graph_of(IMG_MARIENORE_STALK), 1);
        rota(x + dx, y + dy, 1.0, dx, IMG_MARIENORE);
        break;
    }
    case KIND_CHATNOIR: {
        const int parent = field(A_PARENT, slot);
        const double v = (parent > 0 && parent < ACTOR_SLOTS) ? -static_cast<double>(field(A_VX, parent)) : 0.0;
        boss_emblem(slot, x, y, age);
        y += polar_y(frames8, 8);
        set_blend(BLEND_NONE, 255);
        rota(x, y, 1.0, v * STEPS_128, IMG_CHATNOIR);
        // 192 of 256 steps points straight up, so the top piece sits 80 pixels above and leans
        // half as far as the body.
        const double a = v + 192;
        rota(x + polar_x(a * STEPS_256, 80), y + polar_y(a * STEPS_256, 80), 1.0, v * STEPS_256,
             IMG_CHATNOIR_TOP_FIRST + pingpong);
        break;
    }
    case KIND_LE_PAILLE_AU_NEZ: {
        const int w = vx + polar_y(static_cast<double>(frame_count) * STEPS_192, 16);
        fade_in(age, 80, 256);
        rota(x, y - w, 1.0, w, IMG_LE_PAILLE_AU_NEZ);
        appearance_flash(x, y, age, 72);
        break;
    }
    case KIND_FANGER: {
        const int w = polar_y(frames8, 8);
        fade_in(age, 96, 384);
        appearance_flash(x, y, age, 88);
        rota(x, y - w, 1.0, w, IMG_FANGER);
        break;
    }
    case KIND_DRAVOBONE: {
        const int w = polar_y(static_cast<double>(frame_count) * STEPS_256, 8);
        fade_in(age, 48, 256);
        appearance_flash(x, y, age, 40);
        rota(x - w, y - w, 1.0, 0, IMG_DRAVOBONE);
        break;
    }
    case KIND_DRAVOWING: {
        const int w = polar_y(static_cast<double>(frame_count) * STEPS_256, 8);
        fade_in(age, 64, 256);
        appearance_flash(x, y, age, 56);
        rota(x + w, y + w, 1.0, 0, IMG_DRAVOWING);
        break;
    }
    case KIND_DRAVOLUNE: {
        const int w = polar_y((static_cast<double>(frame_count) + 32) * STEPS_128, 8);
        fade_in(age, 32, 0);
        appearance_flash(x, y, age, 24);
        rota(x, y + w, 1.0, 0, IMG_DRAVOLUNE);
        break;
    }
    case KIND_YANKEE_CORE: {
        y += polar_y(age8, 16);
        for (int i = 0; i < 2; i++) {
            rota(x, y - 56, 1.0, (32.0 * i + age) * STEPS_128, IMG_YANKEE_ROTOR);
            rota(x, y + 56, 1.0, (32.0 * i + 128 - age) * STEPS_128, IMG_YANKEE_ROTOR);
        }
        rota(x, y, 1.0, 0, IMG_YANKEE_CORE);
        // At rest this is 64 of 128 steps, pointing left: the arms sit 44 pixels left, 24 above
        // and below the core. A vx of 16 gives 96, straight up, and they spread to 68 above and
        // below.
        const double a = 2 * magnitude(vx) + 64;
        const int dx = polar_x(a * STEPS_128, 44);
        const int dy = polar_y(a * STEPS_128, 44) - 24;
        rota(x + dx, y + dy, 1.0, 0, IMG_YANKEE_ARM_UPPER);
        rota(x + dx, y - dy, 1.0, 0, IMG_YANKEE_ARM_LOWER);
        break;
    }
    case KIND_ROSSA:
    case KIND_ROSSA_UPPER:
        y += polar_y(age8, 16);
        draw_rossa(x, y, vx, vy, age);
        break;
    case KIND_PAMELAH: {
        y += polar_y(age8, 16);
        const int a = polar_y(static_cast<double>(age) * STEPS_192, 32) + 384;
        rota(x + polar_x(a, 44), y + polar_y(a, 44) + 24, 1.0, a, IMG_BLADE_WHEEL);
        rota(x, y, 1.0, (static_cast<double>(vx) + vy) * STEPS_128, IMG_PAMELAH_FIRST + pingpong);
        break;
    }
    case KIND_FOXBLAZE: {
        const int speed = 768 + GetRandomUpTo(768);
        spawn_jitter_spark(x, y, 768, speed, IMG_SPARK, 24);
        break;
    }
    case KIND_L_ETOIRS:
        if (age >= 80) break;
        for (int i = 0; i < 8; i++) {
            const int a = 13 * age + 128 * i;
            // Runs inward from 320 to 1 at age 29, then below zero, which carries the sparks out
            // on the far side.
            const int r = 320 - 11 * age;
            const int speed = 768 + GetRandomUpTo(768);
            spawn_jitter_spark(x + polar_x(a, r), y + polar_y(a, r), 768, speed, IMG_CYAN_SPARK, 32);
        }
        break;
    case KIND_MARIEL:
        satellite_ring(x, y, age, IMG_BLADE_WHEEL);
        y += polar_y(age8, 16);
        rota(x, y, 1.0, tilt, IMG_MARIEL);
        break;
    case KIND_USA_BEAMER_LEFTWARD: draw_beamer(x, y, vx, age, IMG_BEAMER_LEFT_FIRST, -16); break;
    case KIND_USA_BEAMER_RIGHTWARD: draw_beamer(x, y, vx, age, IMG_BEAMER_RIGHT_FIRST, 16); break;
    case KIND_SAMOHT_JR:
    case KIND_GABRIEL: plain(x - 48, y - 48, IMG_SAMOHT_JR); break;
    case KIND_MARICANOSO:
        satellite_ring(x, y, age, IMG_BLADE_WHEEL);
        y += polar_y(age8, 16);
        rota(x + 28, y + 44, 1.0, tilt, IMG_MARICANOSO);
        break;
    case KIND_BALMYA:
        y += polar_y(age8, 16);
        rota(x, y, 1.0, tilt, IMG_BALMYA_FIRST + (age / 8) % 4);
        break;
    case KIND_SCARABE: rota(x, y, 1.0, age8, IMG_SCARABE); break;
    case KIND_TRAINZ: plain(x - 64, y - 64, IMG_TRAINZ); break;
    case KIND_CUCURBITA_MOSCHATA: {
        y += polar_y(age8, 16);
        if (age <= 120) break;
        const double a = polar_x(static_cast<double>(age) * 5, 24) + 8.0 * vx;
        const int s = static_cast<int>(std::min<long long>(8LL * age - 960, 100));
        rota(x, y, hundredths(s), a, IMG_CUCURBITA);
        break;
    }
    case KIND_DANCING_EDGE: {
        const double a = age < 60 ? 75.0 * age : static_cast<double>(field(E_DASH_ANGLE, slot));
        rota(x, y, 1.0, a, IMG_BLADE_WHEEL);
        break;
    }
    case KIND_EL_DORADA: draw_train_of_segments(x, y, age); break;
    case KIND_MADMAX: {
        // Speeds up to 2 count as standing. At 5 the picture sinks 6 pixels and turns 24 units,
        // the same way for either direction.
        const double t = std::max(magnitude(vx) - 2, 0.0);
        rota(x, y + static_cast<int>(2 * t), 1.0, t * STEPS_128, IMG_MADMAX_FIRST + (age / 8) % 4);
        break;
    }
    case KIND_SCARABE_SPIRAL: rota(x, y, 1.0, aim_at_player(x, y, 512), IMG_SCARABE); break;
    case KIND_ELYSIUM: draw_elysium(slot, x, y, age); break;
    default: break;  // WAVEWAVE, the boss controls, R_CANNON, HIGHWAY and the unused kinds have no picture
    }
}
