/*
 * Creates the players and runs one player's frame: input, combo, gauge, stun, movement or drift,
 * weapons and bombs, then drawing. update_player copies most actor fields into locals, works on
 * those and stores them near the end, while stun, lives, invulnerability and shot cooldown are
 * changed in the pool directly. The start_ copies keep the values from the top of the frame, so
 * later tests and the drawing are not affected by changes made on the way. Drawing also spawns
 * particles and runs the gun flash timers, so it is not free of side effects.
 */
#include "play/player.h"

#include <algorithm>
#include <cmath>

#include "foundation/frame.h"
#include "foundation/game_state.h"
#include "foundation/images.h"
#include "foundation/input.h"
#include "foundation/settings.h"
#include "foundation/sound.h"
#include "platform/platform.h"
#include "play/blasts.h"
#include "play/bomb_attacks.h"
#include "play/particles.h"
#include "play/phase_level.h"
#include "play/play_state.h"
#include "play/player_weapons.h"
#include "play/pools.h"

// Frames per gauge point, indexed by style: a style with 8 gains a point every 8 frames, one with
// 50 every 50.
const int gauge_rate[8] = {8, 15, 50, 8, 12, 20, 7, 10};

namespace {

constexpr int PART_TILT = 21;
constexpr int PART_ENTRY_GLOW = 25;
// A gauge above this allows a counter bomb, manual or automatic.
constexpr int COUNTER_GAUGE = 69;
constexpr int INTRO_END = -120;  // stage_timer below this: the phase intro

void make_player(int slot, int player, int character, int lives)
{
    auto& a = actors.f;
    a[A_TYPE][slot] = OBJ_PLAYER;
    a[A_X][slot] = PLAYER_SPAWN_X;
    a[A_Y][slot] = 120 + 120 * player;
    // A nonzero velocity means drifting in update_player, so a new player has no control until
    // this has worn off.
    a[A_VX][slot] = PLAYER_ENTRY_DRIFT;
    a[PL_LIVES][slot] = lives;
    a[PL_LIFE_SLOTS][slot] = lives;
    a[A_MANA][slot] = PLAYER_MAX_MANA;
    a[A_BOMB_GAUGE][slot] = PLAYER_FULL_GAUGE;
    a[A_INVULNERABLE][slot] = PLAYER_INVULNERABLE_FRAMES;
    a[A_STYLE][slot] = STYLE_RUBY;
    a[A_CHARACTER][slot] = character;
    a[PL_NUMBER][slot] = player;
    a[A_SERIAL][slot] = slot + PLAYER_SERIAL_BASE;
    player_slots[player] = slot;
}

int toward_zero(int v)
{
    if (v > 0) return v - 1;
    if (v < 0) return v + 1;
    return v;
}

// Glow of the second character's entry: 48 pixels out at angle w steps.
void draw_entry_glow(int ox, int oy, int value, double w, int dx, int dy, int base)
{
    // One value drives brightness, offset and size together: 200 gives a shift of 50 pixels and a
    // scale of 1.4.
    set_blend(BLEND_ADD, value);
    DrawRotaGraph(ox - polar_x(w, 48) - value / 4 + dx, oy - polar_y(w, 48) + dy, value * 0.007, angle_to_radians(w),
                  graph_of(base + PART_ENTRY_GLOW), 1, 0);
}

// The gun's flash timer runs down on drawn frames only; it picks the
// firing and recoil pictures and the recoil shift.
void draw_gun(int slot, int field, int n, int extra_shift, int gx, int gy, int base)
{
    // A reference, because the countdown must be stored. A timer of 8 becomes 7: firing picture,
    // shifted by 3 - 7 = -4 pixels. Once it is below 4 the recoil picture shows with no shift.
    int& t = actors.f[field][slot];
    int s = 0;
    if (t > 0) {
        t -= 1;
        n += 2;
        if (t < 4) n += 2;
        else s = 3 - t;
    }
    DrawGraph(gx + s + extra_shift, gy, graph_of(base + n), 1);
}

// Position, facing and tilt are those after this frame's move; the start_ fields are from before
// it.
struct DrawState {
    int slot, player, character;
    int x, y, facing, h, v;
    int start_age, start_stun, start_life, start_cooldown, start_invulnerable;
};

void draw_player(const DrawState& d)
{
    const int b = d.character == CHARACTER_AMORVINE ? IMG_AMORVINE_FIRST : IMG_KALIX_FIRST;
    const int f = d.facing;
    const int h = d.h;
    const int v = d.v;
    const bool amorvine = d.character == CHARACTER_AMORVINE;
    const bool intro = stage_timer < INTRO_END;
    int ox = d.x - 4;
    const int oy = d.y - 4;
    // The entry angle swings on the age: sin/cos(age * pi / 32).
    const double swing_steps = d.start_age * 16.0;
    const double swing = angle_to_radians(swing_steps);

    if (intro) {
        // This spawn sits in the drawing part and takes random numbers, so moving or skipping it
        // would change a replay.
        if (!amorvine) spawn_jitter_spark(ox - 60, oy + 32, 512, 4096, IMG_SPARK, 32);
        if (amorvine) {
            // The glow rises from 0 at stage_timer -200 to 200 at -175, then loses 15 a frame
            // after -136: at -130 it is 200 - 90 = 110.
            int value = std::min(8 * stage_timer + 1600, 200);
            if (stage_timer > -136) value -= (stage_timer + 136) * 15;
            const double w = polar_y(swing_steps, 32) + 1024;
            draw_entry_glow(ox, oy, value, w, 32, 0, b);
        }
        if (d.start_age % 16 == 0) spawn_flash(ox, oy, 512, 2048, IMG_FLASH, 200, 15, 0);
        if (stage_timer == -130) play_se(SE_BLAST);
    } else if (f == 1) {
        ox += 24;
    }
    set_blend(BLEND_NONE, 255);

    const int cannon = IMG_CANNON + (d.start_cooldown / 4) % 2;
    // The breech slides with the last part of the cooldown: 25 gives the full 10, 14 gives 4, and
    // 10 or less gives 0.
    const int k = std::clamp(d.start_cooldown - 10, 0, 10);
    // Facing 1 draws the cannon before the body and so behind it; facing 0 draws it further down,
    // in front.
    if (amorvine && f == 1) {
        DrawMirrorGraph(ox - 64, oy + 8, graph_of(cannon), 1);
        DrawMirrorGraph(ox + 2 * k - 36, oy + 8, graph_of(IMG_CANNON_BREECH), 1);
    }
    // A stunned or dead player loses the animated body and is shown as a single emblem picture.
    const bool upright = d.start_stun < 1 && d.start_life > 0;
    if (upright) {
        DrawGraph(ox - 48 - h + 8 * f, oy + 20 + 4 * v - 2 * h + 12 * f, graph_of(b + PART_TILT), 1);
        DrawGraph(ox - 60 - h, oy + 28 - 4 * v - 2 * h - 8 * f, graph_of(b + PART_TILT), 1);
    }
    draw_gun(d.slot, PL_GUN0_FLASH, 10 + 6 * f, 0, ox - 52 * f - 12, oy - 2 * v - 16, b);
    if (upright) {
        const int q = (frame_count / 8) % 3;
        DrawGraph(ox - 48, oy, graph_of(b + 6 + q), 1);
        DrawGraph(ox - 48 + h, oy - 48, graph_of(b + 3 * f + q), 1);
    } else if (f == 0) {
        DrawGraph(ox - 32, oy - 40, graph_of(IMG_EMBLEM + d.character), 1);
    } else {
        DrawMirrorGraph(ox - 64, oy - 40, graph_of(IMG_EMBLEM + d.character), 1);
    }
    if (amorvine) {
        if (f == 0) {
            DrawGraph(ox - 32, oy + 8, graph_of(cannon), 1);
            DrawGraph(ox - 2 * k - 36, oy + 8, graph_of(IMG_CANNON_BREECH), 1);
        }
        if (intro) {
            int value = std::min((stage_timer + 200) * 10, 200);
            if (stage_timer > -136) value -= (stage_timer + 136) * 15;
            // polar_x where the first glow uses polar_y: the two swing a quarter turn apart, one
            // drawn behind the body and one in front.
            const double w = polar_x(swing_steps, 32) + 1024;
            draw_entry_glow(ox, oy, value, w, 24, 4, b);
            set_blend(BLEND_NONE, 255);
        }
    }
    const int shift1 = (amorvine && f == 0) ? -4 : 0;
    draw_gun(d.slot, PL_GUN1_FLASH, 9 + 6 * f, shift1, ox - 36 * f - 16, oy + 2 * v - 12, b);

    if (d.start_invulnerable > 0) {
        int size = 200;
        int alpha = 192;
        // In the last 30 frames the halo grows and fades as a warning: with 1 frame left the size
        // is 200 + 87 = 287 and the alpha 192 - 145 = 47.
        if (d.start_invulnerable < 30) {
            size += (30 - d.start_invulnerable) * 3;
            alpha -= (30 - d.start_invulnerable) * 5;
        }
        set_blend(BLEND_ADD, alpha);
        DrawGraph(ox - 6 - 24 * f, oy - 4, graph_of(IMG_LIFE_ICON), 1);
        DrawRotaGraph(ox - 24 * f, oy, size * 0.01, swing, graph_of(IMG_HALO), 1, 0);
    }
    if (d.start_age < 255) {
        set_blend(BLEND_ALPHA, 255 - d.start_age);
        DrawGraph(ox - 16, oy - 80, graph_of(IMG_PLAYER_MARKER + d.player), 1);
    }
    set_blend(BLEND_NONE, 255);
}

}  // namespace

