/*
 * Runs one enemy for one frame: update_enemy copies the slot into a Work, takes it through the
 * kind's own code, movement and script, and writes it back at set points. Death is noticed at the
 * start of an update, so code here that wants an enemy dead sets its armour to 0 and leaves the
 * rewards to that enemy's next update. destroy_enemy and leave_field free the slot, and nothing
 * may touch it for this enemy afterwards. Slot 0 means no actor, so a parent or controller of 0
 * reads as zeros.
 */
#include "play/enemy_update.h"

#include <algorithm>
#include <cstdint>

#include "foundation/frame.h"
#include "foundation/high_scores.h"
#include "foundation/sound.h"
#include "platform/platform.h"
#include "play/blasts.h"
#include "play/enemy_bullets.h"
#include "play/enemy_draw.h"
#include "play/enemy_scripts.h"
#include "play/enemy_spawn.h"
#include "play/gems.h"
#include "play/particles.h"
#include "play/phase_level.h"
#include "play/play_loop.h"
#include "play/play_state.h"
#include "play/pools.h"
#include "play/popups.h"
#include "play/stage_flow.h"
#include "tables/enemy_kind_ids.h"
#include "tables/enemy_kinds.h"
#include "tables/sprite_rects.h"

namespace {

constexpr int DEBRIS_LARGE = 128;
constexpr int DEBRIS_SMALL = 16;
constexpr int DEATH_SPARKS = 16;
constexpr int CONVERT_STEP_MAX = 16;
constexpr int LEAVE_AGE = 60;  // younger enemies may still be entering
constexpr int PHASE_END_FRAMES = 60;

int R(int n) { return GetRandomUpTo(n); }

bool is_actor(int slot) { return slot > 0 && slot < ACTOR_SLOTS; }

// Fields of another actor named by a field value; a bad slot reads as the
// never-used slot 0.
int actor_field(int field, int slot) { return is_actor(slot) ? actors.f[field][slot] : 0; }

int phase_duration() { return actor_field(S_PHASE_DURATION, controller_slot); }
// Without a valid controller the duration reads as 0, so a positive stage_timer already counts as
// over.
bool phase_time_over() { return stage_timer > phase_duration(); }

const EnemyKind& kind_of(int type)
{
    const int kind = type - OBJ_ENEMY;
    return kind >= 0 && kind < ENEMY_KIND_COUNT ? enemy_kinds[kind] : enemy_kinds[0];
}

// The enemy's values for this frame; written back at fixed points.
struct Work {
    int slot, type;
    int x, y, vx, vy;
    // mana carries E_WAIT, the script's wait counter, and script carries E_SCRIPT_POS;
    // run_enemy_script changes both by reference.
    int mana, script;
    int age, parent, hitter, serial;
    int contact;
};

// While slow motion lasts, the enemy's own bullets turn into gems, each
// paying more than the one before.
int convert_bullets(const Work& w)
{
    // step goes up before it is used for the score, so the first bullet pays 2 * phase_level, the
    // second 3, and from the fifteenth on 16. The result stays 1 when nothing was converted.
    int step = 1;
    int n = 0;
    auto& b = bullets.f;
    const bool by_player = holds_player(w.hitter);
    for (int s = 0; s < BULLET_SLOTS; s++) {
        // Slots are reused, so the serial must match too; otherwise bullets left by an earlier
        // enemy in this slot would be converted.
        if (b[B_OWNER][s] != w.slot || b[B_OWNER_SERIAL][s] != w.serial) continue;
        const int bx = b[B_X][s];
        const int by = b[B_Y][s];
        if (step > 1) spawn_fade_sprite(bx, by, IMG_COUNT_FIGURE_BASE + 2 + step, n / 8);
        if (step < CONVERT_STEP_MAX) step += 1;
        n += 1;
        if (by_player) add_score(w.hitter, int64_t{phase_level} * step);
        const int angle = R(1024);
        const int g = spawn_gem(bx, by, angle, 1024, IMG_BULLET_GEM);
        // A gem with a target homes on that player in update_gem from any distance. If the object
        // pool is full only the gem is lost; the score and the bullet's removal go ahead.
        if (g >= 0 && by_player) objects.f[G_TARGET][g] = w.hitter;
        spawn_jitter_spark(bx, by, 0, 0, IMG_SPARK, 32);
        free_bullet(s);
    }
    return step;
}

// The bonus is worked out before add_phase_level, so the level a large enemy adds does not raise
// its own bonus, though it does count for the death fans and the bullet conversion that follow.
void destroy_enemy(const Work& w)
{
    const int gems = kind_of(w.type).gems;
    const bool large = gems > LARGE_ENEMY_GEMS;
    const int x = w.x;
    const int y = w.y;
    int64_t bonus = int64_t{gems} * phase_level;
    if (large) {
        add_phase_level(1);
        for (int i = 0; i < DEBRIS_LARGE; i++) {
            const int speed = R(2048) + 1024;
            const int angle = R(1024);
            spawn_bullet_debris(x, y, angle, speed, IMG_SMOKE_PUFF);
        }
        screen_shake = 30;
        if (game_difficulty < DIFFICULTY_ADVANCED) {
            const int angle = R(256) + 896;
            spawn_gem(x, y, angle, 1000, IMG_LIFE_ITEM);
        }
        play_se(SE_EXPLOSION);
    } else {
        play_se(SE_CRASH);
    }
    for (int i = 0; i < DEATH_SPARKS; i++) {
        const int scale = R(24) + 8;
        const int speed = R(1024) + 1024;
        const int angle = R(1024);
        spawn_jitter_spark(x, y, angle, speed, IMG_SPARK, scale);
    }
    for (int i = 0; i < DEBRIS_SMALL; i++) {
        const int speed = R(2048) + 1024;
        const int angle = R(1024);
        spawn_bullet_debris(x, y, angle, speed, IMG_SMOKE_PUFF);
    }
    for (int j = 0; j < gems; j++) {
        const int angle = R(256) + 896;
        // Speeds climb by 128 per gem and wrap: gem 0 gets 1024, gem 62 gets 8960, gem 63 drops
        // back to 1088. The angle lies within an eighth of a turn either side of 0.
        spawn_gem(x, y, angle, static_cast<int>(int64_t{128} * j % 8000) + 1024, IMG_GEM);
    }
    if (phase_level > 20 && gems > 2) {
        const int a = aim_at_player(x, y, 512);
        for (int j = 0; j < 4; j++) fire_fan(x, y, a, 512 + 128 * j, IMG_DEATH_FAN_BULLET, 0, 2, 64, 0);
    }
    // Must come before free_enemy, as the bullets are found by this enemy's slot and serial. Only
    // a large enemy's bonus is multiplied by the step: four converted bullets make it five times
    // as big.
    const int step = slow_level > 0 ? convert_bullets(w) : 1;
    if (large) {
        bonus *= step;
        spawn_number_popup(x - 48, y, clamp_to_int(bonus), 7);
        if (step > 1) spawn_fade_sprite(x + 36, y + 16, IMG_COUNT_FIGURE_BASE + 2 + step, 0);
    }
    // Children die at their own next update, each with its own rewards.
    for (int s = 0; s < ACTOR_SLOTS; s++)
        if (actors.f[A_PARENT][s] == w.slot) actors.f[A_ARMOUR][s] = 0;
    // If the last hitter is not a player, the gems and effects above still appear but no score or
    // kill is counted.
    if (holds_player(w.hitter)) {
        add_score(w.hitter, bonus);
        shoot_down_total += 1;
    }
    free_enemy(w.slot);
}

// The boss control ends its phase once it is the last enemy left, then
// sets off a minute of widening explosions before it goes.
void boss_control_phase_end(Work& w)
{
    auto& f = actors.f;
    const int k = controller_slot;
    const int duration = phase_duration();
    const int timer = actor_field(S_PHASE_TIMER, k);
    // live_enemies includes the control itself, so below 2 means it is alone. E_END_STEP below 1
    // lets this start just once.
    if (f[E_END_STEP][w.slot] < 1 && timer < duration && w.age > 600 && live_enemies < 2) {
        f[E_END_STEP][w.slot] += 1;
        spawn_bomb_blast(320, 240, BLAST_PHASE_CLEAR, 0);
        // With 1800 frames left this gives 60. The minimum of 1 also closes the gem quota in
        // collect_gem, which needs time_left below 1.
        time_left = std::clamp(static_cast<int>((int64_t{duration} - timer) / 30), 1, 100);
        // Moves the phase timer to 60 frames before the end, the same length as the explosions
        // below.
        if (is_actor(k)) f[S_PHASE_TIMER][k] = wrap_add(duration, -PHASE_END_FRAMES);
        stop_bgm();
        half_speed = 1;
    }
    const int t = f[E_END_STEP][w.slot];
    if (t <= 0) return;
    const int r = R(1024);
    const int ex = wrap_add(w.x, polar_x(r, t));
    const int ey = wrap_add(w.y, polar_y(r, t));
    for (int i = 0; i < 8; i++) {
        const int speed = R(1024) + 1024;
        const int turn = R(256);
        spawn_jitter_spark(ex, ey, r + turn, speed, IMG_SPARK, 48);
    }
    for (int i = 0; i < 8; i++) {
        const int speed = R(2048) + 1024;
        const int angle = R(1024);
        spawn_bullet_debris(ex, ey, angle, speed, IMG_SMOKE_PUFF);
    }
    if (w.age % 8 == 0) {
        play_se(SE_EXPLOSION);
        screen_shake = 8;
    }
    f[E_END_STEP][w.slot] = t + 1;
    // Steps 1 to 60 explode at a radius equal to the step. The last one sets the armour to 0, and
    // the control's next update destroys it in the usual way.
    if (t + 1 > PHASE_END_FRAMES) {
        f[A_ARMOUR][w.slot] = 0;
        half_speed = 0;
    }
}

// Runs before the velocity is added. Position and velocity changes go into w and are stored by
// update_enemy, while armour, offsets and parent are written straight to the slot.
void kind_own_code(Work& w)
{
    auto& f = actors.f;
    const int s = w.slot;
    const int age = w.age;
    switch (w.type - OBJ_ENEMY) {
    case KIND_GUNABBIT: {
        int& level = f[E_SPEED_LEVEL][s];
        // Nearly still (vx from -2 to 2) the level gains 2 a frame, otherwise it loses 1: 32
        // frames from 0 to 64, 64 frames back.
        level = (w.vx > -3 && w.vx < 3) ? std::min(level + 2, 64) : std::max(level - 1, 0);
        break;
    }
    case KIND_MISSOWWWWWE:
        f[A_FINE_X][s] = wrap_add(f[A_FINE_X][s], w.vx);
        f[A_FINE_Y][s] = wrap_add(f[A_FINE_Y][s], w.vy);
        w.x = f[A_FINE_X][s] / 256;
        w.y = f[A_FINE_Y][s] / 256;
        break;
    case KIND_BOSS_CTRL1:
    case KIND_BOSS_CTRL2: boss_control_phase_end(w); break;
    case KIND_CHATNOIR:
        if (f[A_PARENT][s] > 0) {
            int& armour = f[A_ARMOUR][s];
            // While it has a parent its armour is lifted to at least 32 and regrows to 240. This
            // runs after the death test, so a parent's death, which sets the armour to 0, still
            // kills it.
            armour = std::max(armour, 32);
            if (armour < 240) armour += 1;
        }
        break;
    case KIND_DRAVOLUNE:
        if (f[E_FLOOR_RELEASE][s] < 1) f[A_ARMOUR][s] = std::max(f[A_ARMOUR][s], 64);
        break;
    case KIND_FOXBLAZE: {
        // Serials spread these a quarter turn apart, at 256 frames a turn, with the radius growing
        // a pixel a frame to 112. The offset takes effect at the next update, since w.x and w.y
        // are already worked out.
        const double a = static_cast<double>(w.serial % 4) * 256 + 4.0 * age;
        const int r = std::min(age, 112);
        f[E_OFFSET_X][s] = polar_x(a, r);
        f[E_OFFSET_Y][s] = polar_y(a, r);
        break;
    }
    case KIND_SHARLEY_SHIELD:
    case KIND_MARIEL: {
        // A shield passes its damage to what it guards.
        int& armour = f[A_ARMOUR][s];
        // Armour 150 means 50 damage taken: the parent loses 50 and the shield goes back to 200.
        if (armour < 200 && is_actor(w.parent))
            f[A_ARMOUR][w.parent] = wrap_add(f[A_ARMOUR][w.parent], int64_t{armour} - 200);
        armour = 200;
        break;
    }
    case KIND_SAMOHT_JR:
        if (age % 6 == 0) spawn_trail(w.x + 80, w.y - 10, s);
        if (f[A_FLASH][s] > 15) w.x -= 1;
        break;
    case KIND_MARICANOSO:
        if (age % 120 == 60) {
            // Ages 60, 180, 300, 420 and 540 give q = 0, 3, 1, 4, 2, that is rows 64, 352, 144,
            // 432 and 272, and then the order repeats.
            const int q = (age / 120 * 3) % 5;
            const int row = 80 * q + 64 + (q >= 2 ? 48 : 0);
            spawn_enemy(TYPE_USA_BEAMER_LEFTWARD, 704, row);
        }
        break;
    case KIND_GABRIEL:
        if (age % 6 == 0) spawn_trail(w.x + 80, w.y - 8, s);
        if (age < 60 && age % 6 == 3) spawn_trail(w.x + 48, w.y - 10, s);
        break;
    case KIND_TRAINZ:
        if (age == 24 && w.x > 0) {
            // -128, 0 becomes an offset once the parent is set, so the new car follows 128 pixels
            // to the left of this one.
            const int car = spawn_enemy(TYPE_TRAINZ, -128, 0);
            if (car >= 0) f[A_PARENT][car] = s;
        }
        break;
    case KIND_CUCURBITA_MOSCHATA:
        if (age < 120) {
            const int r = R(1024);
            if (age % 8 == 0) {
                const int dy = R(64);
                const int dx = R(64);
                spawn_flash(w.x + dx - 32, w.y + dy - 32, r, 0, IMG_CHARGE_GLOW, 100, 10, 13);
            }
            const int fx = w.x + polar_x(r, 320);
            // Placed 320 pixels out at angle r and sent along r + 512, half a turn round, so the
            // images fly in toward the enemy.
            const int fy = w.y + polar_y(r, 320);
            const int image = R(7) + IMG_KABOCHA_FIRST;
            spawn_flash(fx, fy, r + 512, 3000, image, 300, -10, 13);
            if (age % 16 == 3) play_se(SE_BLAST);
        }
        break;
    case KIND_R_CANNON: {
        // 128 steps a turn: eight of the 1024-step angles.
        const double a = (static_cast<double>(w.serial % 2) * 64 - age) * 8.0;
        // With a parent the position is rebuilt from the offset every update, so this circle of 64
        // pixels does not add up from frame to frame.
        w.x = wrap_add(w.x, polar_x(a, 64));
        w.y = wrap_add(w.y, polar_y(a, 64));
        break;
    }
    case KIND_DANCING_EDGE:
        if (age < 1) spawn_flash(w.x, w.y, 0, 0, IMG_CHARGE_GLOW, 50, 10, 39);
        if (age == 60) {
            const int a = aim_at_player(w.x, w.y, 512);
            f[E_DASH_ANGLE][s] = a;
            // Phase level 10 gives 3 * (2 + 1) = 9 pixels a frame. The aim is taken once, so the
            // dash does not follow the player.
            const int speed = 3 * (phase_level / 4 + 1);
            w.vx = polar_x(a, speed);
            w.vy = polar_y(a, speed);
            play_se(SE_FLIP);
        }
        break;
    case KIND_HIGHWAY:
        // At phase level 5 the limit is 21, so volleys come at 0, 4, 8, 12, 16 and 20 of each 64
        // frames. From level 25 on there is no pause.
        if (age % 4 == 0 && age % 64 < 2 * phase_level + 11) {
            // Large bullets, red, cyan and violet by turns.
            const int image = bullet_cell_image(5, (age / 64) % 3);
            const int flags = age % 16 == 0 ? 0 : BULLET_NO_GRAZE;
            for (int row : {32, 176, 320, 464}) spawn_bullet(656, row, 512, 32 * phase_level + 1024, image, flags, s);
        }
        break;
    case KIND_EL_DORADA:
        if (phase_level > 5 && w.vx == 0 && age % 4 == 0 && age % 96 < 64) {
            const int angle = wrap_add(age, age);
            // Fans start 120 pixels left of the enemy and repeat every 240 down to the left edge:
            // x = 600 gives 480, 240 and 0.
            for (int64_t xx = int64_t{w.x} - 120; xx > -64; xx -= 240)
                fire_fan(static_cast<int>(xx), w.y + 16, angle, 384, bullet_cell_image(3, BULLET_CYAN), 0, 2, 512, s);
        }
        break;
    case KIND_SCARABE_SPIRAL:
        if (w.vx == 0) {
            // The radius grows by 3 a frame and reaches 200 at age 67. Halving it for x makes the
            // path an ellipse twice as high as wide.
            const double r = static_cast<double>(std::min<int64_t>(int64_t{3} * age, 200));
            // 96 steps a turn.
            const double a = age * (32.0 / 3.0);
            w.x = wrap_add(w.x, polar_x(a, r / 2));
            w.y = wrap_add(w.y, polar_y(a, r));
        }
        break;
    case KIND_ELYSIUM:
        if (w.x > 520) f[A_PARENT][s] = 0;
        break;
    default: break;
    }
}

// Sideways toward the nearer edge, a pixel a frame faster each frame.
void drift_off(Work& w)
{
    // Without this the next update would put the enemy back at its parent's side. w.parent keeps
    // the old value for the rest of this frame.
    actors.f[A_PARENT][w.slot] = 0;
    w.vx += w.x < 320 ? -1 : 1;
    // The speed climbs to 16 and then falls back to 8, so it stays bounded however long the drift
    // lasts.
    if (w.vx < -16) w.vx = -8;
    if (w.vx > 16) w.vx = 8;
}

// Off the field: the enemy and its children go without rewards.
void leave_field(const Work& w)
{
    // The type test skips empty slots that may still hold an old parent number; freeing one would
    // take live_enemies down wrongly.
    for (int s = 0; s < ACTOR_SLOTS; s++)
        if (s != w.slot && actors.f[A_PARENT][s] == w.slot && actors.f[A_TYPE][s] != 0) free_enemy(s);
    free_enemy(w.slot);
}

}  // namespace

