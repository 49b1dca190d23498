#include "app/win32/main_window_win32.h"

#include <windowsx.h>

#include <algorithm>

#include "app/device_change.h"
#include "app/win32/folder_picker_win32.h"
#include "app/win32/keys_win32.h"
#include "app/win32/layout.h"
#include "app/win32/painter_win32.h"
#include "app/win32/resource_ids.h"
#include "base/wide_text.h"

namespace skarveld::win32 {
namespace {

constexpr const wchar_t* kClassName = L"SkarveldMainWindow";
constexpr const wchar_t* kCaption = L"MSFS";

// The path box's edit control sits inside its well.
constexpr int kWellPaddingX = 8;
constexpr int kWellPaddingY = 6;

// The window's place, `width` by `height` pixels, in the middle of the work
// area of the monitor it is on.
RECT centred_on_its_monitor(HWND hwnd, int width, int height)
{
    MONITORINFO monitor{};
    monitor.cbSize = sizeof(monitor);
    GetMonitorInfoW(MonitorFromWindow(hwnd, MONITOR_DEFAULTTOPRIMARY), &monitor);
    const RECT& work = monitor.rcWork;
    const int left = work.left + (work.right - work.left - width) / 2;
    const int top = work.top + (work.bottom - work.top - height) / 2;
    return RECT{left, top, left + width, top + height};
}

HICON load_icon(HINSTANCE instance, int size)
{
    return static_cast<HICON>(
        LoadImageW(instance, MAKEINTRESOURCEW(IDI_SKARVELD), IMAGE_ICON, size, size, LR_DEFAULTCOLOR));
}

}  // namespace

MainWindow::~MainWindow()
{
    if (HWND hwnd = hwnd_.load()) {
        DestroyWindow(hwnd);
    }
    destroy_fonts(fonts_);
    DeleteObject(edit_font_);
    DeleteObject(well_brush_);
    DestroyIcon(icon_);
    DestroyIcon(small_icon_);
    tray_.remove();
    DestroyIcon(tray_icon_);
}

bool MainWindow::create(HINSTANCE instance)
{
    instance_ = instance;
    fonts_ = create_fonts();
    well_brush_ = CreateSolidBrush(kWellColour);

    WNDCLASSEXW window_class{};
    window_class.cbSize = sizeof(window_class);
    window_class.style = CS_DROPSHADOW;
    window_class.lpfnWndProc = window_procedure;
    window_class.hInstance = instance;
    window_class.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    window_class.hIcon = load_icon(instance, GetSystemMetrics(SM_CXICON));
    window_class.hIconSm = load_icon(instance, GetSystemMetrics(SM_CXSMICON));
    window_class.lpszClassName = kClassName;
    if (RegisterClassExW(&window_class) == 0) {
        return false;
    }
    // Made at 100 % on the primary screen, then sized for the DPI of the
    // monitor the system placed it on, before it is shown.
    HWND hwnd = CreateWindowExW(WS_EX_APPWINDOW, kClassName, kCaption,
                                WS_POPUP | WS_MINIMIZEBOX | WS_SYSMENU | WS_CLIPCHILDREN, 0, 0, kClientWidth,
                                kClientHeight, nullptr, nullptr, instance, this);
    if (hwnd == nullptr) {
        return false;
    }
    edit_ = CreateWindowExW(0, L"EDIT", L"", WS_CHILD | ES_MULTILINE | ES_AUTOVSCROLL, 0, 0, 0, 0, hwnd, nullptr,
                            instance, nullptr);
    accessible_.create(hwnd, instance);
    use_dpi(GetDpiForWindow(hwnd));
    const RECT place = centred_on_its_monitor(hwnd, scale_.px(kClientWidth), scale_.px(kClientHeight));
    SetWindowPos(hwnd, nullptr, place.left, place.top, place.right - place.left, place.bottom - place.top,
                 SWP_NOZORDER | SWP_NOACTIVATE);
    return edit_ != nullptr;
}

void MainWindow::use_dpi(UINT dpi)
{
    scale_.dpi = dpi == 0 ? USER_DEFAULT_SCREEN_DPI : dpi;
    HFONT old_font = edit_font_;
    edit_font_ = create_edit_font(scale_.dpi);
    SendMessageW(edit_, WM_SETFONT, reinterpret_cast<WPARAM>(edit_font_), FALSE);
    DeleteObject(old_font);
    const RECT well = scale_.rect(layout_of(Control::Path)->box);
    const int pad_x = scale_.px(kWellPaddingX);
    const int pad_y = scale_.px(kWellPaddingY);
    SetWindowPos(edit_, nullptr, well.left + pad_x, well.top + pad_y, well.right - well.left - 2 * pad_x,
                 well.bottom - well.top - 2 * pad_y, SWP_NOZORDER | SWP_NOACTIVATE);
    load_icons(instance_);
    if (app_ != nullptr) {
        changed();
    }
}

// The title bar's and the taskbar's icons, drawn for this DPI from the
// sizes the icon file holds.
void MainWindow::load_icons(HINSTANCE instance)
{
    HICON big = load_icon(instance, GetSystemMetricsForDpi(SM_CXICON, scale_.dpi));
    HICON small = load_icon(instance, GetSystemMetricsForDpi(SM_CXSMICON, scale_.dpi));
    SendMessageW(hwnd_.load(), WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(big));
    SendMessageW(hwnd_.load(), WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(small));
    DestroyIcon(icon_);
    DestroyIcon(small_icon_);
    icon_ = big;
    small_icon_ = small;
}

void MainWindow::attach(Application& app)
{
    app_ = &app;
    tray_icon_ = load_icon(instance_, GetSystemMetrics(SM_CXSMICON));
    tray_.set_tooltip(tray_tooltip(app.window()));
    tray_.add(hwnd_.load(), tray_icon_);
    changed();
}

void MainWindow::show()
{
    changed();
    ShowWindow(hwnd_.load(), SW_SHOW);
    UpdateWindow(hwnd_.load());
}

void MainWindow::run()
{
    MSG msg;
    while (GetMessageW(&msg, nullptr, 0, 0) > 0) {
        if (take_key(msg)) {
            continue;
        }
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
}

bool MainWindow::take_key(const MSG& msg)
{
    HWND hwnd = hwnd_.load();
    if (hwnd == nullptr || app_ == nullptr || (msg.hwnd != hwnd && IsChild(hwnd, msg.hwnd) == FALSE)) {
        return false;
    }
    const std::optional<Key> key = window_key(msg, msg.hwnd == edit_);
    if (!key) {
        return false;
    }
    app_->key(*key);
    changed();
    return true;
}

void MainWindow::minimize()
{
    ShowWindow(hwnd_.load(), SW_MINIMIZE);
}

Point MainWindow::window_origin() const
{
    RECT place{};
    GetWindowRect(hwnd_.load(), &place);
    return {place.left, place.top};
}

void MainWindow::move_window(Point origin)
{
    SetWindowPos(hwnd_.load(), nullptr, origin.x, origin.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

std::optional<std::string> MainWindow::pick_folder(const std::optional<std::string>& start)
{
    return win32::pick_folder(hwnd_.load(), start);
}

void MainWindow::refresh()
{
    changed();
    UpdateWindow(hwnd_.load());
}

void MainWindow::hide()
{
    ShowWindow(hwnd_.load(), SW_HIDE);
}

void MainWindow::show_window()
{
    HWND hwnd = hwnd_.load();
    ShowWindow(hwnd, IsIconic(hwnd) != FALSE ? SW_RESTORE : SW_SHOW);
    SetForegroundWindow(hwnd);
    changed();
}

void MainWindow::request_close()
{
    closing_ = true;
    PostMessageW(hwnd_.load(), WM_CLOSE, 0, 0);
}

LRESULT CALLBACK MainWindow::window_procedure(HWND hwnd, UINT msg, WPARAM wparam, LPARAM lparam)
{
    if (msg == WM_NCCREATE) {
        auto* window = static_cast<MainWindow*>(reinterpret_cast<CREATESTRUCTW*>(lparam)->lpCreateParams);
        window->hwnd_ = hwnd;
        SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(window));
    }
    auto* window = reinterpret_cast<MainWindow*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
    if (window == nullptr || window->app_ == nullptr) {
        return DefWindowProcW(hwnd, msg, wparam, lparam);
    }
    return window->handle(hwnd, msg, wparam, lparam);
}

LRESULT MainWindow::handle(HWND hwnd, UINT msg, WPARAM wparam, LPARAM lparam)
{
    // Explorer came back and knows no icon any more.
    if (msg == tray_.taskbar_created()) {
        tray_.add(hwnd, tray_icon_);
        return 0;
    }
    switch (msg) {
    case WM_PAINT:
        paint();
        return 0;
    case WM_ERASEBKGND:
        return 1;
    case WM_LBUTTONDOWN:
        button_down(GET_X_LPARAM(lparam), GET_Y_LPARAM(lparam));
        return 0;
    case WM_MOUSEMOVE:
        mouse_move(GET_X_LPARAM(lparam), GET_Y_LPARAM(lparam));
        return 0;
    case WM_LBUTTONUP:
        button_up(GET_X_LPARAM(lparam), GET_Y_LPARAM(lparam));
        return 0;
    case WM_CAPTURECHANGED:
        capture_lost();
        return 0;
    case WM_CANCELMODE:
        capture_lost();
        return DefWindowProcW(hwnd, msg, wparam, lparam);
    case WM_COMMAND:
        if (reinterpret_cast<HWND>(lparam) == edit_) {
            edit_command(HIWORD(wparam));
        }
        return 0;
    case WM_GETDPISCALEDSIZE: {
        // The size the window is drawn at for the new DPI, rounded as it
        // draws, not the old size scaled, which may be a pixel off.
        const Scale next{static_cast<UINT>(wparam)};
        *reinterpret_cast<SIZE*>(lparam) = SIZE{next.px(kClientWidth), next.px(kClientHeight)};
        return TRUE;
    }
    case WM_DPICHANGED: {
        // The window moves to the place the system suggests for the new DPI.
        use_dpi(HIWORD(wparam));
        const RECT* place = reinterpret_cast<const RECT*>(lparam);
        SetWindowPos(hwnd, nullptr, place->left, place->top, place->right - place->left, place->bottom - place->top,
                     SWP_NOZORDER | SWP_NOACTIVATE);
        return 0;
    }
    case WM_CTLCOLOREDIT:
        SetTextColor(reinterpret_cast<HDC>(wparam), kTextColour);
        SetBkColor(reinterpret_cast<HDC>(wparam), kWellColour);
        return reinterpret_cast<LRESULT>(well_brush_);
    case kApplyChanges:
        apply_changes();
        return 0;
    case WM_DEVICECHANGE:
        // A COM port came or went: the hardware worker hears of it.
        if (const auto port = port_event(wparam, lparam)) {
            app_->port_notice(port->change, port->port);
        }
        return TRUE;
    case WM_SETFOCUS:
        // Back from another window: the focus returns to the control that had
        // it, so typing reaches the path box again.
        place_focus();
        return 0;
    case WM_CLOSE:
        close();
        return 0;
    case WM_QUERYENDSESSION:
        return app_->may_end_session() ? TRUE : FALSE;
    case WM_ENDSESSION:
        // The session ends with the process: the panel is let go of first.
        if (wparam != FALSE) {
            app_->close_window();
        }
        return 0;
    case kTrayMessage:
        tray_event(LOWORD(lparam));
        return 0;
    case WM_SIZE:
        // Minimised, the window may go to the notification area and off the taskbar.
        if (wparam == SIZE_MINIMIZED && app_->minimizes_to_tray()) {
            ShowWindow(hwnd, SW_HIDE);
        }
        return DefWindowProcW(hwnd, msg, wparam, lparam);
    case WM_DESTROY:
        tray_.remove();
        hwnd_ = nullptr;
        PostQuitMessage(0);
        return 0;
    default:
        return DefWindowProcW(hwnd, msg, wparam, lparam);
    }
}

// Drawn whole into a memory bitmap first, so the window never flickers; the
// layout's units are scaled to the window's pixels as they are drawn.
void MainWindow::paint()
{
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(hwnd_.load(), &ps);
    HDC memory = CreateCompatibleDC(dc);
    const int width = scale_.px(kClientWidth);
    const int height = scale_.px(kClientHeight);
    HBITMAP bitmap = CreateCompatibleBitmap(dc, width, height);
    HGDIOBJ old = SelectObject(memory, bitmap);
    SetGraphicsMode(memory, GM_ADVANCED);
    const XFORM zoom = scale_.zoom();
    SetWorldTransform(memory, &zoom);
    paint_window(memory, app_->window(), fonts_);
    // The copy is in pixels on both sides.
    ModifyWorldTransform(memory, nullptr, MWT_IDENTITY);
    BitBlt(dc, 0, 0, width, height, memory, 0, 0, SRCCOPY);
    SelectObject(memory, old);
    DeleteObject(bitmap);
    DeleteDC(memory);
    EndPaint(hwnd_.load(), &ps);
}

std::optional<Control> MainWindow::control_at(int x, int y) const
{
    const int ux = scale_.units(x);
    const int uy = scale_.units(y);
    for (const ControlLayout& entry : kLayout) {
        if (takes_mouse(entry.look) && app_->window().is_visible(entry.control) && entry.box.contains(ux, uy)) {
            return entry.control;
        }
    }
    return std::nullopt;
}

// In pixels, as the window moves by pixels: a drag follows the mouse exactly.
Point MainWindow::within(Control control, int x, int y) const
{
    const RECT box = scale_.rect(layout_of(control)->box);
    return {x - box.left, y - box.top};
}

void MainWindow::button_down(int x, int y)
{
    pressed_ = control_at(x, y);
    if (!pressed_) {
        return;
    }
    SetCapture(hwnd_.load());
    app_->press(*pressed_, within(*pressed_, x, y));
    changed();
}

void MainWindow::mouse_move(int x, int y)
{
    if (pressed_ == Control::movedialog) {
        app_->move(within(Control::movedialog, x, y));
    }
}

// The released control takes its release whatever lies under the mouse, and
// its click when the mouse is still over it. The focus then leaves the path
// box, as it goes to the version label.
void MainWindow::button_up(int x, int y)
{
    if (!pressed_) {
        return;
    }
    const Control control = *pressed_;
    pressed_.reset();
    // The release of the capture below must not count as its loss.
    ReleaseCapture();
    app_->release(control);
    if (app_->window().is_visible(control) && control_at(x, y) == control) {
        app_->click(control);
    }
    changed();
}

// Another window took the mouse mid-press (Alt+Tab, a box that came up):
// the press ends there, without acting.
void MainWindow::capture_lost()
{
    if (!pressed_) {
        return;
    }
    const Control control = *pressed_;
    pressed_.reset();
    app_->cancel_press(control);
    changed();
}

// Any close of the window that the program did not ask for itself (the
// system's close command) shuts the panel down as the close button does.
void MainWindow::close()
{
    if (closing_) {
        DestroyWindow(hwnd_.load());
        return;
    }
    app_->close_window();
}

void MainWindow::apply_changes()
{
    if (poster_.apply(app_->window())) {
        changed();
    }
}

void MainWindow::edit_command(WORD code)
{
    if (code == EN_CHANGE && !setting_edit_text_) {
        app_->Path_TextChanged(utf8_of(edit_text()));
    } else if (code == EN_SETFOCUS) {
        app_->focus(Control::Path);
        changed();
    }
}

// Version 4 icons send the menu's key and mouse as WM_CONTEXTMENU and a
// choice as NIN_SELECT; a shell without that version (Wine's) sends the
// mouse messages themselves.
void MainWindow::tray_event(UINT event)
{
    switch (event) {
    case WM_CONTEXTMENU:
    case WM_RBUTTONUP:
        if (const auto command = tray_.choose(app_->minimizes_to_tray())) {
            app_->tray_command(*command);
            changed();
        }
        return;
    case NIN_SELECT:
    case NIN_KEYSELECT:
    case WM_LBUTTONDBLCLK:
        app_->tray_command(TrayCommand::Show);
        return;
    default:
        return;
    }
}

std::wstring MainWindow::edit_text() const
{
    const int length = GetWindowTextLengthW(edit_);
    std::wstring words(static_cast<std::size_t>(std::max(0, length)) + 1, L'\0');
    const int copied = GetWindowTextW(edit_, words.data(), length + 1);
    words.resize(static_cast<std::size_t>(std::max(0, copied)));
    return words;
}

void MainWindow::changed()
{
    // Once the window is gone a null handle would name the whole desktop.
    HWND hwnd = hwnd_.load();
    if (hwnd == nullptr) {
        return;
    }
    const WindowModel& model = app_->window();
    const bool shown = model.is_visible(Control::Path);
    if ((IsWindowVisible(edit_) != FALSE) != shown) {
        ShowWindow(edit_, shown ? SW_SHOWNA : SW_HIDE);
    }
    const std::wstring wanted = utf16_of(model.text_of(Control::Path));
    if (edit_text() != wanted) {
        setting_edit_text_ = true;
        SetWindowTextW(edit_, wanted.c_str());
        setting_edit_text_ = false;
    }
    accessible_.update(model, scale_);
    tray_.set_tooltip(tray_tooltip(model));
    place_focus();
    InvalidateRect(hwnd, nullptr, FALSE);
}

// The system's focus goes where the model's is: the path box's edit control,
// the focused control's child for screen readers, else the window.
void MainWindow::place_focus()
{
    const WindowModel& model = app_->window();
    HWND wanted = hwnd_.load();
    if (model.focused && model.is_visible(*model.focused)) {
        HWND child = *model.focused == Control::Path ? edit_ : accessible_.child_of(*model.focused);
        wanted = child != nullptr ? child : wanted;
    }
    if (GetFocus() != wanted && GetActiveWindow() == hwnd_.load()) {
        SetFocus(wanted);
    }
}

}  // namespace skarveld::win32
