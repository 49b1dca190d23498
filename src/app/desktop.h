#pragma once
#include <string>

namespace skarveld {

enum class PromptButtons { Ok, YesNo };
enum class PromptIcon { Warning, Error };
enum class PromptAnswer { Ok, Yes, No };

struct Prompt {
    std::string caption;
    std::string text;  // UTF-8
    PromptButtons buttons = PromptButtons::Ok;
    PromptIcon icon = PromptIcon::Warning;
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
