// Where every sprite lies in the picture archives. The game cuts its handles
// from these tables and the data generator draws into the same rectangles, so
// both read this one copy. Standard library only: the generator compiles it.
#pragma once

#include <cstdint>

struct SpriteRect {
    int32_t x, y, w, h;
};

// Archives, in the order of sheet_paths. Only the first six are ever loaded.
enum SheetId : int32_t {
    SHEET_SPRITES = 0,    // font, icons, 32x32 cells, large sprites
    SHEET_ENEMIES = 1,    // enemy bank records with y below 1024
    SHEET_ENEMIES_2 = 2,  // enemy bank records with y 1024 and above; loading picture
    SHEET_BACKDROP = 3,   // stage scenery
    SHEET_MENU = 4,       // backgrounds, help bar, portraits, second bomb picture
    SHEET_BOMB = 5,       // JET strike and sword slash pictures
};
constexpr int SHEET_PATH_COUNT = 11;
constexpr int SHEET_LOADED_COUNT = 6;
extern const char* const sheet_paths[SHEET_PATH_COUNT];

// ImageId banks.
constexpr int32_t IMAGE_COUNT = 4096;
constexpr int32_t IMAGE_BANK_SMALL = 0;
constexpr int32_t IMAGE_BANK_LARGE = 1024;
constexpr int32_t IMAGE_BANK_ENEMY = 2048;
constexpr int32_t IMAGE_BANK_BACKDROP = 3072;

// Sprite font: a fixed grid of 16x16 cells on sheet 0, id = row*16 + column.
constexpr int32_t IMG_GLYPH_FIRST = 0;
constexpr int32_t GLYPH_COUNT = 80;
constexpr int32_t GLYPH_SIZE = 16;
constexpr int32_t GLYPH_COLUMNS = 16;
constexpr int32_t GLYPH_GRID_X = 0;
constexpr int32_t GLYPH_GRID_Y = 944;

// Bullet cells: a fixed grid of 32x32 cells on sheet 0.
constexpr int32_t IMG_CELL_FIRST = 768;
constexpr int32_t CELL_COUNT = 256;
constexpr int32_t CELL_SIZE = 32;
constexpr int32_t CELL_COLUMNS = 16;
constexpr int32_t CELL_GRID_X = 512;
constexpr int32_t CELL_GRID_Y = 512;

// Enemy bullets by shape and colour: rows 0-1 long shapes that turn with
// their heading, rows 2-7 round ones growing with the row; each row holds
// four colours of four cells (row 7's gold place holds the smoke puffs).
enum BulletColour : int32_t {
    BULLET_RED = 0,
    BULLET_CYAN = 1,
    BULLET_VIOLET = 2,
    BULLET_GOLD = 3,
};
constexpr int32_t bullet_cell_image(int32_t row, int32_t colour)
{
    return IMG_CELL_FIRST + CELL_COLUMNS * row + 4 * colour;
}

// Record counts, not counting the closing {-1, 0, 0, 0}.
constexpr int32_t ICON_RECORDS = 88;
constexpr int32_t LARGE_RECORDS = 98;
constexpr int32_t ENEMY_RECORDS = 153;
constexpr int32_t BACKDROP_RECORDS = 5;

extern const SpriteRect icon_rects[ICON_RECORDS + 1];          // sheet 0
extern const SpriteRect large_rects[LARGE_RECORDS + 1];        // sheet 0
extern const SpriteRect enemy_rects[ENEMY_RECORDS + 1];        // sheet 1 + y / 1024
extern const SpriteRect backdrop_rects[BACKDROP_RECORDS + 1];  // sheet 3

// First ImageId of each table.
constexpr int32_t IMG_ICON_FIRST = 80;
constexpr int32_t IMG_LARGE_FIRST = 1024;
constexpr int32_t IMG_ENEMY_FIRST = 2048;
constexpr int32_t IMG_BACKDROP_FIRST = 3072;

// Every sprite that code draws has its one name here; the game draws it and
// the data generator paints it under that name. A name ending in _FIRST is
// the first frame of a run; _BASE is a number to which a code is added.

