#pragma once
#include <atomic>
#include <optional>
#include <string>

#include <windows.h>

#include "app/application.h"
#include "app/win32/accessible_controls_win32.h"
#include "app/win32/artwork_win32.h"
#include "app/win32/dpi_scale_win32.h"
#include "app/win32/tray_icon_win32.h"
#include "app/window_queue.h"

namespace skarveld::win32 {

// Posted by workers' changes: apply what waits in the poster.
inline constexpr UINT kApplyChanges = WM_APP;

// The borderless main window: it draws the application's window model at its
// monitor's DPI and turns mouse, key and edit messages into the
// application's handlers. Workers' changes arrive through its poster and
// are applied on this thread.
class MainWindow final : public WindowHost {
public:
    MainWindow() = default;
    ~MainWindow() override;
    MainWindow(const MainWindow&) = delete;
    MainWindow& operator=(const MainWindow&) = delete;

    // Creates the window, hidden, centred on the primary screen at that
    // screen's DPI; false when the system refuses.
    bool create(HINSTANCE instance);
    // From now on the window draws `app`'s model and routes input to it.
    void attach(Application& app);
    void show();
    // The message loop, until the window is gone.
    void run();

    WindowPoster& poster() { return poster_; }

    void minimize() override;
    Point window_origin() const override;
    void move_window(Point origin) override;
    std::optional<std::string> pick_folder(const std::optional<std::string>& start) override;
    void refresh() override;
    void hide() override;
    void request_close() override;
    void show_window() override;

    // The window's handle, owner of the window's own message boxes.
    HWND handle() const { return hwnd_.load(); }

private:
    static LRESULT CALLBACK window_procedure(HWND hwnd, UINT msg, WPARAM wparam, LPARAM lparam);
    LRESULT handle(HWND hwnd, UINT msg, WPARAM wparam, LPARAM lparam);

    // A key the window answers itself, taken before its control sees it.
    bool take_key(const MSG& msg);
    void paint();
    // Sizes the window, the path box, the fonts and the icons for `dpi`.
    void use_dpi(UINT dpi);
    void load_icons(HINSTANCE instance);
    void button_down(int x, int y);
    void mouse_move(int x, int y);
    void button_up(int x, int y);
    void capture_lost();
    void close();
    void apply_changes();
    void edit_command(WORD code);
    // A message from the notification area's icon.
    void tray_event(UINT event);
    // Gives the system's focus to where the model's focus is.
    void place_focus();
    std::wstring edit_text() const;
    // Brings the edit control in line with the model and schedules a redraw.
    void changed();
    // The control under the client pixel, and the pixel relative to it.
    std::optional<Control> control_at(int x, int y) const;
    Point within(Control control, int x, int y) const;

    std::atomic<HWND> hwnd_{nullptr};
    HINSTANCE instance_ = nullptr;
    HWND edit_ = nullptr;
    HBRUSH well_brush_ = nullptr;
    HICON icon_ = nullptr;
    HICON small_icon_ = nullptr;
    HICON tray_icon_ = nullptr;
    TrayIcon tray_;
    HFONT edit_font_ = nullptr;
    Fonts fonts_;
    Scale scale_;
    AccessibleControls accessible_;
    QueuedPoster poster_{[this] {
        if (HWND hwnd = hwnd_.load()) {
            PostMessageW(hwnd, kApplyChanges, 0, 0);
        }
    }};
    Application* app_ = nullptr;
    std::optional<Control> pressed_;
    std::atomic<bool> closing_{false};
    bool setting_edit_text_ = false;
};

}  // namespace skarveld::win32
