#pragma once
#include <string_view>

#include <windows.h>

namespace skarveld::win32 {

// No colour: a shape without fill or without edge.
inline constexpr COLORREF kNoColour = 0xFFFFFFFF;

// Mixes `from` towards `to` by `amount` (0 to 1).
COLORREF mix(COLORREF from, COLORREF to, double amount);
// Brightens (positive) or darkens (negative) each channel, saturating.
COLORREF shade(COLORREF colour, int delta);

RECT inset(const RECT& box, int dx, int dy);

// A vertical and a horizontal gradient over the rectangle.
void vertical_gradient(HDC dc, const RECT& box, COLORREF top, COLORREF bottom);
void horizontal_gradient(HDC dc, const RECT& box, COLORREF left, COLORREF right);

// A rounded rectangle filled with a vertical gradient, its edge drawn in
// `border` (kNoColour for none).
void rounded_gradient(HDC dc, const RECT& box, int radius, COLORREF top, COLORREF bottom, COLORREF border);
void rounded_fill(HDC dc, const RECT& box, int radius, COLORREF fill, COLORREF border);

// A soft light around `core`: rounded shells from `spread` pixels out, each
// mixed a little further from the colour beneath towards the light.
void glow(HDC dc, const RECT& core, int spread, int radius, COLORREF beneath, COLORREF light, double strength);

// A recessed edge: dark above and left, a faint highlight below and right.
void recessed_edge(HDC dc, const RECT& box, int radius);

void line(HDC dc, int x1, int y1, int x2, int y2, COLORREF colour, int width = 1);

// Text in `colour` with a transparent background; `format` as DrawTextW's.
void text(HDC dc, const RECT& box, std::wstring_view words, HFONT font, COLORREF colour, UINT format);

// The same text, one pixel lower in `shadow` first, as if engraved.
void engraved_text(HDC dc, const RECT& box, std::wstring_view words, HFONT font, COLORREF colour, COLORREF shadow,
                   UINT format);

}  // namespace skarveld::win32
