/*
 * Runs the figure that performs a bomb's attack, from its entry to its fade-out. Spawning fixes
 * the style, start and speed in an actor slot; each update then ages and moves the figure, works
 * out its opacity and hands a small per-frame record to the function for its style. Those
 * functions are timelines keyed on the age, which rises by one per update, so tests for an exact
 * age fire once. They act on the game through the shared pools and through globals such as the
 * screen shake, time stop and bonus pool. Game effects happen on undrawn frames too, and the drawn
 * flag guards just the pictures.
 */
#include "play/bomb_attacks.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "foundation/frame.h"
#include "foundation/images.h"
#include "foundation/sound.h"
#include "platform/platform.h"
#include "play/blasts.h"
#include "play/gems.h"
#include "play/lasers.h"
#include "play/particles.h"
#include "play/phase_level.h"
#include "play/play_loop.h"
#include "play/play_state.h"
#include "play/player.h"
#include "play/player_shots.h"
#include "play/pools.h"
#include "play/stage_flow.h"
#include "play/enemy_draw.h"

namespace {

// Where each style's figure enters, how it moves in and how long it acts
// before fading. f is the owner's facing (0 right, 1 left).
struct AttackStart {
    int x, y, vx, vy, active;
};

// With f at 0 or 1, 8 - 16 * f gives 8 or -8, which is forwards, and 640 * f picks the screen edge
// behind the owner. The update wears speeds down by 1 every fourth frame, so they set a distance:
// 8 carries the figure 120 pixels, 10 carries it 190 and 11 carries it 231. The sapphire figure
// thus rises from y 480 to 290.
AttackStart attack_start(int kind, int px, int py, int f, bool counter)
{
    switch (kind) {
    case STYLE_RUBY: return {px, py, 8 - 16 * f, 0, 240};
    case STYLE_DIAMOND: return {640 * f, 240, 11 - 22 * f, 0, 240};
    case STYLE_SAPPHIRE: return {320, 480, 0, -10, 220};
    case STYLE_EMERALD: return {px, py, 8 - 16 * f, 0, 196};
    case STYLE_JET: return {640 * f, 240, 10 - 20 * f, 0, 200};
    case STYLE_PEARL:
        // The judgement beam backs away from where the player faces.
        if (counter) return {px, py, 16 * f - 8, 0, 200};
        return {px, py, 8 - 16 * f, 0, 80};
    case STYLE_AMORVINE: return {0, 0, 0, 0, 240};  // path follows the age
    default: return {0, 0, 0, 0, 0};
    }
}

}  // namespace

int spawn_bomb_attack(int px, int py, int facing, int owner_slot, int counter)
{
    const int slot = alloc_actor();
    if (slot < 0) return -1;
    auto& a = actors.f;
    // The style is copied into the slot, so the attack keeps its kind even if the owner's style
    // changes while it runs.
    const int kind = a[A_STYLE][owner_slot];
    const AttackStart s = attack_start(kind, px, py, facing, counter != 0);
    a[A_TYPE][slot] = OBJ_BOMB_ATTACK;
    a[A_X][slot] = s.x;
    a[A_Y][slot] = s.y;
    a[A_VX][slot] = s.vx;
    a[A_VY][slot] = s.vy;
    a[BA_FACING][slot] = facing;
    a[A_OWNER][slot] = owner_slot;
    a[BA_KIND][slot] = kind;
    a[BA_ACTIVE_FRAMES][slot] = s.active;
    // The update just tests this for being above 0, so it counts as a flag.
    if (counter) a[BA_COUNTER_BOMB][slot] += 1;
    a[A_SERIAL][slot] = take_serial();
    return slot;
}

