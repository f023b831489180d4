#include "stage/stage_run.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "foundation/frame.h"
#include "foundation/game_state.h"
#include "foundation/high_scores.h"
#include "foundation/images.h"
#include "foundation/replay.h"
#include "foundation/settings.h"
#include "platform/headless.h"
#include "platform/platform.h"
#include "play/phase_level.h"
#include "play/play_loop.h"
#include "play/play_state.h"
#include "play/player.h"
#include "play/pools.h"
#include "play/stage_flow.h"
#include "stage/headless_machine.h"
#include "tables/enemy_kind_ids.h"
#include "tables/enemy_kinds.h"
#include "tables/enemy_scripts.h"
#include "tables/sprite_rects.h"
#include "tables/stage_timeline.h"

namespace stage_run {

namespace {

using namespace headless_machine;

constexpr int LEAVE_AGE = 60;  // the leaving rule spares younger enemies
constexpr int GEM_REACH = 48;  // a kill's gems fly at most this far in their first frame
constexpr int HOT_GUNS = 80;   // the first character's heat at which a firing pilot stops tapping
constexpr int COOL_GUNS = 8;   // and at which it taps again
constexpr int AIM_SLACK = 6;   // how far off a large enemy's height a firing pilot may sit
// The newcomer: where it likes to sit, how far it looks, how slowly it reacts.
constexpr int HOME_X = 120;
constexpr int HOME_SLACK = 24;
constexpr int DODGE_RADIUS = 36;  // threats closer than this (a few frames ahead) make it move
constexpr int LOOK_AHEAD = 3;     // frames ahead it sees a bullet's path
constexpr int REACTION = 4;       // frames a decision is held before the next look
constexpr int DISTRACTED = 7;     // one look in this many misses the danger
constexpr int BODY_RADIUS = 28;   // how far it keeps from an enemy's body
constexpr int CAUTION_STEP = 24;  // how far ahead it looks before drifting up or down

bool is_control(int kind) { return kind == KIND_BOSS_CTRL1 || kind == KIND_BOSS_CTRL2; }

// The shared machine, silent, its clock at the seed.
void set_up_machine(int seed)
{
    headless_machine::set_up_machine();
    settings.play_sound = SWITCH_OFF;
    // The stage header seeds the game's chance from the clock.
    headless_set_clock(seed);
    headless_set_clock_step(0);
}

// The first large enemy in the field that weapons can hit; 0 = none.
int large_target()
{
    const auto& f = actors.f;
    for (int s = FIRST_SLOT; s < ACTOR_SLOTS; s++) {
        const int t = f[A_TYPE][s];
        if (!is_enemy_type(t) || t - OBJ_ENEMY >= ENEMY_KIND_COUNT) continue;
        if (enemy_kinds[t - OBJ_ENEMY].gems > LARGE_ENEMY_GEMS && f[A_HIT_RADIUS][s] > 0 &&
            !is_off_screen(f[A_X][s], f[A_Y][s]))
            return s;
    }
    return 0;
}

// An enemy the newcomer lines up with: the hittable one nearest its height
// ahead of it; 0 = none.
int height_target(int px, int py)
{
    const auto& f = actors.f;
    int best = 0, best_dy = 1 << 30;
    for (int s = FIRST_SLOT; s < ACTOR_SLOTS; s++) {
        if (!is_enemy_type(f[A_TYPE][s]) || f[A_HIT_RADIUS][s] < 1) continue;
        if (f[A_X][s] < px + 32 || f[A_X][s] > 640 || f[A_Y][s] < 0 || f[A_Y][s] > 480) continue;
        const int dy = std::abs(f[A_Y][s] - py);
        if (dy < best_dy) best = s, best_dy = dy;
    }
    return best;
}

struct Threat {
    int d2 = 1 << 30;  // squared distance; the nearest first
    int x = 0, y = 0;
    int vx = 0, vy = 0;  // its way, 0 = standing or unknown
};

void note_threat(Threat (&near)[2], int px, int py, int x, int y, int radius, int vx = 0, int vy = 0)
{
    const int d2 = distance_sq(px, py, x, y);
    if (d2 >= radius * radius) return;
    Threat t{d2, x, y, vx, vy};
    if (d2 < near[0].d2) near[1] = near[0], near[0] = t;
    else if (d2 < near[1].d2) near[1] = t;
}

// The one or two nearest dangers around (px, py): enemy bullets where they
// will be in a few frames, laser segments, enemy bodies.
int nearest_threats(int px, int py, Threat (&near)[2])
{
    const auto& b = bullets.f;
    for (int s = 0; s < BULLET_SLOTS; s++) {
        if (b[B_TYPE][s] != OBJ_ENEMY_BULLET || b[B_HIT_RADIUS][s] < 1) continue;
        const int x = static_cast<int>((int64_t{b[B_FINE_X][s]} + int64_t{b[B_VX][s]} * LOOK_AHEAD) / 256);
        const int y = static_cast<int>((int64_t{b[B_FINE_Y][s]} + int64_t{b[B_VY][s]} * LOOK_AHEAD) / 256);
        note_threat(near, px, py, x, y, DODGE_RADIUS, b[B_VX][s], b[B_VY][s]);
        note_threat(near, px, py, b[B_X][s], b[B_Y][s], DODGE_RADIUS, b[B_VX][s], b[B_VY][s]);
    }
    const auto& o = objects.f;
    for (int s = 0; s < OBJECT_SLOTS; s++) {
        if (o[O_TYPE][s] != OBJ_ENEMY_LASER) continue;
        int64_t fx = int64_t{o[O_X][s]} * 256, fy = int64_t{o[O_Y][s]} * 256;
        const int n = std::min(o[O_AGE][s] + LOOK_AHEAD, 400);
        for (int i = 0; i < n; i++) {
            fx += o[O_VX][s];
            fy += o[O_VY][s];
            const int x = static_cast<int>(fx / 256), y = static_cast<int>(fy / 256);
            if (is_off_screen(x, y)) break;
            if (i >= o[O_HITS][s]) note_threat(near, px, py, x, y, DODGE_RADIUS);
        }
    }
    const auto& f = actors.f;
    for (int s = FIRST_SLOT; s < ACTOR_SLOTS; s++) {
        if (!is_enemy_type(f[A_TYPE][s]) || f[A_HIT_RADIUS][s] < 1) continue;
        note_threat(near, px, py, f[A_X][s], f[A_Y][s], BODY_RADIUS);
        // A missile is fast: it is watched further along its way.
        if (f[A_TYPE][s] == OBJ_ENEMY_MISSILE)
            for (int k = 2; k <= 3 * LOOK_AHEAD; k += 2)
                note_threat(near, px, py, static_cast<int>((int64_t{f[A_FINE_X][s]} + int64_t{f[A_VX][s]} * k) / 256),
                            static_cast<int>((int64_t{f[A_FINE_Y][s]} + int64_t{f[A_VY][s]} * k) / 256), BODY_RADIUS);
    }
    return (near[0].d2 < (1 << 30)) + (near[1].d2 < (1 << 30));
}

// Pad words of a pilot; random pads draw from their own generator, never
// from the game's.
struct PadPilot {
    Pilot pilot;
    uint64_t state;
    int held[2] = {0, 0};
    int hold_left[2] = {0, 0};
    bool cooling[2] = {false, false};
    int move[2] = {0, 0};     // the newcomer's held direction
    int look_in[2] = {0, 0};  // frames to its next look

