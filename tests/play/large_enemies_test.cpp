// The large enemies and the stage-1 boss in their own phases, played through
// the real play loop by a shielded player: idle, or firing while it follows
// its target's height. What is watched is what a player sees: who comes when,
// who falls, who leaves and from where in its script.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <vector>

#include "game_fixture.h"
#include "tables/enemy_kind_ids.h"
#include "tables/enemy_scripts.h"

using namespace game_fixture;

namespace {

constexpr int PART_KINDS[] = {KIND_LE_PAILLE_AU_NEZ, KIND_FANGER,    KIND_FANGER,
                              KIND_DRAVOBONE,        KIND_DRAVOWING, KIND_DRAVOLUNE};
constexpr int MAX_FRAMES = 6000;
constexpr int HOT_GUNS = 80;  // the firing player's heat at which it stops tapping
constexpr int COOL_GUNS = 8;  // and at which it taps again

bool is_part(int kind) { return kind >= KIND_LE_PAILLE_AU_NEZ && kind <= KIND_DRAVOLUNE; }

// One enemy as last seen before it left the pool.
struct Seen {
    int kind = 0;
    int born = 0;  // loop frame it was first seen
    int gone = 0;  // loop frame it was missing
    int armour = 0;
    int x = 0, y = 0;
    int script = 0;       // script position
    int stage_timer = 0;  // when last seen
    bool destroyed() const { return armour < 1; }
};

struct Watch {
    std::map<int, Seen> by_serial;
    std::vector<Seen> gone;
    int boss_slot = 0;
    int detach_frame = 0, detach_live = 0, detach_timer = 0;
    int parts_seen = 0, parts_frame = 0;
    int boss_death_frame = 0, level_before = 0, level_after = 0;
    int gems_before = 0, gems_after = 0, life_items_before = 0, life_items_after = 0;
    int trigger_frame = 0;
    int phase5_frame = 0;
    bool boss_in_field = true;
};

int count_objects(int type)
{
    int n = 0;
    for (int s = 0; s < OBJECT_SLOTS; s++) n += objects.f[O_TYPE][s] == type;
    return n;
}

void shield()
{
    const int s = player_slots[0];
    if (s > 0 && actors.f[PL_LIVES][s] > 0) actors.f[A_INVULNERABLE][s] = std::max(actors.f[A_INVULNERABLE][s], 2);
}

// Called before each loop frame: what the last frame left.
void look(Watch& w, int f)
{
    auto& a = actors.f;
    std::set<int> present;
    for (int s = 0; s < ACTOR_SLOTS; s++) {
        if (!is_enemy_type(a[A_TYPE][s])) continue;
        const int kind = a[A_TYPE][s] - OBJ_ENEMY;
        const int serial = a[A_SERIAL][s];
        present.insert(serial);
        Seen& e = w.by_serial[serial];
        if (e.born == 0) {
            e.kind = kind;
            e.born = f;
            if (is_part(kind) && ++w.parts_seen == 6) w.parts_frame = f;
        }
        if (kind == KIND_CHATNOIR) {
            if (a[A_PARENT][s] == 0 && w.detach_frame == 0) {
                w.detach_frame = f;
                w.detach_live = live_enemies;
                w.detach_timer = a[S_PHASE_TIMER][controller_slot];
            }
            if (w.detach_frame > 0 && stage_timer <= a[S_PHASE_DURATION][controller_slot])
                w.boss_in_field &= a[A_X][s] >= 0 && a[A_X][s] <= 640 && a[A_Y][s] >= 0 && a[A_Y][s] <= 480;
            w.level_before = phase_level;
            w.gems_before = count_objects(OBJ_GEM);
            w.life_items_before = count_objects(OBJ_LIFE_ITEM);
        }
        if (kind == KIND_BOSS_CTRL1 && a[E_END_STEP][s] > 0 && w.trigger_frame == 0) w.trigger_frame = f;
        e.armour = a[A_ARMOUR][s];
        e.x = a[A_X][s];
        e.y = a[A_Y][s];
        e.script = a[E_SCRIPT_POS][s];
        e.stage_timer = stage_timer;
    }
    for (auto it = w.by_serial.begin(); it != w.by_serial.end();) {
        if (present.count(it->first)) {
            ++it;
            continue;
        }
        Seen e = it->second;
        e.gone = f;
        if (e.kind == KIND_CHATNOIR && e.destroyed()) {
            w.boss_death_frame = f;
            w.level_after = phase_level;
            w.gems_after = count_objects(OBJ_GEM);
            w.life_items_after = count_objects(OBJ_LIFE_ITEM);
        }
        w.gone.push_back(e);
        it = w.by_serial.erase(it);
    }
    if (phase == 5 && w.phase5_frame == 0) w.phase5_frame = f;
}

// The target a firing player lines up with: the boss whenever it is there,
// else the large enemy with the least armour.
int target_y()
{
    auto& a = actors.f;
    int y = -1, best = 0;
    for (int s = 0; s < ACTOR_SLOTS; s++) {
        if (!is_enemy_type(a[A_TYPE][s]) || a[A_HIT_RADIUS][s] == 0) continue;
        const int kind = a[A_TYPE][s] - OBJ_ENEMY;
        if (kind != KIND_SHARLEY && kind != KIND_ATODELIE && kind != KIND_CHATNOIR && !is_part(kind)) continue;
        const int rank = kind == KIND_CHATNOIR ? 0 : a[A_ARMOUR][s];
        if (y < 0 || rank < best) {
            y = a[A_Y][s];
            best = rank;
        }
    }
    return y;
}

// Plays the given phase of stage 1 from its intro until `done` says so.
Watch play_phase(int start_phase, int difficulty, bool firing, const std::function<bool(const Watch&)>& done)
{
    Watch w;
    set_up_machine();
    settings.difficulty = difficulty;
    game_difficulty = difficulty;
    starting_lives = settings.default_lives;
    actors.f[A_STYLE][spawn_player(0, CHARACTER_KALIX)] = STYLE_DIAMOND;
    phase = start_phase;
    bool cooling = false;
    headless_set_input_script([firing, &cooling](int source) {
        if (source != 1 || !firing) return 0;
        // SHOT tapped as fast as the guns take it, and held (slower fire, no
        // heat) from when they run hot until they have cooled.
        const int s = player_slots[0];
        const int heat = s > 0 ? actors.f[PL_GUN_HEAT][s] : 0;
        if (heat > HOT_GUNS) cooling = true;
        if (heat <= COOL_GUNS) cooling = false;
        const int ty = target_y();
        int bits = cooling || script_frame % 4 < 2 ? int(RAW_SHOT) : 0;
        if (ty >= 0 && s > 0) bits |= actors.f[A_Y][s] < ty - 4 ? RAW_DOWN : actors.f[A_Y][s] > ty + 4 ? RAW_UP : 0;
        return bits;
    });
    PlayLoop loop{};
    if (begin_play(loop)) {
        for (int f = 1; f <= MAX_FRAMES && loop.running; f++) {
            look(w, f);
            if (done(w)) break;
            shield();
            script_frame = f;
            if (run_play_frame(loop) != FRAME_GO_ON) break;
        }
    }
    headless_set_input_script(nullptr);
    return w;
}

// Record index (in ints) of the marker that ends kind's script.
int script_end(int kind) { return find_enemy_script(kind + 1) - 4; }

// A script's way out is its last record: the wait the enemy flies off in.
bool left_from_its_way_out(const Seen& e) { return e.script == script_end(e.kind) - 4; }

const Seen* first_of(const Watch& w, int kind)
{
    for (const Seen& e : w.gone)
        if (e.kind == kind) return &e;
    return nullptr;
}

bool boss_phase_over(const Watch& w) { return w.phase5_frame > 0; }

}  // namespace

