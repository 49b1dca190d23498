#pragma once
#include <optional>
#include <string>

#include <windows.h>
#include <shellapi.h>

#include "app/tray_menu.h"

namespace skarveld::win32 {

// The icon's messages to its window.
inline constexpr UINT kTrayMessage = WM_APP + 1;

// Skarveld's icon in the notification area, for as long as the program runs:
// its tooltip follows the window model, its menu offers kTrayMenu.
class TrayIcon {
public:
    TrayIcon() = default;
    ~TrayIcon() { remove(); }
    TrayIcon(const TrayIcon&) = delete;
    TrayIcon& operator=(const TrayIcon&) = delete;

    // Puts the icon in place for `window`; again after Explorer restarted,
    // which forgets every icon. False when the shell refuses.
    bool add(HWND window, HICON icon);
    // The tooltip's words; nothing is sent when they are unchanged.
    void set_tooltip(const std::string& words);
    void remove();
    // The message Explorer broadcasts once its taskbar is back.
    UINT taskbar_created() const { return taskbar_created_; }

    // The menu at the mouse, the check mark on "Minimise to the notification
    // area" as `minimize_to_tray` says; the item chosen, none when dismissed.
    std::optional<TrayCommand> choose(bool minimize_to_tray) const;

private:
    NOTIFYICONDATAW data() const;

    HWND window_ = nullptr;
    HICON icon_ = nullptr;
    bool added_ = false;
    std::wstring tooltip_;
    UINT taskbar_created_ = RegisterWindowMessageW(L"TaskbarCreated");
};

}  // namespace skarveld::win32
