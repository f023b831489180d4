#include "play/boss_registry.h"

int boss_kinds[BOSS_REGISTRY_SIZE];
int boss_slots[BOSS_REGISTRY_SIZE];

const char* const boss_names[64] = {
    "",
    "",
    "KABOCHA",
    "KABOCHA",
    "KABOCHA",
    "KABOCHA",  // 2-5
    "SHARLEY",
    "GUNABBIT",
    "ASSROCK",
    "WAVEWAVE",  // 6-9
    "HELLISHER",
    "HELLSHELL",
    "MISSOWWWWWE",
    "RAPHAEL",  // 10-13
    "PENPENGUNZ",
    "COCKSHELL",
    "HOTROXS",
    "ASSROCK",  // 14-17
    "AHCOBAK",
    "AHCOBOK",
    "ATODELIE",
    "MARIENORE",  // 18-21
    "BOSS CTRL1",
    "CHATNOIR",
    "LE PAILLE AU NEZ",
    "FANGER",  // 22-25
    "DRAVOBONE",
    "DRAVOWING",
    "DRAVOLUNE",
    "YANKEE CORE",  // 26-29
    "ROSSA",
    "PAMELAH",
    "FOXBLAZE",
    "ROSSA",  // 30-33
    "L ETOIRS",
    "SHARLEY",
    "MARIEL",
    "USA BEAMER",  // 34-37
    "USA BEAMER",
    "SAMOHT JR",
    "MARICANOSO",
    "BALMYA",  // 38-41
    "SCARABE",
    "KABOCHA",
    "KABOCHA",
    "GABRIEL",  // 42-45
    "TRAINZ",
    "KABOCHA",
    "KABOCHA",
    "CUCURBITA MOSCHATA",  // 46-49
    "R CANNON",
    "DANCING EDGE",
    "HIGHWAY",
    "EL DORADA",  // 50-53
    "MADMAX",
    "SCARABE",
    "ELYSIUM",
    "BOSS CTRL2",  // 54-57
    "",
    "",
    "",
    "",
    "",
    "",  // 58-63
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
