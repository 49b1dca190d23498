/*
 * Paints the window's background and its controls with GDI, in layout units that the DC's
 * transform scales to the monitor. draw_background lays down the metal, header, panels and
 * captions, and the other draw functions paint single controls over it, taking their state as
 * arguments. Within a function order matters, because each shape covers what was painted before
 * it: glows first, then faces, then highlights and words. No state is kept between calls; the
 * fonts belong to the caller, who gets them from create_fonts and gives them back to
 * destroy_fonts.
 */
#include "app/win32/artwork_win32.h"

#include <algorithm>
#include <cstdint>

#include "app/win32/gdi_primitives_win32.h"
#include "app/win32/layout.h"

namespace skarveld::win32 {
namespace {

// A dark cockpit panel with Airbus amber, green and cyan accents.
constexpr COLORREF kPanelTop = RGB(46, 51, 58);
constexpr COLORREF kPanelBottom = RGB(27, 30, 35);
constexpr COLORREF kHeaderTop = RGB(33, 37, 43);
constexpr COLORREF kHeaderBottom = RGB(19, 21, 25);
// Fill of the recessed panels, and also the colour that the halos of lamps and selected buttons
// blend out of. A halo painted over another colour would show its outer rim.
constexpr COLORREF kInsetFill = RGB(24, 27, 32);
constexpr COLORREF kWindowEdge = RGB(78, 85, 95);
constexpr COLORREF kAmber = RGB(255, 176, 56);
constexpr COLORREF kGreen = RGB(70, 235, 120);
constexpr COLORREF kCyan = RGB(84, 204, 255);
constexpr COLORREF kRed = RGB(255, 92, 80);
constexpr COLORREF kDimText = RGB(132, 142, 154);
constexpr COLORREF kCaptionText = RGB(150, 160, 172);
constexpr COLORREF kEngraveShadow = RGB(10, 11, 13);
// Equals the height of the drag label in kLayout, so the painted header and the area that moves
// the window coincide.
constexpr int kHeaderHeight = 40;

// Left-aligned and cut with an ellipsis when too long; kCentred has no ellipsis, so words too wide
// for a button or tab are clipped at its box.
constexpr UINT kSingleLine = DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS;
constexpr UINT kCentred = DT_SINGLELINE | DT_VCENTER | DT_CENTER;

// A Box holds a size, a RECT its far edges, which lie just outside the area: kStatusPanel {20, 52,
// 264, 248} becomes 20, 52, 284, 300.
RECT rect_of(const Box& box)
{
    return RECT{box.left, box.top, box.right(), box.bottom()};
}

// A stable pseudo-random number per streak, so the brushing never changes.
std::uint32_t streak_hash(int y, int segment)
{
    // Unsigned arithmetic wraps by definition, so the large products are well defined. The shifts
    // below fold high bits into the low ones, which the caller's remainders depend on.
    std::uint32_t h = static_cast<std::uint32_t>(y) * 2654435761u ^ static_cast<std::uint32_t>(segment) * 40503u;
    h ^= h >> 13;
    h *= 0x5bd1e995u;
    h ^= h >> 15;
    return h;
}

// Brushed metal: every row a gradient step, broken into streaks of slightly
// different brightness. Streaks are filled, not stroked, so that they scale
// with the DC's transform.
void brushed_metal(HDC dc, const RECT& area, COLORREF top, COLORREF bottom)
{
    const int height = std::max(1, static_cast<int>(area.bottom - area.top));
    // The stock brush takes its colour from the DC, so a streak costs one colour change and no
    // brush has to be created or deleted.
    HBRUSH brush = static_cast<HBRUSH>(GetStockObject(DC_BRUSH));
    for (int y = area.top; y < area.bottom; ++y) {
        const COLORREF base = mix(top, bottom, static_cast<double>(y - area.top) / height);
        int x = area.left;
        for (int segment = 0; x < area.right; ++segment) {
            const std::uint32_t h = streak_hash(y, segment);
            // 30 to 199 units long. The length is never zero, so the row always ends: the 597
            // units of the window take between 3 and 20 streaks.
            const int length = 30 + static_cast<int>(h % 170);
            // Other bits of the same hash choose a brightness step from -3 to 3.
            SetDCBrushColor(dc, shade(base, static_cast<int>((h >> 9) % 7) - 3));
            // The last streak is cut at the right edge, while x still advances by the full length
            // and so ends the loop.
            const RECT streak{x, y, std::min(x + length, static_cast<int>(area.right)), y + 1};
            FillRect(dc, &streak, brush);
            x += length;
        }
    }
}

void screw(HDC dc, int cx, int cy)
{
    const RECT head{cx - 5, cy - 5, cx + 5, cy + 5};
    glow(dc, inset(head, 2, 2), 3, 3, RGB(40, 44, 50), RGB(120, 128, 138), 0.9);
    rounded_fill(dc, inset(head, 1, 1), 4, RGB(92, 99, 108), RGB(22, 24, 28));
    line(dc, cx - 3, cy + 3, cx + 4, cy - 4, RGB(30, 33, 37), 2);
}

void header(HDC dc)
{
    const RECT strip{0, 0, kClientWidth, kHeaderHeight};
    // Covers rows 0 to 39. The dark line at row 40 and the light one at row 41 then form a groove
    // between header and panel.
    vertical_gradient(dc, strip, kHeaderTop, kHeaderBottom);
    // The amber accent fades out along the header's lower edge.
    horizontal_gradient(dc, RECT{0, kHeaderHeight - 2, kClientWidth / 2, kHeaderHeight}, kAmber, kHeaderBottom);
    line(dc, 0, kHeaderHeight, kClientWidth, kHeaderHeight, RGB(8, 9, 11));
    line(dc, 0, kHeaderHeight + 1, kClientWidth, kHeaderHeight + 1, RGB(64, 70, 78));
}

void window_edge(HDC dc)
{
    // Without a fill only the border is drawn, so the finished picture inside stays as it is.
    rounded_fill(dc, RECT{0, 0, kClientWidth, kClientHeight}, 0, kNoColour, kWindowEdge);
}

void recessed_panel(HDC dc, const Box& box)
{
    const RECT area = rect_of(box);
    rounded_fill(dc, area, 8, kInsetFill, RGB(16, 18, 21));
    recessed_edge(dc, area, 8);
}

void caption(HDC dc, const Box& box, const wchar_t* words, const Fonts& fonts)
{
    // The call returns the former spacing, which is put back below; otherwise all later text on
    // this DC would be spread out too.
    const int spacing = SetTextCharacterExtra(dc, 2);
    engraved_text(dc, rect_of(box), words, fonts.caption, kCaptionText, kEngraveShadow, kSingleLine);
    SetTextCharacterExtra(dc, spacing);
}

struct LampCaption {
    Control lamp;
    const wchar_t* words;
};

constexpr LampCaption kLampCaptions[] = {
    {Control::HardwareLED, L"VELLBOX FCU"},
    {Control::AddonLED, L"SIMULATOR MODULE"},
    {Control::EFIS_LED, L"EFIS PANEL"},
};

void operating_panels(HDC dc, const Fonts& fonts)
{
    recessed_panel(dc, kStatusPanel);
    recessed_panel(dc, kSettingsPanel);
    caption(dc, Box{kStatusPanel.left + 16, kStatusPanel.top + 8, 200, 18}, L"STATUS", fonts);
    for (const LampCaption& entry : kLampCaptions) {
        // Taken from the layout, so a caption follows its lamp when that is moved. layout_of
        // returns null for a control without an entry, so each lamp in the table needs one in
        // kLayout. HardwareLED gives words from 96, 82 to 272, 108.
        const Box lamp = layout_of(entry.lamp)->box;
        const RECT words{kLampCaptionLeft, lamp.top, kStatusPanel.right() - 12, lamp.bottom()};
        engraved_text(dc, words, entry.words, fonts.button, kTextColour, kEngraveShadow, kSingleLine);
    }
    // 206 - 8 = 198, between the last lamp's lower edge at 188 and the firmware label. The lighter
    // line one row below makes it look engraved.
    const int rule = layout_of(Control::firmwareversion)->box.top - 8;
    line(dc, kStatusPanel.left + 16, rule, kStatusPanel.right() - 16, rule, RGB(14, 16, 19));
    line(dc, kStatusPanel.left + 16, rule + 1, kStatusPanel.right() - 16, rule + 1, RGB(46, 51, 58));
    // Row 92, the first one below the tabs, so the tabs stand on this line.
    const int tabs = layout_of(Control::FCU_tab)->box.bottom();
    line(dc, kSettingsPanel.left + 10, tabs, kSettingsPanel.right() - 10, tabs, RGB(70, 78, 90));
}

void start_card(HDC dc)
{
    // Spans 14 to 583 across and 48 to 300 down. The notice at 302 and the version label at 312
    // stay below it, on the bare metal.
    recessed_panel(dc, Box{14, 48, kClientWidth - 28, 252});
}

// The first three colour the lens, halo is the light falling on the panel around the housing, and
// hot is the bright centre.
struct LampColours {
    COLORREF top;
    COLORREF bottom;
    COLORREF edge;
    COLORREF halo;
    COLORREF hot;
};

constexpr LampColours kGreenLamp{RGB(130, 255, 165), RGB(18, 172, 78), RGB(8, 92, 40), RGB(60, 255, 120),
                                 RGB(228, 255, 232)};
constexpr LampColours kWhiteLamp{RGB(255, 255, 250), RGB(196, 202, 210), RGB(118, 124, 132), RGB(236, 242, 255),
                                 RGB(255, 255, 255)};

void lit_lens(HDC dc, const RECT& lens, const LampColours& colours)
{
    rounded_gradient(dc, lens, 3, colours.top, colours.bottom, colours.edge);
    // For a 46 by 26 lamp the lens is 40 by 20: spread is 8 and the core is inset by 10 and 9,
    // leaving 20 by 2. With its 8 shells the glow covers 36 by 18 and stays inside the lens. The
    // max calls keep the spread and the side inset positive for small lenses.
    const int half_width = (lens.right - lens.left) / 2;
    const int half_height = (lens.bottom - lens.top) / 2;
    const int spread = std::max(1, half_height - 2);
    const RECT core = inset(lens, std::max(2, half_width - spread / 2 - 6), half_height - 1);
    glow(dc, core, spread, 2, colours.bottom, colours.hot, 0.85);
    line(dc, lens.left + 4, lens.top + 2, lens.right - 4, lens.top + 2, mix(colours.top, RGB(255, 255, 255), 0.7));
}

void dark_lens(HDC dc, const RECT& lens)
{
    // Same radius and highlight position as the lit lens, so a lamp changes colour but not shape.
    rounded_gradient(dc, lens, 3, RGB(36, 41, 42), RGB(16, 18, 20), RGB(6, 7, 8));
    line(dc, lens.left + 4, lens.top + 2, lens.right - 4, lens.top + 2, RGB(58, 64, 66));
}

struct FaceColours {
    COLORREF top;
    COLORREF bottom;
    COLORREF border;
    COLORREF words;
};

// By ButtonFace.
constexpr FaceColours kFaces[] = {
    {RGB(68, 75, 86), RGB(40, 44, 51), RGB(98, 107, 120), kTextColour},
    {RGB(28, 31, 36), RGB(46, 51, 58), kAmber, RGB(255, 196, 96)},
    {RGB(172, 36, 32), RGB(98, 14, 14), RGB(255, 104, 88), RGB(255, 255, 255)},
    {RGB(48, 174, 106), RGB(20, 108, 60), RGB(112, 232, 162), RGB(255, 255, 255)},
    {RGB(50, 54, 60), RGB(38, 41, 46), RGB(64, 69, 76), RGB(112, 118, 126)},
};

HFONT make_font(int points, int weight, UINT dpi)
{
    // A negative height asks for the character height without internal leading, which is how point
    // sizes are meant. 9 points give 12 at 96 DPI and 18 at 144; 11 points give 15, rounded from
    // 14.67.
    return CreateFontW(-MulDiv(points, static_cast<int>(dpi), 72), 0, 0, 0, weight, FALSE, FALSE, FALSE,
                       DEFAULT_CHARSET, OUT_TT_PRECIS, CLIP_DEFAULT_PRECIS, CLEARTYPE_QUALITY, DEFAULT_PITCH | FF_SWISS,
                       L"Segoe UI");
}

}  // namespace

Fonts create_fonts()
{
    Fonts fonts;
    // Fixed at 96 DPI whatever the monitor: the window's DPI here would scale the text twice, once
    // in the font and once in the transform.
    fonts.title = make_font(11, FW_SEMIBOLD, USER_DEFAULT_SCREEN_DPI);
    fonts.text = make_font(9, FW_NORMAL, USER_DEFAULT_SCREEN_DPI);
    fonts.small = make_font(8, FW_NORMAL, USER_DEFAULT_SCREEN_DPI);
    fonts.button = make_font(9, FW_SEMIBOLD, USER_DEFAULT_SCREEN_DPI);
    fonts.caption = make_font(7, FW_BOLD, USER_DEFAULT_SCREEN_DPI);
    return fonts;
}

HFONT create_edit_font(UINT dpi)
{
    // The size is fixed when the font is made, so another DPI needs a new one. The caller deletes
    // it; destroy_fonts knows only the members of Fonts.
    return make_font(9, FW_NORMAL, dpi);
}

void destroy_fonts(Fonts& fonts)
{
    for (HFONT* font : {&fonts.title, &fonts.text, &fonts.small, &fonts.button, &fonts.caption}) {
        // Skips fonts that were never made, and clearing the handle makes a second call do
        // nothing. None of the fonts may still be selected into a DC at this point.
        if (*font != nullptr) {
            DeleteObject(*font);
            *font = nullptr;
        }
    }
}

void draw_background(HDC dc, Background background, const Fonts& fonts)
{
    // Covers the whole client area, so nothing of an earlier picture remains and everything else
    // must follow it.
    brushed_metal(dc, RECT{0, 0, kClientWidth, kClientHeight}, kPanelTop, kPanelBottom);
    header(dc);
    if (background == Background::Blankpage) {
        start_card(dc);
    } else {
        operating_panels(dc, fonts);
    }
    // These captions depend on the settings tab. The EXPED and ND SELECTOR captions share one box,
    // so only one of the two branches may apply.
    if (background == Background::FCU_bkg) {
        caption(dc, kExpedCaption, L"EXPED KEY FUNCTION", fonts);
    }
    if (background == Background::label1) {
        caption(dc, kSelectorCaption, L"ND SELECTOR", fonts);
        caption(dc, kSideCaption, L"EFIS SIDE", fonts);
    }
    screw(dc, 8, kClientHeight - 9);
    screw(dc, kClientWidth - 9, kClientHeight - 9);
    window_edge(dc);
}

void draw_lamp(HDC dc, const RECT& box, Picture picture)
{
    // Any other picture counts as dark. The colours chosen below then fall to green but are not
    // used.
    const bool lit = picture == Picture::Green || picture == Picture::White;
    const LampColours& colours = picture == Picture::White ? kWhiteLamp : kGreenLamp;
    if (lit) {
        // Reaches 9 units beyond the box, so putting a lamp out takes repainting the panel around
        // it, not just the box.
        glow(dc, box, 9, 6, kInsetFill, colours.halo, 0.5);
    }
    rounded_gradient(dc, box, 5, RGB(86, 93, 102), RGB(30, 33, 38), RGB(10, 11, 13));
    const RECT lens = inset(box, 3, 3);
    if (lit) {
        lit_lens(dc, lens, colours);
    } else {
        dark_lens(dc, lens);
    }
}

void draw_button(HDC dc, const RECT& box, std::wstring_view words, ButtonFace face, const Fonts& fonts)
{
    // The face is the index, so the rows of kFaces must keep the order of ButtonFace, and a new
    // face needs a row of its own.
    const FaceColours& colours = kFaces[static_cast<int>(face)];
    if (face == ButtonFace::Selected) {
        glow(dc, box, 6, 6, kInsetFill, RGB(255, 56, 44), 0.45);
    }
    rounded_gradient(dc, box, 6, colours.top, colours.bottom, colours.border);
    if (face != ButtonFace::Pressed) {
        line(dc, box.left + 6, box.top + 1, box.right - 6, box.top + 1, shade(colours.top, 28));
    }
    // A held button's face sinks by a pixel.
    const int sink = face == ButtonFace::Pressed ? 1 : 0;
    const RECT area{box.left, box.top + sink, box.right, box.bottom + sink};
    // The shadow is derived from the face's own lower colour, so the engraving suits every face.
    engraved_text(dc, area, words, fonts.button, colours.words, shade(colours.bottom, -24), kCentred);
}

void draw_tab(HDC dc, const RECT& box, std::wstring_view words, bool active, const Fonts& fonts)
{
    if (active) {
        rounded_gradient(dc, box, 5, RGB(78, 86, 98), RGB(52, 58, 67), RGB(112, 122, 136));
        // A cyan bar three units high just above the lower edge marks the active tab, painted
        // before the words so that it cannot cover them.
        vertical_gradient(dc, RECT{box.left + 8, box.bottom - 4, box.right - 8, box.bottom - 1}, kCyan,
                          RGB(30, 130, 190));
        text(dc, box, words, fonts.button, RGB(255, 255, 255), kCentred);
        return;
    }
    rounded_gradient(dc, box, 5, RGB(40, 44, 50), RGB(31, 34, 39), RGB(60, 66, 74));
    text(dc, box, words, fonts.button, kDimText, kCentred);
}

namespace {

// A round mark for a radio button, a square one for a check box, lit green
// when chosen, with its words to the right.
void choice_mark(HDC dc, const RECT& box, std::wstring_view words, bool checked, int corner, const Fonts& fonts)
{
    const int cy = (box.top + box.bottom) / 2;
    // A 14 by 14 mark centred on the box's height; a box from 134 to 156 puts it at 138 to 152.
    // The chosen dot inside is 6 by 6.
    const RECT ring{box.left, cy - 7, box.left + 14, cy + 7};
    rounded_fill(dc, ring, corner, kWellColour, RGB(120, 130, 142));
    if (checked) {
        const RECT dot = inset(ring, 4, 4);
        glow(dc, dot, 2, 3, kWellColour, kGreen, 0.6);
        rounded_fill(dc, dot, corner / 2, kGreen, RGB(170, 255, 200));
    }
    const RECT label{box.left + 22, box.top, box.right, box.bottom};
    text(dc, label, words, fonts.text, checked ? RGB(255, 255, 255) : kTextColour, kSingleLine);
}

}  // namespace

void draw_radio(HDC dc, const RECT& box, std::wstring_view words, bool checked, const Fonts& fonts)
{
    // Corner 7 is half of the 14-unit mark and makes it a circle; halved to 3 it does the same for
    // the 6-unit dot.
    choice_mark(dc, box, words, checked, 7, fonts);
}

void draw_check(HDC dc, const RECT& box, std::wstring_view words, bool checked, const Fonts& fonts)
{
    choice_mark(dc, box, words, checked, 2, fonts);
}

void draw_progress(HDC dc, const RECT& box, int percent)
{
    rounded_fill(dc, box, 5, kWellColour, RGB(50, 56, 64));
    recessed_edge(dc, box, 5);
    // The bar's share of the width inside the one-unit frame, with percent held to 0 to 100. A
    // 410-unit box at 50 gives 408 * 50 / 100 = 204.
    const int width = (box.right - box.left - 2) * std::clamp(percent, 0, 100) / 100;
    // Too narrow for rounded ends, so nothing is drawn: in that box 1 percent gives 4 and stays
    // empty, 2 percent gives 8.
    if (width < 6) {
        return;
    }
    const RECT bar{box.left + 1, box.top + 1, box.left + 1 + width, box.bottom - 1};
    rounded_gradient(dc, bar, 4, RGB(120, 255, 160), RGB(24, 150, 74), kNoColour);
}

void draw_text_well(HDC dc, const RECT& box)
{
    // kWellColour is also shared with the child controls, so that the edit control can merge with
    // its well.
    rounded_fill(dc, box, 6, kWellColour, RGB(54, 60, 68));
    recessed_edge(dc, box, 6);
}

void draw_close(HDC dc, const RECT& box, bool pressed)
{
    // Only the held state has a face. When released just the cross is drawn, so the header must be
    // repainted beneath it or the red would remain.
    if (pressed) {
        rounded_fill(dc, box, 5, RGB(200, 44, 38), RGB(240, 96, 86));
    }
    const int cx = (box.left + box.right) / 2;
    const int cy = (box.top + box.bottom) / 2;
    const COLORREF mark = pressed ? RGB(255, 255, 255) : RGB(176, 184, 194);
    line(dc, cx - 5, cy - 5, cx + 5, cy + 5, mark, 2);
    line(dc, cx - 5, cy + 5, cx + 5, cy - 5, mark, 2);
}

void draw_minimize(HDC dc, const RECT& box, bool pressed)
{
    if (pressed) {
        rounded_fill(dc, box, 5, RGB(74, 82, 94), RGB(120, 130, 144));
    }
    const int cx = (box.left + box.right) / 2;
    const int cy = (box.top + box.bottom) / 2;
    // As with the close button, nothing but the mark is drawn when released, so the header must be
    // fresh underneath.
    line(dc, cx - 6, cy + 3, cx + 6, cy + 3, pressed ? RGB(255, 255, 255) : RGB(176, 184, 194), 2);
}

void draw_title(HDC dc, const RECT& box, std::wstring_view words, const Fonts& fonts)
{
    const int cy = (box.top + box.bottom) / 2;
    // For the 520 by 40 title box the emblem spans 16 to 34 across and 11 to 29 down, and the name
    // starts at 44.
    const RECT emblem{box.left + 16, cy - 9, box.left + 34, cy + 9};
    rounded_gradient(dc, emblem, 4, RGB(70, 76, 86), RGB(26, 29, 34), RGB(10, 11, 13));
    const RECT light = inset(emblem, 6, 6);
    glow(dc, light, 3, 3, RGB(34, 38, 44), kGreen, 0.7);
    rounded_fill(dc, light, 3, RGB(150, 255, 180), kGreen);
    const RECT label{emblem.right + 10, box.top, box.right, box.bottom};
    engraved_text(dc, label, words, fonts.title, kTextColour, RGB(6, 7, 8), kSingleLine);
}

// Indexed by LabelTone, so both must keep the same order.
constexpr COLORREF kTones[] = {kTextColour, kAmber, kRed, kDimText};

void draw_label(HDC dc, const RECT& box, std::wstring_view words, LabelTone tone, HFONT font)
{
    text(dc, box, words, font, kTones[static_cast<int>(tone)], kSingleLine);
}

void draw_notice(HDC dc, const RECT& box, std::wstring_view words, LabelTone tone, HFONT font)
{
    // Without DT_SINGLELINE vertical centring has no effect, so the lines start at the top of the
    // box.
    text(dc, box, words, font, kTones[static_cast<int>(tone)], DT_WORDBREAK | DT_END_ELLIPSIS);
}

void draw_focus(HDC dc, const RECT& box)
{
    // Cyan, the colour no control face uses, so the focus shows on every one.
    rounded_fill(dc, inset(box, -3, -3), 8, kNoColour, kCyan);
    // A second ring one unit further in makes the line thicker, its radius smaller by one to
    // follow the outer corner. Both lie outside the box, so removing the focus means repainting 3
    // units around it.
    rounded_fill(dc, inset(box, -2, -2), 7, kNoColour, kCyan);
}

}  // namespace skarveld::win32
