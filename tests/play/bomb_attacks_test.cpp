/*
 * Runs the bomb attacks frame by frame without the rest of the play loop and checks their
 * lifetimes, sounds, spawned weapons, damage, random draws and pictures. The tests share global
 * pools (actors, objects, popups, bullets) and globals such as time_stop and bonus_pool, so
 * table-driven cases call SetUp again before each row. An attack is spawned from the style stored
 * on its owner, then advanced either by repeated updates or by one update at a chosen age. Since
 * just the attack is updated, whatever it spawns stays where it was put and can be counted
 * afterwards.
 */
#include "play/bomb_attacks.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "play/blasts.h"
#include "play/enemy_bullets.h"
#include "play/lasers.h"
#include "play/play_loop.h"
#include "play/stage_flow.h"
#include "player_fixture.h"

namespace {

// A style number with no behaviour of its own: such an attack still lives 33 updates and is freed,
// without a sound.
constexpr int OUTSIDE_STYLE = 7;

// Fixture with one controlled player as the owner of the attacks. Tests that loop over cases call
// SetUp themselves, so it has to bring back everything a former case may have changed.
class BombAttacks : public PlayerSide {
protected:
    void SetUp() override
    {
        // The base set-up comes first, because the player is then placed into the state it
        // prepares.
        PlayerSide::SetUp();
        owner = controlled_player(CHARACTER_KALIX, 300, 240, 1000);
        // The sapphire style raises both of these, so they are cleared here, or one case would
        // leak into the next.
        time_stop = 0;
        bonus_pool = 0;
    }
    // The style is not passed to the spawn call but read from the owner, so it must be stored
    // there first. Mind the argument order: facing comes before counter here, while the case
    // tables below list counter before facing.
    int attack(int style, int facing, int counter, int px = 300, int py = 240)
    {
        actors.f[A_STYLE][owner] = style;
        return spawn_bomb_attack(px, py, facing, owner, counter);
    }
    // One frame at age t, as if it had lived that long.
    static void step_at(int slot, int t)
    {
        // The ages in between are never run, so their sounds, weapons and movement are missing; a
        // test that depends on the glide must run the updates instead. The log is cleared after
        // spawning, so it holds the calls and draws of this one update.
        actors.f[A_AGE][slot] = t;
        clear_log();
        update_bomb_attack(slot);
    }
    // Sums the four picture calls an attack may use, so a test can ask whether a frame drew at all
    // without knowing which call the style takes.
    static int draw_calls()
    {
        int n = 0;
        for (const char* op : {"DrawGraph", "DrawMirrorGraph", "DrawRotaGraph", "DrawModiGraph"}) n += count_calls(op);
        return n;
    }
    int owner = 0;
};

// Expected life of one attack. The ages in first are update numbers counted from 0, and first may
// be shorter than sound_count, since it holds just the opening sounds.
struct Life {
    int style, counter, facing;
    int frames;  // updates until freed
    int sound_count;
    std::vector<std::pair<int, int>> first;  // (age, sound) of the first sounds
};

}  // namespace

TEST_F(BombAttacks, EachStyleActsFadesBackwardsAndIsFreedWithItsSounds)
{
    // The sound counts follow from the rhythms. The diamond searches every fourth frame from 0 to
    // 188, which is 48 searches, and without an enemy every other one makes a sight and a sound:
    // 24. The sounds run 24 + q % 3 for search q, so q = 0, 2, 4 give 24, 26, 25.
    const std::vector<Life> cases = {
        {STYLE_RUBY, 0, 0, 273, 35, {{32, SE_BOMB_ATTACK}, {64, SE_ALTERBREAK}, {68, SE_ALTERBREAK}}},
        // No enemy: a sight on the owner every other search, sounds 24, 26, 25...
        {STYLE_DIAMOND, 0, 1, 273, 24, {{0, 24}, {8, 26}, {16, 25}}},
        {STYLE_SAPPHIRE, 0, 0, 253, 2, {{40, SE_TIME_STOP}, {180, SE_FIRE}}},
        {STYLE_EMERALD, 0, 1, 229, 41, {{32, SE_BOMB_ATTACK}, {64, SE_ALTERBREAK}, {66, SE_ALTERBREAK}}},
        {STYLE_JET, 0, 0, 233, 0, {}},
        {STYLE_JET, 1, 1, 233, 1, {{160, SE_MISS}}},
        {STYLE_PEARL, 0, 0, 113, 1, {{32, SE_BLAST}}},
        {STYLE_PEARL, 1, 1, 233, 12, {{32, SE_BOMB_ATTACK}, {72, SE_TIME_STOP}, {80, SE_TIME_STOP}}},
        {STYLE_AMORVINE, 0, 0, 122, 16, {{3, SE_EXPLOSION}, {11, SE_EXPLOSION}, {19, SE_EXPLOSION}}},
        {OUTSIDE_STYLE, 0, 0, 33, 0, {}},
    };
    for (const Life& c : cases) {
        SetUp();
        const int slot = attack(c.style, c.facing, c.counter);
        // Read right after spawning, while the slot surely holds the attack; later it serves as
        // the age at which the backward drift begins.
        const int active = actors.f[BA_ACTIVE_FRAMES][slot];
        std::vector<std::pair<int, int>> heard;
        int frames = 0;
        // The limit of 1000 updates ends the loop should an attack never free itself; the frame
        // count then fails the comparison below.
        while (actors.f[A_TYPE][slot] == OBJ_BOMB_ATTACK && frames < 1000) {
            clear_log();
            update_bomb_attack(slot);
            for (int se : sounds()) heard.emplace_back(frames, se);
            // The update that frees the attack is left out, as its slot no longer holds a figure.
            // The giant of STYLE_AMORVINE does not drift in this way.
            if (c.style != STYLE_AMORVINE && frames > active && actors.f[A_TYPE][slot] != 0) {
                // Facing 0 gives -4 and facing 1 gives 4: a figure that looks right slides left
                // while fading, and the other way round.
                ASSERT_EQ(actors.f[A_VX][slot], 8 * c.facing - 4) << c.style << " drifts back at " << frames;
            }
            frames++;
        }
        SCOPED_TRACE(testing::Message() << "style " << c.style << " counter " << c.counter);
        EXPECT_EQ(frames, c.frames);
        EXPECT_EQ(actors.f[A_TYPE][slot], 0);
        EXPECT_EQ(static_cast<int>(heard.size()), c.sound_count);
        // Cut down to the length of the expected opening, but only after the full count was
        // checked. If fewer sounds were heard than expected, the lengths still differ and the
        // comparison fails.
        heard.resize(std::min(heard.size(), c.first.size()));
        EXPECT_EQ(heard, c.first);
    }
}