    // Taps SHOT as fast as the guns take it, holding it from when they run
    // hot until they have cooled, so they never lock up.
    int fire_bits(int g, int p, int s)
    {
        if (s > 0 && actors.f[A_CHARACTER][s] == CHARACTER_KALIX) {
            const int heat = actors.f[PL_GUN_HEAT][s];
            if (heat > HOT_GUNS) cooling[p] = true;
            if (heat <= COOL_GUNS) cooling[p] = false;
        }
        return cooling[p] || g % 4 < 2 ? RAW_SHOT : 0;
    }

    // Looks every few frames: away from the nearest one or two dangers, or
    // else level with an enemy and back toward its place near the left edge.
    int newcomer_move(int s)
    {
        const int px = actors.f[A_X][s], py = actors.f[A_Y][s];
        Threat near[2];
        const int threats = nearest_threats(px, py, near);
        const bool distracted = next() % DISTRACTED == 0;
        if (threats > 0 && !distracted) {
            int64_t ax = 0, ay = 0;
            for (int i = 0; i < threats; i++) {
                // Weighted toward the nearer one: off a bullet's line on the
                // side it is already on, away from anything else; straight
                // on, a side at random.
                const Threat& t = near[i];
                const int dx = px - t.x, dy = py - t.y;
                const int64_t w = 4096 / (1 + std::abs(dx) + std::abs(dy));
                if (t.vx != 0 || t.vy != 0) {
                    const int64_t v = std::max<int64_t>(1, std::abs(t.vx) + std::abs(t.vy));
                    int64_t side = int64_t{t.vx} * dy - int64_t{t.vy} * dx;
                    if (side == 0) side = next() % 2 ? 1 : -1;
                    const int64_t sx = side > 0 ? -t.vy : t.vy, sy = side > 0 ? t.vx : -t.vx;
                    ax += sx * 64 * w / v + dx * w / 2;
                    ay += sy * 64 * w / v + dy * w / 2;
                } else {
                    ax += dx * w;
                    ay += (dy != 0 ? dy : (next() % 2 ? 1 : -1)) * w;
                }
            }
            // Walls close in: turn along them.
            if (py < 40 && ay < 0) ay = -ay;
            if (py > 440 && ay > 0) ay = -ay;
            if (px < 24 && ax < 0) ax = 0;
            int bits = 0;
            if (ay > 0) bits |= RAW_DOWN;
            if (ay < 0) bits |= RAW_UP;
            if (std::abs(ax) * 2 > std::abs(ay)) bits |= ax > 0 ? RAW_RIGHT : RAW_LEFT;
            return bits;
        }
        int bits = 0;
        if (px < HOME_X - HOME_SLACK) bits |= RAW_RIGHT;
        if (px > HOME_X + HOME_SLACK) bits |= RAW_LEFT;
        if (const int t = height_target(px, py)) {
            const int dy = actors.f[A_Y][t] - py + static_cast<int>(next() % 17) - 8;
            // It stays put rather than drift into a shot it can see coming.
            const int step = dy > 8 ? CAUTION_STEP : dy < -8 ? -CAUTION_STEP : 0;
            Threat ahead[2];
            if (step != 0 && nearest_threats(px, py + step, ahead) == 0) bits |= step > 0 ? RAW_DOWN : RAW_UP;
        }
        return bits;
    }

