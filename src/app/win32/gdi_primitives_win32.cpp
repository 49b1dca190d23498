/*
 * Draws the window's basic shapes and text with GDI on a device context the caller owns. Colours
 * are worked out per channel by mix and shade, and the shape functions lay them down as gradients,
 * rounded rectangles and lines. Pens, brushes, fonts and clips are put back after each call, while
 * text colour, background mode and the current position stay changed. Later calls paint over
 * earlier ones, so callers draw from back to front.
 */
#include "app/win32/gdi_primitives_win32.h"

#include <algorithm>
#include <climits>

namespace skarveld::win32 {
namespace {

COLOR16 channel16(BYTE value)
{
    // GradientFill takes 16-bit channels with the value in the high byte: 255 becomes 0xFF00.
    return static_cast<COLOR16>(value << 8);
}

TRIVERTEX vertex(LONG x, LONG y, COLORREF colour)
{
    return TRIVERTEX{x, y, channel16(GetRValue(colour)), channel16(GetGValue(colour)), channel16(GetBValue(colour)),
                     0};
}

void gradient(HDC dc, const RECT& box, COLORREF first, COLORREF second, ULONG mode)
{
    TRIVERTEX corners[2] = {vertex(box.left, box.top, first), vertex(box.right, box.bottom, second)};
    // Indices into corners: upper left first, then lower right.
    GRADIENT_RECT rect{0, 1};
    GradientFill(dc, corners, 2, &rect, 1, mode);
}

BYTE clamp_channel(int value)
{
    return static_cast<BYTE>(std::clamp(value, 0, 255));
}

// Selects a pen and a brush for one shape and puts the old ones back.
class ShapeTools {
public:
    ShapeTools(HDC dc, COLORREF fill, COLORREF border) : dc_(dc)
    {
        // Stock objects need no deleting; the DC pen and brush take their colours from the DC, so
        // no GDI object is made per shape.
        pen_ = SelectObject(dc, border == kNoColour ? GetStockObject(NULL_PEN) : GetStockObject(DC_PEN));
        brush_ = SelectObject(dc, fill == kNoColour ? GetStockObject(NULL_BRUSH) : GetStockObject(DC_BRUSH));
        if (border != kNoColour) {
            SetDCPenColor(dc, border);
        }
        if (fill != kNoColour) {
            SetDCBrushColor(dc, fill);
        }
    }
    ~ShapeTools()
    {
        SelectObject(dc_, pen_);
        SelectObject(dc_, brush_);
    }
    ShapeTools(const ShapeTools&) = delete;
    ShapeTools& operator=(const ShapeTools&) = delete;

private:
    HDC dc_;
    HGDIOBJ pen_;
    HGDIOBJ brush_;
};

int text_length(std::wstring_view words)
{
    // The view need not end in a null, so its length is passed. The cap keeps a huge size from
    // turning negative, as -1 would make DrawTextW look for a terminator.
    return static_cast<int>(std::min<std::size_t>(words.size(), INT_MAX));
}

}  // namespace

COLORREF mix(COLORREF from, COLORREF to, double amount)
{
    const double a = std::clamp(amount, 0.0, 1.0);
    // Adding 0.5 before the cast rounds to nearest: 10 towards 20 by 0.25 gives 12.5, then 13.
    const auto blend = [a](BYTE x, BYTE y) { return clamp_channel(static_cast<int>(x + (y - x) * a + 0.5)); };
    return RGB(blend(GetRValue(from), GetRValue(to)), blend(GetGValue(from), GetGValue(to)),
               blend(GetBValue(from), GetBValue(to)));
}

COLORREF shade(COLORREF colour, int delta)
{
    return RGB(clamp_channel(GetRValue(colour) + delta), clamp_channel(GetGValue(colour) + delta),
               clamp_channel(GetBValue(colour) + delta));
}

RECT inset(const RECT& box, int dx, int dy)
{
    // Negative amounts grow the box, which is how glow makes its shells.
    return RECT{box.left + dx, box.top + dy, box.right - dx, box.bottom - dy};
}

void vertical_gradient(HDC dc, const RECT& box, COLORREF top, COLORREF bottom)
{
    gradient(dc, box, top, bottom, GRADIENT_FILL_RECT_V);
}

void horizontal_gradient(HDC dc, const RECT& box, COLORREF left, COLORREF right)
{
    gradient(dc, box, left, right, GRADIENT_FILL_RECT_H);
}

void rounded_gradient(HDC dc, const RECT& box, int radius, COLORREF top, COLORREF bottom, COLORREF border)
{
    // The clip is made from a path, which follows the DC's transform where a
    // region would stay in device pixels.
    SaveDC(dc);
    BeginPath(dc);
    RoundRect(dc, box.left, box.top, box.right + 1, box.bottom + 1, radius * 2, radius * 2);
    EndPath(dc);
    // Intersects with the clip already set, so nothing is painted outside the caller's own clip.
    SelectClipPath(dc, RGN_AND);
    vertical_gradient(dc, box, top, bottom);
    // Drops the rounded clip, so the edge below is drawn without it.
    RestoreDC(dc, -1);
    if (border != kNoColour) {
        const ShapeTools tools(dc, kNoColour, border);
        RoundRect(dc, box.left, box.top, box.right, box.bottom, radius * 2, radius * 2);
    }
}

void rounded_fill(HDC dc, const RECT& box, int radius, COLORREF fill, COLORREF border)
{
    // Without a border the edge takes the fill colour, because RoundRect draws a pixel smaller
    // with a null pen. Radii are doubled since it expects the corner ellipse's full width and
    // height.
    const ShapeTools tools(dc, fill, border == kNoColour ? fill : border);
    RoundRect(dc, box.left, box.top, box.right, box.bottom, radius * 2, radius * 2);
}

void glow(HDC dc, const RECT& core, int spread, int radius, COLORREF beneath, COLORREF light, double strength)
{
    // Outermost first, as each shell is filled whole and the next covers its middle. The core ends
    // up in the innermost shell's colour, so its own content must be drawn afterwards. A spread of
    // 0 draws nothing.
    for (int ring = spread; ring > 0; --ring) {
        // Light falls off with the square of the distance from the core.
        const double nearness = 1.0 - static_cast<double>(ring) / (spread + 1);
        // With a spread of 3, ring 3 has nearness 0.25 and takes 0.0625 of the strength; ring 1
        // has 0.75 and takes 0.5625.
        const COLORREF colour = mix(beneath, light, strength * nearness * nearness);
        const RECT shell = inset(core, -ring, -ring);
        const int corner = (radius + ring) * 2;
        const ShapeTools tools(dc, colour, colour);
        RoundRect(dc, shell.left, shell.top, shell.right, shell.bottom, corner, corner);
    }
}

void recessed_edge(HDC dc, const RECT& box, int radius)
{
    const int r = radius;
    // Each line stops a radius short of the corners, leaving the curves open.
    line(dc, box.left + r, box.top, box.right - r, box.top, RGB(6, 7, 9));
    line(dc, box.left, box.top + r, box.left, box.bottom - r, RGB(9, 10, 12));
    line(dc, box.left + r, box.bottom, box.right - r, box.bottom, RGB(74, 81, 90));
    line(dc, box.right, box.top + r, box.right, box.bottom - r, RGB(52, 57, 64));
}

void line(HDC dc, int x1, int y1, int x2, int y2, COLORREF colour, int width)
{
    HPEN pen = CreatePen(PS_SOLID, width, colour);
    HGDIOBJ old = SelectObject(dc, pen);
    MoveToEx(dc, x1, y1, nullptr);
    LineTo(dc, x2, y2);
    // A pen must be out of the DC before it is deleted.
    SelectObject(dc, old);
    DeleteObject(pen);
}

void text(HDC dc, const RECT& box, std::wstring_view words, HFONT font, COLORREF colour, UINT format)
{
    HGDIOBJ old = SelectObject(dc, font);
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, colour);
    RECT area = box;
    // DT_NOPREFIX shows an ampersand as itself instead of underlining the next letter.
    DrawTextW(dc, words.data(), text_length(words), &area, format | DT_NOPREFIX);
    SelectObject(dc, old);
}

void engraved_text(HDC dc, const RECT& box, std::wstring_view words, HFONT font, COLORREF colour, COLORREF shadow,
                   UINT format)
{
    const RECT below{box.left, box.top + 1, box.right, box.bottom + 1};
    text(dc, below, words, font, shadow, format);
    text(dc, box, words, font, colour, format);
}

}  // namespace skarveld::win32