namespace {

// Chooses both the table that is read and the number of slots that are searched.
enum WeaponPool { IN_OBJECTS, IN_POPUPS, IN_ACTORS };

// Expected weapons of one attack over its whole life. The field numbers are indices into the
// chosen pool, so an O_ or SL_ field belongs with IN_OBJECTS, a P_ or SG_ field with IN_POPUPS and
// an A_ field with IN_ACTORS.
struct Weapons {
    int style, counter, facing;
    WeaponPool pool;
    int type, count;
    int field_a, value_a;  // checked on every one
    int field_b, value_b;
};

}  // namespace

TEST_F(BombAttacks, EachStylePutsOutItsWeaponsOverItsLife)
{
    // The owner's slot is known only at run time and is set again by each SetUp, so the table
    // holds this mark and the loop swaps in the slot when it compares.
    const int OWNER = -1;  // value placeholder: the owner's slot
    // Examples of the counts: the emerald fountain fires five shots every second frame from age 64
    // until it ends at 144, so 40 volleys make 200. The countering pearl strikes every eighth
    // frame from 72 to 152, eleven times with three flashes each, which makes 33. Its row with 0
    // barriers checks the count alone, as there are no fields to compare.
    const std::vector<Weapons> cases = {
        {STYLE_RUBY, 0, 1, IN_OBJECTS, OBJ_PLAYER_SHOT, 34, SH_KIND, SHOT_WIDE, O_ANGLE, 512},
        {STYLE_RUBY, 0, 0, IN_OBJECTS, OBJ_PLAYER_SHOT, 34, O_POWER, 7, O_OWNER, OWNER},
        {STYLE_EMERALD, 0, 0, IN_OBJECTS, OBJ_PLAYER_SHOT, 200, SH_KIND, SHOT_FADE_IN, O_POWER, 3},
        {STYLE_JET, 0, 1, IN_OBJECTS, OBJ_SWORD_SLASH, 15, SL_POWER, 16, SL_DIRECTION, 512},
        {STYLE_JET, 1, 0, IN_OBJECTS, OBJ_SWORD_SLASH, 15, SL_POWER, 48, SL_OWNER, OWNER},
        {STYLE_DIAMOND, 0, 0, IN_POPUPS, OBJ_LOCK_SIGHT, 24, SG_TARGET, OWNER, P_X, 120},
        {STYLE_PEARL, 0, 0, IN_ACTORS, OBJ_BARRIER, 5, A_OWNER, OWNER, A_TYPE, OBJ_BARRIER},
        {STYLE_PEARL, 1, 0, IN_ACTORS, OBJ_BARRIER, 0, A_OWNER, OWNER, A_TYPE, OBJ_BARRIER},
        {STYLE_PEARL, 1, 1, IN_OBJECTS, OBJ_FLASH, 33, O_IMAGE, 2092, PT_SCALE, 150},
    };
    for (const Weapons& c : cases) {
        SetUp();
        const int slot = attack(c.style, c.facing, c.counter);
        // The weapons are never updated, so none of them moves, hits or expires, and the pool
        // holds the whole output at the end. The longest life in the table above is 273 updates,
        // well under the limit of 400.
        for (int t = 0; t < 400 && actors.f[A_TYPE][slot] == OBJ_BOMB_ATTACK; t++) update_bomb_attack(slot);
        SCOPED_TRACE(testing::Message() << "style " << c.style << " counter " << c.counter);
        std::vector<int> a, b;
        const int slots = c.pool == IN_OBJECTS ? OBJECT_SLOTS : c.pool == IN_POPUPS ? POPUP_SLOTS : ACTOR_SLOTS;
        for (int s = 0; s < slots; s++) {
            auto field = [&](int k) {
                return c.pool == IN_OBJECTS ? objects.f[k][s] : c.pool == IN_POPUPS ? popups.f[k][s] : actors.f[k][s];
            };
            // Field 0 holds the type in all three pools, which is what lets one loop search any of
            // them.
            if (field(0) != c.type) continue;
            a.push_back(field(c.field_a));
            b.push_back(field(c.field_b));
        }
        EXPECT_EQ(static_cast<int>(a.size()), c.count);
        const int want_a = c.value_a == OWNER ? owner : c.value_a;
        const int want_b = c.value_b == OWNER ? owner : c.value_b;
        // Compared with as many copies of the wanted value as were found, so a wrong number of
        // weapons is reported once, by the count, and not again here.
        EXPECT_EQ(a, std::vector<int>(a.size(), want_a));
        EXPECT_EQ(b, std::vector<int>(b.size(), want_b));
    }
}

