// The rows of the built-in tables that the game's design fixes, record by
// record: the first small enemy, the missile, the first boss control with
// its parts in their order and its chimes, the first boss's steps, the first
// stage's opening, its closing streams and its boss and exit phases; and the
// rules every script keeps: only the table's shot codes, and a long wait or
// a counted loop at its end.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "play/stage_flow.h"
#include "tables/enemy_scripts.h"
#include "tables/stage_timeline.h"

namespace {

struct Row {
    int op, a1, a2, a3;
};

bool same(const ScriptRecord& r, const Row& w) { return r.op == w.op && r.a1 == w.a1 && r.a2 == w.a2 && r.a3 == w.a3; }
bool same(const TimelineRecord& r, const Row& w)
{
    return r.op == w.op && r.a1 == w.a1 && r.a2 == w.a2 && r.a3 == w.a3;
}

template <typename Record>
std::string text(const Record& r)
{
    return std::to_string(r.op) + ", " + std::to_string(r.a1) + ", " + std::to_string(r.a2) + ", " +
           std::to_string(r.a3);
}

std::vector<ScriptRecord> script(int kind)
{
    std::vector<ScriptRecord> v;
    for (int r = find_enemy_script(kind) / 4; r < ENEMY_SCRIPT_RECORDS && enemy_scripts[r].op != SC_MARKER; r++)
        v.push_back(enemy_scripts[r]);
    return v;
}

std::vector<TimelineRecord> phase_list(int n)
{
    std::vector<TimelineRecord> v;
    for (int r = find_stage_timeline(n) / 4; r < STAGE_TIMELINE_RECORDS && stage_timeline[r].op != TL_MARKER; r++)
        v.push_back(stage_timeline[r]);
    return v;
}

// How a telling list is held against the table: the whole script, its
// first records, its last records, or records that come in this order
// with others between them.
enum Match { WHOLE, FIRST, LAST, IN_ORDER };

struct Telling {
    const char* name;
    bool timeline;  // a phase list (n = 5 (stage - 1) + phase), else a kind's script
    int n;
    Match match;
    std::vector<Row> rows;
};

const int R = RANDOM_POSITION;

const Telling TELLING[] = {
    {"kind 2",  // KIND_KABOCHA_DART
     false,
     2,
     WHOLE,
     {{17, -8, 0, 2},
      {19, 1, 0, 36},
      {63, 816, 512, 0},
      {55, 48, 15, 22},
      {43, 384, 6, 96},
      {0, 0, 0, 28},
      {63, 768, 512, 0},
      {55, 48, 0, 22},
      {42, 544, 3, 4},
      {18, 1, 0, 8},
      {63, 816, 512, 0},
      {55, 48, 11, 22},
      {43, 544, 4, 128},
      {0, 0, 0, 1024}}},
    {"kind 12",  // KIND_MISSOWWWWWE
     false,
     12,
     WHOLE,
     {{0, 0, 0, 12},
      {25, -64, 0, 24},
      {72, 24, 0, 0},
      {24, 0, 0, 0},
      {73, 24, 20, -1},
      {153, 96, 0, 30},
      {128, 0, 0, 1000}}},
    {"kind 22",  // KIND_BOSS_CTRL1
     false,
     22,
     IN_ORDER,
     {{28, 535, -48, -104},  // TYPE_CHATNOIR
      {17, 0, -8, 30},
      {19, 0, 1, 32},
      {76, 12, 0, 0},
      {0, 0, 0, 600},
      {28, 540, -48, -264},   // TYPE_DRAVOLUNE
      {28, 537, -128, -216},  // TYPE_FANGER
      {28, 536, 72, -104},    // TYPE_LE_PAILLE_AU_NEZ
      {28, 538, -152, -104},  // TYPE_DRAVOBONE
      {28, 539, -48, 56},     // TYPE_DRAVOWING
      {28, 537, -128, 8},     // TYPE_FANGER
      {76, 22, 0, 0},
      {8, 4, 30, 3000},
      {76, 12, 0, 0},
      {8, 3, 30, 10000},
      {72, 1, 480, 0},
      {8, 2, 30, 10000},
      {0, 0, 0, 3000}}},
    {"kind 22 ends", false, 22, LAST, {{72, 1, 480, 0}, {8, 2, 30, 10000}, {0, 0, 0, 3000}}},
    {"kind 23",  // KIND_CHATNOIR
     false,
     23,
     IN_ORDER,
     {{72, 10, 6400, 0},
      {72, 17, 400, 224},
      {74, 17, 512, 128},
      {9, 3, 0, -3},
      {72, 30, 0, 0},
      {77, 1, 0, 0},
      {73, 25, 300, -14}}},
    {"stage 1 phase 1 opening",
     true,
     1,
     FIRST,
     {{TL_WAIT, 0, 0, 20},
      {TL_SET_FIELD, 26, 0, 0},
      {TL_SET_FIELD, 25, 0, 0},
      {TL_SPAWN, 514, 672, 64},  // TYPE_KABOCHA_DART
      {TL_WAIT, 0, 0, 10},
      {TL_SPAWN, 514, 672, 128},  // TYPE_KABOCHA_DART
      {TL_WAIT, 0, 0, 10},
      {TL_SPAWN, 514, 672, 192},  // TYPE_KABOCHA_DART
      {TL_WAIT, 0, 0, 30},
      {TL_SPAWN, 514, 672, 448},  // TYPE_KABOCHA_DART
      {TL_WAIT, 0, 0, 10},
      {TL_SPAWN, 514, 672, 384},  // TYPE_KABOCHA_DART
      {TL_WAIT, 0, 0, 10},
      {TL_SPAWN, 514, 672, 320},  // TYPE_KABOCHA_DART
      {TL_WAIT_CLEAR, 0, 0, 120},
      {TL_COUNT_JUMP, 25, 2, -12}}},
    {"stage 1 phase 1 stream",
     true,
     1,
     LAST,
     {{TL_SET_FIELD, 25, 0, 0},
      {TL_SPAWN, 520, 672, R},  // TYPE_ASSROCK_LEFTWARD
      {TL_WAIT, 0, 0, 8},
      {TL_COUNT_JUMP, 25, 3000, -2}}},
    {"stage 1 phase 2 stream",
     true,
     2,
     LAST,
     {{TL_SET_FIELD, 25, 0, 0},
      {TL_SPAWN, 529, -32, R},  // TYPE_ASSROCK_RIGHTWARD
      {TL_WAIT, 0, 0, 8},
      {TL_COUNT_JUMP, 25, 3000, -2}}},
    {"stage 1 phase 2 waves", true, 2, IN_ORDER, {{TL_WAIT_CLEAR, 0, 0, 3000}, {TL_WAIT_CLEAR, 0, 0, 3000}}},
    {"stage 1 phase 3 stream",
     true,
     3,
     LAST,
     {{TL_SET_FIELD, 25, 0, 0},
      {TL_SPAWN, 520, 672, R},  // TYPE_ASSROCK_LEFTWARD
      {TL_WAIT, 0, 0, 8},
      {TL_SPAWN, 529, -32, R},  // TYPE_ASSROCK_RIGHTWARD
      {TL_WAIT, 0, 0, 8},
      {TL_COUNT_JUMP, 25, 3000, -4}}},
    {"stage 1 phase 4",
     true,
     4,
     WHOLE,
     {{TL_WAIT, 0, 0, 20}, {TL_SPAWN, 534, 528, 704}, {TL_WAIT, 0, 0, 10000}}},  // TYPE_BOSS_CTRL1
    {"stage 1 phase 5", true, 5, WHOLE, {{TL_WAIT, 0, 0, 10000}}},
    {"stage 2 phase 1",
     true,
     6,
     IN_ORDER,
     {{TL_SET_FIELD, 25, 0, 0}, {TL_SPAWN, 563, R, R}, {TL_COUNT_JUMP, 25, 1000, -2}}},  // TYPE_DANCING_EDGE
    {"stage 2 phase 4", true, 9, IN_ORDER, {{TL_SPAWN, 569, 528, 704}}},                 // TYPE_BOSS_CTRL2
};

class TellingRows : public testing::TestWithParam<Telling> {};

void PrintTo(const Telling& t, std::ostream* os) { *os << t.name; }

template <typename Record>
void expect_rows(const std::vector<Record>& have, const Telling& t)
{
    const size_t n = t.rows.size();
    if (t.match == WHOLE) {
        ASSERT_EQ(have.size(), n);
    }
    ASSERT_GE(have.size(), n);
    if (t.match == WHOLE || t.match == FIRST || t.match == LAST) {
        const size_t from = t.match == LAST ? have.size() - n : 0;
        for (size_t i = 0; i < n; i++)
            EXPECT_TRUE(same(have[from + i], t.rows[i])) << "record " << from + i << " is " << text(have[from + i]);
        return;
    }
    size_t next = 0;
    for (size_t i = 0; i < have.size() && next < n; i++)
        if (same(have[i], t.rows[next])) next++;
    EXPECT_EQ(next, n) << "missing or out of order from row " << next << ": " << text(t.rows[std::min(next, n - 1)]);
}

}  // namespace