// Icons.
constexpr int32_t IMG_PANEL_KALIX = 80;  // a player panel's frame, first character
constexpr int32_t IMG_PHASE_LEVEL_CAPTION = 81;
constexpr int32_t IMG_AREA_CAPTION = 82;
constexpr int32_t IMG_STYLE_FRAME = 83;
constexpr int32_t IMG_LIFE_ICON = 84;
constexpr int32_t IMG_LIFE_ICON_SPENT = 85;
constexpr int32_t IMG_STYLE_BADGE = 86;  // + style 0..5
constexpr int32_t IMG_GEM = 92;          // counts toward the quota
constexpr int32_t IMG_LIFE_ITEM = 93;
constexpr int32_t IMG_INTRO_BANNER = 94;
constexpr int32_t IMG_ALARM_BANNER = 95;
constexpr int32_t IMG_FPS_POINT = 96;
constexpr int32_t IMG_GAUGE_FRAME = 97;  // the boss gauge's
constexpr int32_t IMG_FLASH = 98;
constexpr int32_t IMG_SLOW_MARK = 99;
constexpr int32_t IMG_CLEAR_GEM = 106;  // gold: the phase-clear blast's gems
constexpr int32_t IMG_ALTERBREAK_BANNER = 107;
constexpr int32_t IMG_BULLET_GEM = 108;  // a bullet turned into a gem
// Bar pieces, stretched to a gauge's length.
constexpr int32_t IMG_BAR_RED = 109;
constexpr int32_t IMG_BAR_GREY = 110;
constexpr int32_t IMG_BAR_GOLD = 111;
constexpr int32_t IMG_VOLUME_BAR = 112;   // cyan; also a ready mana gauge
constexpr int32_t IMG_COMBO_DIGIT = 113;  // + digit 0..9
constexpr int32_t IMG_HIT_CAPTION = 123;
constexpr int32_t IMG_AREA_BANNER_FIRST = 124;  // stages 1..5
constexpr int32_t IMG_AMORVINE_BADGE = 129;
constexpr int32_t IMG_PANEL_AMORVINE = 130;
constexpr int32_t IMG_PLAYER_MARKER = 131;      // + player number 0..1
constexpr int32_t IMG_STYLE_ICON_BASE = 132;    // + style code 1..11
constexpr int32_t IMG_COUNT_FIGURE_BASE = 140;  // + n: the figure n, n 2..18; 143 is the auto-bomb icon
constexpr int32_t IMG_AUTO_BOMB_ICON = 143;
constexpr int32_t IMG_FLUU_CAPTION = 160;
constexpr int32_t IMG_BAD_GEM = 161;
constexpr int32_t IMG_STAR = 162;

// Bullet cells named by the code that fires or throws them.
constexpr int32_t IMG_DEATH_FAN_BULLET = 880;
constexpr int32_t IMG_SMOKE_PUFF = 892;

// Large sprites.
constexpr int32_t IMG_KALIX_FIRST = 1024;
constexpr int32_t IMG_SPARK = 1046;       // 8 frames, ember; lasers draw the first 4 as segments
constexpr int32_t IMG_PLAIN_SHOT = 1054;  // 2 cells
constexpr int32_t IMG_GOLD_SPARK = 1064;  // 8 frames
constexpr int32_t IMG_CASING = 1072;
constexpr int32_t IMG_THROWN_PROJECTILE = 1073;
constexpr int32_t IMG_HALO = 1074;  // round the life item and an invulnerable player
constexpr int32_t IMG_PHASE_BAR = 1075;
constexpr int32_t IMG_EMBLEM = 1076;
constexpr int32_t IMG_KALIX_HURT = 1077;
constexpr int32_t IMG_AMORVINE_HURT = 1078;
constexpr int32_t IMG_CYAN_SPARK = 1080;    // 8 frames
constexpr int32_t IMG_PHASE_RUNNER = 1088;  // + frame 0..5
constexpr int32_t IMG_SPREAD_CASING = 1094;
constexpr int32_t IMG_PHASE_BAR_EXTENDED = 1095;
constexpr int32_t IMG_AMORVINE_FIRST = 1096;
constexpr int32_t IMG_CANNON = 1118;  // the second character's, 2 frames
constexpr int32_t IMG_CANNON_BREECH = 1120;
constexpr int32_t IMG_AMORVINE_ENTRY_GLOW = 1121;