TEST_F(BombAttacks, PlainPearlRingsTheOwnerWithFiveBarriersAndAFlash)
{
    // The owner is moved away from the point (300, 240) where the attack is spawned, so that a
    // position taken from the owner can be told from one taken from the figure.
    actors.f[A_X][owner] = 350;
    actors.f[A_Y][owner] = 260;
    const int slot = attack(STYLE_PEARL, 0, 0);
    // Ages 0 to 32 inclusive; the blast sounds at 32, and the barriers are looked at before
    // another update can move the figure away from them.
    for (int t = 0; t <= 32; t++) update_bomb_attack(slot);
    std::vector<int> angles;
    for (int s : actors_of(OBJ_BARRIER)) {
        angles.push_back(actors.f[BR_ORBIT_ANGLE][s]);
        EXPECT_EQ(actors.f[A_X][s], actors.f[A_X][slot]);
    }
    // A full turn is 1024 units, and a fifth of it, 204.8, is rounded to 205. The last gap, from
    // 820 back to 1024, is therefore 204.
    EXPECT_EQ(angles, (std::vector<int>{0, 205, 410, 615, 820}));
    const auto flashes = objects_of(OBJ_FLASH);
    ASSERT_EQ(flashes.size(), 1u);
    EXPECT_EQ(objects.f[O_IMAGE][flashes[0]], IMG_BARRIER_FLASH);
    EXPECT_EQ(objects.f[O_X][flashes[0]], 350);  // at the owner, not the figure
    EXPECT_EQ(objects.f[O_Y][flashes[0]], 260);
}

namespace {

// One enemy against one attack. A radius_sq of 0 marks an enemy that cannot be shot: the giant
// passes over it, while the judgement and the release do strike it. flashed also says whether the
// owner is recorded as the last hitter.
struct Strike {
    const char* what;
    int style, counter;
    int ex, ey, radius_sq, armour, full;
    int bullets;  // enemy bullets on the field
    int armour_after, shot_down, combo;
    bool flashed;
};

}  // namespace