void update_enemy(int slot)
{
    if (!is_actor(slot)) return;
    auto& f = actors.f;
    Work w{};
    w.slot = slot;
    w.type = f[A_TYPE][slot];
    w.x = f[A_X][slot];
    w.y = f[A_Y][slot];
    w.vx = f[A_VX][slot];
    w.vy = f[A_VY][slot];
    w.mana = f[E_WAIT][slot];
    w.script = f[E_SCRIPT_POS][slot];
    w.age = f[A_AGE][slot];
    w.parent = f[A_PARENT][slot];
    w.hitter = f[E_LAST_HITTER][slot];
    w.serial = f[A_SERIAL][slot];
    // The radius is squared, so a ninth of it is a third of the distance: 900 (30 pixels) becomes
    // 100 (10 pixels).
    w.contact = f[A_HIT_RADIUS][slot] / 9;

    // Outside the time_stop test, so enemies can die while time stands still.
    if (f[A_ARMOUR][slot] < 1) {
        destroy_enemy(w);
        return;
    }

    if (time_stop < 1) {
        // Only the stored age moves on; w.age keeps the old value, so the steps for age 0 are not
        // missed.
        f[A_AGE][slot] = wrap_add(w.age, 1);
        if (w.parent != 0) {
            // Actors update in slot order, so a parent in a lower slot has already moved this
            // frame, while one in a higher slot gives last frame's position.
            w.x = wrap_add(f[E_OFFSET_X][slot], actor_field(A_X, w.parent));
            w.y = wrap_add(f[E_OFFSET_Y][slot], actor_field(A_Y, w.parent));
        }
        kind_own_code(w);
        // The missile has already moved in its own code, in 1/256 pixel; adding its velocity here
        // as whole pixels would throw it far off.
        if (w.type != OBJ_ENEMY_MISSILE) {
            w.x = wrap_add(w.x, w.vx);
            w.y = wrap_add(w.y, w.vy);
            if (phase_time_over()) drift_off(w);
        }
        if (w.parent != 0) {
            // The offset takes the velocity too, or the next rebuild from the parent would undo
            // this frame's movement.
            f[E_OFFSET_X][slot] = wrap_add(f[E_OFFSET_X][slot], w.vx);
            f[E_OFFSET_Y][slot] = wrap_add(f[E_OFFSET_Y][slot], w.vy);
        }
        if (is_off_screen(w.x, w.y) && (w.age > LEAVE_AGE || phase_time_over())) {
            leave_field(w);
            return;
        }
        f[A_X][slot] = w.x;
        f[A_Y][slot] = w.y;
        f[A_VX][slot] = w.vx;
        f[A_VY][slot] = w.vy;
        // False means the slot is already freed, so it must be neither written nor drawn.
        // Otherwise only the wait and the script position are stored afterwards, and the script's
        // changes to other fields last.
        if (!run_enemy_script(slot, w.x, w.y, w.contact, w.age, w.script, w.mana)) return;
        f[E_WAIT][slot] = w.mana;
        f[E_SCRIPT_POS][slot] = w.script;
    }

    if (!is_undrawn_frame()) draw_enemy(slot);
}
