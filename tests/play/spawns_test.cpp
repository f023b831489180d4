/*
 * Spawns gems, bullet debris and bomb attacks and compares the whole resulting pool slot with a
 * complete expected one. The pools store their data as f[field][slot], so read_slot gathers one
 * slot's values across the fields, while slot_of builds the expectation from a short list. The
 * fixture empties the pools and restarts the shared spawn_serial, and the table-driven tests call
 * SetUp again before each case so that slot and serial are known in advance. The last two tests
 * cover what the spawns have in common: refusal when a pool is full, and one serial counter across
 * the pools.
 */
#include <gtest/gtest.h>

#include <array>
#include <initializer_list>
#include <utility>

#include "foundation/images.h"
#include "play/bomb_attacks.h"
#include "play/enemy_bullets.h"
#include "play/gems.h"
#include "play/player.h"
#include "play/pools.h"
#include "tables/enemy_kind_ids.h"

namespace {

using Slot = std::array<int, POOL_FIELDS>;
using Fields = std::initializer_list<std::pair<int, int>>;

// A whole slot: the listed fields, every other one 0.
Slot slot_of(Fields fields)
{
    // The braces zero the array, so a field that a spawn sets but the test does not list shows up
    // as a mismatch against 0.
    Slot s{};
    for (const auto& [k, v] : fields) s[k] = v;
    return s;
}

// N is deduced from the array, so one reader serves the object, bullet and actor pools whatever
// their slot counts.
template <int N>
Slot read_slot(const int (&f)[POOL_FIELDS][N], int slot)
{
    Slot s{};
    for (int k = 0; k < POOL_FIELDS; k++) s[k] = f[k][slot];
    return s;
}

class Spawns : public testing::Test {
protected:
    void SetUp() override
    {
        reset_actors();
        reset_object_pools();
        reset_bullets();
        spawn_serial = SPAWN_SERIAL_START;
    }
};

// Velocities use pi rounded to single precision and truncate toward zero, so
// a quarter turn at 1024 comes out 1023, not 1024.
struct PolarCase {
    // A full turn is 1024 angle units, so 1100 acts like 76, and a negative speed reverses both
    // components. Angle 300 at speed -500 has a cosine near -0.267 and a sine near 0.964, giving
    // 133.4 and -481.9, which truncate to 133 and -481.
    int x, y, angle, speed;
    int vx, vy;
};

// Some rows start outside the field, at x -10 or y -5, because a spawn must store the position it
// is given without clamping it.
const PolarCase polar_cases[] = {
    {100, 200, 0, 1024, 1024, 0},    {100, 200, 256, 1024, 0, 1023}, {100, 200, 512, 1024, -1023, 0},
    {-10, 480, 128, 1000, 707, 707}, {640, -5, 768, 300, 0, -299},   {0, 0, -100, 777, 635, -447},
    {7, 9, 1100, 2000, 1786, 899},   {7, 9, 300, -500, 133, -481},
};

}  // namespace

TEST_F(Spawns, GemWritesPositionVelocityImageAndSerial)
{
    struct ImageCase {
        int image, type;
    };
    // Among these images IMG_LIFE_ITEM alone changes the object type; the bad gem and the plain
    // numbers 106 and 108 still make an OBJ_GEM.
    const ImageCase images[] = {
        {IMG_GEM, OBJ_GEM}, {IMG_BAD_GEM, OBJ_GEM}, {106, OBJ_GEM}, {108, OBJ_GEM}, {IMG_LIFE_ITEM, OBJ_LIFE_ITEM},
    };
    for (const ImageCase& im : images) {
        for (const PolarCase& c : polar_cases) {
            // Without a reset here the second case would land in a later slot with a later serial,
            // and the fixed expectations would fail.
            SetUp();
            const int slot = spawn_gem(c.x, c.y, c.angle, c.speed, im.image);
            ASSERT_EQ(slot, FIRST_SLOT);
            // The fine position is the position times 256, so x -10 becomes -2560. Angle and speed
            // are kept as passed: 1100 is not reduced to 76.
            const Slot want = slot_of({
                {O_TYPE, im.type},
                {O_X, c.x},
                {O_Y, c.y},
                {O_VX, c.vx},
                {O_VY, c.vy},
                {O_FINE_X, c.x * 256},
                {O_FINE_Y, c.y * 256},
                {O_ANGLE, c.angle},
                {O_SPEED, c.speed},
                {O_IMAGE, im.image},
                {O_SERIAL, SPAWN_SERIAL_START},
            });
            EXPECT_EQ(read_slot(objects.f, slot), want) << im.image << " angle " << c.angle;
            EXPECT_EQ(spawn_serial, SPAWN_SERIAL_START + 1);
        }
    }
}