TEST_F(BombAttacks, DirectStrikesWearDownTheEnemiesInReach)
{
    // The giant's count can be checked by hand. Its centre fits (-80 + 8t, 480 - 8t), the points
    // (0, 400) and (320, 80) that later tests expect at ages 10 and 50. At age 84 it is 272 and
    // 432 px away from the enemy, 260608 squared and inside 512 squared = 262144; at 85 it is
    // 272000 and outside. Ages 0 to 84 make 85 blows of 1, so 1000 drops to 915.
    const std::vector<Strike> cases = {
        // The giant's reach (512 px from its centre) covers (320, 240) for ages 0..84.
        {"giant, shootable", STYLE_AMORVINE, 0, 320, 240, 64, 1000, 1000, 0, 915, 0, 85, true},
        {"giant, a kill is not counted", STYLE_AMORVINE, 0, 320, 240, 64, 3, 3, 0, 0, 0, 2, true},
        {"giant, not shootable", STYLE_AMORVINE, 0, 320, 240, 0, 50, 50, 0, 50, 0, 0, false},
        // Eleven blows of 16; the seventh kills: a combo hit each, 60 frames more at the kill.
        {"judgement, in the band", STYLE_PEARL, 1, 500, 240 + 127, 0, 100, 100, 0, -12, 1, 12, true},
        {"judgement, below the band", STYLE_PEARL, 1, 500, 240 + 128, 64, 100, 100, 0, 100, 0, 0, false},
        {"judgement, on the left edge", STYLE_PEARL, 1, 0, 240, 64, 100, 100, 0, 100, 0, 0, false},
        {"plain pearl", STYLE_PEARL, 0, 400, 240, 64, 100, 100, 0, 100, 0, 0, false},
        // Each converted bullet strikes once: ten bullets wear armour 10 away.
        {"release, unshootable", STYLE_SAPPHIRE, 0, 400, 100, 0, 10, 10, 12, 0, 1, 9, true},
        {"release, shootable", STYLE_SAPPHIRE, 0, 400, 100, 64, 10, 10, 12, 10, 0, 0, false},
        {"release, a core", STYLE_SAPPHIRE, 0, 400, 100, 0, 10, 100000, 12, 10, 0, 0, false},
        {"beam", STYLE_RUBY, 0, 340, 240, 64, 100, 100, 0, 100, 0, 0, false},
        {"sword strikes", STYLE_JET, 1, 340, 240, 64, 100, 100, 0, 100, 0, 0, false},
    };
    for (const Strike& c : cases) {
        SetUp();
        SCOPED_TRACE(c.what);
        const int enemy = put_enemy(40, c.ex, c.ey, c.radius_sq, c.armour);
        // Set apart from the current armour, because the release spares an enemy whose full armour
        // is as high as 100000, even when its armour is down to 10.
        actors.f[E_FULL_ARMOUR][enemy] = c.full;
        for (int i = 0; i < c.bullets; i++) put_bullet(100 + i, 50 + 10 * i, 300);
        const int slot = attack(c.style, 0, c.counter);
        // The beam and sword rows expect no damage because those styles hurt through the shots and
        // slashes they put out, and these are not updated here.
        for (int t = 0; t < 400 && actors.f[A_TYPE][slot] == OBJ_BOMB_ATTACK; t++) update_bomb_attack(slot);
        EXPECT_EQ(actors.f[A_ARMOUR][enemy], c.armour_after);
        EXPECT_EQ(enemies_shot_down, c.shot_down);
        EXPECT_EQ(actors.f[A_COMBO][owner], c.combo);
        EXPECT_EQ(actors.f[A_FLASH][enemy], c.flashed ? 20 : 0);
        EXPECT_EQ(actors.f[E_LAST_HITTER][enemy], c.flashed ? owner : 0);
    }
}

TEST_F(BombAttacks, SapphireStopsTimeAndDrainsTheGaugeUntilTheRelease)
{
    // The first 40 updates take 80 of this, which leaves 20 when the figure has risen.
    actors.f[A_BOMB_GAUGE][owner] = 100;
    const int slot = attack(STYLE_SAPPHIRE, 0, 0);
    for (int t = 0; t < 40; t++) update_bomb_attack(slot);
    EXPECT_EQ(time_stop, 0);
    EXPECT_EQ(actors.f[A_BOMB_GAUGE][owner], 20);
    update_bomb_attack(slot);  // age 40: the figure has risen
    EXPECT_EQ(time_stop, 180);
    EXPECT_EQ(actors.f[A_INVULNERABLE][owner], 182);
    const auto blasts = actors_of(OBJ_BOMB_BLAST);
    ASSERT_EQ(blasts.size(), 1u);
    EXPECT_EQ(actors.f[BL_KIND][blasts[0]], BLAST_RING);
    EXPECT_EQ(actors.f[BL_OWNER][blasts[0]], slot);  // the blast belongs to the attack
    EXPECT_EQ(actors.f[A_X][blasts[0]], 320);
    for (int t = 41; t < 50; t++) update_bomb_attack(slot);
    EXPECT_EQ(actors.f[A_BOMB_GAUGE][owner], 0);  // not below 0
}

namespace {

struct Release {
    const char* what;
    int bullets;
    int phase_duration;
    bool owner_player;
    int gauge;
    int bonus;
};

}  // namespace