namespace {

constexpr int STRIKE_MAX_ARMOUR = 100000;  // bosses' cores are spared
constexpr int RELEASE_GAUGE_CAP = 97;
constexpr int RELEASE_GAUGE_CAP_AFTER_BREAK = 68;
constexpr int AMORVINE_LAST_AGE = 120;
constexpr int AMORVINE_REACH_SQ = 262144;  // 512 pixels

// One frame of one attack, as the kinds see it.
struct Attack {
    int slot;
    int t;  // age before this frame
    int f;  // 1 faces left
    int a;  // figure opacity
    int owner;
    bool counter;
    bool drawn;
};

bool owner_is_player(const Attack& k) { return actors.f[A_TYPE][k.owner] == OBJ_PLAYER; }

// A swing of 16 pixels that repeats every 64 frames, as 64 steps of 16 make one turn of 1024.
int bob(int t) { return polar_y(16 * t, 16); }

// For figures that start at the owner and could be carried off the side by their speed, recoil or
// fading drift. Those that enter from a screen edge don't call it, or they would jump to 32 or 608
// at once.
void clamp_x(const Attack& k)
{
    int& x = actors.f[A_X][k.slot];
    x = std::clamp(x, 32, 608);
}

// The figure at (x + dx, bobbing y + dy): facing left as drawn, facing right
// mirrored.
void draw_figure(const Attack& k, int image, int dx, int dy)
{
    const int x = actors.f[A_X][k.slot];
    const int y = actors.f[A_Y][k.slot] + bob(k.t);
    set_blend(BLEND_ALPHA, k.a);
    if (k.f == 1) DrawGraph(x + dx, y + dy, graph_of(image), 1);
    else DrawMirrorGraph(x + dx, y + dy, graph_of(image), 1);
}

// Charges until age 64, fires until 200, then stands until the fade. A shot leaves every 4 frames
// from 64 to 196, 34 in all.
void strike_ruby(const Attack& k)
{
    auto& a = actors.f;
    clamp_x(k);
    const int t = k.t;
    const int f = k.f;
    const int x = a[A_X][k.slot];
    const int y = a[A_Y][k.slot];
    if (t == 32) play_se(SE_BOMB_ATTACK);
    int image = IMG_RUBY_CHARGING;
    if (t < 64) {
        spawn_jitter_spark(x, y, 0, 0, IMG_SPARK, 32 + t / 8);
        // The flashes run ahead of the figure as the charge builds, from 0 pixels at age 0 to 448
        // at age 56.
        if (t % 8 == 0) spawn_flash(x + 8 * t * (1 - 2 * f), y, 512 * f, 0, IMG_FLASH, 200, 10, 0);
    } else {
        // Set after this frame's move, so the figure starts backwards on the next update and slows
        // down by the usual wear.
        if (t == 64) a[A_VX][k.slot] = 16 * f - 8;  // recoil
        if (t == 64 || t == 68 || t == 72) spawn_flash(x, y, 512 * f, 1024, IMG_FLASH, 200, 15, 0);
        if (t < 200) {
            if (t % 4 == 0) {
                spawn_player_shot(x + 32 - 64 * f, y, 512 * f, 4096, SHOT_WIDE, 7, k.owner);
                play_se(SE_ALTERBREAK);
            }
            image = IMG_RUBY_FIRING;
        } else {
            if (t == 200) screen_shake += 5;
            image = IMG_RUBY_FIGURE;
        }
    }
    if (k.drawn) draw_figure(k, image, -48, -64);
}

// First shootable enemy from slot start on, wrapping once; -1 when none.
int find_lock_target(int start)
{
    auto& a = actors.f;
    for (int s = start; s < ACTOR_SLOTS; s++)
        if (is_enemy_type(a[A_TYPE][s]) && a[A_HIT_RADIUS][s] > 0) return s;
    for (int s = 0; s < start; s++)
        if (is_enemy_type(a[A_TYPE][s]) && a[A_HIT_RADIUS][s] > 0) return s;
    return -1;
}

// Tries for a target every 4 frames up to age 188, 48 times in all. The sights start from four
// rows at y 80, 200, 320 and 440, the same points where the crystals are drawn.
void lock_on_diamond(const Attack& k)
{
    auto& a = actors.f;
    const int t = k.t;
    const int f = k.f;
    if (t < 192 && t % 4 == 0) {
        const int q = t / 4;
        int target = find_lock_target(std::clamp(a[BA_SEARCH_SLOT][k.slot], 0, ACTOR_SLOTS));
        // With no enemy to shoot at, every second try aims at the owner instead and the others
        // launch nothing.
        if (target < 0 && q % 2 == 0) target = k.owner;
        if (target >= 0) {
            spawn_lock_sight(360 * f + 120, 80 + 120 * (q % 4), target, k.owner);
            play_se(SE_LOCK_ON + q % 3);
        }
        // The next search starts just past this target, so successive sights spread over the
        // enemies before one is chosen twice. A failed search gives -1 and so restarts at slot 0.
        a[BA_SEARCH_SLOT][k.slot] = (target + 1) % ACTOR_SLOTS;
    }
    const int image = t > 240 ? IMG_DIAMOND_FINISH : (t / 10) % 4 + IMG_DIAMOND_FIGURE_FIRST;
    if (!k.drawn) return;
    // The crystals show from age 33, are full at 64, and lose 8 a frame after 200, so the last
    // trace is at 231.
    int crystal = std::min(8 * t - 256, 255);
    if (t > 200) crystal -= 8 * t - 1600;
    if (crystal > 0) {
        for (int i = 0; i < 4; i++) {
            set_blend(BLEND_ALPHA, crystal);
            int r = t % 128;
            // Even rows turn against odd ones, one full turn in 128 frames.
            if (i % 2 == 0) r = 127 - r;
            DrawRotaGraph(360 * f + 120, 80 + 120 * i, 1.0, angle_to_radians(8 * r), graph_of(IMG_LOCK_CRYSTAL), 1, 0);
        }
    }
    draw_figure(k, image, -48, -64);
}

// Every enemy bullet turns into a homing gem and a rising number, and
// strikes the enemies that shots cannot reach.
void release_sapphire(const Attack& k)
{
    auto& a = actors.f;
    auto& b = bullets.f;
    const bool paid = owner_is_player(k);
    int j = 1;
    int n = 0;
    for (int s = 0; s < BULLET_SLOTS; s++) {
        if (b[B_TYPE][s] != OBJ_ENEMY_BULLET) continue;
        const int bx = b[B_X][s];
        const int by = b[B_Y][s];
        // The first bullet shows no number; the second shows figure 2, and the count stops at 16.
        if (j > 1) spawn_fade_sprite(bx, by, IMG_COUNT_FIGURE_BASE + j, n / 8);
        if (j < 16) j += 1;
        n += 1;
        // Uses j after it was raised: at phase level 10 the first bullet pays 20, the second 30,
        // and from the fifteenth on each pays 160.
        if (paid) add_score(k.owner, int64_t{phase_level} * j);
        const int gem_angle = GetRandomUpTo(1024);
        const int gem = spawn_gem(bx, by, gem_angle, 1024, IMG_BULLET_GEM);
        if (gem >= 0 && paid) objects.f[G_TARGET][gem] = k.owner;
        spawn_jitter_spark(bx, by, 0, 0, IMG_SPARK, 32);
        for (int e = 0; e < ACTOR_SLOTS; e++) {
            // Takes just enemies with no hit radius, the reverse of find_lock_target, and leaves
            // out those with very high full armour.
            if (!is_enemy_type(a[A_TYPE][e]) || a[A_HIT_RADIUS][e] >= 1 || a[E_FULL_ARMOUR][e] >= STRIKE_MAX_ARMOUR)
                continue;
            a[A_FLASH][e] = ENEMY_FLASH_FRAMES;
            a[E_LAST_HITTER][e] = k.owner;
            const int spark_angle = GetRandomUpTo(1024);
            spawn_jitter_spark(a[A_X][e], a[A_Y][e], spark_angle, 1024, IMG_CYAN_SPARK, 24);
            // Armour is lost once per bullet released. The step from 1 to 0 counts the enemy as
            // shot down; further bullets still make it flash but find no armour, so it isn't
            // counted twice.
            if (a[A_ARMOUR][e] > 0) {
                a[A_ARMOUR][e] -= 1;
                if (a[A_ARMOUR][e] > 0) add_hit_combo(k.owner, 1);
                else enemies_shot_down += 1;
            }
        }
        free_bullet(s);
    }
    play_se(SE_FIRE);
    screen_shake = 20;
    // Three bullets give back one point of gauge. With 300 bullets and a cap of 97, m is 100: the
    // gauge becomes 97 and the 3 left over add 800 + 3 * phase_level * 10 to the bonus pool, which
    // is 1100 at level 10.
    const int m = n / 3;
    const bool after_break = phase_extended();
    const int cap = after_break ? RELEASE_GAUGE_CAP_AFTER_BREAK : RELEASE_GAUGE_CAP;
    if (m > cap && paid) bonus_pool = clamp_to_int(int64_t{bonus_pool} + 800 + int64_t{m - cap} * phase_level * 10);
    // This overwrites the gauge instead of adding to it.
    a[A_BOMB_GAUGE][k.owner] = std::min(m, cap);
}

void time_stop_sapphire(const Attack& k)
{
    auto& a = actors.f;
    const int t = k.t;
    const int f = k.f;
    // The drain must end before the release at age 180, which sets the gauge anew; going on would
    // eat the refund.
    if (t < 180) {
        int& gauge = a[A_BOMB_GAUGE][k.owner];
        gauge = std::max(gauge - 2, 0);
    }
    if (t == 40) {
        // A ring blast touches neither bullets nor gauge, so the bullets stay for the release,
        // while its first update clears the enemy lasers. Its owner field is stored but not used
        // for this kind, so passing the figure's slot does no harm.
        spawn_bomb_blast(a[A_X][k.slot], a[A_Y][k.slot], BLAST_RING, k.slot);
        a[A_INVULNERABLE][k.owner] = 182;
        play_se(SE_TIME_STOP);
        time_stop = 180;
    }
    if (t == 180) release_sapphire(k);
    const int frame = anim_frame(t, 12);
    if (!k.drawn) return;
    const int w = bob(t);
    const int x = a[A_X][k.slot];
    const int y = a[A_Y][k.slot] + w;
    set_blend(BLEND_ALPHA, k.a);
    // The shield breathes with the bob, wider as it gets flatter: 176 by 160 at w = 16 and 112 by
    // 224 at w = -16. Swapping near and far mirrors the picture for the other facing.
    const int near = f == 1 ? x - 72 - w : x + 72 + w;
    const int far = f == 1 ? x + 72 + w : x - 72 - w;
    DrawModiGraph(near, y + 24 + w, far, y + 24 + w, far, y + 216 - w, near, y + 216 - w, graph_of(IMG_SAPPHIRE_SHIELD),
                  1);
    if (f == 1) {
        DrawGraph(x - 8, y + 24, graph_of(IMG_SAPPHIRE_ORB), 1);
        DrawGraph(x, y + 32, graph_of(IMG_SAPPHIRE_ORB), 1);
        set_blend(BLEND_ALPHA, 127);
        DrawGraph(x - 44, y + 8, graph_of(IMG_SAPPHIRE_GHOST_FIRST + frame), 1);
        set_blend(BLEND_ALPHA, 255);
        DrawGraph(x - 28, y - 64, graph_of(IMG_SAPPHIRE_FIGURE_FIRST + frame), 1);
    } else {
        DrawMirrorGraph(x - 16, y + 24, graph_of(IMG_SAPPHIRE_ORB), 1);
        DrawMirrorGraph(x - 24, y + 32, graph_of(IMG_SAPPHIRE_ORB), 1);
        set_blend(BLEND_ALPHA, k.a / 2);
        DrawMirrorGraph(x - 32, y + 8, graph_of(IMG_SAPPHIRE_GHOST_FIRST + frame), 1);
        set_blend(BLEND_ALPHA, k.a);
        DrawMirrorGraph(x - 40, y - 64, graph_of(IMG_SAPPHIRE_FIGURE_FIRST + frame), 1);
    }
}

// Charges until age 64, then sends out five shots every second frame until 144, 200 in all. The
// angle is drawn anew for each shot, so a volley isn't an even star.
void fountain_emerald(const Attack& k)
{
    auto& a = actors.f;
    clamp_x(k);
    const int t = k.t;
    const int x = a[A_X][k.slot];
    const int y = a[A_Y][k.slot];
    if (t == 32) play_se(SE_BOMB_ATTACK);
    if (t < 64) {
        spawn_jitter_spark(x, y, 0, 0, IMG_SPARK, 32 + t / 8);
        if (t % 8 == 0) {
            const int angle = GetRandomUpTo(1024);
            spawn_flash(x, y, angle, 0, IMG_FLASH, 200, 10, 0);
        }
    } else if (t < 144) {
        // Hits ages 65, 81, 97, 113 and 129, each adding 4 to the shake.
        if (t % 16 == 1) {
            const int angle = GetRandomUpTo(1024);
            spawn_flash(x, y, angle, 0, IMG_FLASH, 200, 15, 0);
            screen_shake += 4;
        }
        if (t % 2 == 0) {
            for (int i = 0; i < 5; i++) {
                const int angle = GetRandomUpTo(1024);
                spawn_player_shot(x, y, angle + 205 * i, 4096, SHOT_FADE_IN, 3, k.owner);
            }
            play_se(SE_ALTERBREAK);
        }
    }
    if (k.drawn) draw_figure(k, (t / 10) % 4 + IMG_EMERALD_FIGURE_FIRST, -48, -64);
}

void strikes_jet(const Attack& k)
{
    auto& a = actors.f;
    const int t = k.t;
    const int f = k.f;
    // One slash at each multiple of 8 from 40 to 152, fifteen in all.
    if (t > 32 && t < 160 && t % 8 == 0) {
        const int y = 80 + GetRandomUpTo(320);
        // Starts from beyond the edge behind the figure: counted from -160 when facing right, from
        // 640 when facing left.
        const int x = 800 * f - 160 + GetRandomUpTo(160);
        spawn_slash(x, y, 512 * f, k.owner, k.counter ? 48 : 16);
    }
    if (t == 160 && k.counter) {
        // The burst is placed on the owner, who pays the life, and not on the figure.
        const int ox = a[A_X][k.owner];
        const int oy = a[A_Y][k.owner];
        spawn_dark_flash(ox, oy, 0, 0, IMG_WIDE_SHOT, 100, -4, 16);
        for (int i = 0; i < 32; i++) {
            const int speed = 1024 + GetRandomUpTo(1024);
            const int angle = GetRandomUpTo(1024);
            const int y = oy - 32 + GetRandomUpTo(64);
            const int x = ox - 32 + GetRandomUpTo(64);
            spawn_jitter_spark(x, y, angle, speed, IMG_CYAN_SPARK, 40);
        }
        a[PL_LIVES][k.owner] -= 1;  // the price of the counter form
        play_se(SE_MISS);
    }
    const int image = anim_frame(t, 10) + IMG_JET_FIGURE_FIRST;
    if (!k.drawn) return;
    // The big picture slides in 8 pixels a frame to 360 at age 45, and slides back 6 a frame after
    // 160, reaching 0 at age 220.
    int s = std::min(8 * t, 360);
    if (t > 160) s -= 6 * (t - 160);
    const int strike = picture_handles[PIC_JET_STRIKE];
    set_blend(BLEND_ALPHA, k.a / 4);
    // Four copies at a quarter of the opacity, each shifted at random, add up to one trembling
    // picture.
    for (int i = 0; i < 4; i++) {
        const int r2 = GetRandomUpTo(3);
        const int r1 = GetRandomUpTo(3);
        if (f == 1) DrawGraph(640 - s - 1 + r1, r2 - 1, strike, 1);
        else DrawMirrorGraph(s - 512 - 1 + r1, r2 - 1, strike, 1);
    }
    draw_figure(k, image, -40, -76);
}

// The judgement beam: a line of flashes and a blow to every enemy in the
// band through the figure's height.
void judgement_pearl(const Attack& k)
{
    auto& a = actors.f;
    const int x = a[A_X][k.slot];
    const int y = a[A_Y][k.slot];
    const int bx = x + 240 * (1 - 2 * k.f);
    const int by = y - 48 + GetRandomUpTo(96);
    for (int i = 0; i < 3; i++) spawn_flash(bx, by, 0, 4800 * (i - 1), IMG_JUDGEMENT_FLASH, 150, 0, 0);
    for (int e = 0; e < ACTOR_SLOTS; e++) {
        if (!is_enemy_type(a[A_TYPE][e])) continue;
        const int ex = a[A_X][e];
        const int ey = a[A_Y][e];
        // The band is the screen's width and less than 128 pixels above or below the figure, with
        // no regard to facing: enemies behind it are struck too, and so are those without a hit
        // radius. The wider type keeps the subtraction from overflowing.
        if (ex <= 0 || ex >= 640 || std::abs(int64_t{ey} - y) >= 128) continue;
        for (int i = 0; i < 16; i++) {
            const int speed = 1024 + GetRandomUpTo(1024);
            const int angle = GetRandomUpTo(1024);
            spawn_jitter_spark(ex, ey, angle, speed, IMG_CYAN_SPARK, 32);
        }
        wound_enemy(e, k.owner, 16);
        add_hit_combo(k.owner, 2);
    }
    play_se(SE_TIME_STOP);
}

void barriers_pearl(const Attack& k)
{
    auto& a = actors.f;
    clamp_x(k);
    const int t = k.t;
    const int f = k.f;
    const int x = a[A_X][k.slot];
    const int y = a[A_Y][k.slot];
    if (k.counter) {
        if (t == 32) play_se(SE_BOMB_ATTACK);
        if (t > 64 && t < 160 && t % 8 == 0) judgement_pearl(k);
    } else if (t == 32) {
        // The angles 0, 205, 410, 615 and 820 share out the 1024 steps almost evenly. The barriers
        // belong to the owner, so they circle the owner and go on after this figure has faded.
        for (int i = 0; i < 5; i++) spawn_barrier(x, y, 205 * i, k.owner);
        spawn_flash(a[A_X][k.owner], a[A_Y][k.owner], 0, 0, IMG_BARRIER_FLASH, 200, 16, 0);
        play_se(SE_BLAST);
    }
    if (!k.drawn) return;
    // The orb swings on a 512-step circle between -64 and 0.
    const int dy = y + bob(t);
    // g runs between -64 and 0 and back in 96 frames. It is doubled for use as an angle, so the
    // orb covers an eighth of a turn.
    const int g = polar_y(t * 512.0 / 48.0, 32) - 32;
    const int ox = polar_x(2 * g, 48);
    const int oy = polar_y(2 * g, 48) - 24;
    const double turn = angle_to_radians(2 * g);
    // Comes to 1024 - 2 * g, the same swing turned the other way, for the mirrored orb.
    const double turn_back = angle_to_radians(2 * (512 - g));
    if (k.counter) {
        int image = IMG_PEARL_COUNTER_FIRST;
        if (t > 64 && t < 160) image += GetRandomUpTo(2);
        set_blend(BLEND_ADD, k.a);
        if (f == 1) DrawRotaGraph(x + ox, dy + oy + 16, 1.0, turn, graph_of(IMG_ORB_LEFT), 1, 0);
        else DrawRotaGraph(x - ox, dy + oy + 16, 1.0, turn_back, graph_of(IMG_ORB_RIGHT), 1, 0);
        set_blend(BLEND_ALPHA, k.a);
        if (f == 1) DrawGraph(x - 56, dy - 56, graph_of(image), 1);
        else DrawMirrorGraph(x - 56, dy - 56, graph_of(image), 1);
        return;
    }
    const int step = t / 20;
    // Shows three pictures for 20 frames each, then returns to the first from age 60 on.
    const int image = IMG_PEARL_FIGURE_FIRST + (step <= 2 ? step : 0);
    set_blend(BLEND_ADD, k.a);
    if (f == 1) DrawRotaGraph(x - ox - 16, dy + oy, 1.0, turn_back, graph_of(IMG_ORB_RIGHT), 1, 0);
    else DrawRotaGraph(x + ox + 16, dy + oy, 1.0, turn, graph_of(IMG_ORB_LEFT), 1, 0);
    set_blend(BLEND_ALPHA, k.a);
    if (f == 1) DrawMirrorGraph(x - 40, dy - 76, graph_of(image), 1);
    else DrawGraph(x - 40, dy - 76, graph_of(image), 1);
}

// The giant sweeps up and right across the field, wearing down every
// shootable enemy within its reach each frame.
void sweep_amorvine(const Attack& k)
{
    auto& a = actors.f;
    const int t = k.t;
    if (t == 30) play_se(SE_BLAST);
    // The path needs no stored position: (-80, 480) at age 0, (400, 0) at age 60. The figure's own
    // coordinates and opacity aren't used here.
    const int cx = 8 * t - 80;
    const int cy = 480 - 8 * t;
    if (k.drawn) {
        set_blend(BLEND_ALPHA, 160 + (4 * t) % 32);
        DrawRotaGraph(cx, cy, 2.0, 0.0, picture_handles[PIC_BOMB_2], 1, 0);
    }
    for (int i = 0; i < 4; i++) {
        const int angle = GetRandomUpTo(1024);
        const int d = GetRandomUpTo(500);
        const int scale = 24 + GetRandomUpTo(16);
        spawn_jitter_spark(cx + polar_x(angle, d), cy + polar_y(angle, d), angle, 1024, IMG_SPARK, scale);
    }
    for (int e = 0; e < ACTOR_SLOTS; e++) {
        // Unlike the sapphire release this sets no armour limit, so a heavily armoured enemy is
        // worn down too, by 1 for each frame within reach.
        if (!is_enemy_type(a[A_TYPE][e]) || a[A_HIT_RADIUS][e] <= 0) continue;
        if (distance_sq(cx, cy, a[A_X][e], a[A_Y][e]) >= AMORVINE_REACH_SQ) continue;
        a[A_FLASH][e] = ENEMY_FLASH_FRAMES;
        a[E_LAST_HITTER][e] = k.owner;
        if (a[A_ARMOUR][e] > 0) {
            a[A_ARMOUR][e] -= 1;
            if (a[A_ARMOUR][e] > 0) add_hit_combo(k.owner, 1);
            const int scale = 24 + GetRandomUpTo(16);
            const int angle = GetRandomUpTo(1024);
            spawn_jitter_spark(a[A_X][e], a[A_Y][e], angle, 1024, IMG_SPARK, scale);
        }
    }
    if (t % 8 == 3) play_se(SE_EXPLOSION);
    // Holds the shake at 20 or more while the sweep lasts, without building up and without cutting
    // a stronger one short.
    screen_shake = std::max(screen_shake, 20);
    // Ends at age 121, well before its 240 active frames, so the common fade never begins for this
    // kind.
    if (t > AMORVINE_LAST_AGE) free_actor(k.slot);
}

}  // namespace

