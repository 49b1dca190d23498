/*
 * Draws text as three lines by looking up each character's glyph and appending its rows side by
 * side.
 */
#include "seven_segment.h"

namespace skarveld::emu {
namespace {

// The three rows of a glyph must be equally wide, or later characters would shift against each
// other.
struct Glyph {
    char c;
    const char* rows[3];
};

constexpr Glyph kGlyphs[] = {
    {'0', {" _ ", "| |", "|_|"}}, {'1', {"   ", "  |", "  |"}}, {'2', {" _ ", " _|", "|_ "}},
    {'3', {" _ ", " _|", " _|"}}, {'4', {"   ", "|_|", "  |"}}, {'5', {" _ ", "|_ ", " _|"}},
    {'6', {" _ ", "|_ ", "|_|"}}, {'7', {" _ ", "  |", "  |"}}, {'8', {" _ ", "|_|", "|_|"}},
    {'9', {" _ ", "|_|", " _|"}}, {'-', {"   ", " _ ", "   "}}, {'o', {"   ", " _ ", "|_|"}},
    {'S', {" _ ", "|_ ", " _|"}}, {'t', {"   ", "|_ ", "|_ "}}, {'d', {"   ", " _|", "|_|"}},
    {' ', {"   ", "   ", "   "}}, {'.', {" ", " ", "."}},
};

const Glyph& glyph(char c)
{
    for (const Glyph& g : kGlyphs) {
        if (g.c == c) {
            return g;
        }
    }
    // Index 8 is the entry for '8', so the first nine entries must keep their places.
    return kGlyphs[8];
}

}  // namespace

// "29.92" becomes 13 columns wide: four digits of three and a point of one. Empty text gives three
// empty lines.
std::array<std::string, 3> big_text(std::string_view text)
{
    std::array<std::string, 3> rows;
    for (const char c : text) {
        const Glyph& g = glyph(c);
        for (int row = 0; row < 3; ++row) {
            rows[row] += g.rows[row];
        }
    }
    return rows;
}

}  // namespace skarveld::emu
