// Whole stage-1 games through the play loop with shielded players, idle and
// firing as they sweep the field, from PhaseLevel 1, 11 and 21: every enemy
// kind comes, large enemies and boss parts stay until they fall or their
// script sends them off, and the boss fight runs in its order. Each game is
// played once and all of its checks read the same record.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "stage/stage_run.h"

using namespace stage_run;

namespace {

struct Game {
    const char* name;
    Pilot pilot;
    int difficulty;  // NOVICE, ADVANCED and DEMONIC start at PhaseLevel 1, 11 and 21
};

const Game GAMES[] = {
    {"idle_level_1", PILOT_IDLE, 0},    {"idle_level_11", PILOT_IDLE, 2},    {"idle_level_21", PILOT_IDLE, 3},
    {"firing_level_1", PILOT_FIRING, 0}, {"firing_level_11", PILOT_FIRING, 2}, {"firing_level_21", PILOT_FIRING, 3},
};

constexpr int FIRST_KIND = 2;
constexpr int LAST_KIND = 55;  // 56 and 57 belong to the second stage's boss
constexpr int BOSS_PARTS = 6;
constexpr int FINAL_FORM_LIVE_BELOW = 3;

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
        }
    }

    const BossFight& b = r.boss;
    ASSERT_TRUE(b.control_seen && b.boss_seen);
    if (b.final_form) {
        EXPECT_GE(b.final_form_parts, BOSS_PARTS) << "final form at frame " << b.final_form_frame;
        EXPECT_LT(b.final_form_live, FINAL_FORM_LIVE_BELOW) << "final form at frame " << b.final_form_frame;
    }
    if (g.pilot == PILOT_FIRING) {
        EXPECT_TRUE(b.final_form);
        EXPECT_EQ(b.boss_end, END_DESTROYED) << ending_name(b.boss_end) << " at frame " << b.boss_end_frame;
        EXPECT_TRUE(b.ended_by_control);
    }
}

INSTANTIATE_TEST_SUITE_P(WholeStage, StageGame, testing::ValuesIn(GAMES),
                         [](const testing::TestParamInfo<Game>& info) { return std::string(info.param.name); });