    uint32_t next()
    {
        uint64_t z = (state += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return static_cast<uint32_t>((z ^ (z >> 31)) >> 32);
    }

    int word(int frame, int pad)
    {
        const int p = pad - 1;
        if (pilot == PILOT_IDLE) return 0;
        if (pilot == PILOT_FIRING) {
            // Up and down over the whole height, the second player out of
            // step, or level with a large enemy while one can be hit.
            const int g = frame + p * 40;
            int bits = (g / 80) % 2 == 0 ? RAW_UP : RAW_DOWN;
            const int s = player_slots[p];
            const int target = large_target();
            if (target > 0 && s > 0) {
                const int dy = actors.f[A_Y][target] - actors.f[A_Y][s];
                bits = dy > AIM_SLACK ? RAW_DOWN : dy < -AIM_SLACK ? RAW_UP : 0;
            }
            return bits | fire_bits(g, p, s);
        }
        if (pilot == PILOT_NEWCOMER) {
            const int s = player_slots[p];
            if (s <= 0 || actors.f[A_TYPE][s] != OBJ_PLAYER) return 0;
            if (--look_in[p] <= 0) {
                move[p] = newcomer_move(s);
                look_in[p] = REACTION + static_cast<int>(next() % 3);
            }
            return move[p] | fire_bits(frame + p * 40, p, s);
        }
        static const int directions[] = {0,
                                         RAW_UP,
                                         RAW_DOWN,
                                         RAW_LEFT,
                                         RAW_RIGHT,
                                         RAW_UP | RAW_RIGHT,
                                         RAW_UP | RAW_LEFT,
                                         RAW_DOWN | RAW_RIGHT,
                                         RAW_DOWN | RAW_LEFT};
        if (hold_left[p] <= 0) {
            held[p] = directions[next() % 9];
            hold_left[p] = 8 + static_cast<int>(next() % 50);
        }
        hold_left[p] -= 1;
        int bits = held[p];
        const uint32_t r = next();
        if (r % 4 < 2) bits |= RAW_SHOT;
        if (r % 97 == 0) bits |= RAW_SPECIAL;
        if (r % 53 == 0) bits |= RAW_SLOW;
        if (r % 701 == 0) bits |= RAW_BOMB;
        if (r % 409 == 0) bits |= RAW_FLIP;
        return bits;
    }
};

struct ScriptSpan {
    int first = -1;  // record index
    int records = 0;
};

ScriptSpan script_span(int kind)
{
    ScriptSpan span;
    const int start = find_enemy_script(kind);
    if (start < 0) return span;
    span.first = start / 4;
    int r = span.first;
    while (r < ENEMY_SCRIPT_RECORDS && enemy_scripts[r].op != SC_MARKER) r++;
    span.records = r - span.first;
    return span;
}

bool is_timed(int code)
{
    switch (code) {
    case SC_WAIT:
    case SC_WAIT_FEWER:
    case SC_SET_VELOCITY:
    case SC_ACCELERATE:
    case SC_ACCELERATE_SLOW:
    case SC_BRAKE:
    case SC_BRAKE_SLOW:
    case SC_TURN:
    case SC_STEER:
    case SC_COUNT_JUMP: return true;
    default: return false;
    }
}

// Whether a run starting at record r can reach a leave step in one frame:
// only records that may continue the run lie between.
bool leave_reachable(int r)
{
    for (int steps = 0; steps < 64 && r >= 0 && r < ENEMY_SCRIPT_RECORDS; steps++, r++) {
        const int op = enemy_scripts[r].op;
        const int code = op & SC_CODE_MASK;
        if (code == SC_LEAVE) return true;
        if (is_timed(code) || code == SC_MARKER) return false;
        const bool plain = code == SC_BRANCH_FEWER || code == SC_SPAWN_CHILD || code == SC_SPAWN ||
                           code == SC_SET_FIELD || code == SC_ADD_FIELD || code == SC_SOUND ||
                           code == SC_SET_PHASE_TIMER;
        if (!plain && !(op & SC_ATTACK)) return false;
    }
    return false;
}

using Pool = int[POOL_FIELDS][ACTOR_SLOTS];

// Where the update would have put the enemy this frame, from the fields it
// started the frame with; parent positions as they stood when it ran.
void predicted_position(const Pool& before, int s, int& x, int& y)
{
    const auto& f = before;
    const int kind = f[A_TYPE][s] - OBJ_ENEMY;
    const int parent = f[A_PARENT][s];
    const int age = f[A_AGE][s];
    x = f[A_X][s];
    y = f[A_Y][s];
    if (parent > 0 && parent < ACTOR_SLOTS) {
        // A parent in a lower slot has already moved this frame.
        const auto& p = parent < s ? actors.f : f;
        x = f[E_OFFSET_X][s] + p[A_X][parent];
        y = f[E_OFFSET_Y][s] + p[A_Y][parent];
    }
    const int vx = f[A_VX][s];
    const int vy = f[A_VY][s];
    switch (kind) {
    case KIND_MISSOWWWWWE:
        x = wrap_add(f[A_FINE_X][s], vx) / 256;
        y = wrap_add(f[A_FINE_Y][s], vy) / 256;
        return;
    case KIND_SAMOHT_JR:
        if (f[A_FLASH][s] > 15) x -= 1;
        break;
    case KIND_R_CANNON: {
        const double a = (static_cast<double>(f[A_SERIAL][s] % 2) * 64 - age) * 8.0;
        x += polar_x(a, 64);
        y += polar_y(a, 64);
        break;
    }
    case KIND_SCARABE_SPIRAL:
        if (vx == 0) {
            const double r = static_cast<double>(std::min(3 * age, 200));
            const double a = age * (32.0 / 3.0);
            x += polar_x(a, r / 2);
            y += polar_y(a, r);
        }
        break;
    default: break;
    }
    x = wrap_add(x, vx);
    y = wrap_add(y, vy);
}

// The records of a phase list's closing loop, the last loop whose count no
// phase reaches; first = -1 when the list has none.
struct LoopSpan {
    int first = -1, last = -1;
};

LoopSpan closing_loop(int phase_no)
{
    LoopSpan span;
    const int start = find_stage_timeline(phase_no);
    if (start < 0) return span;
    for (int r = start / 4; r < STAGE_TIMELINE_RECORDS && stage_timeline[r].op != TL_MARKER; r++) {
        const TimelineRecord& t = stage_timeline[r];
        if (t.op == TL_COUNT_JUMP && t.a2 >= 3000 && t.a3 < 0) span = {r + t.a3, r};
    }
    return span;
}

constexpr int BAR_TOP = 432;
constexpr int STARS_DRAWN_AGES = 80;  // KIND_L_ETOIRS: its spiral is all that is drawn of it

bool enemy_at(const Pool& f, int s) { return f[A_TYPE][s] != 0 && is_enemy_type(f[A_TYPE][s]); }

int phase_duration() { return is_actor_slot(controller_slot) ? actors.f[S_PHASE_DURATION][controller_slot] : 0; }

class Watch {
public:
    explicit Watch(GameResult& r) : r_(r)
    {
        std::memset(before_, 0, sizeof before_);
        for (int& v : live_) v = -1;
        for (int& v : bullet_serial_) v = -1;
    }