TEST_F(BombAttacks, SapphireReleaseTurnsBulletsIntoGaugeGemsAndBonus)
{
    // The bonus and score expected below are worked out with this level, so a SetUp that changed
    // it would break the table.
    phase_level = 6;
    // Three bullets are worth one gauge point: 31 give 10, and 400 give 133. What lies above the
    // limit is paid as bonus at PhaseLevel x 10 a point, so the full field gets 36 x 60 = 2160 on
    // top of the 800. A phase duration of 3000 lowers the limit from 97 to 68, and 65 points spill
    // over.
    const std::vector<Release> cases = {
        {"no bullets", 0, 2400, true, 0, 0},
        {"a few", 31, 2400, true, 10, 0},
        {"a full field", 400, 2400, true, 97, 800 + (133 - 97) * 6 * 10},
        {"after the ALTERBREAK", 400, 3000, true, 68, 800 + (133 - 68) * 6 * 10},
        {"an owner that is no player", 400, 2400, false, 97, 0},
    };
    for (const Release& c : cases) {
        SetUp();
        SCOPED_TRACE(c.what);
        // The release finds the phase duration through the controller slot, so both must be set
        // after SetUp. The bullets start at slot 4.
        controller_slot = 3;
        actors.f[S_PHASE_DURATION][3] = c.phase_duration;
        for (int i = 0; i < c.bullets; i++) put_bullet(4 + i, 20 + i, 100 + i % 200);
        const int slot = attack(STYLE_SAPPHIRE, 0, 0);
        // The type is changed after spawning, so the attack still names this slot as its owner.
        // The gauge is filled all the same, but score and bonus are not paid and the gems get
        // target 0.
        if (!c.owner_player) actors.f[A_TYPE][owner] = OBJ_BARRIER;
        const int score = actors.f[A_SCORE][owner];
        step_at(slot, 180);
        EXPECT_EQ(actors.f[A_BOMB_GAUGE][owner], c.gauge);
        EXPECT_EQ(bonus_pool, c.bonus);
        EXPECT_EQ(screen_shake, 20);
        EXPECT_TRUE(played(SE_FIRE));
        int left = 0;
        for (int s = 0; s < BULLET_SLOTS; s++) left += bullets.f[B_TYPE][s] != 0;
        EXPECT_EQ(left, 0);
        // PhaseLevel x 2, 3, ... 16, then 16 for every further bullet.
        int want = 0;
        // For 31 bullets the first 15 give the factors 2 to 16, together 135, and the other 16
        // give 16 each, together 256: 391 x 6 = 2346.
        for (int k = 1; k <= c.bullets; k++) want += 6 * std::min(k + 1, 16);
        EXPECT_EQ(actors.f[A_SCORE][owner] - score, c.owner_player ? want : 0);
        for (int g : objects_of(OBJ_GEM)) {
            EXPECT_EQ(objects.f[O_IMAGE][g], 108);
            EXPECT_EQ(objects.f[G_TARGET][g], c.owner_player ? owner : 0);
        }
    }
}

TEST_F(BombAttacks, SapphireReleaseNumbersRiseOnePerBulletAfterTheFirst)
{
    for (int i = 0; i < 20; i++) put_bullet(10 + i, 100 + 10 * i, 200);
    const int slot = attack(STYLE_SAPPHIRE, 0, 0);
    step_at(slot, 180);
    std::vector<int> images, delays, xs;
    for (int s : objects_of(OBJ_FADE_SPRITE)) {
        images.push_back(objects.f[O_IMAGE][s]);
        // A sprite that waits starts at a negative age, so the delay is the age with its sign
        // turned.
        delays.push_back(-objects.f[O_AGE][s]);
        xs.push_back(objects.f[O_X][s]);
    }
    std::vector<int> want_images, want_delays, want_xs;
    // The first bullet gives a gem but no number, so 20 bullets leave 19 sprites. The image climbs
    // from 142 and stays at 156 from n = 15 on; the delay grows by a frame every eight: 0 up to n
    // = 7, 1 up to 15, then 2.
    for (int n = 1; n < 20; n++) {
        want_images.push_back(std::min(141 + n, 156));
        want_delays.push_back(n / 8);
        want_xs.push_back(100 + 10 * n);
    }
    EXPECT_EQ(images, want_images);
    EXPECT_EQ(delays, want_delays);
    EXPECT_EQ(xs, want_xs);
    EXPECT_EQ(objects_of(OBJ_GEM).size(), 20u);
}

TEST_F(BombAttacks, DiamondSightsResumeAfterTheLastTargetAndFallBackOnTheOwner)
{
    put_enemy(10, 100, 100, 64, 50);
    put_enemy(20, 200, 100, 64, 50);
    put_enemy(30, 300, 100, 0, 50);  // cannot be shot: never locked
    const int slot = attack(STYLE_DIAMOND, 1, 0);
    std::vector<int> targets, ys, ses;
    // Runs one search and takes the sights it made off the field again, so that the next call does
    // not record them twice.
    auto search = [&](int t) {
        step_at(slot, t);
        for (int s = 0; s < POPUP_SLOTS; s++) {
            if (popups.f[P_TYPE][s] != OBJ_LOCK_SIGHT) continue;
            targets.push_back(popups.f[SG_TARGET][s]);
            ys.push_back(popups.f[P_Y][s]);
            EXPECT_EQ(popups.f[P_X][s], 480);
            popups.f[P_TYPE][s] = 0;
        }
        for (int se : sounds()) ses.push_back(se);
    };
    search(0);
    search(1);  // only every fourth frame searches
    put_enemy(15, 150, 100, 64, 50);
    search(4);
    search(8);
    search(12);
    // Each search goes on from the slot after the last target. Enemy 15 arrives after 10 was
    // locked and is still found before 20; then 30 is passed over and the search wraps round to
    // 10, which leaves slot 11 as the next start.
    EXPECT_EQ(targets, (std::vector<int>{10, 15, 20, 10}));
    EXPECT_EQ(ys, (std::vector<int>{80, 200, 320, 440}));
    EXPECT_EQ(ses, (std::vector<int>{24, 25, 26, 24}));
    EXPECT_EQ(actors.f[BA_SEARCH_SLOT][slot], 11);

    // With no enemy left, the searches at 16, 24 and 32 fall back on the owner, and those at 20,
    // 28 and 36 make no sight.
    for (int e : {10, 15, 20, 30}) free_actor(e);
    targets.clear();
    for (int t = 16; t < 40; t += 4) search(t);  // q = 4..9: the owner on even q only
    EXPECT_EQ(targets, (std::vector<int>{owner, owner, owner}));
    search(192);  // searching has ended
    EXPECT_EQ(targets.size(), 3u);
}

