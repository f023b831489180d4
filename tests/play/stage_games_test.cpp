// Whole stage-1 games through the play loop with shielded players, idle and
// firing as they sweep the field, from PhaseLevel 1, 11 and 21, alone and
// two together: every enemy kind comes, each wave phase reaches its closing
// stream in time, large enemies and boss parts stay until they fall or their
// script sends them off and none is cut off by the phase end, the firing
// player brings down the large enemies that fight alone, and the boss fight
// runs in its order. Each game is played once and all of its checks read the
// same record. Unshielded newcomer games at NOVICE get through the boss, and
// random pads through the first phase now and then.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "stage/stage_run.h"
#include "tables/enemy_kind_ids.h"

using namespace stage_run;

namespace {

struct Game {
    const char* name;
    Pilot pilot;
    int difficulty;  // NOVICE, ADVANCED and DEMONIC start at PhaseLevel 1, 11 and 21
    int players = 1;
};

const Game GAMES[] = {
    {"idle_level_1", PILOT_IDLE, 0},          {"idle_level_11", PILOT_IDLE, 2},
    {"idle_level_21", PILOT_IDLE, 3},         {"firing_level_1", PILOT_FIRING, 0},
    {"firing_level_11", PILOT_FIRING, 2},     {"firing_level_21", PILOT_FIRING, 3},
    {"duet_idle_level_11", PILOT_IDLE, 2, 2}, {"duet_firing_level_11", PILOT_FIRING, 2, 2},
};

constexpr int FIRST_KIND = KIND_KABOCHA_DART;
constexpr int LAST_KIND = KIND_SCARABE_SPIRAL;  // ELYSIUM and its control belong to the second stage
constexpr int BOSS_PARTS = 6;
// The great pumpkin, SHARLEY, MARICANOSO, GABRIEL, ATODELIE and MARIENORE
// each hold the field long enough, and alone enough, for one firing player;
// phase 3's other large enemies share its time.
constexpr int SHOT_DOWN_KINDS[] = {KIND_CUCURBITA_MOSCHATA, KIND_SHARLEY,  KIND_MARICANOSO, KIND_GABRIEL,
                                   KIND_ATODELIE,           KIND_MARIENORE};
constexpr int FINAL_FORM_LIVE_BELOW = 3;
// Each wave phase reaches its closing stream with this much of it left.
constexpr int STREAM_LEFT = 300;
// Nothing but the low pumpkin row stays over the bottom bar longer.
constexpr int BAR_FRAMES = 120;
constexpr int LOW_ROW_KIND = KIND_KABOCHA_DART;

std::string what(const EnemyLife& e)
{
    std::ostringstream s;
    s << "kind " << e.kind << " (serial " << e.serial << ") of phase " << e.phase << ", " << ending_name(e.end)
      << " at age " << e.age << ", phase timer " << e.end_timer << ", at (" << e.x << ", " << e.y << "), script record "
      << e.script_record + 1 << " of " << e.script_records;
    return s.str();
}

void PrintTo(const Game& g, std::ostream* os) { *os << g.name; }

class StageGame : public testing::TestWithParam<Game> {};

}  // namespace

