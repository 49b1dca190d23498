#pragma once
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "app/desktop.h"
#include "app/hardware_worker.h"
#include "app/window_model.h"

namespace skarveld::test {

// Applies every posted change at once, as the window thread would later;
// `after_post`, when set, runs after each, in the poster's thread.
class ImmediatePoster final : public WindowPoster {
public:
    void post(WindowChange change) override
    {
        ++posts;
        change(model);
        if (after_post) {
            after_post();
        }
    }
    WindowModel model;
    int posts = 0;
    std::function<void()> after_post;
};

// Answers message boxes from a script and keeps what was asked and opened.
// With the script used up, a Yes/No box is answered No and an OK box OK.
// While held, a box stays open until the test lets the user answer.
class ScriptedDesktop final : public Desktop {
public:
    PromptAnswer ask(const Prompt& prompt) override
    {
        std::unique_lock lock(mutex_);
        asked.push_back(prompt);
        ++open_;
        answered_.wait(lock, [this] { return !held_; });
        --open_;
        if (answers.empty()) {
            return prompt.buttons == PromptButtons::YesNo ? PromptAnswer::No : PromptAnswer::Ok;
        }
        const PromptAnswer answer = answers.front();
        answers.pop_front();
        return answer;
    }
    void open_web_page(const std::string& address) override { opened.push_back(address); }

    void hold()
    {
        std::lock_guard lock(mutex_);
        held_ = true;
    }
    void let_answer()
    {
        std::lock_guard lock(mutex_);
        held_ = false;
        answered_.notify_all();
    }
    int open_prompts()
    {
        std::lock_guard lock(mutex_);
        return open_;
    }

    std::deque<PromptAnswer> answers;
    std::vector<Prompt> asked;
    std::vector<std::string> opened;

private:
    std::mutex mutex_;
    std::condition_variable answered_;
    bool held_ = false;
    int open_ = 0;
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
