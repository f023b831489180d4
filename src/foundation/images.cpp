#include "foundation/images.h"

#include <cstdio>
#include <cstring>
#include <vector>

#include "foundation/file_io.h"
#include "foundation/frame.h"
#include "foundation/game_state.h"
#include "foundation/loading_screen.h"
#include "platform/platform.h"
#include "tables/archive_format.h"

namespace {

// Far above any sheet we ship; anything larger is not one of our archives.
constexpr long MAX_ARCHIVE_BYTES = 64L * 1024 * 1024;
constexpr int MAX_TABLE_RECORDS = 1024;
constexpr int LOAD_ORDER[SHEET_LOADED_COUNT] = {2, 0, 1, 3, 4, 5};
constexpr int PICTURE_CUT_ORDER[] = {1, 2, 3, 8, 9, 10, 11, 12, 13};

int sheet_handles[SHEET_LOADED_COUNT];
int record_counter;

// The archive's bytes with the PNG signature put back, or empty. The file on
// disk keeps its mask: it is never written, so a read-only install works.
std::vector<unsigned char> read_archive(const char* path)
{
    std::vector<unsigned char> bytes;
    const int size = file_size(path);
    if (size >= int(sizeof PNG_SIGNATURE_HEAD) && size <= MAX_ARCHIVE_BYTES) {
        bytes.resize(size_t(size));
        bool longer = false;
        if (read_whole_file(path, bytes.data(), size, &longer) != size || longer) bytes.clear();
    }
    if (!bytes.empty()) std::memcpy(bytes.data(), PNG_SIGNATURE_HEAD, sizeof PNG_SIGNATURE_HEAD);
    return bytes;
}

int cut(int sheet, const SpriteRect& r) { return CreateSubGraph(r.x, r.y, r.w, r.h, sheet); }

// Every table record, the closing one included, counts; a loading frame
// goes up on every eighth.
void count_record()
{
    record_counter += 1;
    if (record_counter % 8 == 0) draw_loading_screen();
}

void cut_table(const SpriteRect* table, int first_id, int sheet)
{
    for (int i = 0; i < MAX_TABLE_RECORDS && first_id + i < IMAGE_COUNT; ++i) {
        const SpriteRect& r = table[i];
        if (r.x < 0) {
            count_record();
            return;
        }
        image_handles[first_id + i] = cut(sheet, r);
        count_record();
    }
}

// Enemy records pick their sheet by y: below 1024 sheet 1, then sheet 2.
void cut_enemy_table()
{
    for (int i = 0; i < MAX_TABLE_RECORDS && IMG_ENEMY_FIRST + i < IMAGE_COUNT; ++i) {
        SpriteRect r = enemy_rects[i];
        if (r.x < 0) {
            count_record();
            return;
        }
        int bank = r.y / 1024;
        if (bank == 0 || bank == 1) {
            r.y %= 1024;
            image_handles[IMG_ENEMY_FIRST + i] = cut(sheet_handles[SHEET_ENEMIES + bank], r);
        }
        count_record();
    }
}

int cut_picture(int index)
{
    const PictureRect& p = picture_rects[index];
    if (p.sheet < 0 || p.sheet >= SHEET_LOADED_COUNT) return 0;
    return CreateSubGraph(p.x, p.y, p.w, p.h, sheet_handles[p.sheet]);
}

}  // namespace

int load_image_archive(int sheet)
{
    int handle = -1;
    if (sheet >= 0 && sheet < SHEET_PATH_COUNT) {
        std::vector<unsigned char> bytes = read_archive(sheet_paths[sheet]);
        if (!bytes.empty()) handle = LoadGraphMemory(bytes.data(), bytes.size());
    }
    draw_loading_screen();
    return handle;
}

void load_images()
{
    frame_count = 0;
    SetTransparentColor(0, 255, 0);
    measured_fps += 1;
    // The loading picture first, so the loading screen shows it from then on.
    for (int sheet : LOAD_ORDER) {
        sheet_handles[sheet] = load_image_archive(sheet);
        if (sheet == SHEET_ENEMIES_2) picture_handles[PIC_LOADING] = cut_picture(PIC_LOADING);
    }

    measured_fps += 1;
    for (int id = 0; id < GLYPH_COUNT; ++id) {
        int row = id / GLYPH_COLUMNS, column = id % GLYPH_COLUMNS;
        image_handles[IMG_GLYPH_FIRST + id] =
            CreateSubGraph(GLYPH_GRID_X + column * GLYPH_SIZE, GLYPH_GRID_Y + row * GLYPH_SIZE, GLYPH_SIZE, GLYPH_SIZE,
                           sheet_handles[SHEET_SPRITES]);
    }
    record_counter = 0;
    cut_table(icon_rects, IMG_ICON_FIRST, sheet_handles[SHEET_SPRITES]);
    for (int id = 0; id < CELL_COUNT; ++id) {
        int row = id / CELL_COLUMNS, column = id % CELL_COLUMNS;
        image_handles[IMG_CELL_FIRST + id] =
            CreateSubGraph(CELL_GRID_X + column * CELL_SIZE, CELL_GRID_Y + row * CELL_SIZE, CELL_SIZE, CELL_SIZE,
                           sheet_handles[SHEET_SPRITES]);
    }
    cut_table(large_rects, IMG_LARGE_FIRST, sheet_handles[SHEET_SPRITES]);
    cut_enemy_table();
    cut_table(backdrop_rects, IMG_BACKDROP_FIRST, sheet_handles[SHEET_BACKDROP]);

    for (int index : PICTURE_CUT_ORDER) picture_handles[index] = cut_picture(index);
    count_record();
}