    void before_frame()
    {
        std::memcpy(before_, actors.f, sizeof before_);
        for (int s = 0; s < OBJECT_SLOTS; s++) object_serial_[s] = objects.f[O_TYPE][s] ? objects.f[O_SERIAL][s] : -1;
    }

    void after_frame(int frame)
    {
        const bool time_over = stage_timer > phase_duration();
        PhaseStats& ps = r_.phases[std::clamp(phase, 1, 5)];
        if (ps.first_frame < 0) ps.first_frame = frame, ps.first_level = phase_level;
        r_.highest_phase = std::max(r_.highest_phase, phase);

        new_gems_.clear();
        for (int s = 0; s < OBJECT_SLOTS; s++) {
            const auto& o = objects.f;
            if (o[O_TYPE][s] == OBJ_GEM && o[O_IMAGE][s] == IMG_GEM && o[O_SERIAL][s] != object_serial_[s])
                new_gems_.emplace_back(o[O_X][s], o[O_Y][s]);
        }
        // Endings first (a slot can end one enemy and start another in a frame).
        Ending ended[ACTOR_SLOTS];
        for (int s = 0; s < ACTOR_SLOTS; s++) {
            ended[s] = END_ALIVE;
            if (!enemy_at(before_, s)) continue;
            if (actors.f[A_TYPE][s] == before_[A_TYPE][s] && actors.f[A_SERIAL][s] == before_[A_SERIAL][s]) continue;
            ended[s] = own_ending(s, time_over);
        }
        // Then what a parent's going did to its children this frame.
        for (int s = 0; s < ACTOR_SLOTS; s++) {
            if (ended[s] == END_ALIVE) continue;
            const int p = before_[A_PARENT][s];
            if (p <= 0 || p >= ACTOR_SLOTS || before_[A_ARMOUR][s] < 1) continue;
            if (ended[p] == END_LEFT || ended[p] == END_WITH_PARENT) ended[s] = END_WITH_PARENT;
            else if (p < s && (ended[p] == END_DESTROYED || ended[p] == END_BY_SCRIPT)) ended[s] = END_DESTROYED;
        }
        for (int s = 0; s < ACTOR_SLOTS; s++)
            if (ended[s] != END_ALIVE) close(s, ended[s], frame, time_over);

        const bool in_stream = watch_stream(ps);
        for (int s = 0; s < ACTOR_SLOTS; s++) {
            if (!enemy_at(actors.f, s)) continue;
            const bool same =
                before_[A_TYPE][s] == actors.f[A_TYPE][s] && before_[A_SERIAL][s] == actors.f[A_SERIAL][s];
            if (!same) {
                open(s, frame);
                const int kind = actors.f[A_TYPE][s] - OBJ_ENEMY;
                if (in_stream && actors.f[A_PARENT][s] == 0 &&
                    (kind == KIND_ASSROCK_LEFTWARD || kind == KIND_ASSROCK_RIGHTWARD))
                    ps.stream_spawns += 1;
            }
            watch_boss_fight(s, frame, time_over);
            note_last_seen(s);
        }
        watch_time_out(ps);
        count_unseen_shots();
    }