TEST_F(Spawns, DebrisIsAHarmlessShortLivedBulletWithNoOwner)
{
    for (const PolarCase& c : polar_cases) {
        SetUp();
        // Debris shares the bullet pool and the OBJ_ENEMY_BULLET type with real shots; the
        // lifetime of 15 and the fields left at 0 set it apart.
        const int slot = spawn_bullet_debris(c.x, c.y, c.angle, c.speed, 892);
        ASSERT_EQ(slot, FIRST_SLOT);
        // No flags, hit radius, owner, owner serial, spawn level or start
        // values: only what is listed here.
        const Slot want = slot_of({
            {B_TYPE, OBJ_ENEMY_BULLET},
            {B_X, c.x},
            {B_Y, c.y},
            {B_VX, c.vx},
            {B_VY, c.vy},
            {B_FINE_X, c.x * 256},
            {B_FINE_Y, c.y * 256},
            {B_ANGLE, c.angle},
            {B_SPEED, c.speed},
            {B_IMAGE, 892},
            {B_LIFETIME, 15},
            {B_SERIAL, SPAWN_SERIAL_START},
        });
        EXPECT_EQ(read_slot(bullets.f, slot), want) << "angle " << c.angle;
        EXPECT_EQ(spawn_serial, SPAWN_SERIAL_START + 1);
    }
}

