#pragma once
#include <atomic>
#include <optional>
#include <string>

#include <windows.h>

#include "app/application.h"
#include "app/win32/artwork_win32.h"
#include "app/window_queue.h"

namespace skarveld::win32 {

// Posted by workers' changes: apply what waits in the poster.
inline constexpr UINT kApplyChanges = WM_APP;

// The borderless main window: it draws the application's window model and
// turns mouse and edit messages into the application's handlers. Workers'
// changes arrive through its poster and are applied on this thread.
class MainWindow final : public WindowHost {
public:
    MainWindow() = default;
    ~MainWindow() override;
    MainWindow(const MainWindow&) = delete;
    MainWindow& operator=(const MainWindow&) = delete;

    // Creates the window, hidden, centred on the primary screen; false when
    // the system refuses.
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
    void request_close() override;

private:
    static LRESULT CALLBACK window_procedure(HWND hwnd, UINT msg, WPARAM wparam, LPARAM lparam);
    LRESULT handle(HWND hwnd, UINT msg, WPARAM wparam, LPARAM lparam);

    void paint();
    void button_down(int x, int y);
    void mouse_move(int x, int y);
    void button_up(int x, int y);
    void close();
    void apply_changes();
    void edit_changed();
    std::wstring edit_text() const;
    // Brings the edit control in line with the model and schedules a redraw.
    void changed();
    std::optional<Control> control_at(int x, int y) const;

    std::atomic<HWND> hwnd_{nullptr};
    HWND edit_ = nullptr;
    HBRUSH well_brush_ = nullptr;
    HICON icon_ = nullptr;
    HICON small_icon_ = nullptr;
    Fonts fonts_;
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
