/*
 * Turns a player's buttons into shots, thrown projectiles and the slow field, once per controlled
 * frame. Shots are fired first and the character's after step follows, so heat from a shot is
 * cooled and checked against the limit in the same frame. Mana, drain and heat are changed in the
 * PlayerFrame copy, while cooldowns, gun flashes, gems and the overheat lock are written straight
 * to the actor pool. Firing is decided by start_cooldown, so a cooldown set here does not affect
 * the tests of the same frame.
 */
#include "play/player_weapons.h"

#include <algorithm>

#include "foundation/frame.h"
#include "foundation/images.h"
#include "foundation/input.h"
#include "foundation/sound.h"
#include "platform/platform.h"
#include "play/enemy_bullets.h"
#include "play/particles.h"
#include "play/phase_level.h"
#include "play/play_state.h"
#include "play/player.h"
#include "play/player_shots.h"
#include "play/pools.h"
#include "play/thrown_projectile.h"

unsigned char slow_field_on;

namespace {

constexpr int GUN_FLASH_FRAMES = 10;
constexpr int SHOT_SPEED = 4000;
constexpr int SPREAD_SPEED = 3000;
constexpr int MAX_SLOW_FRAMES = 30;

bool pressed(const PlayerFrame& p, int bit) { return (p.bits & bit) != 0; }
bool newly_pressed(const PlayerFrame& p, int bit) { return (p.bits & bit) != 0 && (p.prev_bits & bit) == 0; }

// The gun the toggle points at flashes, then the toggle flips.
int fire_toggled_gun(int slot)
{
    auto& a = actors.f;
    int& toggle = a[PL_GUN_TOGGLE][slot];
    (toggle == 0 ? a[PL_GUN0_FLASH][slot] : a[PL_GUN1_FLASH][slot]) = GUN_FLASH_FRAMES;
    toggle = 1 - toggle;
    // The caller gets the flipped value: with the toggle at 0, gun 0 flashes, 1 is returned and
    // the shot leaves 8 pixels lower.
    return toggle;
}

// Called once per spread shot, so a boosted fan costs up to five gems. The boost is settled before
// the fan starts; if the gems run out midway, the remaining shots keep it and the count stays at
// 0.
void spend_boost_gem(int slot, int boost)
{
    int& gems = actors.f[A_GEMS][slot];
    if (boost == 1 && gems > 0) gems -= 1;
}

void spread_shot(int slot, int x, int y, int angle, int power, int boost)
{
    spawn_player_shot(x, y, angle, SPREAD_SPEED, SHOT_PLAIN, power, slot);
    spawn_jitter_spark(x, y, 0, 512, IMG_SPARK, 24);
    spend_boost_gem(slot, boost);
}

void kalix_shots(PlayerFrame& p)
{
    auto& a = actors.f;
    const int s = p.slot;
    const int f = p.facing;
    // With the cooldown run out, holding SHOT fires single shots of power 3 that add no heat. A
    // fresh press before then takes the path below: two shots of power 2, 3 heat and a cooldown of
    // 15.
    if (p.start_cooldown < 1) {
        const int toggle = fire_toggled_gun(s);
        a[PL_SHOT_COOLDOWN][s] = 7;
        // The muzzle is 48 pixels ahead when facing right and 80 when facing left. Likewise 512 *
        // f is half of the 1024-step turn.
        const int mx = p.x + 48 - 128 * f;
        const int my = p.y + 8 * toggle;
        spawn_player_shot(mx, my, 512 * f, SHOT_SPEED, SHOT_PLAIN, 3, s);
        spawn_debris(p.x + 16 - 64 * f, p.y + 8 * toggle, f, 512, IMG_CASING, 10);
        spawn_jitter_spark(mx, my, 0, 512, IMG_SPARK, 32);
        play_se(SE_VOLLEY);
        return;
    }
    if (!newly_pressed(p, GAME_BIT_SHOT)) return;
    p.heat += 3;
    int toggle = 0;
    for (int k = 0; k < 2; k++) {
        toggle = fire_toggled_gun(s);
        a[PL_SHOT_COOLDOWN][s] = 15;
        const int mx = p.x + 48 - 128 * f;
        const int my = p.y + 8 * toggle;
        spawn_player_shot(mx, my, 512 * f, SHOT_SPEED, SHOT_PLAIN, 2, s);
        spawn_jitter_spark(mx, my, 0, 512, IMG_SPARK, 32);
    }
    spawn_debris(p.x + 16 - 64 * f, p.y + 8 * toggle, f, 512, IMG_CASING, 10);
    play_se(SE_VOLLEY);
}

void amorvine_shots(PlayerFrame& p)
{
    auto& a = actors.f;
    const int s = p.slot;
    const int f = p.facing;
    if (p.start_cooldown < 1) {
        live_shots += 4;
        (f == 0 ? a[PL_GUN0_FLASH][s] : a[PL_GUN1_FLASH][s]) = GUN_FLASH_FRAMES;
        a[PL_SHOT_COOLDOWN][s] = 20;
        // All four leave from one point in one direction at speeds 3250, 3500, 3750 and 4000, so
        // the volley strings out as it flies.
        for (int i = 0; i < 4; i++)
            spawn_player_shot(p.x + 48 - 128 * f, p.y, 512 * f, 3250 + 250 * i, SHOT_PLAIN, 1, s);
        spawn_debris(p.x + 16 - 64 * f, p.y, f, 512, IMG_CASING, 10);
        spawn_jitter_spark(p.x + 48 - 128 * f, p.y + 8 * a[PL_GUN_TOGGLE][s], 0, 512, IMG_SPARK, 32);
        play_se(SE_VOLLEY);
        return;
    }
    const int boost = (slow_level > 0 && a[A_GEMS][s] > 0) ? 1 : 0;
    // Reached with a cooldown of 1 to 4 while SHOT is down. Setting it back to 7 puts off the
    // volley, which needs 0. There is no return here, so a fresh press in the same frame also
    // fires the spread and sets the cooldown to 20.
    if (p.start_cooldown < 5) {
        a[PL_SHOT_COOLDOWN][s] = 7;
        spawn_player_shot(p.x + 32 - 64 * f, p.y, 512 * f, SHOT_SPEED, SHOT_HELD, 3 + boost, s);
        spend_boost_gem(s, boost);
        play_se(SE_ALTERBREAK);
    }
    if (!newly_pressed(p, GAME_BIT_SHOT)) return;
    // The budget is checked before the five are added: at 11 the fan still fires and the count
    // becomes 16. Over budget, the press still costs the cooldown and plays the sound.
    if (live_shots < SPREAD_SHOT_BUDGET) {
        live_shots += 5;
        if (f == 0) {
            // The angles run 960, 992, 0, 32, 64, a fan centred on 0, which is to the right; the
            // modulo carries it across the end of the turn.
            for (int i = 0; i < 5; i++)
                spread_shot(s, p.x + 48, p.y - 24 + 12 * i, (960 + 32 * i) % 1024, 1 + boost, boost);
        } else {
            // Angles 448, 512 and 576 are centred on the left, and the middle shot is the strong
            // one with power 3.
            for (int i = 0; i < 3; i++)
                spread_shot(s, p.x - 80, p.y + 24 - 24 * i, 448 + 64 * i, (i == 1 ? 3 : 1) + boost, boost);
            // Two more cover the back.
            for (int i = 0; i < 2; i++)
                spread_shot(s, p.x + 48, p.y - 24 + 48 * i, (960 + 128 * i) % 1024, 1 + boost, boost);
        }
        spawn_debris(p.x - 32 + 32 * f, p.y, f, 512, IMG_SPREAD_CASING, 10);
    }
    a[PL_SHOT_COOLDOWN][s] = 20;
    play_se(SE_VOLLEY);
}

void overheat(PlayerFrame& p)
{
    for (int k = 0; k < 16; k++) {
        // Random values go into locals first because C++ does not fix the order in which arguments
        // are evaluated; drawn inside the call, they could land in different parameters.
        const int r1 = GetRandomUpTo(24);
        const int r2 = GetRandomUpTo(1024);
        const int r3 = GetRandomUpTo(1024);
        spawn_jitter_spark(p.x, p.y, r3, r2 + 1024, IMG_SPARK, r1 + 8);
    }
    for (int k = 0; k < 16; k++) {
        const int r1 = GetRandomUpTo(2048);
        const int r2 = GetRandomUpTo(1024);
        spawn_bullet_debris(p.x, p.y, r2, r1 + 1024, IMG_SMOKE_PUFF);
    }
    // The larger value is kept so that a stronger shake already running is not cut short.
    screen_shake = std::max(screen_shake, 15);
    p.heat = 0;
    actors.f[PL_OVERHEAT_LOCK][p.slot] = OVERHEAT_LOCK_FRAMES;
    add_phase_level(+2);
    play_se(SE_EXPLOSION);
}

void kalix_after_shots(PlayerFrame& p)
{
    auto& a = actors.f;
    const int s = p.slot;
    // Heat falls by 1 every four frames and a rapid press adds 3, so presses less than 12 frames
    // apart build it up.
    if (frame_mod4 == 0 && p.heat > 0) p.heat -= 1;
    if (p.heat > 70 && frame_mod8 == 3) play_se(SE_HEAT_WARNING);
    // This has to precede the lock step below, which then takes the first frame off the new lock
    // at once: 300 becomes 299.
    if (p.heat > 99) overheat(p);
    int& lock = a[PL_OVERHEAT_LOCK][s];
    if (lock > 0) {
        lock -= 1;
        const int angle = GetRandomUpTo(64) + 752;
        spawn_bullet_debris(p.x, p.y, angle, 1024, IMG_SMOKE_PUFF);
    }
    // The overheat lock does not stop the throw. It needs 33 mana, the size of THROW_DRAIN, and no
    // earlier drain still running, since the new drain overwrites the old value.
    if (newly_pressed(p, GAME_BIT_SPECIAL) && p.mana > 32 && p.mana_drain < 1) {
        spawn_thrown_projectile(p.x, p.y, 1 - 2 * p.facing, s);
        p.mana_drain = THROW_DRAIN;
        play_se(SE_THROW);
    }
}

void amorvine_after_shots(PlayerFrame& p)
{
    auto& a = actors.f;
    int& field = a[PL_SLOW_FIELD][p.slot];
    // Switching on needs at least 16 mana, the size of SLOW_FIELD_DRAIN; switching off is allowed
    // at any mana.
    if (newly_pressed(p, GAME_BIT_SPECIAL) && (p.mana > 15 || field == 1)) {
        field = 1 - field;
        if (field == 1) {
            p.mana_drain = SLOW_FIELD_DRAIN;
            slow_field_on = 1;
        } else {
            slow_frames = 0;
            slow_field_on = 0;
        }
        spawn_flash(p.x, p.y, 256, 0, IMG_FLASH, 100, 15, 0);
        play_se(SE_TIME_STOP);
    }
    if (field != 1) return;
    const int duration = a[S_PHASE_DURATION][controller_slot];
    if (p.mana < 1 || stage_timer < 0 || stage_timer > duration) {
        field = 0;
        return;
    }
    // This upkeep comes on top of the drain for switching on: 60 frames of the field cost 15 mana.
    if (frame_mod4 == 0) p.mana -= 1;
    slow_frames = std::min(slow_frames + 2, MAX_SLOW_FRAMES);
}

}  // namespace

void run_player_weapons(PlayerFrame& p)
{
    const int character = actors.f[A_CHARACTER][p.slot];
    const bool locked = actors.f[PL_OVERHEAT_LOCK][p.slot] >= 1;
    if (pressed(p, GAME_BIT_SHOT)) {
        if (character == CHARACTER_KALIX && !locked) kalix_shots(p);
        if (character == CHARACTER_AMORVINE) amorvine_shots(p);
    }
    // The after step runs without SHOT and during the lock too; otherwise heat would not cool and
    // the lock would not count down.
    if (character == CHARACTER_KALIX) kalix_after_shots(p);
    if (character == CHARACTER_AMORVINE) amorvine_after_shots(p);
}
