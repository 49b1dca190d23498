#pragma once
#include <string_view>

#include <windows.h>

#include "app/window_model.h"

namespace skarveld::win32 {

// The painted controls' fonts, made once in layout units: the painting's
// transform scales them to the window's DPI.
struct Fonts {
    HFONT title = nullptr;    // the window's name on the header
    HFONT text = nullptr;     // labels
    HFONT small = nullptr;    // the version label
    HFONT button = nullptr;   // buttons and tabs
    HFONT caption = nullptr;  // panel captions, spaced capitals
};
Fonts create_fonts();
void destroy_fonts(Fonts& fonts);

// The path box's font, at the window's DPI: the edit control draws itself.
HFONT create_edit_font(UINT dpi);

// Colours the view shares with its child controls.
inline constexpr COLORREF kTextColour = RGB(222, 228, 234);
inline constexpr COLORREF kWellColour = RGB(13, 15, 18);

// The named pictures, drawn with GDI into the window's memory bitmap.

// "Blankpage", "FCU_bkg" and "label1": the brushed panel, the header, and
// for the operating page its two recessed panels with their captions.
void draw_background(HDC dc, Background background, const Fonts& fonts);

// A lamp: "GREEN" lit green, "White" lit white, no picture dark.
void draw_lamp(HDC dc, const RECT& box, Picture picture);

enum class ButtonFace {
    Normal,
    Pressed,   // "RESET_photo" while the button is held
    Selected,  // "RED": the chosen setting
    Primary,   // the Install button
    Disabled,
};
void draw_button(HDC dc, const RECT& box, std::wstring_view text, ButtonFace face, const Fonts& fonts);
void draw_tab(HDC dc, const RECT& box, std::wstring_view text, bool active, const Fonts& fonts);
void draw_radio(HDC dc, const RECT& box, std::wstring_view text, bool checked, const Fonts& fonts);
void draw_check(HDC dc, const RECT& box, std::wstring_view text, bool checked, const Fonts& fonts);
void draw_progress(HDC dc, const RECT& box, int percent);
// The well the path box's edit control sits in.
void draw_text_well(HDC dc, const RECT& box);
// Close and minimise; "close_photo" and "minimize_photo" while held.
void draw_close(HDC dc, const RECT& box, bool pressed);
void draw_minimize(HDC dc, const RECT& box, bool pressed);
// The drag label: an emblem and the window's name.
void draw_title(HDC dc, const RECT& box, std::wstring_view text, const Fonts& fonts);

enum class LabelTone { Normal, Amber, Red, Dim };
void draw_label(HDC dc, const RECT& box, std::wstring_view text, LabelTone tone, HFONT font);
// A label whose words wrap onto the lines its box has.
void draw_notice(HDC dc, const RECT& box, std::wstring_view text, LabelTone tone, HFONT font);

// The keyboard's focus: a ring around the control's box.
void draw_focus(HDC dc, const RECT& box);

}  // namespace skarveld::win32