    // Whatever is still in the field counts in the phase it came in.
    void finish()
    {
        for (int s = 0; s < ACTOR_SLOTS; s++) {
            EnemyLife* e = life_at(s);
            if (e) r_.phases[std::clamp(e->phase, 1, 5)].ended[e->kind & 63][END_ALIVE] += 1;
            live_[s] = -1;
        }
    }

private:
    GameResult& r_;
    Pool before_;
    int live_[ACTOR_SLOTS];  // index into r_.enemies of the enemy in each slot; -1 = none
    int object_serial_[OBJECT_SLOTS];
    std::vector<std::pair<int, int>> new_gems_;  // where this frame's kill gems are
    int bullet_serial_[BULLET_SLOTS];            // serial of the bullet in each slot; -1 = none
    int stream_phase_ = 0;
    LoopSpan stream_;
    bool timed_out_ = false;
    bool running_ = false;  // the phase timer has run in this phase

    // Whether anything updated ahead of slot s in the actor pass deals
    // damage: the players' bombs and throws, or a shield passing its own on.
    bool hurt_before(int s) const
    {
        for (int q = 0; q < s; q++) {
            const int t = before_[A_TYPE][q];
            if (t == OBJ_THROWN_PROJECTILE || t == OBJ_BOMB_ATTACK || t == OBJ_BARRIER || t == OBJ_BOMB_BLAST)
                return true;
            if ((t == TYPE_SHARLEY_SHIELD || t == TYPE_MARIEL) && before_[A_PARENT][q] == s) return true;
        }
        return false;
    }

