/*
 * Turns the window model into drawing calls, in the layout's own units; the scaling to pixels is
 * already set on the device context by MainWindow::paint. paint_window lays down the background,
 * then walks kLayout and hands each visible control to paint_control, which picks a drawing
 * routine by the entry's look. The small helpers work out from the model which state a button, tab
 * or radio is drawn in. Nothing is kept between calls, so a change in the model shows only at the
 * next repaint.
 */
#include "app/win32/painter_win32.h"

#include "app/win32/layout.h"
#include "base/wide_text.h"

namespace skarveld::win32 {
namespace {

RECT rect_of(const Box& box)
{
    return RECT{box.left, box.top, box.right(), box.bottom()};
}

// The order of the tests decides: the control's picture comes before its look, so a Primary button
// whose picture is RESET_photo is drawn Pressed even while install_enabled is false.
ButtonFace face_of(const WindowModel& model, const ControlLayout& entry)
{
    const Picture picture = model.picture_of(entry.control);
    if (picture == Picture::RESET_photo) {
        return ButtonFace::Pressed;
    }
    if (picture == Picture::Red) {
        return ButtonFace::Selected;
    }
    if (entry.look == Look::Primary) {
        return model.install_enabled ? ButtonFace::Primary : ButtonFace::Disabled;
    }
    return ButtonFace::Normal;
}

// Every tab other than EFIS_tab is judged against FCU_bkg, and on a third background, such as
// Blankpage, neither comparison holds and no tab is active.
bool tab_active(const WindowModel& model, Control tab)
{
    return tab == Control::EFIS_tab ? model.background == Background::label1
                                    : model.background == Background::FCU_bkg;
}

bool radio_checked(const WindowModel& model, Control radio)
{
    return radio == Control::Steam ? model.steam_checked : model.windows_store_checked;
}

void paint_control(HDC dc, const WindowModel& model, const ControlLayout& entry, const Fonts& fonts)
{
    const RECT box = rect_of(entry.box);
    const std::wstring words = utf16_of(model.text_of(entry.control));
    const Picture picture = model.picture_of(entry.control);
    // There is no default case, so a new Look needs its own case here or its controls are not
    // drawn.
    switch (entry.look) {
    case Look::Title:
        return draw_title(dc, box, words, fonts);
    case Look::Text:
        return draw_label(dc, box, words, LabelTone::Normal, fonts.text);
    case Look::Caution:
        return draw_label(dc, box, words, LabelTone::Amber, fonts.text);
    case Look::Alert:
        return draw_label(dc, box, words, LabelTone::Red, fonts.text);
    case Look::Notice:
        return draw_notice(dc, box, words, LabelTone::Red, fonts.small);
    case Look::Note:
        return draw_notice(dc, box, words, LabelTone::Normal, fonts.small);
    case Look::Small:
        return draw_label(dc, box, words, LabelTone::Dim, fonts.small);
    case Look::TextBox:
        return draw_text_well(dc, box);
    case Look::Button:
    case Look::Primary:
    case Look::Setting:
        return draw_button(dc, box, words, face_of(model, entry), fonts);
    case Look::Tab:
        return draw_tab(dc, box, words, tab_active(model, entry.control), fonts);
    case Look::Radio:
        return draw_radio(dc, box, words, radio_checked(model, entry.control), fonts);
    case Look::Check:
        return draw_check(dc, box, words, model.start_with_msfs_checked, fonts);
    case Look::Lamp:
        return draw_lamp(dc, box, picture);
    case Look::Progress:
        return draw_progress(dc, box, model.install_progress);
    case Look::Chrome:
        return entry.control == Control::Close_button ? draw_close(dc, box, picture == Picture::close_photo)
                                                      : draw_minimize(dc, box, picture == Picture::minimize_photo);
    }
}

}  // namespace

void paint_window(HDC dc, const WindowModel& model, const Fonts& fonts)
{
    draw_background(dc, model.background, fonts);
    // Entries are painted in table order, so where two visible boxes overlap the later one covers
    // the earlier, while MainWindow::control_at gives the mouse to the first match.
    for (const ControlLayout& entry : kLayout) {
        if (model.is_visible(entry.control)) {
            paint_control(dc, model, entry, fonts);
        }
    }
    // Drawn last so that no control paints over the focus mark; a focused control that is hidden
    // gets none.
    if (model.focused && model.is_visible(*model.focused)) {
        draw_focus(dc, rect_of(layout_of(*model.focused)->box));
    }
}

}  // namespace skarveld::win32
