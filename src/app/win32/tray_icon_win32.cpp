/*
 * Keeps one notification area icon in step with the shell. The window, icon handle and tooltip are
 * remembered, and data() builds a fresh request from them for each add, change or removal. added_
 * records whether the shell took the icon, and gates the later calls. The icon handle is only
 * borrowed: MainWindow destroys it, after remove().
 */
#include "app/win32/tray_icon_win32.h"


#include <cwchar>

#include "base/wide_text.h"

namespace skarveld::win32 {
namespace {

constexpr UINT kIconId = 1;
// Menu item identifiers: the command's place in kTrayMenu, from 1, as 0
// means the menu was dismissed.
constexpr UINT kFirstItem = 1;

}  // namespace

NOTIFYICONDATAW TrayIcon::data() const
{
    NOTIFYICONDATAW icon{};
    icon.cbSize = sizeof(icon);
    icon.hWnd = window_;
    icon.uID = kIconId;
    // Under version 4 the shell shows the standard tooltip only when NIF_SHOWTIP is set.
    icon.uFlags = NIF_MESSAGE | NIF_ICON | NIF_TIP | NIF_SHOWTIP;
    icon.uCallbackMessage = kTrayMessage;
    icon.hIcon = icon_;
    // A longer tooltip is cut; the last element stays zero from the initialisation, so the text is
    // always terminated.
    wcsncpy(icon.szTip, tooltip_.c_str(), std::size(icon.szTip) - 1);
    return icon;
}

bool TrayIcon::add(HWND window, HICON icon)
{
    window_ = window;
    icon_ = icon;
    NOTIFYICONDATAW icon_data = data();
    added_ = Shell_NotifyIconW(NIM_ADD, &icon_data) != FALSE;
    if (added_) {
        // The version belongs to the icon just added, so it is set again after every add.
        icon_data.uVersion = NOTIFYICON_VERSION_4;
        Shell_NotifyIconW(NIM_SETVERSION, &icon_data);
    }
    return added_;
}

void TrayIcon::set_tooltip(const std::string& words)
{
    std::wstring tooltip = utf16_of(words);
    if (tooltip == tooltip_) {
        return;
    }
    // Stored even before the icon exists, so a later add() already carries it.
    tooltip_ = std::move(tooltip);
    if (added_) {
        NOTIFYICONDATAW icon_data = data();
        Shell_NotifyIconW(NIM_MODIFY, &icon_data);
    }
}

void TrayIcon::remove()
{
    // Makes repeated calls harmless: WM_DESTROY and the destructors all come here.
    if (!added_) {
        return;
    }
    NOTIFYICONDATAW icon_data = data();
    Shell_NotifyIconW(NIM_DELETE, &icon_data);
    added_ = false;
}

std::optional<TrayCommand> TrayIcon::choose(bool minimize_to_tray) const
{
    HMENU menu = CreatePopupMenu();
    if (menu == nullptr) {
        return std::nullopt;
    }
    UINT id = kFirstItem;
    for (const TrayMenuItem& item : kTrayMenu) {
        const bool checked = item.command == TrayCommand::MinimizeToTray && minimize_to_tray;
        AppendMenuW(menu, MF_STRING | (checked ? MF_CHECKED : MF_UNCHECKED), id++, utf16_of(item.text).c_str());
    }
    SetMenuDefaultItem(menu, kFirstItem, FALSE);
    POINT at{};
    GetCursorPos(&at);
    // The menu closes when the user clicks elsewhere only while its window
    // is in front.
    SetForegroundWindow(window_);
    const UINT chosen =
        static_cast<UINT>(TrackPopupMenuEx(menu, TPM_RETURNCMD | TPM_NONOTIFY | TPM_RIGHTBUTTON, at.x, at.y, window_,
                                           nullptr));
    DestroyMenu(menu);
    // The identifier is turned back into an index: 2 gives kTrayMenu[1], and 0 gives no command.
    if (chosen < kFirstItem || chosen >= kFirstItem + std::size(kTrayMenu)) {
        return std::nullopt;
    }
    return kTrayMenu[chosen - kFirstItem].command;
}

}  // namespace skarveld::win32
