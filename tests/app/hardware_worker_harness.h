#pragma once
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "app/desktop.h"
#include "app/hardware_worker.h"
#include "app/window_model.h"
#include "support/fake_clock.h"
#include "support/recording_sink.h"
#include "support/temp_dir.h"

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
    DiscoveryResult next(const SearchReason& reason)
    {
        ++calls;
        reasons.push_back(reason);
        if (results.empty()) {
            return {};
        }
        const DiscoveryResult result = results.front();
        results.pop_front();
        return result;
    }

    std::deque<DiscoveryResult> results;
    int calls = 0;
    std::vector<SearchReason> reasons;  // of every call, in order
};

inline constexpr const char* kFirmwarePage = "https://firmware.example/vellbox";
inline constexpr const char* kSoftwarePage = "https://software.example/skarveld";

// The worker with everything around it: flags as the window leaves them once
// the operating page is open, the simulator connected.
struct WorkerRig {
    WorkerRig()
    {
        flags.SERIALstartloop = 1;
        flags.MSFSstartloop = 1;
        flags.MSFSON = 1;
    }

    // As after the window's first discovery found the panel.
    void panel_at(int port, int efis = 0)
    {
        flags.connectedPort = port;
        flags.hardwareconnected = port != 0 ? 1 : 0;
        options.EFIS_connected = efis;
    }
    // A pass after which the simulator worker read the panel's presence reply.
    WorkerStep answered_pass()
    {
        const WorkerStep step = worker.pass();
        flags.hardwarecheckfail = 0;
        return step;
    }
    // Passes without replies until the worker has searched `total` times; false if it never does.
    bool passes_until_search(int total)
    {
        for (int pass = 0; pass < 50 && discovery.calls < total; ++pass) {
            worker.pass();
        }
        return discovery.calls == total;
    }
    // The Reset button, as far as the hardware worker sees it.
    void press_reset() { flags.rediscovery_requested = 1; }

    Picture lamp(Control c) const { return window.model.picture_of(c); }
    int period() const { return worker.state().period; }
    std::string log_text() const { return read_file(log.path()); }
    int log_count(const std::string& line) const
    {
        const std::string text = log_text();
        int count = 0;
        for (auto at = text.find(line); at != std::string::npos; at = text.find(line, at + 1)) {
            ++count;
        }
        return count;
    }

    TempDir dir;
    SharedFlags flags;
    PanelOptions options;
    RecordingSink panel;
    Log log{dir.str() + "/log.txt"};
    ImmediatePoster window;
    ScriptedDesktop desktop;
    FakeClock clock;
    ScriptedDiscovery discovery;
    int closes = 0;
    // The panel port's errors and the ports that open, as the test sets them.
    PortErrors port_errors;
    std::set<int> open_ports;
    // The links of a worker on `on`, the rig's clock or another. A search
    // replaces the panel port, whose errors start afresh.
    HardwareWorkerLinks links(Clock& on)
    {
        return {flags,
                options,
                panel,
                log,
                window,
                desktop,
                on,
                [this](const SearchReason& reason) {
                    port_errors.gone = false;
                    return discovery.next(reason);
                },
                DownloadPages{kFirmwarePage, kSoftwarePage},
                [this] { ++closes; },
                [this] { return port_errors; },
                [this](int port) { return open_ports.count(port) > 0; }};
    }
    HardwareWorker worker{links(clock)};
};

}  // namespace skarveld::test
