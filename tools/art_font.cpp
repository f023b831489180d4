// The sprite font: 80 glyphs of 16x16 for the codes 48..127, light letters
// with a dark rim so that they read over any background.
#include <string>

#include "art.h"

namespace {

// What each glyph shows; three places carry signs the game needs there.
std::string glyph_text(int index)
{
    if (index == 11) return "%";  // drawn after percentages
    if (index == 15) return "-";  // the minus sign of numbers
    if (index == 79) return "";   // code 127 has no picture
    return std::string(1, static_cast<char>(48 + index));
}

}  // namespace

void paint_font(Canvas& sheet0)
{
    TextStyle st;
    st.size = 14;
    st.stretch = 1.3f;
    st.embolden = 0.8f;
    st.outline = 1.3f;
    st.outline_colour = pal::INK;
    for (int i = 0; i < GLYPH_COUNT; ++i) {
        std::string t = glyph_text(i);
        if (t.empty()) continue;
        Canvas g = make_canvas(GLYPH_SIZE, GLYPH_SIZE);
        Paint p = linear(0, 2, 0, 14, {{0, pal::WHITE}, {0.55f, pal::ICE}, {1, rgb(150, 170, 255)}});
        float w = text_width(t, st);
        float x = (GLYPH_SIZE - w) / 2;
        // Lower-case letters with descenders sit one pixel higher to keep them in the cell.
        float base = (t == "g" || t == "j" || t == "p" || t == "q" || t == "y") ? 11 : 12;
        if (t == "\\") {
            // The font puts a yen sign at this code; draw the backslash itself.
            fill_outlined(g, capsule(4.5f, 3, 11.5f, 12.5f, 1.8f), p, 1.3f, pal::INK);
        } else {
            draw_text(g, t, static_cast<float>(static_cast<int>(x + 0.5f)), base, st, p);
        }
        int col = i % GLYPH_COLUMNS, row = i / GLYPH_COLUMNS;
        place(sheet0, g, GLYPH_GRID_X + col * GLYPH_SIZE, GLYPH_GRID_Y + row * GLYPH_SIZE);
    }
}
