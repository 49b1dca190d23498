#pragma once
#include <condition_variable>
#include <mutex>

#include "app/desktop.h"
#include "base/clock.h"

namespace skarveld {

// The workers that run, and how many of them wait on the user in a prompt. A
// close waits for the workers at work; one that waits on the user has nothing
// half done, and its box goes with the process.
class WorkerRoster {
public:
    void started();
    void finished();
    void prompt_opened();
    void prompt_closed();

    enum class Settled { AllFinished, SomeInPrompts, TimedOut };
    // Waits until every running worker has finished or waits in a prompt, for
    // at most `limit`.
    Settled wait_settled(Millis limit);

private:
    std::mutex mutex_;
    std::condition_variable changed_;
    int running_ = 0;
    int in_prompts_ = 0;
};

// The desktop as the workers see it: every prompt is counted in the roster
// while it is open.
class WorkerDesktop final : public Desktop {
public:
    WorkerDesktop(Desktop& desktop, WorkerRoster& roster) : desktop_(desktop), roster_(roster) {}
    PromptAnswer ask(const Prompt& prompt) override;
    void open_web_page(const std::string& address) override { desktop_.open_web_page(address); }

private:
    Desktop& desktop_;
    WorkerRoster& roster_;
};

}  // namespace skarveld
