#pragma once
#include "app/desktop.h"

namespace skarveld::win32 {

// Message boxes on the calling thread, so a worker's box blocks only that
// worker, and web pages opened by the shell.
class Win32Desktop final : public Desktop {
public:
    PromptAnswer ask(const Prompt& prompt) override;
    void open_web_page(const std::string& address) override;
};

}  // namespace skarveld::win32