// Enemy bank: the styles' attack figures and effects.
constexpr int32_t IMG_TITLE_BANNER = 2048;
constexpr int32_t IMG_RUBY_FIGURE = 2049;
constexpr int32_t IMG_RUBY_CHARGING = 2051;
constexpr int32_t IMG_WIDE_SHOT = 2052;  // 2 cells; its first also the dark flashes
constexpr int32_t IMG_RUBY_FIRING = 2054;
constexpr int32_t IMG_CHARGE_GLOW = 2055;            // 2 cells: the held shot, and enemies' charge
constexpr int32_t IMG_SAPPHIRE_FIGURE_FIRST = 2057;  // 3 frames
constexpr int32_t IMG_SAPPHIRE_ORB = 2060;
constexpr int32_t IMG_SAPPHIRE_SHIELD = 2061;
constexpr int32_t IMG_SAPPHIRE_GHOST_FIRST = 2062;  // 3 frames, drawn behind the figure
constexpr int32_t IMG_EMERALD_FIGURE_FIRST = 2065;  // 4 frames
constexpr int32_t IMG_FADE_IN_SHOT = 2069;          // 2 cells
constexpr int32_t IMG_DIAMOND_FIGURE_FIRST = 2071;  // 4 frames
constexpr int32_t IMG_LOCK_CRYSTAL = 2075;
constexpr int32_t IMG_LOCK_SIGHT = 2076;
constexpr int32_t IMG_SIGHT_BEAM_FLASH = 2077;
constexpr int32_t IMG_DIAMOND_FINISH = 2078;
constexpr int32_t IMG_JET_FIGURE_FIRST = 2079;  // 3 frames
constexpr int32_t IMG_BARRIER_FLASH = 2082;
constexpr int32_t IMG_BARRIER = 2083;
constexpr int32_t IMG_PEARL_FIGURE_FIRST = 2084;  // 3 frames
constexpr int32_t IMG_ORB_LEFT = 2087;
constexpr int32_t IMG_ORB_RIGHT = 2088;
constexpr int32_t IMG_PEARL_COUNTER_FIRST = 2089;  // 3 frames: the counter form
constexpr int32_t IMG_JUDGEMENT_FLASH = 2092;
constexpr int32_t IMG_TRAIL = 2095;

