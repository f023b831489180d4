#include "play/boss_registry.h"

#include "play/pools.h"
#include "tables/enemy_kind_ids.h"

// The kind names count type codes from the first enemy type.
static_assert(ENEMY_TYPE_BASE == OBJ_ENEMY);

int boss_kinds[BOSS_REGISTRY_SIZE];
int boss_slots[BOSS_REGISTRY_SIZE];

const char* const boss_names[ENEMY_KIND_COUNT] = {
    "",                    // 0
    "",                    // 1
    "KABOCHA",             // KIND_KABOCHA_DART
    "KABOCHA",             // KIND_KABOCHA_DIVE
    "KABOCHA",             // KIND_KABOCHA_RISE
    "KABOCHA",             // KIND_KABOCHA_RING
    "SHARLEY",             // KIND_SHARLEY
    "GUNABBIT",            // KIND_GUNABBIT
    "ASSROCK",             // KIND_ASSROCK_LEFTWARD
    "WAVEWAVE",            // KIND_WAVEWAVE
    "HELLISHER",           // KIND_HELLISHER
    "HELLSHELL",           // KIND_HELLSHELL
    "MISSOWWWWWE",         // KIND_MISSOWWWWWE
    "RAPHAEL",             // KIND_RAPHAEL
    "PENPENGUNZ",          // KIND_PENPENGUNZ
    "COCKSHELL",           // KIND_COCKSHELL
    "HOTROXS",             // KIND_HOTROXS
    "ASSROCK",             // KIND_ASSROCK_RIGHTWARD
    "AHCOBAK",             // KIND_AHCOBAK
    "AHCOBOK",             // KIND_AHCOBOK
    "ATODELIE",            // KIND_ATODELIE
    "MARIENORE",           // KIND_MARIENORE
    "BOSS CTRL1",          // KIND_BOSS_CTRL1
    "CHATNOIR",            // KIND_CHATNOIR
    "LE PAILLE AU NEZ",    // KIND_LE_PAILLE_AU_NEZ
    "FANGER",              // KIND_FANGER
    "DRAVOBONE",           // KIND_DRAVOBONE
    "DRAVOWING",           // KIND_DRAVOWING
    "DRAVOLUNE",           // KIND_DRAVOLUNE
    "YANKEE CORE",         // KIND_YANKEE_CORE
    "ROSSA",               // KIND_ROSSA
    "PAMELAH",             // KIND_PAMELAH
    "FOXBLAZE",            // KIND_FOXBLAZE
    "ROSSA",               // KIND_ROSSA_UPPER
    "L ETOIRS",            // KIND_L_ETOIRS
    "SHARLEY",             // KIND_SHARLEY_SHIELD
    "MARIEL",              // KIND_MARIEL
    "USA BEAMER",          // KIND_USA_BEAMER_LEFTWARD
    "USA BEAMER",          // KIND_USA_BEAMER_RIGHTWARD
    "SAMOHT JR",           // KIND_SAMOHT_JR
    "MARICANOSO",          // KIND_MARICANOSO
    "BALMYA",              // KIND_BALMYA
    "SCARABE",             // KIND_SCARABE
    "KABOCHA",             // KIND_KABOCHA_WEAVE
    "KABOCHA",             // KIND_KABOCHA_STOP
    "GABRIEL",             // KIND_GABRIEL
    "TRAINZ",              // KIND_TRAINZ
    "KABOCHA",             // KIND_KABOCHA_STRAIGHT
    "KABOCHA",             // KIND_KABOCHA_LOOP
    "CUCURBITA MOSCHATA",  // KIND_CUCURBITA_MOSCHATA
    "R CANNON",            // KIND_R_CANNON
    "DANCING EDGE",        // KIND_DANCING_EDGE
    "HIGHWAY",             // KIND_HIGHWAY
    "EL DORADA",           // KIND_EL_DORADA
    "MADMAX",              // KIND_MADMAX
    "SCARABE",             // KIND_SCARABE_SPIRAL
    "ELYSIUM",             // KIND_ELYSIUM
    "BOSS CTRL2",          // KIND_BOSS_CTRL2
    "",                    // KIND_UNUSED_58
    "",                    // KIND_UNUSED_59
    "",                    // 60
    "",                    // 61
    "",                    // 62
    "",                    // 63
};

void clear_boss_registry()
{
    for (int i = 0; i < BOSS_REGISTRY_SIZE; i++) {
        boss_kinds[i] = 0;
        boss_slots[i] = 0;
    }
}

void register_boss(int slot, int kind)
{
    for (int i = 0; i < BOSS_REGISTRY_SIZE; i++) {
        if (boss_slots[i] == 0) {
            boss_slots[i] = slot;
            boss_kinds[i] = kind;
            return;
        }
    }
}