int spawn_player(int player, int character)
{
    const int slot = alloc_actor();
    if (slot < 0) return -1;
    // A live player takes the lives from the settings, while spawn_replay_player uses
    // starting_lives, which must therefore be set before it is called.
    make_player(slot, player, character, settings.default_lives);
    return slot;
}

int spawn_replay_player(int player, int character, int slot)
{
    // The slot comes from a replay file.
    if (slot < FIRST_SLOT || slot > ACTOR_LAST_SLOT || player < 0 || player > 1) return -1;
    // Nothing is allocated: the player goes into the recorded slot. The range check above protects
    // the writes to both the actor pool and player_slots.
    make_player(slot, player, character, starting_lives);
    return slot;
}

void update_player(int slot)
{
    auto& a = actors.f;
    // Forced to 0 or 1 before it is used to fetch input.
    const int player = a[PL_NUMBER][slot] >= 1 ? 1 : 0;
    const int character = a[A_CHARACTER][slot];
    const int style = a[A_STYLE][slot];
    const int start_age = a[A_AGE][slot];
    const int start_invulnerable = a[A_INVULNERABLE][slot];
    const int start_stun = a[A_STUN][slot];
    const int start_life = a[PL_LIVES][slot];
    const int start_cooldown = a[PL_SHOT_COOLDOWN][slot];
    const int start_state = a[PL_LAST_BITS][slot];
    int x = a[A_X][slot];
    int y = a[A_Y][slot];
    int vx = a[A_VX][slot];
    int vy = a[A_VY][slot];
    int mana = a[A_MANA][slot];
    int mana_drain = a[A_MANA_DRAIN][slot];
    int gauge = a[A_BOMB_GAUGE][slot];
    int heat = a[PL_GUN_HEAT][slot];
    int facing = a[A_FACING][slot];

    a[A_AGE][slot] = start_age + 1;

    const int bits = get_player_input(player);
    input_bits = bits;
    previous_input = start_state;
    // Stored before the early return below, so the record of held buttons stays current even for a
    // player off the screen.
    a[PL_LAST_BITS][slot] = bits;
    // Buttons down now that were up last frame; a held bomb or flip button thus acts only once.
    const int fresh = bits & ~start_state;

    int& combo_timer = a[A_COMBO_TIMER][slot];
    if (combo_timer > 0) {
        combo_timer -= 1;
        // The extra step on even ages makes this character's combo run out faster, 3 counts every
        // 2 frames.
        if (character == CHARACTER_AMORVINE && start_age % 2 == 0) combo_timer -= 1;
        if (combo_timer < 1) {
            a[A_COMBO][slot] = 0;
            combo_timer = 0;
        }
    }

    // Renewed every frame, so the drift never wears off: from here the player flies right without
    // control until past the edge.
    if (phase > 4) vx = 8;
    // Gone off the right or fallen below the screen: neither moved nor drawn.
    if (x > 680 || y > 560) return;

    mana = std::min(mana, PLAYER_MAX_MANA);
    if (start_invulnerable > 0) a[A_INVULNERABLE][slot] -= 1;

    // The range test must come before the gauge_rate lookup that it protects.
    if (style >= 0 && style < 8 && start_age % gauge_rate[style] == 0 && gauge < PLAYER_FULL_GAUGE) gauge += 1;

    if (start_stun > 0) {
        // A counter must come early in the stun, and earlier at a higher rank: at level 6 at least
        // 7 frames must remain, at level 21 at least 22.
        if ((fresh & GAME_BIT_BOMB) && gauge > COUNTER_GAUGE && start_stun > phase_level) {
            counter_bombs += 1;
            add_phase_level(+2);
            if (style != STYLE_SAPPHIRE) spawn_bomb_blast(x, y, BLAST_BOMB, slot);
            spawn_bomb_attack(x, y, facing, slot, 1);
            slow_level = 16;
            a[A_INVULNERABLE][slot] = PLAYER_INVULNERABLE_FRAMES;
            play_se(style == STYLE_JET ? SE_ALARM : SE_COUNTER);
            a[A_STUN][slot] = 0;
            // Working copies: control this frame; the stored drift is only
            // ever written by the drift step.
            vx = 0;
            vy = 0;
            // Control returns this same frame with the bomb button still fresh. Taking a gauge of
            // 100 down to 99 fails the test for a normal bomb below, so one press does not set off
            // both.
            gauge -= 1;
        } else {
            a[A_STUN][slot] -= 1;
            // Drawn into named locals because C++ does not fix the order in which arguments are
            // evaluated, and a replay needs the same draws in the same order.
            const int r1 = GetRandomUpTo(1024);
            const int r2 = GetRandomUpTo(1024);
            spawn_jitter_spark(x, y, r2, r1 + 1024, IMG_CYAN_SPARK, 32);
            if (start_age % 4 == 0) play_se(SE_CRASH);
            // The copy from the top of the frame is tested, as the stored stun has already reached
            // 0.
            if (start_stun == 1) {
                // The stun ends: an automatic counter bomb, or a life.
                if (game_auto_bomb == SWITCH_ON && gauge > COUNTER_GAUGE) {
                    // Unlike the manual counter, this one launches no bomb attack and leaves the
                    // rank alone.
                    counter_bombs += 1;
                    spawn_bomb_blast(x, y, BLAST_AUTO_COUNTER, slot);
                    slow_level = 16;
                    a[A_INVULNERABLE][slot] = PLAYER_INVULNERABLE_FRAMES;
                    play_se(SE_COUNTER);
                    vx = 0;
                    vy = 0;
                    gauge -= 1;
                } else {
                    // start_life still holds the old count, so a player losing the last life
                    // begins to fall on the next frame.
                    a[PL_LIVES][slot] -= 1;
                    misses += 1;
                }
            }
        }
    }

    if (mana_drain > 0) {
        // The drain timer runs down even when no mana is left to take.
        if (mana > 0) mana -= 1;
        mana_drain -= 1;
    }
    // Any vertical speed counts as drift, so a dead player loses control and falls faster and
    // faster.
    if (start_life < 1) vy += 1;

    int speed = character == CHARACTER_AMORVINE ? 4 : 6;
    int h = 0;
    int v = 0;
    if (vx != 0 || vy != 0) {
        // Drifting: no control this frame.
        x += vx;
        y += vy;
        // Drift wears off by 1 on each axis every fourth frame; control returns once both are
        // zero.
        if (start_age % 4 == 0) {
            vx = toward_zero(vx);
            vy = toward_zero(vy);
        }
        a[A_VX][slot] = vx;
        a[A_VY][slot] = vy;
    } else {
        int& held = a[PL_SLOW_HELD][slot];
        if (bits & GAME_BIT_SLOW) {
            held += 1;
            // The longer the button is held, the slower the move: from speed 6, 20 frames give 5
            // and 35 give 2, the floor.
            if (held > 15) speed = std::max(speed - (held - 15) / 5, 2);
        } else {
            held = 0;
        }
        if (bits & GAME_BIT_DOWN) {
            y += speed;
            v = 2;
        }
        // Opposite directions cancel in position, but the later test sets the tilt, so up wins
        // over down and left over right.
        if (bits & GAME_BIT_UP) {
            y -= speed;
            v = -2;
        }
        if (bits & GAME_BIT_RIGHT) {
            x += speed;
            h = 2;
        }
        if (bits & GAME_BIT_LEFT) {
            x -= speed;
            h = -2;
        }

        // The weapons get working copies; only mana, drain and heat are taken back, so position
        // and facing cannot be changed through w.
        PlayerFrame w{slot, bits, start_state, x, y, facing, start_cooldown, mana, mana_drain, heat};
        run_player_weapons(w);
        mana = w.mana;
        mana_drain = w.mana_drain;
        heat = w.heat;

        // A normal bomb needs 100 gauge, and nothing is deducted here.
        if ((fresh & GAME_BIT_BOMB) && gauge > 99) {
            bombs_used += 1;
            spawn_bomb_attack(x, y, facing, slot, 0);
            if (style != STYLE_SAPPHIRE) {
                add_phase_level(-1);
                spawn_bomb_blast(x, y, BLAST_BOMB, slot);
                a[A_INVULNERABLE][slot] = PLAYER_INVULNERABLE_FRAMES;
                play_se(SE_BOMB);
            } else {
                play_se(SE_BLAST);
            }
        }
        if (fresh & GAME_BIT_FLIP) {
            facing = 1 - facing;
            // Replaces any drain still running rather than adding to it.
            mana_drain = 3;
            play_se(SE_FLIP);
        }
    }

    // Tested on the starting value, so a cooldown that the weapons begin from 0 is not shortened
    // in the same frame.
    if (start_cooldown > 0) a[PL_SHOT_COOLDOWN][slot] -= 1;

    if (x < 4) x = 4;
    // The right edge opens in phase 5 so that the forced drift can carry the player off the
    // screen.
    if (x > 632 && phase < 5) x = 632;
    // Only the living are held between top and bottom; the dead must be able to fall through.
    if (start_life > 0) {
        if (y < 4) {
            y = 4;
            v = 1;
        }
        if (y > 472) {
            y = 472;
            v = 1;
        }
    }

    a[A_X][slot] = x;
    a[A_Y][slot] = y;
    a[A_MANA][slot] = mana;
    a[A_MANA_DRAIN][slot] = mana_drain;
    a[A_BOMB_GAUGE][slot] = gauge;
    a[PL_GUN_HEAT][slot] = heat;
    if (stage_timer < INTRO_END) facing = 0;
    a[A_FACING][slot] = facing;

    // All state is stored by now, so skipping the drawing loses no movement or gauge.
    if (is_undrawn_frame()) return;
    draw_player({slot, player, character, x, y, facing, h, v, start_age, start_stun, start_life, start_cooldown,
                 start_invulnerable});
}