TEST_P(TellingRows, StandInTheTablesRecordByRecord)
{
    const Telling& t = GetParam();
    if (t.timeline) expect_rows(phase_list(t.n), t);
    else expect_rows(script(t.n), t);
}

INSTANTIATE_TEST_SUITE_P(BuiltIn, TellingRows, testing::ValuesIn(TELLING),
                         [](const testing::TestParamInfo<Telling>& info) {
                             std::string s = info.param.name;
                             for (char& c : s)
                                 if (c == ' ') c = '_';
                             return s;
                         });

// The first boss control brings its boss and then exactly six parts, in
// their order, and chimes four times, one every 16 frames.
TEST(TellingRowsOfTheBossControl, BringsItsPartsInOrderAndChimesEvery16Frames)
{
    const std::vector<ScriptRecord> s = script(22);
    std::vector<int> children;
    for (const ScriptRecord& r : s)
        if ((r.op & SC_CODE_MASK) == SC_SPAWN_CHILD) children.push_back(r.a1);
    EXPECT_EQ(children, (std::vector<int>{535, 540, 537, 536, 538, 539, 537}));

    int chime = -1;
    for (int i = 0; i < static_cast<int>(s.size()); i++)
        if (s[i].op == SC_SOUND && s[i].a1 == 22) chime = i;
    ASSERT_GE(chime, 0);
    // The loop back to the chime: its frames are the timed records between,
    // and the counted jump's own frame.
    int loop = -1;
    for (int i = chime + 1; i < static_cast<int>(s.size()) && loop < 0; i++)
        if ((s[i].op & SC_CODE_MASK) == SC_COUNT_JUMP && i + s[i].a3 == chime) loop = i;
    ASSERT_GT(loop, chime) << "the chime is not looped";
    int frames = 1;
    for (int i = chime + 1; i < loop; i++) {
        const int code = s[i].op & SC_CODE_MASK;
        if (code == SC_WAIT || code == SC_SET_VELOCITY || code == SC_ACCELERATE || code == SC_BRAKE) frames += s[i].a3;
    }
    EXPECT_EQ(frames, 16);
    EXPECT_EQ(s[loop].a2, 4) << "four chimes";
    EXPECT_EQ(s[static_cast<size_t>(loop) - 1].op, SC_WAIT);
}