TEST(BossFight, FiringPlayerDestroysTheBossInThePartsOrder)
{
    for (const int difficulty : {int(DIFFICULTY_STANDARD), int(DIFFICULTY_DEMONIC)}) {
        SCOPED_TRACE(difficulty);
        const Watch w = play_phase(4, difficulty, true, boss_phase_over);
        ASSERT_GT(w.phase5_frame, 0);

        // The six parts come before the boss leaves its control, and it
        // leaves only once fewer than three enemies live, restarting the timer.
        std::multiset<int> parts;
        for (const auto& e : w.gone)
            if (is_part(e.kind)) parts.insert(e.kind);
        EXPECT_EQ(parts, std::multiset<int>(std::begin(PART_KINDS), std::end(PART_KINDS)));
        ASSERT_GT(w.parts_frame, 0);
        ASSERT_GT(w.detach_frame, w.parts_frame);
        EXPECT_LT(w.detach_live, 3);
        EXPECT_LE(w.detach_timer, 2);

        // Parts fall or withdraw at their script's end; none slides off.
        for (const auto& e : w.gone) {
            if (!is_part(e.kind)) continue;
            SCOPED_TRACE(e.kind);
            EXPECT_TRUE(e.destroyed() || left_from_its_way_out(e)) << "left at script " << e.script;
            EXPECT_LT(e.gone, w.detach_frame + 1);
        }

        // The final form stays in the field and is shot down in time; its
        // kill pays its gems and a PhaseLevel, a life item below ADVANCED.
        const Seen* boss = first_of(w, KIND_CHATNOIR);
        ASSERT_NE(boss, nullptr);
        EXPECT_TRUE(boss->destroyed());
        EXPECT_TRUE(w.boss_in_field);
        EXPECT_LT(boss->stage_timer, 2400);
        EXPECT_EQ(w.boss_death_frame, boss->gone);
        EXPECT_GE(w.gems_after - w.gems_before, 48 - 5);  // a few may be picked up at once
        EXPECT_EQ(w.level_after, std::min(w.level_before + 1, int(PHASE_LEVEL_MAX)));
        EXPECT_EQ(w.life_items_after - w.life_items_before, difficulty < DIFFICULTY_ADVANCED ? 1 : 0);

        // Then its control ends the phase.
        EXPECT_GT(w.trigger_frame, w.boss_death_frame);
        EXPECT_LT(w.trigger_frame, w.boss_death_frame + 3);
        EXPECT_GE(time_left, 1);
    }
}

