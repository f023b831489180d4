// Builds the six picture archives from the painters and writes them into the
// game folder, each PNG masked with the archive mask.
#include <cstring>
#include <string>

#include "art.h"
#include "datagen.h"
#include "tables/archive_format.h"

namespace {

// Both tables are indexed by sheet number and have to stay in step. If the count grew without new
// entries, the added sheets would get size 0.
const int SHEET_W[SHEET_LOADED_COUNT] = {1024, 1024, 1024, 768, 1024, 1024};
const int SHEET_H[SHEET_LOADED_COUNT] = {1024, 1024, 1024, 512, 1024, 512};

}  // namespace

void paint_all_sheets(SheetArt& art)
{
    // The canvases must exist before the painters run, as these draw into them.
    for (int s = 0; s < SHEET_LOADED_COUNT; ++s) art.sheet[s] = make_canvas(SHEET_W[s], SHEET_H[s]);
    paint_font(art.sheet[SHEET_SPRITES]);
    paint_icons(art.sheet[SHEET_SPRITES]);
    paint_cells(art.sheet[SHEET_SPRITES]);
    paint_large(art.sheet[SHEET_SPRITES]);
    paint_enemy_bank(art.sheet[SHEET_ENEMIES], art.sheet[SHEET_ENEMIES_2]);
    paint_loading(art.sheet[SHEET_ENEMIES_2]);
    paint_backdrop(art.sheet[SHEET_BACKDROP]);
    paint_menu_sheet(art.sheet[SHEET_MENU]);
    paint_bomb_sheet(art.sheet[SHEET_BOMB]);
}

int generate_picture_archives(const std::string& game_dir)
{
    SheetArt art;
    paint_all_sheets(art);
    int result = 0;
    for (int s = 0; s < SHEET_LOADED_COUNT; ++s) {
        std::string png = encode_png(art.sheet[s]);
        // A failed encoding stops the run at once, while a failed write below still lets the
        // remaining sheets go out and is reported at the end.
        if (png.size() < 8) return -1;
        // The mask replaces the first bytes of the PNG. The check above vouches for 8 bytes, so
        // the mask may not be longer.
        std::memcpy(&png[0], ARCHIVE_MASK, sizeof ARCHIVE_MASK);
        if (write_if_changed(game_dir + "/" + sheet_paths[s], png) != 0) result = -1;
    }
    return result;
}