TEST(TellingRowsOfTheStage, HasElevenMarkersAndAZeroRecordAfterThem)
{
    int markers = 0, last = -1;
    for (int r = 0; r < STAGE_TIMELINE_RECORDS; r++)
        if (stage_timeline[r].op == TL_MARKER) markers++, last = r;
    EXPECT_EQ(markers, 11);
    const TimelineRecord& z = stage_timeline[last + 1];
    EXPECT_EQ(z.op | z.a1 | z.a2 | z.a3, 0);
}

// Shots use the fixed codes 33-38 and the aimed codes 42-45 only (the four
// set commands aside), and every script ends in a long wait or a loop with a
// high count, never in a leave step.
TEST(TellingRowsOfTheScripts, UseOnlyTheTablesShotCodesAndEndInALongWait)
{
    for (int kind = 2; kind <= 58; kind++) {
        SCOPED_TRACE(testing::Message() << "kind " << kind);
        const std::vector<ScriptRecord> s = script(kind);
        ASSERT_FALSE(s.empty());
        for (size_t i = 0; i < s.size(); i++) {
            const int op = s[i].op;
            if (!(op & SC_ATTACK)) continue;
            if (op == SC_SET_FIRING || op == SC_SET_MUZZLE || op == SC_SET_BULLET || op == SC_SET_SHOT) continue;
            const int code = op & SC_CODE_MASK;
            EXPECT_TRUE((code >= 33 && code <= 38) || (code >= 42 && code <= 45)) << "record " << i << ": " << op;
        }
        const ScriptRecord& last = s.back();
        const int code = last.op & SC_CODE_MASK;
        const bool long_wait =
            (code == SC_WAIT || code == SC_WAIT_FEWER || code == SC_SET_VELOCITY) && (last.a3 >= 1000 || last.a3 <= 0);
        const bool high_loop = code == SC_COUNT_JUMP && last.a2 >= 300 && last.a3 < 0;
        EXPECT_TRUE(long_wait || high_loop) << "last record " << text(last);
    }
}