TEST_P(StageGame, EveryKindComesLargeEnemiesStayAndTheBossFightRunsInOrder)
{
    const Game& g = GetParam();
    GameOptions o;
    o.pilot = g.pilot;
    o.difficulty = g.difficulty;
    o.players = g.players;
    const GameResult r = play_stage(o);
    SCOPED_TRACE(describe(o));

    // The whole stage is played out to the game-over fade after phase 5.
    EXPECT_TRUE(r.faded_out) << r.frames << " frames";
    EXPECT_EQ(r.highest_phase, 5);

    std::ostringstream missing;
    for (int k = FIRST_KIND; k <= LAST_KIND; k++)
        if (!r.kind_spawned(k)) missing << ' ' << k;
    EXPECT_EQ(missing.str(), "") << "kinds never spawned";

    for (const EnemyLife& e : r.enemies) {
        if (e.large || e.boss_part) {
            EXPECT_FALSE(e.left_early()) << what(e);
            EXPECT_FALSE(e.cut_off) << what(e) << ": cut off by the phase end at record " << e.cut_off_record + 1;
        }
        if (e.kind != LOW_ROW_KIND) {
            EXPECT_LE(e.bar_frames, BAR_FRAMES) << what(e) << " rests over the bottom bar";
        }
    }
    EXPECT_EQ(r.unseen_shots, 0) << "bullets from an enemy nothing of which is drawn";

    // Each wave phase closes with its stream, which runs to the phase end.
    for (int p = 1; p <= 3; p++) {
        SCOPED_TRACE(testing::Message() << "phase " << p);
        const PhaseStats& ps = r.phases[p];
        ASSERT_GE(ps.stream_start, 0) << "the closing stream never began";
        EXPECT_GE(ps.duration - ps.stream_start, STREAM_LEFT) << "began at phase timer " << ps.stream_start;
        EXPECT_GE(ps.stream_last, ps.duration - 2) << "stopped before the phase end";
        EXPECT_GT(ps.stream_spawns, (ps.duration - ps.stream_start) / 8 - 2);
    }

    const BossFight& b = r.boss;
    ASSERT_TRUE(b.control_seen && b.boss_seen);
    if (b.final_form) {
        EXPECT_GE(b.final_form_parts, BOSS_PARTS) << "final form at frame " << b.final_form_frame;
        EXPECT_LT(b.final_form_live, FINAL_FORM_LIVE_BELOW) << "final form at frame " << b.final_form_frame;
    }
    if (g.pilot == PILOT_FIRING) {
        for (const int kind : SHOT_DOWN_KINDS) {
            SCOPED_TRACE(testing::Message() << "kind " << kind);
            int seen = 0;
            for (const EnemyLife& e : r.enemies) {
                if (e.kind != kind) continue;
                seen++;
                EXPECT_EQ(e.end, END_DESTROYED) << what(e) << ", armour " << e.armour << " of " << e.full_armour;
            }
            EXPECT_GT(seen, 0);
        }
        EXPECT_TRUE(b.final_form);
        EXPECT_EQ(b.boss_end, END_DESTROYED) << ending_name(b.boss_end) << " at frame " << b.boss_end_frame;
        EXPECT_TRUE(b.ended_by_control);
    }
}

INSTANTIATE_TEST_SUITE_P(WholeStage, StageGame, testing::ValuesIn(GAMES),
                         [](const testing::TestParamInfo<Game>& info) { return std::string(info.param.name); });

// A player who fires, lines up with the enemies and steps away from shots
// near it, a little late and now and then not at all, gets through the boss
// at NOVICE in most games, losing no more lives there than on the way; even
// a pad pressed at random lives through the first phase now and then.
TEST(StageFairness, NoviceLetsANewcomerReachTheBoss)
{
    constexpr int GAMES_PLAYED = 20;
    constexpr int RANDOM_GAMES = 4;
    int reached_boss = 0, through_boss = 0, lost_before = 0, lost_at_boss = 0, random_through = 0;
    std::ostringstream seen;
    for (int g = 1; g <= GAMES_PLAYED; g++) {
        GameOptions o;
        o.shielded = false;
        o.difficulty = 0;
        o.seed = 1000 + g;
        o.pilot = PILOT_NEWCOMER;
        const GameResult r = play_stage(o);
        reached_boss += r.highest_phase >= 4;
        through_boss += r.highest_phase >= 5;
        for (int p = 1; p <= 3; p++) lost_before += r.lives_lost[p];
        lost_at_boss += r.lives_lost[4];
        seen << " newcomer " << r.highest_phase << " (" << r.lives_lost[1] << ' ' << r.lives_lost[2] << ' '
             << r.lives_lost[3] << ' ' << r.lives_lost[4] << " lost)";
        if (g <= RANDOM_GAMES) {
            o.pilot = PILOT_RANDOM;
            const GameResult pad = play_stage(o);
            random_through += pad.highest_phase >= 2;
            seen << ", random pads " << pad.highest_phase;
        }
        seen << ';';
    }
    SCOPED_TRACE("phases reached:" + seen.str());
    EXPECT_GE(reached_boss, GAMES_PLAYED * 3 / 4);
    EXPECT_GE(through_boss, GAMES_PLAYED / 2);
    EXPECT_LE(lost_at_boss, lost_before) << "lives lost at the boss against phases 1-3";
    EXPECT_LE(lost_before, 2 * GAMES_PLAYED) << "lives lost in phases 1-3";
    EXPECT_GE(random_through, 1);
}
