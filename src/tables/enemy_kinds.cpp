#include "tables/enemy_kinds.h"

#include "tables/enemy_kind_ids.h"

// Every named kind has a row.
static_assert(KIND_UNUSED_59 < ENEMY_KIND_COUNT);

const EnemyKind enemy_kinds[ENEMY_KIND_COUNT] = {
    {0, 0, 0, 0},            // 0
    {0, 0, 0, 0},            // 1
    {4, 4000, 3, 10},        // KIND_KABOCHA_DART
    {4, 4000, 3, 30},        // KIND_KABOCHA_DIVE
    {4, 4000, 3, 30},        // KIND_KABOCHA_RISE
    {4, 4000, 5, 20},        // KIND_KABOCHA_RING
    {240, 8000, 24, 480},    // KIND_SHARLEY
    {9, 4000, 5, 10},        // KIND_GUNABBIT
    {7, 4000, 10, 20},       // KIND_ASSROCK_LEFTWARD
    {65536, 0, 3, 0},        // KIND_WAVEWAVE
    {16, 5000, 10, 120},     // KIND_HELLISHER
    {128, 6400, 10, 10},     // KIND_HELLSHELL
    {2, 2000, 2, 20},        // KIND_MISSOWWWWWE
    {400, 0, 48, 1280},      // KIND_RAPHAEL
    {60, 4000, 10, 30},      // KIND_PENPENGUNZ
    {240, 0, 10, 160},       // KIND_COCKSHELL
    {4, 0, 6, 20},           // KIND_HOTROXS
    {7, 4000, 10, 20},       // KIND_ASSROCK_RIGHTWARD
    {4, 4000, 3, 10},        // KIND_AHCOBAK
    {4, 4000, 3, 10},        // KIND_AHCOBOK
    {320, 8000, 40, 480},    // KIND_ATODELIE
    {240, 8000, 40, 480},    // KIND_MARIENORE
    {9999999, 0, 0, 0},      // KIND_BOSS_CTRL1
    {1200, 0, 48, 2560},     // KIND_CHATNOIR
    {200, 4000, 30, 320},    // KIND_LE_PAILLE_AU_NEZ
    {60, 4000, 10, 160},     // KIND_FANGER
    {120, 4000, 10, 320},    // KIND_DRAVOBONE
    {120, 4000, 10, 320},    // KIND_DRAVOWING
    {320, 0, 24, 640},       // KIND_DRAVOLUNE
    {80, 5000, 10, 120},     // KIND_YANKEE_CORE
    {20, 4000, 10, 60},      // KIND_ROSSA
    {280, 8000, 36, 480},    // KIND_PAMELAH
    {10, 0, 8, 120},         // KIND_FOXBLAZE
    {20, 4000, 10, 60},      // KIND_ROSSA_UPPER
    {400, 0, 48, 480},       // KIND_L_ETOIRS
    {200, 8000, 0, 0},       // KIND_SHARLEY_SHIELD
    {200, 8000, 0, 0},       // KIND_MARIEL
    {9, 4000, 5, 20},        // KIND_USA_BEAMER_LEFTWARD
    {7, 4000, 5, 20},        // KIND_USA_BEAMER_RIGHTWARD
    {60, 6400, 10, 120},     // KIND_SAMOHT_JR
    {240, 6000, 24, 480},    // KIND_MARICANOSO
    {240, 6000, 24, 480},    // KIND_BALMYA
    {40, 0, 10, 120},        // KIND_SCARABE
    {4, 4000, 3, 20},        // KIND_KABOCHA_WEAVE
    {4, 4000, 3, 20},        // KIND_KABOCHA_STOP
    {240, 6000, 48, 480},    // KIND_GABRIEL
    {60, 6000, 10, 120},     // KIND_TRAINZ
    {4, 4000, 3, 10},        // KIND_KABOCHA_STRAIGHT
    {4, 4000, 4, 20},        // KIND_KABOCHA_LOOP
    {400, 0, 48, 480},       // KIND_CUCURBITA_MOSCHATA
    {10, 0, 10, 120},        // KIND_R_CANNON
    {4, 4000, 8, 20},        // KIND_DANCING_EDGE
    {9999999, 0, 0, 0},      // KIND_HIGHWAY
    {400, 0, 24, 480},       // KIND_EL_DORADA
    {10, 6000, 7, 10},       // KIND_MADMAX
    {30, 4000, 4, 30},       // KIND_SCARABE_SPIRAL
    {9999999, 0, 48, 4400},  // KIND_ELYSIUM
    {9999999, 0, 0, 0},      // KIND_BOSS_CTRL2
    {10, 0, 10, 120},        // KIND_UNUSED_58
    {10, 0, 10, 120},        // KIND_UNUSED_59
    {10, 0, 10, 120},        // 60
    {10, 0, 10, 120},        // 61
    {10, 0, 10, 120},        // 62
    {10, 0, 10, 120},        // 63
};