TEST_F(BombAttacks, JetCounterTakesALifeEvenTheLast)
{
    actors.f[PL_LIVES][owner] = 1;
    actors.f[A_X][owner] = 200;
    actors.f[A_Y][owner] = 300;
    const int slot = attack(STYLE_JET, 0, 1);
    step_at(slot, 160);
    EXPECT_EQ(actors.f[PL_LIVES][owner], 0);
    EXPECT_TRUE(played(SE_MISS));
    const auto dark = objects_of(OBJ_DARK_FLASH);
    ASSERT_EQ(dark.size(), 1u);
    EXPECT_EQ(objects.f[O_X][dark[0]], 200);
    EXPECT_EQ(objects.f[O_Y][dark[0]], 300);
    EXPECT_EQ(objects_of(OBJ_JITTER_SPARK).size(), 32u);

    SetUp();
    const int plain = attack(STYLE_JET, 0, 0);
    step_at(plain, 160);
    EXPECT_EQ(actors.f[PL_LIVES][owner], 3);
    EXPECT_TRUE(objects_of(OBJ_DARK_FLASH).empty());
}

namespace {

// The random numbers one frame takes. Those of the game itself must be the same whether or not the
// frame is drawn, or the frame rate would change the play; the extra ones in drawn belong to the
// picture.
struct Draws {
    const char* what;
    int style, counter, t;
    bool enemy;                // a shootable enemy at (320, 240), armour 50
    std::vector<int> drawn;    // GetRandomUpTo ranges on a drawn frame
    std::vector<int> undrawn;  // on a frame 30 FPS skips
};

std::vector<int> repeat(std::vector<int> block, int times)
{
    std::vector<int> out;
    for (int i = 0; i < times; i++) out.insert(out.end(), block.begin(), block.end());
    return out;
}

std::vector<int> join(std::vector<int> a, const std::vector<int>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

}  // namespace

TEST_F(BombAttacks, RandomDrawsFollowTheirOrderAndDrawingDrawsOnlyOnDrawnFrames)
{
    // The eight draws that shift the sword figure's picture. They come after the draws of the
    // game, so leaving them out on a skipped frame does not change what that frame's slash or
    // sparks receive.
    const std::vector<int> shake = repeat({3}, 8);
    const std::vector<Draws> cases = {
        {"fountain charge flash", STYLE_EMERALD, 0, 8, false, {1024}, {1024}},
        {"fountain charge, quiet frame", STYLE_EMERALD, 0, 9, false, {}, {}},
        {"fountain volley", STYLE_EMERALD, 0, 64, false, repeat({1024}, 5), repeat({1024}, 5)},
        {"fountain flash", STYLE_EMERALD, 0, 65, false, {1024}, {1024}},
        {"fountain ended", STYLE_EMERALD, 0, 144, false, {}, {}},
        {"slash", STYLE_JET, 0, 40, false, join({320, 160}, shake), {320, 160}},
        {"strike picture", STYLE_JET, 0, 41, false, shake, {}},
        {"counter sparks", STYLE_JET, 1, 160, false, join(repeat({1024, 1024, 64, 64}, 32), shake),
         repeat({1024, 1024, 64, 64}, 32)},
        {"judgement", STYLE_PEARL, 1, 72, true, join(join({96}, repeat({1024, 1024}, 16)), {2}),
         join({96}, repeat({1024, 1024}, 16))},
        {"judgement image", STYLE_PEARL, 1, 73, false, {2}, {}},
        {"judgement over", STYLE_PEARL, 1, 160, false, {}, {}},
        {"giant sparks", STYLE_AMORVINE, 0, 10, false, repeat({1024, 500, 16}, 4), repeat({1024, 500, 16}, 4)},
        {"giant strikes", STYLE_AMORVINE, 0, 10, true, join(repeat({1024, 500, 16}, 4), {16, 1024}),
         join(repeat({1024, 500, 16}, 4), {16, 1024})},
    };
    for (const Draws& c : cases) {
        for (bool undrawn : {false, true}) {
            SetUp();
            SCOPED_TRACE(testing::Message() << c.what << (undrawn ? " (undrawn)" : ""));
            if (c.enemy) put_enemy(40, 320, 240, 64, 50);
            settings.frame_rate = undrawn ? FRAME_RATE_30 : FRAME_RATE_60;
            // At 30 FPS the odd frame 7 is not drawn; at 60 FPS frame 8 is.
            set_frame(undrawn ? 7 : 8);
            const int slot = attack(c.style, 0, c.counter);
            step_at(slot, c.t);
            EXPECT_EQ(random_draws(), undrawn ? c.undrawn : c.drawn);
            if (undrawn) EXPECT_EQ(draw_calls(), 0);
            else EXPECT_GT(draw_calls(), 0);
        }
    }
}

// The blocks share one method: seed, take the draws in the expected order, seed again and run the
// step, which then receives the same numbers. The attack is spawned before the seeding, so nothing
// drawn by the spawn can shift the sequence.
TEST_F(BombAttacks, DrawnValuesLandWhereTheirOrderSays)
{
    // The slash: its y is drawn before its x.
    {
        const int slot = attack(STYLE_JET, 0, 0);
        SeedRandom(77);
        const int r1 = GetRandomUpTo(320);
        const int r2 = GetRandomUpTo(160);
        SeedRandom(77);
        step_at(slot, 40);
        const auto slashes = objects_of(OBJ_SWORD_SLASH);
        ASSERT_EQ(slashes.size(), 1u);
        EXPECT_EQ(objects.f[O_Y][slashes[0]], 80 + r1);
        EXPECT_EQ(objects.f[O_X][slashes[0]], -160 + r2);
    }
    // The counter sparks: speed, angle, y, x.
    {
        SetUp();
        actors.f[A_X][owner] = 200;
        actors.f[A_Y][owner] = 300;
        const int slot = attack(STYLE_JET, 1, 1);
        SeedRandom(78);
        const int speed = GetRandomUpTo(1024);
        const int angle = GetRandomUpTo(1024);
        const int dy = GetRandomUpTo(64);
        const int dx = GetRandomUpTo(64);
        SeedRandom(78);
        step_at(slot, 160);
        const int s = objects_of(OBJ_JITTER_SPARK).at(0);
        EXPECT_EQ(objects.f[O_SPEED][s], 1024 + speed);
        EXPECT_EQ(objects.f[O_ANGLE][s], angle);
        EXPECT_EQ(objects.f[O_X][s], 200 - 32 + dx);
        EXPECT_EQ(objects.f[O_Y][s], 300 - 32 + dy);
    }
    // The fountain: one draw per shot, each turned 205 further.
    {
        SetUp();
        const int slot = attack(STYLE_EMERALD, 0, 0);
        SeedRandom(79);
        std::vector<int> want;
        // The turned angle is not wrapped: the fifth shot adds 820 to its draw and may lie beyond
        // 1024.
        for (int k = 0; k < 5; k++) want.push_back(GetRandomUpTo(1024) + 205 * k);
        SeedRandom(79);
        step_at(slot, 64);
        std::vector<int> angles;
        for (int s : objects_of(OBJ_PLAYER_SHOT)) angles.push_back(objects.f[O_ANGLE][s]);
        EXPECT_EQ(angles, want);
    }
    // The giant's sparks: angle, distance, scale, placed on the polar offset;
    // then a struck enemy's spark takes its scale before its angle.
    {
        SetUp();
        put_enemy(40, 320, 240, 64, 50);
        const int slot = attack(STYLE_AMORVINE, 0, 0);
        SeedRandom(80);
        const int angle = GetRandomUpTo(1024);
        const int d = GetRandomUpTo(500);
        const int scale = GetRandomUpTo(16);
        // Four sparks take twelve draws; the first three were kept above, so nine are passed over.
        // Their ranges need not match, provided that each call moves the generator on by one step.
        for (int i = 0; i < 9; i++) GetRandomUpTo(1024);
        const int hit_scale = GetRandomUpTo(16);
        const int hit_angle = GetRandomUpTo(1024);
        SeedRandom(80);
        step_at(slot, 10);  // centre (0, 400)
        const auto sparks = objects_of(OBJ_JITTER_SPARK);
        ASSERT_EQ(sparks.size(), 5u);
        EXPECT_EQ(objects.f[O_X][sparks[0]], polar_x(angle, d));
        EXPECT_EQ(objects.f[O_Y][sparks[0]], 400 + polar_y(angle, d));
        EXPECT_EQ(objects.f[O_ANGLE][sparks[0]], angle);
        EXPECT_EQ(objects.f[PT_SCALE][sparks[0]], 24 + scale);
        EXPECT_EQ(objects.f[O_X][sparks[4]], 320);
        EXPECT_EQ(objects.f[PT_SCALE][sparks[4]], 24 + hit_scale);
        EXPECT_EQ(objects.f[O_ANGLE][sparks[4]], hit_angle);
    }
    // The release: a gem's angle, then each struck enemy's spark.
    {
        SetUp();
        put_enemy(40, 400, 100, 0, 5);
        put_bullet(10, 50, 60);
        const int slot = attack(STYLE_SAPPHIRE, 0, 0);
        SeedRandom(81);
        const int gem_angle = GetRandomUpTo(1024);
        const int spark_angle = GetRandomUpTo(1024);
        SeedRandom(81);
        step_at(slot, 180);
        EXPECT_EQ(objects.f[O_ANGLE][objects_of(OBJ_GEM).at(0)], gem_angle);
        int struck = -1;
        // The release leaves other jitter sparks as well, so the one on the struck enemy is picked
        // out by its image. Without a match the index stays -1, and the assertion stops the test
        // before it is used.
        for (int s : objects_of(OBJ_JITTER_SPARK))
            if (objects.f[O_IMAGE][s] == IMG_CYAN_SPARK) struck = s;
        ASSERT_GE(struck, 0);
        EXPECT_EQ(objects.f[O_ANGLE][struck], spark_angle);
        EXPECT_EQ(objects.f[O_X][struck], 400);
    }
    // The judgement: the beam's height, then two draws per spark, speed first.
    {
        SetUp();
        put_enemy(40, 500, 240, 64, 50);
        const int slot = attack(STYLE_PEARL, 0, 1);
        SeedRandom(82);
        const int dy = GetRandomUpTo(96);
        const int speed = GetRandomUpTo(1024);
        const int angle = GetRandomUpTo(1024);
        SeedRandom(82);
        step_at(slot, 72);
        std::vector<int> speeds;
        for (int s : objects_of(OBJ_FLASH)) {
            EXPECT_EQ(objects.f[O_Y][s], 240 - 48 + dy);
            EXPECT_EQ(objects.f[O_X][s], actors.f[A_X][slot] + 240);
            speeds.push_back(objects.f[O_SPEED][s]);
        }
        EXPECT_EQ(speeds, (std::vector<int>{-4800, 0, 4800}));  // flying left, standing, flying right
        const int s = objects_of(OBJ_JITTER_SPARK).at(0);
        EXPECT_EQ(objects.f[O_SPEED][s], 1024 + speed);
        EXPECT_EQ(objects.f[O_ANGLE][s], angle);
    }
}

TEST_F(BombAttacks, FiguresGlideToAStopBobAndFaceTheirWay)
{
    // Facing right the figure is mirrored; it bobs by trunc(16 sin(t pi/32)).
    const int right = attack(STYLE_RUBY, 0, 0, 600, 240);
    for (int t = 0; t < 8; t++) update_bomb_attack(right);
    // The figure is kept between x = 32 and 608; starting at 600 with a speed of 8 it reaches the
    // border at once.
    EXPECT_EQ(actors.f[A_X][right], 608);  // held inside the field
    step_at(right, 8);
    EXPECT_EQ(actors.f[A_VX][right], 5);  // 8, one less every fourth frame
    const auto drawn = calls_starting("DrawMirrorGraph");
    ASSERT_EQ(drawn.size(), 1u);
    // The picture's corner lies 48 px left of the figure and 64 px above it. At age 8 the bob is
    // 16 sin(pi/4) = 11.3, cut to 11, so y is 240 + 11 - 64 = 187 and x is 608 - 48 = 560.
    EXPECT_EQ(drawn[0], "DrawMirrorGraph(560,187," + std::to_string(IMAGE_HANDLE_BASE + 2051) + ",1)");
    EXPECT_EQ(count_calls("DrawGraph"), 0);

    SetUp();
    const int left = attack(STYLE_EMERALD, 1, 0, 40, 240);
    for (int t = 0; t < 24; t++) update_bomb_attack(left);
    EXPECT_EQ(actors.f[A_X][left], 32);
    // From -8 the speed loses one at ages 0, 4, 8, 12, 16 and 20.
    EXPECT_EQ(actors.f[A_VX][left], -2);
    step_at(left, 20);
    const auto left_drawn = calls_starting("DrawGraph");
    ASSERT_EQ(left_drawn.size(), 1u);
    // At age 20 the bob is 14.8, cut to 14, which gives y = 190.
    EXPECT_EQ(left_drawn[0], "DrawGraph(-16,190," + std::to_string(IMAGE_HANDLE_BASE + 2067) + ",1)");

    // The giant's picture crosses the field at twice its size.
    SetUp();
    const int giant = attack(STYLE_AMORVINE, 0, 0);
    // One update straight at age 50 is enough, because the giant's place follows from its age and
    // is not summed up frame by frame.
    step_at(giant, 50);
    const auto rota = calls_starting("DrawRotaGraph");
    ASSERT_EQ(rota.size(), 1u);
    EXPECT_EQ(rota[0], "DrawRotaGraph(320,80,2,0," +
                           std::to_string(IMAGE_HANDLE_BASE + PICTURE_IMAGE_FIRST + PIC_BOMB_2) + ",1,0)");
    EXPECT_GE(screen_shake, 20);
}
