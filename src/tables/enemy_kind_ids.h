// Enemy kinds by name. An enemy's type code is 512 + kind; the names follow
// the kinds' boss gauge names, with a word added where two kinds share one.
// One row per kind below gives both KIND_<name> (the kind: the index of its
// script, its table row and its gauge name) and TYPE_<name> (its type code).
// Kinds 0 and 1 are never spawned; 60-63 have table rows but no script.
#pragma once

constexpr int ENEMY_TYPE_BASE = 512;

// clang-format off
#define ENEMY_KIND_LIST(KIND) \
    KIND(KABOCHA_DART, 2)          /* darts in, drifts, fires, flies off */ \
    KIND(KABOCHA_DIVE, 3)          /* dives down across the screen */ \
    KIND(KABOCHA_RISE, 4)          /* the rising twin of the diver */ \
    KIND(KABOCHA_RING, 5)          /* stops and bursts into a ring */ \
    KIND(SHARLEY, 6)               /* large enemy holding the right side */ \
    KIND(GUNABBIT, 7)              /* stops to charge, fires arrows */ \
    KIND(ASSROCK_LEFTWARD, 8)      /* tumbling rock crossing to the left */ \
    KIND(WAVEWAVE, 9)              /* unseen emitter of bullet walls */ \
    KIND(HELLISHER, 10)            /* stops, sprays, rushes past */ \
    KIND(HELLSHELL, 11)            /* slow armoured turret */ \
    KIND(MISSOWWWWWE, 12)          /* steered missile */ \
    KIND(RAPHAEL, 13)              /* huge winged enemy behind two shields */ \
    KIND(PENPENGUNZ, 14)           /* gunship launching missiles */ \
    KIND(COCKSHELL, 15)            /* shell that opens to fire rings */ \
    KIND(HOTROXS, 16)              /* spinning blade */ \
    KIND(ASSROCK_RIGHTWARD, 17)    /* tumbling rock crossing from the left */ \
    KIND(AHCOBAK, 18)              /* flies left firing weaving shots */ \
    KIND(AHCOBOK, 19)              /* bobs up and down */ \
    KIND(ATODELIE, 20)             /* bladed large enemy */ \
    KIND(MARIENORE, 21)            /* flower growing out of the ground */ \
    KIND(BOSS_CTRL1, 22)           /* brings in the first boss and its parts */ \
    KIND(CHATNOIR, 23)             /* the first boss */ \
    KIND(LE_PAILLE_AU_NEZ, 24)     /* boss part; the parts are 24-28 */ \
    KIND(FANGER, 25)               /* boss part, two of them */ \
    KIND(DRAVOBONE, 26)            /* boss part */ \
    KIND(DRAVOWING, 27)            /* boss part */ \
    KIND(DRAVOLUNE, 28)            /* the top boss part */ \
    KIND(YANKEE_CORE, 29)          /* shuttling core */ \
    KIND(ROSSA, 30)                /* turns to face the player */ \
    KIND(PAMELAH, 31)              /* large enemy ringed by four flames */ \
    KIND(FOXBLAZE, 32)             /* flame circling its parent */ \
    KIND(ROSSA_UPPER, 33)          /* the upper-entry twin */ \
    KIND(L_ETOIRS, 34)             /* spiral of stars */ \
    KIND(SHARLEY_SHIELD, 35)       /* shield passing its damage to its parent */ \
    KIND(MARIEL, 36)               /* the other shield */ \
    KIND(USA_BEAMER_LEFTWARD, 37)  /* from the right, firing left */ \
    KIND(USA_BEAMER_RIGHTWARD, 38) /* from the left, firing right */ \
    KIND(SAMOHT_JR, 39)            /* fast fighter */ \
    KIND(MARICANOSO, 40)           /* large enemy calling beamers */ \
    KIND(BALMYA, 41)               /* large enemy sending spiralling scarabs */ \
    KIND(SCARABE, 42)              /* spinning beetle */ \
    KIND(KABOCHA_WEAVE, 43)        /* weaves through the field */ \
    KIND(KABOCHA_STOP, 44)         /* stops to fire */ \
    KIND(GABRIEL, 45)              /* large laser ship */ \
    KIND(TRAINZ, 46)               /* a car of a train */ \
    KIND(KABOCHA_STRAIGHT, 47)     /* flies straight, fires once */ \
    KIND(KABOCHA_LOOP, 48)         /* loops back to the right */ \
    KIND(CUCURBITA_MOSCHATA, 49)   /* the great pumpkin */ \
    KIND(R_CANNON, 50)             /* unseen cannon circling its parent */ \
    KIND(DANCING_EDGE, 51)         /* spins, then dashes */ \
    KIND(HIGHWAY, 52)              /* unseen; fires the bullet lanes */ \
    KIND(EL_DORADA, 53)            /* long serpent */ \
    KIND(MADMAX, 54)               /* car charging across */ \
    KIND(SCARABE_SPIRAL, 55)       /* BALMYA's spiralling child */ \
    KIND(ELYSIUM, 56)              /* the second boss */ \
    KIND(BOSS_CTRL2, 57)           /* brings in the second boss */ \
    KIND(UNUSED_58, 58)            /* never spawned; waits forever */ \
    KIND(UNUSED_59, 59)            /* never spawned; waits forever */
// clang-format on

enum EnemyKindId : int {
#define ENEMY_KIND_ID(name, kind) KIND_##name = kind,
    ENEMY_KIND_LIST(ENEMY_KIND_ID)
#undef ENEMY_KIND_ID
};

enum EnemyTypeId : int {
#define ENEMY_TYPE_ID(name, kind) TYPE_##name = ENEMY_TYPE_BASE + kind,
    ENEMY_KIND_LIST(ENEMY_TYPE_ID)
#undef ENEMY_TYPE_ID
};
