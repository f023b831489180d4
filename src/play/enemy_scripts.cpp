/*
 * Runs the table-driven scripts that move enemies and make them fire. run_enemy_script copies the
 * caller's position and wait count into a Run, lets run_record work through records until one ends
 * the frame's run, and then writes the two back. Plain commands are handled there; other records
 * go to run_attack, where setup records store firing values in the actor's fields and shot records
 * reach fire_shot, which reads them, so setup has to come before the shot. A position of -1 means
 * the script has stopped.
 */
#include "play/enemy_scripts.h"

#include <cstdint>

#include "foundation/frame.h"
#include "foundation/sound.h"
#include "platform/platform.h"
#include "play/enemy_bullets.h"
#include "play/enemy_spawn.h"
#include "play/lasers.h"
#include "play/particles.h"
#include "play/phase_level.h"
#include "play/play_state.h"
#include "play/pools.h"
#include "tables/enemy_scripts.h"
#include "tables/sprite_rects.h"

namespace {

constexpr int RECORD_INTS = 4;
// A run stops here even when its records all continue, so bad data cannot
// hang the frame; the rest follows next frame.
constexpr int RECORDS_PER_RUN = ENEMY_SCRIPT_RECORDS;
constexpr int CONTACT_DAMAGE = 64;
constexpr int MISSILE_SPARKS = 8;
constexpr int STEER_STEPS = 32;

int R(int n) { return GetRandomUpTo(n); }

// Script data may push sums past an int; they wrap (wrap_int).
bool valid_field(int field) { return field >= 0 && field < POOL_FIELDS; }

// Codes left out of this list go to run_attack, so a new command needs an entry here as well as a
// case in run_record.
bool is_plain_command(int code)
{
    switch (code) {
    case SC_WAIT:
    case SC_WAIT_FEWER:
    case SC_BRANCH_FEWER:
    case SC_SET_VELOCITY:
    case SC_ACCELERATE:
    case SC_ACCELERATE_SLOW:
    case SC_BRAKE:
    case SC_BRAKE_SLOW:
    case SC_STEER:
    case SC_TURN:
    case SC_SPAWN_CHILD:
    case SC_SPAWN:
    case SC_SET_FIELD:
    case SC_COUNT_JUMP:
    case SC_ADD_FIELD:
    case SC_SOUND:
    case SC_SET_PHASE_TIMER:
    case SC_LEAVE: return true;
    default: return false;
    }
}

int toward_zero(int v) { return v > 0 ? v - 1 : (v < 0 ? v + 1 : 0); }

bool phase_running()
{
    const int k = controller_slot;
    // Without a controller the duration is 0, which holds attacks back once stage_timer is 0 or
    // more.
    const int duration = is_actor_slot(k) ? actors.f[S_PHASE_DURATION][k] : 0;
    return stage_timer < duration;
}

struct Run {
    const ScriptRecord* table;
    int records;
    int slot;
    // Starts as the enemy's position; a shot moves it to the muzzle, where it stays for the rest
    // of the run.
    int x, y;
    int contact;
    int age;
    // Counts ints, not records: 8 is the third record.
    int position;
    int wait;
    bool freed;
};

bool valid_position(const Run& r, int64_t p)
{
    return p >= 0 && p < int64_t{r.records} * RECORD_INTS && p % RECORD_INTS == 0;
}

// A jump that would leave the table stops the script instead.
int jump(const Run& r, int records)
{
    const int64_t p = int64_t{r.position} + int64_t{records} * RECORD_INTS;
    return valid_position(r, p) ? static_cast<int>(p) : -1;
}

// Counts one frame of a timed command; true when it has just completed.
bool count_frame(Run& r, int frames)
{
    r.wait = wrap_int(int64_t{r.wait} + 1);
    // Waits for an exact match: 3 completes on the third frame, while 0 is not met as the count
    // goes up from 1. Completion clears wait, because the next timed command shares it.
    if (r.wait != frames) return false;
    r.wait = 0;
    r.position += RECORD_INTS;
    return true;
}

void touch_players(Run& r)
{
    auto& f = actors.f;
    for (int i = 0; i < 2; i++) {
        const int s = player_slots[i];
        if (!is_actor_slot(s) || f[A_TYPE][s] != OBJ_PLAYER || f[A_INVULNERABLE][s] >= 1) continue;
        if (distance_sq(r.x, r.y, f[A_X][s], f[A_Y][s]) >= r.contact) continue;
        hit_player(s);
        f[A_ARMOUR][r.slot] = wrap_int(int64_t{f[A_ARMOUR][r.slot]} - CONTACT_DAMAGE);
    }
}

// The missile's homing: at most 32 steps a frame toward the target.
void steer(Run& r)
{
    auto& f = actors.f;
    const int speed = f[E_MISSILE_SPEED][r.slot];
    const int target = aim_at_player(r.x, r.y, 512);
    int64_t h = f[E_MISSILE_HEADING][r.slot];
    for (int i = 0; i < STEER_STEPS; i++) {
        // From heading 10 to target 1000 the difference is 990, so the short way leads down
        // through 0: 32 steps reach -22, which the wrap below turns into 1002.
        const int64_t d = target - h;
        if (d > 512) h -= 1;
        else if (d > 0 && d <= 511) h += 1;
        else if (d < 0) h -= 1;
    }
    const int heading = static_cast<int>((h + 1024) % 1024);
    f[A_VX][r.slot] = polar_x(heading, speed);
    f[A_VY][r.slot] = polar_y(heading, speed);
    f[E_MISSILE_HEADING][r.slot] = heading;
}

void shot_spark(const Run& r)
{
    const int angle = R(1024);
    spawn_jitter_spark(r.x, r.y, angle, 1024, IMG_SPARK, 32);
}

// A shot record; false when it did not fire (which ends the run).
bool fire_shot(Run& r, const ScriptRecord& rec)
{
    auto& f = actors.f;
    const int s = r.slot;
    const int form = rec.op & 7;
    int angle = f[E_FIRE_ANGLE][s];
    // Aimed before this shot's muzzle offset is added to the position.
    if (rec.op & SC_AIMED) angle = aim_at_player(r.x, r.y, angle);
    const int level = f[A_SPAWN_LEVEL][s];
    // The level here is the enemy's own from its spawn: 20 per level at level 8 plus 500 makes
    // 660. The bullet count of FORM_STREAM uses the current phase_level instead.
    const int speed = clamp_to_int(int64_t{f[E_SPEED_PER_LEVEL][s]} * level + rec.a1);
    const int image = f[E_BULLET_IMAGE][s];
    const int flags = f[E_BULLET_FLAGS][s];
    const int distance = f[A_MUZZLE_DISTANCE][s];
    if (distance > 0) {
        r.x = wrap_int(int64_t{r.x} + polar_x(f[A_MUZZLE_ANGLE][s], distance));
        r.y = wrap_int(int64_t{r.y} + polar_y(f[A_MUZZLE_ANGLE][s], distance));
    }
    // Both ends are exclusive: above 3 and below 8 fires at levels 4 to 7. A refused shot ends
    // this frame's run, and the position is already past it.
    if (!(f[E_FIRE_ABOVE_LEVEL][s] < level && level < f[E_FIRE_BELOW_LEVEL][s])) return false;
    switch (form) {
    case FORM_SINGLE:
        spawn_bullet(r.x, r.y, angle, speed, image, flags, s);
        shot_spark(r);
        break;
    case FORM_STREAM: {
        // A zero divisor adds nothing rather than trapping.
        const int per_level = rec.a3 != 0 ? phase_level / rec.a3 : 0;
        fire_stream(r.x, r.y, angle, speed, image, flags, wrap_int(int64_t{per_level} + rec.a2), s);
        shot_spark(r);
        play_se(SE_FIRE);
        break;
    }
    case FORM_FAN:
        fire_fan(r.x, r.y, angle, speed, image, flags, rec.a2, rec.a3, s);
        shot_spark(r);
        play_se(SE_FAN);
        break;
    case FORM_SPREAD:
        fire_spread(r.x, r.y, angle, speed, image, flags, rec.a2, rec.a3, s);
        shot_spark(r);
        spawn_debris(r.x, r.y, 1, 512, IMG_SPREAD_CASING, 10);
        play_se(SE_FIRE);
        break;
    case FORM_LASER:
        spawn_laser(r.x, r.y, angle, speed, image, rec.a2, rec.a3, s);
        spawn_flash(r.x, r.y, angle, 512, IMG_FLASH, 200, 15, 0);
        play_se(SE_FIRE);
        break;
    case FORM_MISSILE:
        spawn_child_enemy(OBJ_ENEMY_MISSILE, r.x, r.y, angle, speed);
        for (int i = 0; i < MISSILE_SPARKS; i++) shot_spark(r);
        play_se(SE_FIRE);
        break;
    default: return false;
    }
    return true;
}

// An attack record; true when the run goes on.
bool run_attack(Run& r, const ScriptRecord& rec)
{
    auto& f = actors.f;
    const int s = r.slot;
    // Stepping on comes first, so a record reached outside the phase is passed over, one a frame,
    // rather than held for later.
    r.position += RECORD_INTS;
    if (!(rec.op & SC_ATTACK) || !phase_running()) return false;
    switch (rec.op) {
    case SC_SET_FIRING:
        f[E_SPEED_PER_LEVEL][s] = rec.a1;
        f[E_FIRE_ABOVE_LEVEL][s] = rec.a2;
        f[E_FIRE_BELOW_LEVEL][s] = rec.a3;
        return true;
    case SC_SET_MUZZLE:
        f[A_MUZZLE_ANGLE][s] = rec.a1;
        f[A_MUZZLE_DISTANCE][s] = rec.a2;
        if (rec.a3 != 0) {
            const int extra = R(rec.a3);
            f[A_MUZZLE_ANGLE][s] = wrap_int(int64_t{f[A_MUZZLE_ANGLE][s]} + extra);
        }
        return true;
    case SC_SET_BULLET:
        f[E_BULLET_IMAGE][s] = rec.a1;
        f[E_BULLET_FLAGS][s] = rec.a3;
        return true;
    case SC_SET_SHOT:
        f[E_BULLET_IMAGE][s] = rec.a1;
        f[E_FIRE_ANGLE][s] = rec.a2;
        f[E_BULLET_FLAGS][s] = rec.a3;
        // A negative angle makes the fire rotate with age: a2 = -5 at age 20 gives 100, five units
        // more per frame of age.
        if (f[E_FIRE_ANGLE][s] < 0) f[E_FIRE_ANGLE][s] = wrap_int(int64_t{r.age} * -int64_t{rec.a2});
        return true;
    default: return fire_shot(r, rec);
    }
}

void set_phase_timer(const ScriptRecord& rec)
{
    const int k = controller_slot;
    if (!is_actor_slot(k) || actors.f[A_TYPE][k] != OBJ_STAGE_CONTROLLER) return;
    int& timer = actors.f[S_PHASE_TIMER][k];
    // A timer that has reached the duration is left alone, so a script cannot wind it back.
    if (timer >= actors.f[S_PHASE_DURATION][k]) return;
    if (rec.a1 > 0) timer = rec.a1;
    if (rec.a2 != 0) timer = wrap_int(int64_t{timer} + rec.a2);
}

void leave(Run& r, const ScriptRecord& rec)
{
    auto& f = actors.f;
    // With a1 below 1 the enemies whose A_PARENT is this slot lose their armour too; otherwise
    // they stay as they are.
    if (rec.a1 < 1) {
        for (int c = 0; c < ACTOR_SLOTS; c++)
            if (c != r.slot && is_enemy_type(f[A_TYPE][c]) && f[A_PARENT][c] == r.slot) f[A_ARMOUR][c] = 0;
    }
    free_enemy(r.slot);
    r.freed = true;
}

// Runs the record at the script position; true when the run goes on.
bool run_record(Run& r)
{
    auto& f = actors.f;
    const int s = r.slot;
    const ScriptRecord& rec = r.table[r.position / RECORD_INTS];
    // Tested before the record's own work, so a waiting record with this bit checks contact on
    // every frame it holds.
    if (rec.op & SC_CONTACT) touch_players(r);
    const int code = rec.op & SC_CODE_MASK;
    if (!is_plain_command(code)) return run_attack(r, rec);

    switch (code) {
    // Ends the run even when the wait is over, so the next record starts a frame later.
    case SC_WAIT: count_frame(r, rec.a3); return false;
    case SC_WAIT_FEWER:
        // count_frame goes first: when it completes it has already stepped on, and the test must
        // not step a second time. Otherwise the wait can end early, with fewer than a1 enemies
        // alive and more than a2 frames counted.
        if (!count_frame(r, rec.a3) && live_enemies < rec.a1 && r.wait > rec.a2) {
            r.wait = 0;
            r.position += RECORD_INTS;
        }
        return false;
    case SC_BRANCH_FEWER:
        if (live_enemies < rec.a1) {
            r.position += RECORD_INTS;
            return true;
        }
        // Ends the run after the jump, so a loop back to this record takes at least a frame a
        // round.
        r.position = jump(r, rec.a3);
        return false;
    case SC_SET_VELOCITY:
        f[A_VX][s] = rec.a1;
        f[A_VY][s] = rec.a2;
        count_frame(r, rec.a3);
        return false;
    case SC_ACCELERATE:
        f[A_VX][s] = wrap_int(int64_t{f[A_VX][s]} + rec.a1);
        f[A_VY][s] = wrap_int(int64_t{f[A_VY][s]} + rec.a2);
        count_frame(r, rec.a3);
        return false;
    case SC_ACCELERATE_SLOW:
        if (r.age % 4 == 0) {
            f[A_VX][s] = wrap_int(int64_t{f[A_VX][s]} + rec.a1);
            f[A_VY][s] = wrap_int(int64_t{f[A_VY][s]} + rec.a2);
        }
        count_frame(r, rec.a3);
        return false;
    case SC_BRAKE:
    case SC_BRAKE_SLOW:
        if (code == SC_BRAKE || r.age % 4 == 0) {
            f[A_VX][s] = toward_zero(f[A_VX][s]);
            f[A_VY][s] = toward_zero(f[A_VY][s]);
        }
        count_frame(r, rec.a3);
        return false;
    case SC_STEER:
        steer(r);
        r.position += RECORD_INTS;
        return false;
    case SC_TURN: {
        f[E_MISSILE_SPEED][s] = wrap_int(int64_t{f[E_MISSILE_SPEED][s]} + rec.a1);
        f[E_MISSILE_HEADING][s] = wrap_int(int64_t{f[E_MISSILE_HEADING][s]} + rec.a2);
        const int h = f[E_MISSILE_HEADING][s];
        f[A_VX][s] = polar_x(h, f[E_MISSILE_SPEED][s]);
        f[A_VY][s] = polar_y(h, f[E_MISSILE_SPEED][s]);
        count_frame(r, rec.a3);
        return false;
    }
    case SC_SPAWN_CHILD: {
        const int child = spawn_enemy(rec.a1, rec.a2, rec.a3);
        if (is_actor_slot(child)) f[A_PARENT][child] = s;
        r.position += RECORD_INTS;
        return true;
    }
    case SC_SPAWN:
        spawn_enemy(rec.a1, rec.a2, rec.a3);
        r.position += RECORD_INTS;
        return true;
    case SC_SET_FIELD:
    case SC_ADD_FIELD:
        // The field number comes from the table, so one outside the pool's fields must not be used
        // as an index; the record is then passed over.
        if (valid_field(rec.a1)) {
            int64_t v = code == SC_SET_FIELD ? int64_t{rec.a2} : int64_t{f[rec.a1][s]} + rec.a2;
            if (rec.a3 > 0) v += R(rec.a3);
            f[rec.a1][s] = wrap_int(v);
        }
        r.position += RECORD_INTS;
        return true;
    case SC_COUNT_JUMP:
        if (valid_field(rec.a1)) {
            f[rec.a1][s] = wrap_int(int64_t{f[rec.a1][s]} + 1);
            // Starting from 0 with a2 = 3, the script jumps twice and goes on at the third count.
            // The counter is not cleared here, so a later use of the loop needs SC_SET_FIELD
            // first.
            if (f[rec.a1][s] < rec.a2) {
                r.position = jump(r, rec.a3);
                return false;
            }
        }
        r.position += RECORD_INTS;
        return false;
    case SC_SOUND:
        play_se(rec.a1);
        r.position += RECORD_INTS;
        return true;
    case SC_SET_PHASE_TIMER:
        set_phase_timer(rec);
        r.position += RECORD_INTS;
        return true;
    case SC_LEAVE: leave(r, rec); return false;
    default: return false;
    }
}

}  // namespace

bool run_enemy_script(int slot, int x, int y, int contact, int age, int& position, int& wait)
{
    return run_enemy_script(enemy_scripts, ENEMY_SCRIPT_RECORDS, slot, x, y, contact, age, position, wait);
}

bool run_enemy_script(const ScriptRecord* table, int records, int slot, int x, int y, int contact, int age,
                      int& position, int& wait)
{
    // Nothing to run still returns true: false is kept for an enemy that its script has removed.
    if (!is_actor_slot(slot) || table == nullptr) return true;
    Run r{table, records, slot, x, y, contact, age, position, wait, false};
    for (int n = 0; n < RECORDS_PER_RUN; n++) {
        // Past the table's end, or a script that never began: nothing runs.
        if (!valid_position(r, r.position)) break;
        const bool more = run_record(r);
        // The slot has been given up, so position and wait are not written back.
        if (r.freed) return false;
        if (!more) break;
    }
    position = r.position;
    wait = r.wait;
    return true;
}