    // A death scatters the kind's gems from where the enemy stood.
    bool dropped_gems_at(int x, int y) const
    {
        for (const auto& [gx, gy] : new_gems_)
            if (distance_sq(x, y, gx, gy) <= GEM_REACH * GEM_REACH) return true;
        return false;
    }

    EnemyLife* life_at(int s) { return live_[s] >= 0 ? &r_.enemies[size_t(live_[s])] : nullptr; }

    Ending own_ending(int s, bool time_over)
    {
        if (before_[A_ARMOUR][s] < 1) return END_DESTROYED;
        // Damage from an actor earlier in this frame's pass (a thrown
        // projectile, a bomb) kills before the enemy moves.
        const int kind = before_[A_TYPE][s] - OBJ_ENEMY;
        if (kind >= 0 && kind < ENEMY_KIND_COUNT && enemy_kinds[kind].gems > 0 && hurt_before(s) &&
            dropped_gems_at(before_[A_X][s], before_[A_Y][s]))
            return END_DESTROYED;
        int x = 0, y = 0;
        predicted_position(before_, s, x, y);
        if (is_off_screen(x, y) && (before_[A_AGE][s] > LEAVE_AGE || time_over)) return END_LEFT;
        if (leave_reachable(before_[E_SCRIPT_POS][s] / 4)) return END_BY_SCRIPT;
        // Nothing else frees an enemy: damage dealt earlier in this frame's
        // pass killed one that drops no gems.
        return END_DESTROYED;
    }

    void open(int s, int frame)
    {
        const auto& f = actors.f;
        EnemyLife e;
        e.slot = s;
        e.serial = f[A_SERIAL][s];
        e.kind = f[A_TYPE][s] - OBJ_ENEMY;
        const int p = f[A_PARENT][s];
        e.child = p > 0;
        if (const EnemyLife* parent = p > 0 && p < ACTOR_SLOTS ? life_at(p) : nullptr) {
            e.parent_kind = parent->kind;
            e.boss_part = parent->boss_part;
        }
        e.boss_part = e.boss_part || is_control(e.kind);
        e.large = e.kind >= 0 && e.kind < ENEMY_KIND_COUNT && enemy_kinds[e.kind].gems > LARGE_ENEMY_GEMS;
        e.phase = phase;
        e.frame = frame;
        e.timer = stage_timer;
        e.full_armour = f[E_FULL_ARMOUR][s];
        e.script_records = script_span(e.kind).records;
        r_.enemies.push_back(e);
        live_[s] = int(r_.enemies.size()) - 1;
        r_.phases[std::clamp(phase, 1, 5)].spawned[e.kind & 63] += 1;

        BossFight& b = r_.boss;
        if (e.kind == KIND_BOSS_CTRL1 && !b.control_seen) {
            b.control_seen = true;
            b.control_frame = frame;
        }
        if (e.parent_kind == KIND_BOSS_CTRL1) {
            if (e.kind == KIND_CHATNOIR && !b.boss_seen) {
                b.boss_seen = true;
                b.boss_serial = e.serial;
            } else if (e.kind != KIND_CHATNOIR) {
                b.parts.push_back(e.kind);
            }
        }
    }

    // Whether the timeline is in its phase's closing loop this frame.
    bool watch_stream(PhaseStats& ps)
    {
        if (!is_actor_slot(controller_slot) || phase < 1 || phase > 3) return false;
        if (stream_phase_ != phase) {
            stream_phase_ = phase;
            stream_ = closing_loop(phase);
            timed_out_ = false;
            running_ = false;
        }
        const int dur = phase_duration();
        ps.duration = dur;
        // The phase's first frame still carries the last one's timer.
        if (stage_timer >= 0 && stage_timer < dur) running_ = true;
        if (stream_.first < 0 || stage_timer < 0 || stage_timer >= dur) return false;
        const int cursor = actors.f[S_CURSOR][controller_slot] / 4;
        if (cursor < stream_.first || cursor > stream_.last) return false;
        if (ps.stream_start < 0) ps.stream_start = stage_timer;
        ps.stream_last = stage_timer;
        return true;
    }

    // When a phase's time runs out, the large enemies still short of their
    // course's end in the field are cut off.
    void watch_time_out(PhaseStats& ps)
    {
        if (timed_out_ || !running_ || phase < 1 || phase > 3 || stage_timer < ps.duration) return;
        timed_out_ = true;
        for (int s = 0; s < ACTOR_SLOTS; s++) {
            EnemyLife* e = life_at(s);
            if (!e || !e->large || e->boss_part) continue;
            if (is_off_screen(e->x, e->y) || e->script_record >= e->script_records - 1) continue;
            e->cut_off = true;
            e->cut_off_record = e->script_record;
        }
    }

