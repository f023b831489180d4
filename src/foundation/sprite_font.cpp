/*
 * Turns characters, digits and seconds into glyph draws at a running x position. The text
 * functions share draw_string and the number functions share draw_digits, each choosing its
 * variant with the last argument; draw_time is built on draw_number. Every glyph passes through
 * draw_glyph, which checks the id against the image table. Blend mode and brightness stay as the
 * caller set them.
 */
#include "foundation/sprite_font.h"

#include "foundation/frame.h"
#include "foundation/images.h"
#include "platform/platform.h"

const int wave_offsets[16] = {0, -1, -2, -3, -3, -2, -1, 0, 0, 1, 2, 3, 3, 2, 1, 0};

namespace {

constexpr int GLYPH_FIRST_CODE = 48;
constexpr int GLYPH_LAST_CODE = 127;

// Ids come from callers and files; one outside the table draws nothing.
void draw_glyph(int x, int y, int id)
{
    if (id < 0 || id >= IMAGE_COUNT) return;
    DrawGraph(x, y, image_handles[id], 1);
}

void draw_string(int x, int y, const char* text, bool wavy)
{
    if (text == nullptr) return;
    const unsigned char* p = reinterpret_cast<const unsigned char*>(text);
    long long wave_base = frame_count / 4;
    for (int i = 0; p[i] != 0; ++i) {
        unsigned c = p[i];
        if (c == ' ') {
            x += SPACE_ADVANCE;
            continue;
        }
        int dy = 0;
        // Spaces count in i too, so they move the wave on. The double modulo keeps the index in
        // 0..15 even for a negative sum.
        if (wavy) dy = wave_offsets[(((wave_base + i) % 16) + 16) % 16];
        if (c >= GLYPH_FIRST_CODE && c <= GLYPH_LAST_CODE) draw_glyph(x, y + dy, int(c) - GLYPH_FIRST_CODE);
        x += GLYPH_ADVANCE;
    }
}

enum class Skip { LEADING_ZEROS, NONE, ALL_ZEROS };

void draw_digits(int x, int y, int value, int digits, Skip skip)
{
    bool negative = value < 0;
    // Magnitude in unsigned arithmetic: INT_MIN has no positive int.
    unsigned magnitude = negative ? 0u - unsigned(value) : unsigned(value);
    // Digits go from right to left: with digits 3 the cells are x + 28, x + 16 and x + 4. Higher
    // digits that do not fit are dropped.
    int cx = x + digits * GLYPH_ADVANCE - 8;
    if (skip == Skip::ALL_ZEROS) cx -= GLYPH_ADVANCE;  // the suffix holds the rightmost cell
    for (int i = 0; i < digits; ++i) {
        // The i > 0 test keeps one 0 on screen for the value 0; ALL_ZEROS draws no digit for it.
        bool skipped =
            (skip == Skip::LEADING_ZEROS && i > 0 && magnitude == 0) || (skip == Skip::ALL_ZEROS && magnitude == 0);
        int d = int(magnitude % 10);
        magnitude /= 10;
        if (skipped) continue;
        draw_glyph(cx, y, d);
        cx -= GLYPH_ADVANCE;
    }
    // cx has stopped just left of the last digit drawn, so the minus touches the number.
    if (negative) draw_glyph(cx, y, GLYPH_MINUS);
}

}  // namespace

void draw_text(int x, int y, const char* text) { draw_string(x, y, text, false); }

void draw_wavy_text(int x, int y, const char* text) { draw_string(x, y, text, true); }

void draw_number(int x, int y, int value, int digits) { draw_digits(x, y, value, digits, Skip::LEADING_ZEROS); }

void draw_number_padded(int x, int y, int value, int digits) { draw_digits(x, y, value, digits, Skip::NONE); }

void draw_number_suffixed(int x, int y, int value, int digits, int glyph)
{
    draw_glyph(x + digits * GLYPH_ADVANCE - 8, y, glyph);
    draw_digits(x, y, value, digits, Skip::ALL_ZEROS);
}

void draw_time(int x, int y, int seconds)
{
    if (seconds < 0) return;
    // Seconds, minutes, hours from the right, each always two digits.
    const int groups[3] = {seconds % 60, (seconds / 60) % 60, (seconds / 3600) % 24};
    for (int g = 0; g < 3; ++g) {
        int fx = x + 96 - 32 * g;
        draw_number(fx, y, groups[g], 2);
        // draw_number leaves the tens cell of a value below 10 empty; fx + 4 is that cell.
        if (groups[g] < 10) draw_glyph(fx + 4, y, 0);
        draw_glyph(fx - 6, y, GLYPH_SEPARATOR);
    }
    int days = seconds / 86400;
    if (days > 9999) days = 9999;
    draw_number(x - 24, y, days, 4);
}
