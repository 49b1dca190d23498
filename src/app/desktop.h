#pragma once
#include <string>

namespace skarveld {

enum class PromptButtons { Ok, YesNo };
enum class PromptIcon { Warning, Error };
enum class PromptAnswer { Ok, Yes, No };
// Who a box belongs to. The window's own answers to the user's actions
// belong to the window, which waits for them. The workers' prompts belong to
// no window, so the window runs on meanwhile. They ask to come to the front
// but are never top-most: they arrive while the user flies, and a box put
// over the full-screen simulator would take the keys meant for it (a Space
// or an Enter would answer for the user). While the simulator has the
// foreground the system lets the box's taskbar button flash instead.
enum class PromptOwner { None, Window };

struct Prompt {
    std::string caption;
    std::string text;  // UTF-8
    PromptButtons buttons = PromptButtons::Ok;
    PromptIcon icon = PromptIcon::Warning;
    PromptOwner owner = PromptOwner::None;
};

// What the program asks of the desktop it runs on: message boxes, which
// block only the calling thread, and opening a web page in the browser.
class Desktop {
public:
    virtual ~Desktop() = default;
    virtual PromptAnswer ask(const Prompt& prompt) = 0;
    virtual void open_web_page(const std::string& address) = 0;
};

}  // namespace skarveld
