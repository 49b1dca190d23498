#include "app/win32/main_window_win32.h"

#include <windowsx.h>

#include <algorithm>

#include "app/win32/folder_picker_win32.h"
#include "app/win32/layout.h"
#include "app/win32/painter_win32.h"
#include "app/win32/wide_text_win32.h"

namespace skarveld::win32 {
namespace {

constexpr const wchar_t* kClassName = L"SkarveldMainWindow";
constexpr const wchar_t* kCaption = L"MSFS";

// The path box's edit control sits inside its well.
constexpr int kWellPaddingX = 8;
constexpr int kWellPaddingY = 6;

RECT centred_on_work_area()
{
    RECT work{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
    const int left = work.left + (work.right - work.left - kClientWidth) / 2;
    const int top = work.top + (work.bottom - work.top - kClientHeight) / 2;
    return RECT{left, top, left + kClientWidth, top + kClientHeight};
}

}  // namespace

MainWindow::~MainWindow()
{
    if (HWND hwnd = hwnd_.load()) {
        DestroyWindow(hwnd);
    }
    destroy_fonts(fonts_);
    DeleteObject(well_brush_);
    DestroyIcon(icon_);
    DestroyIcon(small_icon_);
}

bool MainWindow::create(HINSTANCE instance)
{
    fonts_ = create_fonts();
    well_brush_ = CreateSolidBrush(kWellColour);
    icon_ = make_icon(GetSystemMetrics(SM_CXICON));
    small_icon_ = make_icon(GetSystemMetrics(SM_CXSMICON));

    WNDCLASSEXW window_class{};
    window_class.cbSize = sizeof(window_class);
    window_class.style = CS_DROPSHADOW;
    window_class.lpfnWndProc = window_procedure;
    window_class.hInstance = instance;
    window_class.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    window_class.hIcon = icon_;
    window_class.hIconSm = small_icon_;
    window_class.lpszClassName = kClassName;
    if (RegisterClassExW(&window_class) == 0) {
        return false;
    }
    const RECT place = centred_on_work_area();
    HWND hwnd = CreateWindowExW(WS_EX_APPWINDOW, kClassName, kCaption, WS_POPUP | WS_MINIMIZEBOX | WS_SYSMENU | WS_CLIPCHILDREN,
                                place.left, place.top, kClientWidth, kClientHeight, nullptr, nullptr, instance, this);
    if (hwnd == nullptr) {
        return false;
    }
    const Box well = layout_of(Control::Path)->box;
    edit_ = CreateWindowExW(0, L"EDIT", L"", WS_CHILD | ES_MULTILINE | ES_AUTOVSCROLL, well.left + kWellPaddingX,
                            well.top + kWellPaddingY, well.width - 2 * kWellPaddingX, well.height - 2 * kWellPaddingY,
                            hwnd, nullptr, instance, nullptr);
    SendMessageW(edit_, WM_SETFONT, reinterpret_cast<WPARAM>(fonts_.edit), FALSE);
    return edit_ != nullptr;
}

void MainWindow::attach(Application& app)
{
    app_ = &app;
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
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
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
    case WM_COMMAND:
        if (HIWORD(wparam) == EN_CHANGE && reinterpret_cast<HWND>(lparam) == edit_) {
            edit_changed();
        }
        return 0;
    case WM_CTLCOLOREDIT:
        SetTextColor(reinterpret_cast<HDC>(wparam), kTextColour);
        SetBkColor(reinterpret_cast<HDC>(wparam), kWellColour);
        return reinterpret_cast<LRESULT>(well_brush_);
    case kApplyChanges:
        apply_changes();
        return 0;
    case WM_CLOSE:
        close();
        return 0;
    case WM_DESTROY:
        hwnd_ = nullptr;
        PostQuitMessage(0);
        return 0;
    default:
        return DefWindowProcW(hwnd, msg, wparam, lparam);
    }
}

// Drawn whole into a memory bitmap first, so the window never flickers.
void MainWindow::paint()
{
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(hwnd_.load(), &ps);
    HDC memory = CreateCompatibleDC(dc);
    HBITMAP bitmap = CreateCompatibleBitmap(dc, kClientWidth, kClientHeight);
    HGDIOBJ old = SelectObject(memory, bitmap);
    paint_window(memory, app_->window(), fonts_);
    BitBlt(dc, 0, 0, kClientWidth, kClientHeight, memory, 0, 0, SRCCOPY);
    SelectObject(memory, old);
    DeleteObject(bitmap);
    DeleteDC(memory);
    EndPaint(hwnd_.load(), &ps);
}

std::optional<Control> MainWindow::control_at(int x, int y) const
{
    for (const ControlLayout& entry : kLayout) {
        if (takes_mouse(entry.look) && app_->window().is_visible(entry.control) && entry.box.contains(x, y)) {
            return entry.control;
        }
    }
    return std::nullopt;
}

void MainWindow::button_down(int x, int y)
{
    pressed_ = control_at(x, y);
    if (!pressed_) {
        return;
    }
    SetCapture(hwnd_.load());
    const Box box = layout_of(*pressed_)->box;
    app_->press(*pressed_, {x - box.left, y - box.top});
    changed();
}

void MainWindow::mouse_move(int x, int y)
{
    if (pressed_ == Control::movedialog) {
        const Box box = layout_of(Control::movedialog)->box;
        app_->move({x - box.left, y - box.top});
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
    ReleaseCapture();
    SetFocus(hwnd_.load());
    app_->release(control);
    if (app_->window().is_visible(control) && layout_of(control)->box.contains(x, y)) {
        app_->click(control);
    }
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
    app_->Close_Release();
}

void MainWindow::apply_changes()
{
    if (poster_.apply(app_->window())) {
        changed();
    }
}

void MainWindow::edit_changed()
{
    if (setting_edit_text_) {
        return;
    }
    app_->Path_TextChanged(narrow(edit_text()));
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
    const WindowModel& model = app_->window();
    const bool shown = model.is_visible(Control::Path);
    if ((IsWindowVisible(edit_) != FALSE) != shown) {
        ShowWindow(edit_, shown ? SW_SHOWNA : SW_HIDE);
    }
    const std::wstring wanted = widen(model.text_of(Control::Path));
    if (edit_text() != wanted) {
        setting_edit_text_ = true;
        SetWindowTextW(edit_, wanted.c_str());
        setting_edit_text_ = false;
    }
    InvalidateRect(hwnd_.load(), nullptr, FALSE);
}

}  // namespace skarveld::win32
