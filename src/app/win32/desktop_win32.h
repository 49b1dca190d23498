#pragma once
#include <windows.h>

#include "app/desktop.h"

namespace skarveld::win32 {

// Message boxes on the calling thread, so a worker's box blocks only that
// worker, and web pages opened by the shell. The window's own boxes belong
// to `window`.
class Win32Desktop final : public Desktop {
public:
    explicit Win32Desktop(HWND window) : window_(window) {}
    PromptAnswer ask(const Prompt& prompt) override;
    void open_web_page(const std::string& address) override;

private:
    HWND window_;
};

}  // namespace skarveld::win32
