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

// Icons.
constexpr int32_t IMG_LIFE_ICON = 84;
constexpr int32_t IMG_LIFE_ICON_SPENT = 85;
constexpr int32_t IMG_GEM = 92;
constexpr int32_t IMG_LIFE_ITEM = 93;
constexpr int32_t IMG_INTRO_BANNER = 94;
constexpr int32_t IMG_ALARM_BANNER = 95;
constexpr int32_t IMG_FLASH = 98;
constexpr int32_t IMG_SLOW_MARK = 99;
constexpr int32_t IMG_VOLUME_BAR = 112;
constexpr int32_t IMG_STYLE_ICON_BASE = 132;  // + style code 1..11
constexpr int32_t IMG_AUTO_BOMB_ICON = 143;
constexpr int32_t IMG_BAD_GEM = 161;

// Large sprites.
constexpr int32_t IMG_KALIX_FIRST = 1024;
constexpr int32_t IMG_AMORVINE_FIRST = 1096;
constexpr int32_t IMG_THROWN_PROJECTILE = 1073;
constexpr int32_t IMG_EMBLEM = 1076;

// Enemy bank.
constexpr int32_t IMG_TITLE_BANNER = 2048;
constexpr int32_t IMG_BARRIER = 2083;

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