TEST_F(Spawns, BombAttackStartsByTheOwnersStyleFacingAndCounterFlag)
{
    // The attack goes into the same actor pool as its owner, so with the owner in the first slot
    // it must land in the one after.
    constexpr int OWNER = FIRST_SLOT;
    constexpr int PX = 200;
    constexpr int PY = 300;
    struct Case {
        int style, facing, counter;
        int x, y, vx, vy, active;
    };
    // DIAMOND and JET enter at the edge behind the facing, at height 240: facing 1 starts at x 640
    // and moves left. SAPPHIRE rises from the bottom centre whatever the facing, and RUBY, EMERALD
    // and PEARL start at the point passed in.
    const Case cases[] = {
        {STYLE_RUBY, 0, 0, PX, PY, 8, 0, 240},
        {STYLE_RUBY, 1, 1, PX, PY, -8, 0, 240},
        {STYLE_DIAMOND, 0, 0, 0, 240, 11, 0, 240},
        {STYLE_DIAMOND, 1, 0, 640, 240, -11, 0, 240},
        {STYLE_SAPPHIRE, 1, 1, 320, 480, 0, -10, 220},
        {STYLE_EMERALD, 0, 0, PX, PY, 8, 0, 196},
        {STYLE_EMERALD, 1, 0, PX, PY, -8, 0, 196},
        {STYLE_JET, 0, 1, 0, 240, 10, 0, 200},
        {STYLE_JET, 1, 0, 640, 240, -10, 0, 200},
        // The counter form backs away from the facing and acts longer.
        {STYLE_PEARL, 0, 0, PX, PY, 8, 0, 80},
        {STYLE_PEARL, 1, 0, PX, PY, -8, 0, 80},
        {STYLE_PEARL, 0, 1, PX, PY, -8, 0, 200},
        {STYLE_PEARL, 1, 1, PX, PY, 8, 0, 200},
        {STYLE_AMORVINE, 1, 0, 0, 0, 0, 0, 240},
        // An unknown style still spawns, with nothing to move or act on.
        {9, 1, 1, 0, 0, 0, 0, 0},
        {-1, 0, 0, 0, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SetUp();
        actors.f[A_TYPE][OWNER] = OBJ_PLAYER;
        // The style is read from the owner's slot rather than passed as an argument, so it has to
        // be set after SetUp has emptied the pool and before the spawn.
        actors.f[A_STYLE][OWNER] = c.style;
        const int slot = spawn_bomb_attack(PX, PY, c.facing, OWNER, c.counter);
        ASSERT_EQ(slot, OWNER + 1);
        const Slot want = slot_of({
            {A_TYPE, OBJ_BOMB_ATTACK},
            {A_X, c.x},
            {A_Y, c.y},
            {A_VX, c.vx},
            {A_VY, c.vy},
            {BA_FACING, c.facing},
            {A_OWNER, OWNER},
            {BA_KIND, c.style},
            {BA_ACTIVE_FRAMES, c.active},
            {BA_COUNTER_BOMB, c.counter ? 1 : 0},
            {A_SERIAL, SPAWN_SERIAL_START},
        });
        EXPECT_EQ(read_slot(actors.f, slot), want)
            << "style " << c.style << " facing " << c.facing << " counter " << c.counter;
        EXPECT_EQ(spawn_serial, SPAWN_SERIAL_START + 1);
    }
}

TEST_F(Spawns, FullPoolsSpawnNothingAndKeepTheSerial)
{
    // Filling begins at slot 0, not FIRST_SLOT, so that no slot is left free wherever a search
    // looks.
    for (int s = 0; s < OBJECT_SLOTS; s++) objects.f[O_TYPE][s] = OBJ_SPARK;
    for (int s = 0; s < BULLET_SLOTS; s++) bullets.f[B_TYPE][s] = OBJ_ENEMY_BULLET;
    for (int s = 0; s < ACTOR_SLOTS; s++) {
        actors.f[A_TYPE][s] = TYPE_KABOCHA_DART;
        actors.f[A_STYLE][s] = STYLE_RUBY;
    }
    // These are full copies, arrays included, so the comparison below is against the old values
    // and not the live pools.
    const ObjectPool objects_before = objects;
    const BulletPool bullets_before = bullets;
    const ActorPool actors_before = actors;

    EXPECT_EQ(spawn_gem(100, 100, 0, 1024, IMG_GEM), -1);
    EXPECT_EQ(spawn_gem(100, 100, 0, 1024, IMG_LIFE_ITEM), -1);
    EXPECT_EQ(spawn_bullet_debris(100, 100, 0, 1024, 892), -1);
    EXPECT_EQ(spawn_bomb_attack(100, 100, 0, FIRST_SLOT, 1), -1);

    EXPECT_EQ(spawn_serial, SPAWN_SERIAL_START);
    // Cursors may move in a failed search; the slots must not.
    for (int k = 0; k < POOL_FIELDS; k++) {
        for (int s = 0; s < OBJECT_SLOTS; s++)
            ASSERT_EQ(objects.f[k][s], objects_before.f[k][s]) << "object " << s << " field " << k;
        for (int s = 0; s < BULLET_SLOTS; s++)
            ASSERT_EQ(bullets.f[k][s], bullets_before.f[k][s]) << "bullet " << s << " field " << k;
        for (int s = 0; s < ACTOR_SLOTS; s++)
            ASSERT_EQ(actors.f[k][s], actors_before.f[k][s]) << "actor " << s << " field " << k;
    }
}

TEST_F(Spawns, OneSerialCounterRunsThroughEverySpawnInCallOrder)
{
    actors.f[A_TYPE][FIRST_SLOT] = OBJ_PLAYER;
    actors.f[A_STYLE][FIRST_SLOT] = STYLE_JET;
    // The calls alternate between three pools on purpose: with a counter per pool the first gem,
    // debris and attack would each get 12345 instead of 12345, 12346 and 12347.
    const int g1 = spawn_gem(10, 10, 0, 1024, IMG_GEM);
    const int d1 = spawn_bullet_debris(10, 10, 0, 1024, 892);
    const int b1 = spawn_bomb_attack(10, 10, 0, FIRST_SLOT, 0);
    const int g2 = spawn_gem(10, 10, 0, 1024, IMG_LIFE_ITEM);
    const int d2 = spawn_bullet_debris(10, 10, 0, 1024, 892);
    const int b2 = spawn_bomb_attack(10, 10, 1, FIRST_SLOT, 1);

    EXPECT_EQ(objects.f[O_SERIAL][g1], 12345);
    EXPECT_EQ(bullets.f[B_SERIAL][d1], 12346);
    EXPECT_EQ(actors.f[A_SERIAL][b1], 12347);
    EXPECT_EQ(objects.f[O_SERIAL][g2], 12348);
    EXPECT_EQ(bullets.f[B_SERIAL][d2], 12349);
    EXPECT_EQ(actors.f[A_SERIAL][b2], 12350);
    EXPECT_EQ(spawn_serial, 12351);
    // Each spawn marks its slot, so the next one takes the slot after it.
    EXPECT_EQ(g2, g1 + 1);
    // Slots are handed out per pool, so the index grows by one even though two spawns into other
    // pools came in between.
    EXPECT_EQ(d2, d1 + 1);
    EXPECT_EQ(b2, b1 + 1);
}