    // New bullets whose owner showed nothing of itself.
    void count_unseen_shots()
    {
        const auto& b = bullets.f;
        for (int s = 0; s < BULLET_SLOTS; s++) {
            const int serial = b[B_TYPE][s] ? b[B_SERIAL][s] : -1;
            if (serial == bullet_serial_[s]) continue;
            bullet_serial_[s] = serial;
            const int o = b[B_OWNER][s];
            if (serial < 0 || o <= 0 || o >= ACTOR_SLOTS || actors.f[A_SERIAL][o] != b[B_OWNER_SERIAL][s]) continue;
            if (actors.f[A_TYPE][o] == TYPE_L_ETOIRS && actors.f[A_AGE][o] >= STARS_DRAWN_AGES) r_.unseen_shots += 1;
        }
    }

    void note_last_seen(int s)
    {
        EnemyLife* e = life_at(s);
        if (!e) return;
        const auto& f = actors.f;
        e->x = f[A_X][s];
        e->y = f[A_Y][s];
        e->age = f[A_AGE][s];
        e->armour = f[A_ARMOUR][s];
        // Over the bottom bar: below y 432 and within the screen's width.
        const bool over_bar = e->y > BAR_TOP && e->x >= 0 && e->x < 640;
        e->bar_run = over_bar ? e->bar_run + 1 : 0;
        e->bar_frames = std::max(e->bar_frames, e->bar_run);
        const ScriptSpan span = script_span(e->kind);
        e->script_record = span.first >= 0 ? f[E_SCRIPT_POS][s] / 4 - span.first : 0;
    }

    void close(int s, Ending how, int frame, bool time_over)
    {
        EnemyLife* e = life_at(s);
        if (!e) return;
        e->end = how;
        e->end_phase = phase;
        e->end_frame = frame;
        e->end_timer = stage_timer;
        e->end_after_time = time_over;
        r_.phases[std::clamp(phase, 1, 5)].ended[e->kind & 63][how] += 1;
        if (e->serial == r_.boss.boss_serial && r_.boss.boss_seen) {
            r_.boss.boss_end = how;
            r_.boss.boss_end_frame = frame;
        }
        live_[s] = -1;
    }