void update_bomb_attack(int slot)
{
    auto& a = actors.f;
    const int t = a[A_AGE][slot];
    a[A_AGE][slot] = t + 1;
    // The opacity is left at 0 here and filled in further down, before a style function reads it.
    Attack k{slot, t, a[BA_FACING][slot], 0, a[A_OWNER][slot], a[BA_COUNTER_BOMB][slot] > 0, !is_undrawn_frame()};

    a[A_X][slot] += a[A_VX][slot];
    a[A_Y][slot] += a[A_VY][slot];
    // Wears each speed down towards 0 and stops there, whichever its sign. It follows the move, so
    // the full starting speed counts for the first frame.
    if (t % 4 == 0) {
        for (int field : {A_VX, A_VY}) {
            int& v = a[field][slot];
            if (v > 0) v -= 1;
            else if (v < 0) v += 1;
        }
    }

    // Fades in over 32 frames; after its active frames it fades out over 32
    // more while drifting backwards.
    k.a = std::min(8 * t, 255);
    // After 32 frames over, the opacity is 255 - 256 = -1 and the slot is freed: a figure with 240
    // active frames goes at age 272.
    const int over = t - a[BA_ACTIVE_FRAMES][slot];
    if (over > 0) {
        k.a -= 8 * over;
        // Written anew each frame of the fade, so the wear above can't slow the drift of 4 pixels
        // a frame.
        a[A_VX][slot] = 8 * k.f - 4;
    }
    if (k.a < 0) {
        free_actor(slot);
        // Leaves before the switch, so that no style function works on a freed slot.
        return;
    }

    switch (a[BA_KIND][slot]) {
    case STYLE_RUBY: strike_ruby(k); break;
    case STYLE_DIAMOND: lock_on_diamond(k); break;
    case STYLE_SAPPHIRE: time_stop_sapphire(k); break;
    case STYLE_EMERALD: fountain_emerald(k); break;
    case STYLE_JET: strikes_jet(k); break;
    case STYLE_PEARL: barriers_pearl(k); break;
    case STYLE_AMORVINE: sweep_amorvine(k); break;
    default: break;
    }
}