TEST(BossFight, UntouchedBossWaitsForItsPartsAndOnlyTheTimeSendsItAway)
{
    const Watch w = play_phase(4, DIFFICULTY_ADVANCED, false, boss_phase_over);
    ASSERT_GT(w.phase5_frame, 0);
    ASSERT_GT(w.parts_frame, 0);
    EXPECT_GT(w.detach_frame, w.parts_frame);
    EXPECT_LT(w.detach_live, 3);
    EXPECT_TRUE(w.boss_in_field);
    // Both are gone before the players' last phase begins.
    EXPECT_NE(first_of(w, KIND_CHATNOIR), nullptr);
    EXPECT_NE(first_of(w, KIND_BOSS_CTRL1), nullptr);
    for (const auto& e : w.gone) {
        SCOPED_TRACE(e.kind);
        EXPECT_FALSE(e.destroyed() && e.kind != KIND_BOSS_CTRL1);
        if (is_part(e.kind)) {
            EXPECT_TRUE(left_from_its_way_out(e)) << "left at script " << e.script;
        }
        // The boss and its control leave only once the time is up.
        if (e.kind == KIND_CHATNOIR || e.kind == KIND_BOSS_CTRL1) {
            EXPECT_GT(e.stage_timer, 2400);
        }
    }
    EXPECT_EQ(time_left, 0);
}

TEST(LargeEnemies, MidBossesStayUntilShotDownOrTheirCourseEnds)
{
    struct Case {
        int phase;
        int kind;
    };
    for (const Case c : {Case{2, KIND_SHARLEY}, Case{3, KIND_ATODELIE}}) {
        const auto gone = [&c](const Watch& w) { return first_of(w, c.kind) != nullptr; };
        for (const bool firing : {false, true}) {
            SCOPED_TRACE(testing::Message() << "kind " << c.kind << (firing ? " firing" : " idle"));
            const Watch w = play_phase(c.phase, DIFFICULTY_ADVANCED, firing, gone);
            const Seen* e = first_of(w, c.kind);
            ASSERT_NE(e, nullptr);
            EXPECT_LT(e->stage_timer, 2400);
            if (firing) {
                EXPECT_TRUE(e->destroyed());
            } else {
                EXPECT_TRUE(left_from_its_way_out(*e)) << "left at script " << e->script;
                // Off the left edge, where its course ends, not the top or bottom.
                EXPECT_LT(e->x, 0);
                EXPECT_GT(e->y, 0);
                EXPECT_LT(e->y, 480);
            }
        }
    }
}
