#include <windows.h>
#include <objbase.h>
#include <shellapi.h>

#include "app/download_pages.h"
#include "app/win32/desktop_win32.h"
#include "base/wide_text.h"

namespace skarveld::win32 {

PromptAnswer Win32Desktop::ask(const Prompt& prompt)
{
    UINT style = prompt.buttons == PromptButtons::YesNo ? MB_YESNO : MB_OK;
    style |= prompt.icon == PromptIcon::Error ? MB_ICONERROR : MB_ICONWARNING;
    // A worker's box has no owner: it must not disable the window, whose
    // thread keeps running. It asks for the front, but is not top-most (see
    // PromptOwner).
    HWND owner = prompt.owner == PromptOwner::Window ? window_ : nullptr;
    style |= MB_SETFOREGROUND;
    const int answer = MessageBoxW(owner, utf16_of(prompt.text).c_str(), utf16_of(prompt.caption).c_str(), style);
    if (prompt.buttons == PromptButtons::Ok) {
        return PromptAnswer::Ok;
    }
    return answer == IDYES ? PromptAnswer::Yes : PromptAnswer::No;
}

void Win32Desktop::open_web_page(const std::string& address)
{
    // The shell's open runs whatever it is given: only a web page goes there.
    if (!is_web_address(address)) {
        return;
    }
    // The shell may hand the address to extensions that need COM on this thread.
    const HRESULT com = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED | COINIT_DISABLE_OLE1DDE);
    ShellExecuteW(nullptr, L"open", utf16_of(address).c_str(), nullptr, nullptr, SW_SHOWNORMAL);
    if (SUCCEEDED(com)) {
        CoUninitialize();
    }
}

}  // namespace skarveld::win32
