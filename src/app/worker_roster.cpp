/*
 * Keeps two counts, running workers and open prompts, under one mutex, so that a closing thread
 * can sleep until they match. WorkerDesktop forwards each prompt between the two prompt calls.
 */
#include "app/worker_roster.h"

namespace skarveld {

void WorkerRoster::started()
{
    std::lock_guard lock(mutex_);
    ++running_;
}

void WorkerRoster::finished()
{
    std::lock_guard lock(mutex_);
    --running_;
    changed_.notify_all();
}

void WorkerRoster::prompt_opened()
{
    std::lock_guard lock(mutex_);
    ++in_prompts_;
    changed_.notify_all();
}

void WorkerRoster::prompt_closed()
{
    std::lock_guard lock(mutex_);
    // No notify: while prompts do not outnumber workers, one prompt fewer cannot make the counts
    // equal.
    --in_prompts_;
}

WorkerRoster::Settled WorkerRoster::wait_settled(Millis limit)
{
    std::unique_lock lock(mutex_);
    if (!changed_.wait_for(lock, limit, [this] { return running_ == in_prompts_; })) {
        return Settled::TimedOut;
    }
    return running_ == 0 ? Settled::AllFinished : Settled::SomeInPrompts;
}

PromptAnswer WorkerDesktop::ask(const Prompt& prompt)
{
    roster_.prompt_opened();
    const PromptAnswer answer = desktop_.ask(prompt);
    roster_.prompt_closed();
    return answer;
}

}  // namespace skarveld