// Enemy bank: the enemy kinds, named after their kinds.
constexpr int32_t IMG_KABOCHA_FIRST = 2096;  // 8 frames
constexpr int32_t IMG_KABOCHA_LID = 2104;
constexpr int32_t IMG_SHARLEY_FIRST = 2105;  // 3 frames
constexpr int32_t IMG_SHARLEY_SATELLITE = 2108;
constexpr int32_t IMG_GUNABBIT_FIRST = 2109;  // 3 frames
constexpr int32_t IMG_GUNABBIT_LEVEL = 2112;  // grows with its charge level
constexpr int32_t IMG_ASSROCK = 2113;
constexpr int32_t IMG_HELLSHELL_FIRST = 2114;  // 2 frames
constexpr int32_t IMG_HELLSHELL_TOP = 2116;
constexpr int32_t IMG_HELLISHER = 2117;
constexpr int32_t IMG_MISSILE_FIRST = 2118;  // 4 frames, nose to the right
constexpr int32_t IMG_RAPHAEL = 2122;
constexpr int32_t IMG_PENPENGUNZ = 2123;
constexpr int32_t IMG_COCKSHELL = 2124;
constexpr int32_t IMG_HOTROXS_FIRST = 2125;   // 4 frames
constexpr int32_t IMG_THREE_BLADE = 2129;     // a blade wheel's blade
constexpr int32_t IMG_ATODELIE_FIRST = 2130;  // 4 frames
constexpr int32_t IMG_MARIENORE = 2134;
constexpr int32_t IMG_MARIENORE_STALK = 2135;
constexpr int32_t IMG_BLADE_WHEEL = 2136;
constexpr int32_t IMG_DRAVOLUNE = 2137;
constexpr int32_t IMG_CHATNOIR = 2138;
constexpr int32_t IMG_LE_PAILLE_AU_NEZ = 2139;
constexpr int32_t IMG_FANGER = 2140;
constexpr int32_t IMG_DRAVOBONE = 2141;
constexpr int32_t IMG_DRAVOWING = 2142;
constexpr int32_t IMG_CHATNOIR_TOP_FIRST = 2143;  // 3 frames
constexpr int32_t IMG_YANKEE_ARM_UPPER = 2146;
constexpr int32_t IMG_YANKEE_ARM_LOWER = 2147;
constexpr int32_t IMG_YANKEE_CORE = 2148;
constexpr int32_t IMG_YANKEE_ROTOR = 2149;
constexpr int32_t IMG_ROSSA_LEFT_FIRST = 2150;  // 4 frames facing left
constexpr int32_t IMG_ROSSA_GUN_LEFT = 2154;
constexpr int32_t IMG_ROSSA_RIGHT_FIRST = 2155;  // 4 frames facing right
constexpr int32_t IMG_ROSSA_GUN_RIGHT = 2159;
constexpr int32_t IMG_PAMELAH_FIRST = 2160;  // 3 frames
constexpr int32_t IMG_MARIEL = 2163;
constexpr int32_t IMG_BEAMER_LEFT_FIRST = 2164;   // 3 moving, then 3 standing frames
constexpr int32_t IMG_BEAMER_RIGHT_FIRST = 2170;  // the same, mirrored
constexpr int32_t IMG_SAMOHT_JR = 2176;
constexpr int32_t IMG_MARICANOSO = 2177;
constexpr int32_t IMG_BALMYA_FIRST = 2178;  // 4 frames
constexpr int32_t IMG_SCARABE = 2182;
constexpr int32_t IMG_TRAINZ = 2183;
constexpr int32_t IMG_CUCURBITA = 2184;
constexpr int32_t IMG_LIGHT_STREAK_FIRST = 2185;  // 4 streaks, 128 x 64
constexpr int32_t IMG_MADMAX_FIRST = 2189;        // 4 frames
constexpr int32_t IMG_EL_DORADA_SEGMENT = 2193;
constexpr int32_t IMG_ELYSIUM_HULL = 2194;
constexpr int32_t IMG_ELYSIUM_DECK = 2195;
constexpr int32_t IMG_ELYSIUM_TOWER_FIRST = 2196;  // 4 frames
constexpr int32_t IMG_ELYSIUM_LAMP = 2200;

// Stage scenery.
constexpr int32_t IMG_BACKDROP_COLUMNS = IMG_BACKDROP_FIRST + 0;       // 128 x 512
constexpr int32_t IMG_BACKDROP_NEAR_COLUMNS = IMG_BACKDROP_FIRST + 1;  // 128 x 256
constexpr int32_t IMG_BACKDROP_DISC = IMG_BACKDROP_FIRST + 2;          // 200 x 200
constexpr int32_t IMG_BACKDROP_HIGH_COLUMNS = IMG_BACKDROP_FIRST + 3;  // 128 x 256
constexpr int32_t IMG_BACKDROP_FLOOR = IMG_BACKDROP_FIRST + 4;         // 256 x 320

// The 14 whole pictures, index i at ImageId PICTURE_IMAGE_FIRST + i.
struct PictureRect {
    int32_t sheet;  // -1: never set
    int32_t x, y, w, h;
};
enum PictureIndex : int32_t {
    PIC_LOADING = 0,
    PIC_JET_STRIKE = 1,
    PIC_SLASH = 2,
    PIC_UNUSED_BANNER = 3,  // cut, never drawn by a screen
    PIC_PORTRAIT_1 = 8,
    PIC_PORTRAIT_2 = 9,
    PIC_BOMB_2 = 10,
    PIC_MENU_BG = 11,
    PIC_HELP_BAR = 12,
    PIC_TITLE_BG = 13,
};
constexpr int32_t PICTURE_COUNT = 14;
constexpr int32_t PICTURE_IMAGE_FIRST = 4082;
extern const PictureRect picture_rects[PICTURE_COUNT];
