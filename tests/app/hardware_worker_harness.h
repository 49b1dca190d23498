#pragma once
#include <deque>
#include <string>
#include <vector>

#include "app/desktop.h"
#include "app/hardware_worker.h"
#include "app/window_model.h"

namespace skarveld::test {

// Applies every posted change at once, as the window thread would later.
class ImmediatePoster final : public WindowPoster {
public:
    void post(WindowChange change) override
    {
        ++posts;
        change(model);
    }
    WindowModel model;
    int posts = 0;
};

// Answers message boxes from a script and keeps what was asked and opened.
// With the script used up, a Yes/No box is answered No and an OK box OK.
class ScriptedDesktop final : public Desktop {
public:
    PromptAnswer ask(const Prompt& prompt) override
    {
        asked.push_back(prompt);
        if (answers.empty()) {
            return prompt.buttons == PromptButtons::YesNo ? PromptAnswer::No : PromptAnswer::Ok;
        }
        const PromptAnswer answer = answers.front();
        answers.pop_front();
        return answer;
    }
    void open_web_page(const std::string& address) override { opened.push_back(address); }

    std::deque<PromptAnswer> answers;
    std::vector<Prompt> asked;
    std::vector<std::string> opened;
};

// Panel discoveries from a script; nothing found once the script is used up.
class ScriptedDiscovery {
public:
    DiscoveryResult next()
    {
        ++calls;
        if (results.empty()) {
            return {};
        }
        const DiscoveryResult result = results.front();
        results.pop_front();
        return result;
    }

    std::deque<DiscoveryResult> results;
    int calls = 0;
};

}  // namespace skarveld::test
