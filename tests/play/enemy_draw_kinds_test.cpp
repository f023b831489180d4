/*
 * Checks draw_enemy_kind for many enemy kinds by comparing what it leaves behind with values
 * worked out beforehand. Each test loads an actor slot and the globals around it, draws once, then
 * reads the headless call log, the random draw counter, the object pool or the actor's armour. The
 * fixture's draw() does this for most tests, and it empties the actors and pools first, so nothing
 * carries over from one case to the next. Tests that preset armour call draw_enemy_kind directly,
 * because draw() would wipe it. The last test draws real art and compares the back buffer with a
 * golden picture.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "foundation/frame.h"
#include "foundation/images.h"
#include "foundation/settings.h"
#include "platform/headless.h"
#include "platform/platform.h"
#include "play/enemy_draw_kinds.h"
#include "play/phase_level.h"
#include "play/play_state.h"
#include "play/pools.h"
#include "tables/enemy_kind_ids.h"
#include "../support/golden.h"
#include "../support/temp_folder.h"
#include "stage_world.h"

namespace {

// The enemy, its parent and the player sit in three different slots of the same actor table, so
// filling one can't overwrite another. None of them is 0, because a 0 in player_slots is how these
// tests say there is no player.
constexpr int SLOT = 10;
constexpr int PARENT_SLOT = 20;
constexpr int PLAYER_SLOT = 30;
// The expected calls and spawns below have this height worked into their numbers, so changing it
// means recomputing those tables.
constexpr int Y0 = 240;

// What a case puts into the enemy's slot and the play state around it.
struct Fields {
    // The cases name these members with designated initializers, which C++ requires in declaration
    // order, so moving a member can stop the tables from compiling.
    int x = 320;
    int age = 0;
    int vx = 0;
    int vy = 0;
    // draw() stores this in E_SPEED_LEVEL.
    int state = 0;
    // draw() stores this in E_MISSILE_HEADING, where a full turn is 1024 units: 100 is drawn at
    // 100 x 2pi / 1024 = 0.613592 radians.
    int combo_timer = 0;
    // draw() stores this in E_MISSILE_SPEED. The spawn cases put the exhaust threshold between
    // 1024, which leaves none, and 1025, which does.
    int life = 0;
    int hit_radius = 0;
    // draw() stores this in E_DASH_ANGLE, also in 1024ths of a turn. The dashing edge at 300 is
    // drawn at 1.84078 radians, which is exactly 300 units.
    int fine_x = 0;
    int frame = 0;
    // Since 0 means no parent, a parent that stands still can't be described here.
    int parent_vx = 0;  // nonzero: the enemy has a parent moving so
    // With 1 the elysium case shows its emblem, with 3 the emblem is missing from the expected
    // calls.
    int live = 1;       // live_enemies
    // Only px decides whether a player exists; py alone has no effect, and a player at X 0 can't
    // be described.
    int px = 0;         // nonzero: a live player to aim at
    int py = 0;
};

class EnemyDrawKinds : public testing::Test {
protected:
    void SetUp() override
    {
        // Paired with end_enemy_drawing in TearDown, so every test body runs between the two.
        begin_enemy_drawing();
        stage_timer = 60;
        // The library and the blend cache start every test in agreement.
        blend_mode_cache = -1;
        set_blend(BLEND_NONE, 255);
        // Has to be on before the first draw(), which reads its result from this log. The
        // screenshot test turns it off again for itself.
        headless_call_log_enable(true);
        // A fixed seed makes random numbers repeat from run to run, whichever tests ran before.
        SeedRandom(4321);
    }
    void TearDown() override
    {
        // The globals reset below are ones that single tests change; left alone, a 30 FPS rate or
        // slow motion would leak into the next test.
        end_enemy_drawing();
        player_slots[0] = player_slots[1] = 0;
        slow_level = 0;
        settings.frame_rate = FRAME_RATE_60;
    }

    // Fills the enemy's slot, draws it once as draw_enemy would (blend state
    // none) and returns the drawing calls.
    static std::vector<std::string> draw(int kind, const Fields& f)
    {
        // Clears all fields of the three slots, so the parent and player set up by an earlier case
        // are gone unless this case asks for them.
        reset_actors();
        // Leaves the pool holding just what this one draw spawns, which the particle tests rely on
        // when they count and read slots.
        reset_object_pools();
        player_slots[0] = 0;
        // The kind is stored as an offset from OBJ_ENEMY, while draw_enemy_kind below takes the
        // bare kind.
        actors.f[A_TYPE][SLOT] = OBJ_ENEMY + kind;
        actors.f[A_X][SLOT] = f.x;
        actors.f[A_Y][SLOT] = Y0;
        actors.f[A_VX][SLOT] = f.vx;
        actors.f[A_VY][SLOT] = f.vy;
        actors.f[A_AGE][SLOT] = f.age;
        // The E_ and PL_ names index the same actor table as the A_ names, so what a column holds
        // depends on the type of actor in the slot.
        actors.f[E_SPEED_LEVEL][SLOT] = f.state;
        actors.f[E_MISSILE_HEADING][SLOT] = f.combo_timer;
        actors.f[E_MISSILE_SPEED][SLOT] = f.life;
        actors.f[A_HIT_RADIUS][SLOT] = f.hit_radius;
        actors.f[E_DASH_ANGLE][SLOT] = f.fine_x;
        if (f.parent_vx != 0) {
            // The child refers to its parent by slot number, so the parent's type and speed must
            // be in that slot before the draw.
            actors.f[A_PARENT][SLOT] = PARENT_SLOT;
            actors.f[A_TYPE][PARENT_SLOT] = TYPE_BOSS_CTRL1;
            actors.f[A_VX][PARENT_SLOT] = f.parent_vx;
        }
        if (f.px != 0) {
            actors.f[A_TYPE][PLAYER_SLOT] = OBJ_PLAYER;
            // A life is given so that the player counts as live and can be aimed at.
            actors.f[PL_LIVES][PLAYER_SLOT] = 1;
            actors.f[A_X][PLAYER_SLOT] = f.px;
            actors.f[A_Y][PLAYER_SLOT] = f.py;
            player_slots[0] = PLAYER_SLOT;
        }
        live_enemies = f.live;
        frame_count = f.frame;
        // Goes before the log is cleared, so its own SetBlendMode call isn't recorded. It is
        // needed because a kind may leave its blend behind: the cockshell's expected calls end
        // without a return to mode 0.
        set_blend(BLEND_NONE, 255);
        headless_call_log_clear();
        draw_enemy_kind(SLOT, kind, f.x, Y0);
        std::vector<std::string> out;
        // rfind with position 0 tests for a prefix. Blend changes are kept between the drawing
        // calls because their order decides which pieces they affect; other logged calls are
        // dropped.
        for (const std::string& e : headless_call_log())
            if (e.rfind("Draw", 0) == 0 || e.rfind("SetBlendMode", 0) == 0) out.push_back(e);
        return out;
    }

    // Returns the slots in ascending order, which the random number test uses to pair sparks with
    // the numbers they took.
    static std::vector<int> slots_of_type(int type)
    {
        std::vector<int> out;
        for (int s = 0; s < OBJECT_SLOTS; s++)
            if (objects.f[O_TYPE][s] == type) out.push_back(s);
        return out;
    }
    // Counts objects of any type, since a type of 0 marks a free slot.
    static int particle_count()
    {
        int n = 0;
        for (int s = 0; s < OBJECT_SLOTS; s++) n += objects.f[O_TYPE][s] != 0;
        return n;
    }
};

// A row gives the inputs and the complete ordered list of calls, so an extra, missing or swapped
// piece fails the comparison.
struct DrawCase {
    const char* name;
    int kind;
    // Inputs are chosen to reach one branch or rounding. For the aiming scarabe, a player 200
    // right and 100 down lies at 26.57 degrees, or 75.6 units, which is cut to 75 and drawn as
    // 0.460194.
    Fields f;
    // The text must match exactly, with angles in radians at six significant digits. A pumpkin
    // with vx 3 tilts by 8 x 3 = 24 units, and 24 x 2pi / 1024 = 0.147262. Angles are not reduced
    // to one turn: the spinning edge at age 30 has 65 x 30 + 300 = 2250 units, written as 13.8058.
    // Thirds of a turn are cut to 341 units, so the three blades stand at 104, 445 and 786.
    std::vector<std::string> calls;
};

// Expected calls worked out by hand from each kind's recipe (truncations at
// the quarter turns included), at X 320 and Y 240 unless the case moves X.
const DrawCase DRAW_CASES[] = {
    {"pumpkin bobs and tilts",
     KIND_KABOCHA_DIVE,
     {.age = 20, .vx = 3},
     {"DrawRotaGraph(320,270,1,0.147262,102098,1,0)", "DrawRotaGraph(320,246,1,0.147262,102104,1,0)"}},
    {"pumpkin without bob",
     KIND_KABOCHA_STRAIGHT,
     {.age = 20, .vx = -2},
     {"DrawRotaGraph(320,240,1,-0.0981748,102098,1,0)", "DrawRotaGraph(320,216,1,-0.0981748,102104,1,0)"}},
    {"upside-down pumpkin",
     KIND_AHCOBAK,
     {.age = 44, .vx = 70},
     {"DrawRotaGraph(320,242,1,6.28319,102101,1,0)", "DrawRotaGraph(320,282,1,6.28319,102104,1,0)"}},
    {"upside-down pumpkin slow",
     KIND_AHCOBOK,
     {.age = 44, .vx = -63},
     {"DrawRotaGraph(320,242,1,3.14159,102101,1,0)", "DrawRotaGraph(320,282,1,3.14159,102104,1,0)"}},
    {"satellite ring",
     KIND_SHARLEY_SHIELD,
     {.age = 40, .vx = 1},
     {"DrawRotaGraph(305,204,1,-1.9635,102108,1,0)", "DrawRotaGraph(284,225,1,-2.74889,102108,1,0)",
      "DrawRotaGraph(284,255,1,-3.53429,102108,1,0)", "DrawRotaGraph(305,276,1,-4.31969,102108,1,0)",
      "DrawRotaGraph(335,276,1,-5.10509,102108,1,0)", "DrawRotaGraph(356,255,1,-5.89049,102108,1,0)",
      "DrawRotaGraph(356,225,1,-6.67588,102108,1,0)", "DrawRotaGraph(335,204,1,-7.46128,102108,1,0)",
      "DrawRotaGraph(320,254,1,0.0490874,102106,1,0)"}},
    {"level piece",
     KIND_GUNABBIT,
     {.age = 32, .vx = -1, .state = 6},
     {"DrawRotaGraph(320,255,0.6,0.294524,102112,1,0)", "DrawRotaGraph(320,255,1,-0.0490874,102109,1,0)"}},
    {"level piece full",
     KIND_GUNABBIT,
     {.age = 96, .state = 40},
     {"DrawRotaGraph(320,241,1,1.9635,102112,1,0)", "DrawRotaGraph(320,225,1,0,102109,1,0)"}},
    {"hellisher", KIND_HELLISHER, {.age = 32}, {"DrawGraph(260,207,102117,1)"}},
    {"hellshell", KIND_HELLSHELL, {.age = 5}, {"DrawGraph(280,211,102115,1)", "DrawGraph(280,195,102116,1)"}},
    {"missile", KIND_MISSOWWWWWE, {.age = 9, .combo_timer = 100}, {"DrawRotaGraph(320,240,1,0.613592,102120,1,0)"}},
    {"cockshell fading in",
     KIND_COCKSHELL,
     {.age = 10, .frame = 48},
     {"SetBlendMode(1,80)", "DrawGraph(256,197,102124,1)"}},
    {"three blades",
     KIND_HOTROXS,
     {.age = 13, .frame = 200},
     {"DrawRotaGraph(358,265,1,0.638136,102129,1,0)", "DrawRotaGraph(276,256,1,2.73049,102129,1,0)",
      "DrawRotaGraph(325,190,1,4.82284,102129,1,0)", "DrawGraph(280,125,102127,1)"}},
    {"swinging stalk",
     KIND_MARIENORE,
     {.age = 7, .frame = 40},
     {"DrawRotaGraph(314,303,1,1.67511,102136,1,0)", "DrawRotaGraph(271,280,1,2.46051,102136,1,0)",
      "DrawRotaGraph(257,234,1,3.2459,102136,1,0)", "DrawRotaGraph(280,191,1,4.0313,102136,1,0)",
      "DrawRotaGraph(326,177,1,4.8167,102136,1,0)", "DrawRotaGraph(369,200,1,5.6021,102136,1,0)",
      "DrawRotaGraph(383,246,1,6.3875,102136,1,0)", "DrawRotaGraph(360,289,1,7.17289,102136,1,0)",
      "DrawModiGraph(284,233,308,233,332,512,308,512,102135,1)", "DrawRotaGraph(296,233,1,-0.147262,102134,1,0)"}},
    {"emblem without parent",
     KIND_CHATNOIR,
     {.age = 24, .frame = 16},
     {"SetBlendMode(1,95)", "DrawRotaGraph(320,240,0.6,1.1781,101076,1,0)", "SetBlendMode(0,255)",
      "DrawRotaGraph(320,245,1,0,102138,1,0)", "DrawRotaGraph(320,166,1,0,102144,1,0)"}},
    {"turned by parent",
     KIND_CHATNOIR,
     {.age = 24, .frame = 16, .parent_vx = 5},
     {"DrawRotaGraph(320,245,1,-0.245437,102138,1,0)", "DrawRotaGraph(311,166,1,-0.122718,102144,1,0)"}},
    {"fanger before its fade",
     KIND_FANGER,
     {.age = 40, .frame = 16},
     {"SetBlendMode(1,0)", "DrawRotaGraph(320,235,1,0.0306796,102140,1,0)"}},
    {"fanger mid fade",
     KIND_FANGER,
     {.age = 60, .frame = 16},
     {"SetBlendMode(1,96)", "DrawRotaGraph(320,235,1,0.0306796,102140,1,0)"}},
    {"yankee core",
     KIND_YANKEE_CORE,
     {.age = 16, .vx = -9},
     {"DrawRotaGraph(320,195,1,0.785398,102149,1,0)", "DrawRotaGraph(320,307,1,5.49779,102149,1,0)",
      "DrawRotaGraph(320,195,1,2.35619,102149,1,0)", "DrawRotaGraph(320,307,1,7.06858,102149,1,0)",
      "DrawRotaGraph(320,251,1,0,102148,1,0)", "DrawRotaGraph(293,193,1,0,102146,1,0)",
      "DrawRotaGraph(293,309,1,0,102147,1,0)"}},
    {"rossa without target",
     KIND_ROSSA,
     {.age = 26, .vx = 2, .vy = 1},
     {"DrawRotaGraph(273,244,1,7.85398,102154,1,0)", "DrawRotaGraph(320,255,1,6.43045,102153,1,0)"}},
    {"rossa target right",
     KIND_ROSSA_UPPER,
     {.age = 26, .px = 520, .py = 355},
     {"DrawRotaGraph(368,266,1,5.17258,102159,1,0)", "DrawRotaGraph(320,255,1,6.72497,102158,1,0)"}},
    {"pamelah",
     KIND_PAMELAH,
     {.age = 50, .vx = 1, .vy = 2},
     {"DrawRotaGraph(284,298,1,2.54641,102136,1,0)", "DrawRotaGraph(320,250,1,0.147262,102162,1,0)"}},
    {"beamer still and charging",
     KIND_USA_BEAMER_LEFTWARD,
     {.age = 40},
     {"DrawRotaGraph(320,240,1,0,102168,1,0)", "SetBlendMode(2,120)", "DrawRotaGraph(304,240,0.7,3.92699,102055,1,0)"}},
    {"beamer moving", KIND_USA_BEAMER_RIGHTWARD, {.age = 10, .vx = 4}, {"DrawRotaGraph(320,240,1,0.19635,102171,1,0)"}},
    {"trainz", KIND_TRAINZ, {.age = 1}, {"DrawGraph(256,176,102183,1)"}},
    {"moschata hidden", KIND_CUCURBITA_MOSCHATA, {.age = 120}, {}},
    {"moschata growing",
     KIND_CUCURBITA_MOSCHATA,
     {.age = 125, .vx = 1},
     {"DrawRotaGraph(320,238,0.4,-0.0613592,102184,1,0)"}},
    {"dancing edge spinning",
     KIND_DANCING_EDGE,
     {.age = 30, .fine_x = 300},
     {"DrawRotaGraph(320,240,1,13.8058,102136,1,0)"}},
    {"dancing edge dashing",
     KIND_DANCING_EDGE,
     {.age = 70, .fine_x = 300},
     {"DrawRotaGraph(320,240,1,1.84078,102136,1,0)"}},
    {"segments",
     KIND_EL_DORADA,
     {.x = 250, .age = 25},
     {"SetBlendMode(1,250)", "DrawGraph(186,193,102193,1)", "DrawGraph(66,192,102193,1)",
      "DrawRotaGraph(130,256,2,1.22718,100162,1,0)", "DrawGraph(-54,194,102193,1)"}},
    {"madmax", KIND_MADMAX, {.age = 17, .vx = -5}, {"DrawRotaGraph(320,246,1,0.147262,102191,1,0)"}},
    {"scarabe aims",
     KIND_SCARABE_SPIRAL,
     {.age = 3, .px = 520, .py = 340},
     {"DrawRotaGraph(320,240,1,0.460194,102182,1,0)"}},
    {"elysium",
     KIND_ELYSIUM,
     {.x = 100, .age = 40},
     {"SetBlendMode(1,95)", "DrawRotaGraph(100,240,0.6,1.9635,101076,1,0)", "SetBlendMode(1,100)",
      "DrawGraph(36,215,102194,1)", "DrawGraph(68,223,102195,1)", "DrawGraph(100,191,102197,1)",
      "DrawGraph(115,221,102200,1)"}},
    {"elysium crowd hides emblem",
     KIND_ELYSIUM,
     {.x = 100, .age = 40, .live = 3},
     {"SetBlendMode(1,100)", "DrawGraph(36,215,102194,1)", "DrawGraph(68,223,102195,1)", "DrawGraph(100,191,102197,1)",
      "DrawGraph(115,221,102200,1)"}},
};

TEST_F(EnemyDrawKinds, EachKindDrawsItsPiecesInOrder)
{
    for (const DrawCase& c : DRAW_CASES) {
        SCOPED_TRACE(c.name);
        const int draws_before = headless_random_draw_count();
        // EXPECT rather than ASSERT lets the remaining cases run after a mismatch, with the trace
        // naming the one that failed.
        EXPECT_EQ(draw(c.kind, c.f), c.calls);
        // The charge spark takes one random number at ages 36 to 64. Only the leftward beamer is
        // tested for, because the rightward row has age 10; a new row that spawns random sparks
        // has to be added to this condition.
        const bool charging = c.kind == KIND_USA_BEAMER_LEFTWARD && c.f.age > 35 && c.f.age < 65;
        EXPECT_EQ(headless_random_draw_count() - draws_before, charging ? 1 : 0);
    }
}

TEST_F(EnemyDrawKinds, KindsWithoutPictureDrawAndTakeNothing)
{
    // Kinds 0 and 1 are never spawned; 63 has a table row but no script; 64 is past the table.
    const int no_picture[] = {
        0, 1, KIND_WAVEWAVE, KIND_BOSS_CTRL1, KIND_R_CANNON, KIND_HIGHWAY, KIND_BOSS_CTRL2, KIND_UNUSED_58, 63, 64};
    for (int kind : no_picture) {
        SCOPED_TRACE(kind);
        const int draws_before = headless_random_draw_count();
        // The inputs are all nonzero, and 5000 is well above the missile's exhaust threshold, so
        // an empty result doesn't come from an idle enemy.
        EXPECT_TRUE(draw(kind, {.age = 40, .vx = 3, .life = 5000, .hit_radius = 16, .frame = 30}).empty());
        EXPECT_EQ(headless_random_draw_count(), draws_before);
        EXPECT_EQ(particle_count(), 0);
    }
}

struct Spawn {
    // Angles here are raw units, not radians as in the drawing calls. The missile's exhaust points
    // backwards: heading 100 plus half a turn of 512 gives 612.
    int type, x, y, angle, speed, image, scale;
};

struct SpawnCase {
    const char* name;
    int kind;
    Fields f;
    // Listed in ascending slot order; an empty list means that nothing at all may spawn.
    std::vector<Spawn> spawns;
};

// Cases sit on both sides of a limit. Flashes are tried one age before, at and one age after their
// moment, so a flash lasting two ages would fail. The cockshell's four sparks are a quarter turn
// apart, 960, 704, 448 and 192, around (320,245), which is 5 below the enemy's own position.
const SpawnCase SPAWN_CASES[] = {
    {"slow missile leaves no exhaust", KIND_MISSOWWWWWE, {.age = 8, .combo_timer = 100, .life = 1024}, {}},
    {"fast missile exhausts on every fourth age",
     KIND_MISSOWWWWWE,
     {.age = 8, .combo_timer = 100, .life = 1025},
     {{4080, 281, 213, 612, 1024, 1046, 32}}},
    {"between exhaust ages", KIND_MISSOWWWWWE, {.age = 9, .combo_timer = 100, .life = 2000}, {}},
    {"cockshell not yet vulnerable", KIND_COCKSHELL, {.age = 9, .frame = 16}, {}},
    {"cockshell rings sparks on the moved centre",
     KIND_COCKSHELL,
     {.age = 9, .hit_radius = 16, .frame = 16},
     {{4080, 379, 221, 960, 256, 1080, 20},
      {4080, 296, 186, 704, 256, 1080, 20},
      {4080, 261, 269, 448, 256, 1080, 20},
      {4080, 344, 304, 192, 256, 1080, 20}}},
    {"cockshell between ring ages", KIND_COCKSHELL, {.age = 10, .hit_radius = 16, .frame = 16}, {}},
    {"appearance flash LE_PAILLE_AU_NEZ age 71", KIND_LE_PAILLE_AU_NEZ, {.age = 71, .frame = 5}, {}},
    {"appearance flash LE_PAILLE_AU_NEZ age 72",
     KIND_LE_PAILLE_AU_NEZ,
     {.age = 72, .frame = 5},
     {{4084, 320, 240, 256, 0, 98, 100}}},
    {"appearance flash LE_PAILLE_AU_NEZ age 73", KIND_LE_PAILLE_AU_NEZ, {.age = 73, .frame = 5}, {}},
    {"appearance flash FANGER age 87", KIND_FANGER, {.age = 87, .frame = 5}, {}},
    {"appearance flash FANGER age 88", KIND_FANGER, {.age = 88, .frame = 5}, {{4084, 320, 240, 256, 0, 98, 100}}},
    {"appearance flash FANGER age 89", KIND_FANGER, {.age = 89, .frame = 5}, {}},
    {"appearance flash DRAVOBONE age 39", KIND_DRAVOBONE, {.age = 39, .frame = 5}, {}},
    {"appearance flash DRAVOBONE age 40", KIND_DRAVOBONE, {.age = 40, .frame = 5}, {{4084, 320, 240, 256, 0, 98, 100}}},
    {"appearance flash DRAVOBONE age 41", KIND_DRAVOBONE, {.age = 41, .frame = 5}, {}},
    {"appearance flash DRAVOWING age 55", KIND_DRAVOWING, {.age = 55, .frame = 5}, {}},
    {"appearance flash DRAVOWING age 56", KIND_DRAVOWING, {.age = 56, .frame = 5}, {{4084, 320, 240, 256, 0, 98, 100}}},
    {"appearance flash DRAVOWING age 57", KIND_DRAVOWING, {.age = 57, .frame = 5}, {}},
    {"appearance flash DRAVOLUNE age 23", KIND_DRAVOLUNE, {.age = 23, .frame = 5}, {}},
    {"appearance flash DRAVOLUNE age 24", KIND_DRAVOLUNE, {.age = 24, .frame = 5}, {{4084, 320, 240, 256, 0, 98, 100}}},
    {"appearance flash DRAVOLUNE age 25", KIND_DRAVOLUNE, {.age = 25, .frame = 5}, {}},
};

TEST_F(EnemyDrawKinds, ParticlesComeOnlyWhenTheirKindSaysSo)
{
    for (const SpawnCase& c : SPAWN_CASES) {
        SCOPED_TRACE(c.name);
        draw(c.kind, c.f);
        std::vector<int> slots;
        // Collects every used slot whatever its type, so a particle of an unexpected type fails
        // too instead of being passed over.
        for (int s = 0; s < OBJECT_SLOTS; s++)
            if (objects.f[O_TYPE][s] != 0) slots.push_back(s);
        // Must be an ASSERT, because the loop below indexes c.spawns by slot position and would
        // run past its end if too many had spawned.
        ASSERT_EQ(slots.size(), c.spawns.size());
        for (size_t i = 0; i < slots.size(); i++) {
            const int s = slots[i];
            const Spawn& e = c.spawns[i];
            EXPECT_EQ(objects.f[O_TYPE][s], e.type) << i;
            EXPECT_EQ(objects.f[O_X][s], e.x) << i;
            EXPECT_EQ(objects.f[O_Y][s], e.y) << i;
            EXPECT_EQ(objects.f[O_ANGLE][s], e.angle) << i;
            EXPECT_EQ(objects.f[O_SPEED][s], e.speed) << i;
            EXPECT_EQ(objects.f[O_IMAGE][s], e.image) << i;
            EXPECT_EQ(objects.f[PT_SCALE][s], e.scale) << i;
            // Only flashes are checked for a scale step, which is why it isn't a column of Spawn.
            if (e.type == OBJ_FLASH) {
                EXPECT_EQ(objects.f[PT_SCALE_STEP][s], 15) << "scale step";
            }
        }
    }
}

// Kinds drawn only by sparks take their random numbers in spawn order, one
// per spark, and the spark carries the number it took.
TEST_F(EnemyDrawKinds, RandomDrawsFeedTheSparksInOrder)
{
    struct Case {
        int kind, age, draws;
    };
    // The ages bracket each window: eight sparks up to age 79 and none at 80, or one charge spark
    // from 36 to 64. Foxblaze takes one number at age 0 and still one at age 500.
    const Case cases[] = {
        {KIND_FOXBLAZE, 0, 1},
        {KIND_FOXBLAZE, 500, 1},
        {KIND_L_ETOIRS, 5, 8},
        {KIND_L_ETOIRS, 79, 8},
        {KIND_L_ETOIRS, 80, 0},
        {KIND_USA_BEAMER_LEFTWARD, 35, 0},
        {KIND_USA_BEAMER_LEFTWARD, 36, 1},
        {KIND_USA_BEAMER_LEFTWARD, 64, 1},
        {KIND_USA_BEAMER_LEFTWARD, 65, 0},
        {KIND_USA_BEAMER_RIGHTWARD, 50, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.kind << " age " << c.age);
        // Seeding, drawing the numbers in advance and seeding again with the same value predicts
        // exactly what the kind will receive.
        SeedRandom(99);
        std::vector<int> expected;
        for (int i = 0; i < c.draws; i++)
            expected.push_back(
                GetRandomUpTo(c.kind == KIND_USA_BEAMER_LEFTWARD || c.kind == KIND_USA_BEAMER_RIGHTWARD ? 1024 : 768));
        SeedRandom(99);
        // Read after the prediction, so those numbers aren't counted as the kind's own.
        const int before = headless_random_draw_count();
        // The beamers move here and are still expected to spark, so the charge window goes by age
        // and not by standing still.
        draw(c.kind, {.age = c.age, .vx = 2});
        EXPECT_EQ(headless_random_draw_count() - before, c.draws);
        const std::vector<int> sparks = slots_of_type(OBJ_JITTER_SPARK);
        ASSERT_EQ(sparks.size(), size_t(c.draws));
        for (int i = 0; i < c.draws; i++) {
            // Pairing by index expects the freshly emptied pool to fill from low slots upwards, so
            // that slot order is spawn order.
            const int s = sparks[i];
            switch (c.kind) {
            case KIND_FOXBLAZE:
                EXPECT_EQ(objects.f[O_SPEED][s], 768 + expected[i]);
                EXPECT_EQ(objects.f[O_ANGLE][s], 768);
                EXPECT_EQ(objects.f[O_X][s], 320);
                EXPECT_EQ(objects.f[O_IMAGE][s], 1046);
                EXPECT_EQ(objects.f[PT_SCALE][s], 24);
                break;
            case KIND_L_ETOIRS: {
                // Spark i sits on the closing spiral at 13 x age + 128 x i.
                const int a = 13 * c.age + 128 * i;
                // At age 5 this is 320 - 55 = 265. It is 1 at age 29 and negative from age 30,
                // reaching -549 at age 79, which puts the sparks on the opposite side of the
                // centre.
                const int r = 320 - 11 * c.age;
                EXPECT_EQ(objects.f[O_SPEED][s], 768 + expected[i]) << i;
                EXPECT_EQ(objects.f[O_X][s], 320 + polar_x(a, r)) << i;
                EXPECT_EQ(objects.f[O_Y][s], Y0 + polar_y(a, r)) << i;
                EXPECT_EQ(objects.f[O_ANGLE][s], 768);
                EXPECT_EQ(objects.f[O_IMAGE][s], 1080);
                EXPECT_EQ(objects.f[PT_SCALE][s], 32);
                break;
            }
            default:  // the beamers' charge spark, on their barrel side
                EXPECT_EQ(objects.f[O_ANGLE][s], expected[i]);
                EXPECT_EQ(objects.f[O_SPEED][s], 1024);
                // The barrel is 16 to either side of the enemy's X of 320, hence 304 or 336.
                EXPECT_EQ(objects.f[O_X][s], c.kind == KIND_USA_BEAMER_LEFTWARD ? 304 : 336);
                EXPECT_EQ(objects.f[O_Y][s], Y0);
                EXPECT_EQ(objects.f[PT_SCALE][s], 10);
                break;
            }
        }
    }
}

// At 30 FPS the odd frames are not drawn, and nothing the drawing does
// happens on them: no pictures, no random numbers, no sparks, no armour.
TEST_F(EnemyDrawKinds, StateMovesOnlyOnDrawnFrames)
{
    settings.frame_rate = FRAME_RATE_30;
    // Any nonzero level turns on the hellisher's armour reset, which the end of the loop body
    // needs.
    slow_level = 5;
    // Ending on 0 leaves frame_mod2 at its drawn value; TearDown doesn't reset it.
    for (int mod2 : {1, 0}) {
        SCOPED_TRACE(mod2);
        frame_mod2 = mod2;
        const bool drawn = mod2 == 0;
        // One kind that only draws pictures, two that only spawn sparks and one that does both.
        // Age 40 lies inside the spark windows of the spiral and the beamer.
        for (int kind : {KIND_HELLISHER, KIND_FOXBLAZE, KIND_L_ETOIRS, KIND_USA_BEAMER_LEFTWARD}) {
            SCOPED_TRACE(kind);
            reset_actors();
            const int before = headless_random_draw_count();
            const std::vector<std::string> calls = draw(kind, {.age = 40});
            const bool sparks_only = kind == KIND_FOXBLAZE || kind == KIND_L_ETOIRS;
            EXPECT_EQ(calls.empty(), !drawn || sparks_only);
            EXPECT_EQ(headless_random_draw_count() > before, drawn && kind != KIND_HELLISHER);
            EXPECT_EQ(particle_count() > 0, drawn && kind != KIND_HELLISHER);
        }
        // Set after the draws above because draw() clears the actors. 3 differs from the reset
        // value of 16, so a reset on a skipped frame would show.
        actors.f[A_ARMOUR][SLOT] = 3;
        draw_enemy_kind(SLOT, KIND_HELLISHER, 320, Y0);
        EXPECT_EQ(actors.f[A_ARMOUR][SLOT], drawn ? 16 : 3);
    }
}

// Slow motion keeps the hellisher's armour topped up; outside it the armour
// is left alone, and no other kind touches it.
TEST_F(EnemyDrawKinds, ArmourResetOnlyForHellisherInSlowMotion)
{
    struct Case {
        int kind, slow, armour;
    };
    // The third case has slow motion on with another kind, which shows that the reset depends on
    // the kind as well.
    for (const Case& c : {Case{KIND_HELLISHER, 1, 16}, Case{KIND_HELLISHER, 0, 2}, Case{KIND_HELLSHELL, 1, 2}}) {
        SCOPED_TRACE(testing::Message() << "kind " << c.kind << " slow " << c.slow);
        slow_level = c.slow;
        reset_actors();
        actors.f[A_TYPE][SLOT] = OBJ_ENEMY + c.kind;
        actors.f[A_ARMOUR][SLOT] = 2;
        draw_enemy_kind(SLOT, c.kind, 320, Y0);
        EXPECT_EQ(actors.f[A_ARMOUR][SLOT], c.armour);
    }
}

// A few kinds drawn with the game's own art on a dark field.
TEST_F(EnemyDrawKinds, ScreenshotOfSeveralKinds)
{
    // The skip comes before anything is created or started, so a checkout without generated data
    // leaves nothing to undo.
    if (const std::string why = missing_generated_archives(); !why.empty()) GTEST_SKIP() << why;
    TempFolder dir("vk_enemy_kinds");
    link_generated_data();
    headless_call_log_enable(false);
    // Forgets the handles held so far, so that those in use afterwards come from load_images
    // against the library just started.
    std::fill(std::begin(image_handles), std::end(image_handles), 0);
    ASSERT_EQ(StartUpLibrary(), 0);
    load_images();
    // Drawing has to produce real pixels here, as the back buffer is compared and not a log.
    headless_set_no_raster(false);
    DrawRectangle(0, 0, 640, 480, MakeNativeColor(16, 16, 32), 1);

    struct Piece {
        int kind, x, y;
        Fields f;
    };
    // Only age, vx, vy and frame are taken from the Fields of a piece, and its position from its
    // own x and y. Setting any other member here has no effect.
    const Piece pieces[] = {
        {KIND_KABOCHA_DIVE, 80, 80, {.age = 20, .vx = 3}},
        {KIND_SHARLEY_SHIELD, 240, 100, {.age = 40, .vx = 1}},
        {KIND_MARIENORE, 400, 110, {.age = 7, .frame = 40}},
        {KIND_YANKEE_CORE, 560, 120, {.age = 16, .vx = -9}},
        {KIND_ROSSA, 80, 300, {.age = 26, .vx = 2, .vy = 1}},
        {KIND_USA_BEAMER_LEFTWARD, 220, 300, {.age = 40}},
        {KIND_HELLSHELL, 360, 300, {.age = 5}},
        {KIND_ELYSIUM, 520, 330, {.age = 40}},
        {KIND_MADMAX, 80, 420, {.age = 17, .vx = -5}},
        {KIND_TRAINZ, 300, 420, {.age = 1}},
    };
    // All pieces reuse one slot in turn, so fields not written in this loop keep their value from
    // piece to piece.
    for (const Piece& p : pieces) {
        actors.f[A_TYPE][SLOT] = OBJ_ENEMY + p.kind;
        actors.f[A_X][SLOT] = p.x;
        actors.f[A_Y][SLOT] = p.y;
        actors.f[A_VX][SLOT] = p.f.vx;
        actors.f[A_VY][SLOT] = p.f.vy;
        actors.f[A_AGE][SLOT] = p.f.age;
        live_enemies = 1;
        stage_timer = 60;
        frame_count = p.f.frame;
        // Stops the blend mode of one piece, such as the beamer's charge glow, from tinting the
        // next.
        set_blend(BLEND_NONE, 255);
        draw_enemy_kind(SLOT, p.kind, p.x, p.y);
    }
    set_blend(BLEND_NONE, 255);
    // As an EXPECT, a picture that differs still lets the library be shut down below.
    EXPECT_TRUE(matches_golden("enemy_kinds", headless_back_buffer()));
    ShutDownLibrary();
}

}  // namespace