    void watch_boss_fight(int s, int frame, bool time_over)
    {
        BossFight& b = r_.boss;
        const auto& f = actors.f;
        const int kind = f[A_TYPE][s] - OBJ_ENEMY;
        const EnemyLife* e = life_at(s);
        if (!e) return;
        if (kind == KIND_BOSS_CTRL1 && !b.ended_by_control && f[E_END_STEP][s] > 0) {
            b.ended_by_control = true;
            b.control_end_frame = frame;
        }
        if (b.boss_seen && e->serial == b.boss_serial && !b.final_form && !time_over &&
            before_[A_SERIAL][s] == e->serial && before_[A_PARENT][s] > 0 && f[A_PARENT][s] == 0) {
            b.final_form = true;
            b.final_form_frame = frame;
            b.final_form_age = f[A_AGE][s];
            b.final_form_live = live_enemies;
            b.final_form_parts = int(b.parts.size());
        }
    }
};

}  // namespace

const char* ending_name(Ending e)
{
    switch (e) {
    case END_ALIVE: return "alive";
    case END_DESTROYED: return "destroyed";
    case END_LEFT: return "left";
    case END_BY_SCRIPT: return "script";
    case END_WITH_PARENT: return "with parent";
    }
    return "?";
}

bool EnemyLife::left_early() const
{
    if (end != END_LEFT && end != END_WITH_PARENT) return false;
    return !end_after_time && script_record < script_records - 1;
}

bool GameResult::kind_spawned(int kind) const
{
    for (const EnemyLife& e : enemies)
        if (e.kind == kind) return true;
    return false;
}

std::vector<int> GameResult::kinds_spawned() const
{
    bool seen[64] = {};
    for (const EnemyLife& e : enemies) seen[e.kind & 63] = true;
    std::vector<int> kinds;
    for (int k = 0; k < 64; k++)
        if (seen[k]) kinds.push_back(k);
    return kinds;
}

std::string describe(const GameOptions& o)
{
    static const char* const pilots[] = {"idle", "firing", "random", "newcomer"};
    static const char* const difficulties[] = {"NOVICE", "STANDARD", "ADVANCED", "DEMONIC"};
    std::string s = std::to_string(o.players) + (o.players > 1 ? " players " : " player ");
    s += pilots[o.pilot];
    s += o.shielded ? " shielded, " : ", ";
    s += difficulties[std::clamp(o.difficulty, 0, 3)];
    if (o.start_level > 0) s += " from PhaseLevel " + std::to_string(o.start_level);
    s += ", seed " + std::to_string(o.seed);
    return s;
}

GameResult play_stage(const GameOptions& options)
{
    GameResult r;
    r.options = options;
    set_up_machine(options.seed);
    if (!options.shot_frames.empty()) {
        std::fill(std::begin(image_handles), std::end(image_handles), 0);
        load_images();
    }
    settings.difficulty = std::clamp(options.difficulty, 0, 3);
    game_difficulty = settings.difficulty;
    starting_lives = settings.default_lives;
    game_auto_bomb = settings.auto_bomb;
    static const int character[2] = {CHARACTER_KALIX, CHARACTER_AMORVINE};
    static const int style[2] = {STYLE_RUBY, STYLE_AMORVINE};
    for (int p = 0; p < std::clamp(options.players, 1, 2); p++) {
        const int slot = spawn_player(p, character[p]);
        actors.f[A_STYLE][slot] = style[p];
    }
    PadPilot pilot{options.pilot, static_cast<uint64_t>(options.seed) * 0x2545F4914F6CDD1Dull + 7};
    int frame = 0;
    headless_set_input_script([&](int source) { return source == 1 || source == 2 ? pilot.word(frame, source) : 0; });

    PlayLoop loop{};
    if (!begin_play(loop)) {
        headless_set_input_script(nullptr);
        return r;
    }
    if (options.start_level > 0) phase_level = std::clamp(options.start_level, 1, 21);
    Watch watch(r);
    int wait_record = -1, wait_from = 0;
    while (loop.running && frame < options.max_frames) {
        frame += 1;
        if (options.shielded)
            for (int p = 0; p < 2; p++) {
                const int s = player_slots[p];
                if (s > 0 && actors.f[PL_LIVES][s] > 0)
                    actors.f[A_INVULNERABLE][s] = std::max(actors.f[A_INVULNERABLE][s], 2);
            }
        const bool shot =
            std::find(options.shot_frames.begin(), options.shot_frames.end(), frame) != options.shot_frames.end();
        headless_set_no_raster(!shot);
        watch.before_frame();
        int lives[2] = {};
        for (int p = 0; p < 2; p++)
            if (player_slots[p] > 0 && actors.f[A_TYPE][player_slots[p]] == OBJ_PLAYER)
                lives[p] = actors.f[PL_LIVES][player_slots[p]];
        const FrameEnd end = run_play_frame(loop);
        watch.after_frame(frame);
        if (options.trace_waits && is_actor_slot(controller_slot)) {
            const int cursor = actors.f[S_CURSOR][controller_slot] / 4;
            if (cursor != wait_record && wait_record >= 0)
                std::printf("    phase %d: record %d, wait-clear %d from phase timer %d ended at %d (%s)\n", phase,
                            wait_record, stage_timeline[wait_record].a3, wait_from, stage_timer,
                            live_enemies < 1 ? "clear" : "timed out or phase over");
            if (cursor != wait_record) {
                wait_record = stage_timeline[cursor].op == TL_WAIT_CLEAR ? cursor : -1;
                wait_from = stage_timer;
            }
        }
        if (shot)
            headless_write_png((options.shot_prefix + std::to_string(frame) + ".png").c_str(),
                               headless_presented_frame());
        for (int p = 0; p < 2; p++)
            if (player_slots[p] > 0 && actors.f[A_TYPE][player_slots[p]] == OBJ_PLAYER &&
                actors.f[PL_LIVES][player_slots[p]] < lives[p])
                r.lives_lost[std::clamp(phase, 1, 5)] += lives[p] - actors.f[PL_LIVES][player_slots[p]];
        if (end != FRAME_GO_ON) {
            r.faded_out = end == FRAME_FADED_OUT;
            break;
        }
    }
    watch.finish();
    headless_set_no_raster(true);
    headless_set_input_script(nullptr);
    r.frames = frame;
    r.final_level = phase_level;
    const BossFight& b = r.boss;
    if (b.control_seen && !b.ended_by_control && r.highest_phase > 4) r.boss.phase_timed_out = true;
    return r;
}

}  // namespace stage_run
