// The sprite font: Latin text, numbers and durations drawn with the 80 glyphs
// of ImageId 0..79 (character code - 48), 12 pixels a character.
#pragma once

constexpr int GLYPH_ADVANCE = 12;
constexpr int SPACE_ADVANCE = 6;
constexpr int GLYPH_SEPARATOR = 10;  // ':' between the groups of a duration
constexpr int GLYPH_PERCENT = 11;
constexpr int GLYPH_MINUS = 15;

extern const int wave_offsets[16];

void draw_text(int x, int y, const char* text);
void draw_wavy_text(int x, int y, const char* text);
// Right-aligned in a field of digits cells; x is the field's left edge.
void draw_number(int x, int y, int value, int digits);
void draw_number_padded(int x, int y, int value, int digits);
// glyph in the rightmost cell, the number right-aligned to its left.
void draw_number_suffixed(int x, int y, int value, int digits, int glyph);
// days:hh:mm:ss; nothing for a negative value.
void draw_time(int x, int y, int seconds);
