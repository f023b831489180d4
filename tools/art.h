// The painters of the picture archives, one group per file, and the small
// pieces of art several of them share.
#pragma once

#include <string>

#include "raster.h"
#include "tables/sprite_rects.h"

// The night-sky palette every picture draws from.
namespace pal {
inline const Rgba INK = rgb(10, 8, 28);  // outlines and shadows
inline const Rgba NIGHT = rgb(14, 14, 44);
inline const Rgba DUSK = rgb(46, 24, 92);
inline const Rgba VIOLET = rgb(140, 80, 230);
inline const Rgba MAGENTA = rgb(230, 70, 200);
inline const Rgba CYAN = rgb(80, 220, 255);
inline const Rgba ICE = rgb(200, 235, 255);
inline const Rgba GOLD = rgb(255, 205, 70);
inline const Rgba EMBER = rgb(255, 110, 50);
inline const Rgba CRIMSON = rgb(220, 40, 70);
inline const Rgba LEAF = rgb(90, 200, 110);
inline const Rgba WHITE = rgb(255, 255, 255);
}  // namespace pal

// Sheets as drawn: 0..5 in SheetId order.
struct SheetArt {
    Canvas sheet[SHEET_LOADED_COUNT];
};
void paint_all_sheets(SheetArt& art);

void paint_font(Canvas& sheet0);
void paint_icons(Canvas& sheet0);
void paint_large(Canvas& sheet0);
void paint_cells(Canvas& sheet0);
void paint_enemy_bank(Canvas& sheet1, Canvas& sheet2);
void paint_backdrop(Canvas& sheet3);
void paint_menu_sheet(Canvas& sheet4);
void paint_bomb_sheet(Canvas& sheet5);
void paint_loading(Canvas& sheet2);

// Shared pieces.
// Whether id is one of the count frames from first.
inline bool in_run(int id, int first, int count) { return id >= first && id < first + count; }
// Draws a picture made for rect r onto the sheet (enemy records: y mod 1024).
void put_sprite(Canvas& sheet, const SpriteRect& r, const Canvas& art);
Canvas caption(int w, int h, const std::string& text, float size, Rgba top, Rgba bottom);
Canvas orb(int w, int h, float radius, Rgba colour, float rim = 1.5f);
Canvas spark(int size, Rgba colour, int frame, int frames);
Canvas flash_picture(int size, Rgba colour);
Canvas banner(int w, int h, const std::string& text, Rgba colour);
Canvas emblem_picture(int size);
Canvas title_banner(int w, int h);  // the game's logo
// A generic craft or creature for the enemy bank, varied by seed and frame.
Canvas creature(int w, int h, Rgba body, Rgba accent, uint32_t seed, int frame);
// Enemy pictures drawn to fit how the game turns and places them.
Canvas pumpkin_body(int w, int h, int frame);
Canvas pumpkin_lid(int w, int h);
Canvas rossa_body(int w, int h, int frame);  // facing right
Canvas rossa_gun(int w, int h, bool body_on_left);
Canvas missile(int w, int h, int frame);
Canvas scarabe(int w, int h);
Canvas beamer(int w, int h, int frame, bool standing);  // facing left
Canvas charge_glow(int w, int h, int frame);
Canvas blade_wheel(int w, int h);
Canvas elysium_hull(int w, int h);
Canvas elysium_deck(int w, int h);
Canvas elysium_tower(int w, int h, int frame);
Canvas elysium_lamp(int w, int h);
Canvas trail_streak(int w, int h);
// A standing figure for the player characters' attack pictures.
Canvas figure(int w, int h, Rgba cloth, Rgba accent, int frame, bool caped);
