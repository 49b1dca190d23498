#pragma once
#include "app/console/console_output.h"
#include "app/desktop.h"

namespace skarveld::console {

// The desktop of the console front end, which has nobody to click a message
// box: every prompt is printed and answered at once by a fixed policy, so a
// worker never waits on it. A Yes/No question is answered No (keep running,
// change nothing: no firmware download, no re-installation, no web page), an
// OK message is acknowledged. Web pages are printed, not opened.
class ConsoleDesktop final : public Desktop {
public:
    explicit ConsoleDesktop(ConsoleOutput& out) : out_(out) {}
    PromptAnswer ask(const Prompt& prompt) override;
    void open_web_page(const std::string& address) override;

private:
    ConsoleOutput& out_;
};

}  // namespace skarveld::console
