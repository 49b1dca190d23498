#pragma once
// The simulator worker as the program wires it: the panel port is the
// command sink, the simulator link the simulator sink, the clock is real.
// The simulator is the double (in-process or its library), and the test
// reads the outcome from the worker's flags, the log, the window model and,
// where a virtual panel is attached, from the panel.
#include <atomic>
#include <chrono>
#include <functional>
#include <mutex>
#include <stop_token>
#include <string>
#include <thread>

#include "app/log.h"
#include "app/simulator_worker.h"
#include "app/work_pace.h"
#include "profiles/simulator_state.h"
#include "support/temp_dir.h"

namespace skarveld::test {

// Applies posted changes at once, under a lock, as the window thread would.
class LockedPoster final : public WindowPoster {
public:
    void post(WindowChange change) override
    {
        std::lock_guard<std::mutex> lock(mutex_);
        change(model_);
    }
    WindowModel model() const
    {
        std::lock_guard<std::mutex> lock(mutex_);
        return model_;
    }

private:
    mutable std::mutex mutex_;
    WindowModel model_;
};

// Declines every prompt and counts them.
class DecliningDesktop final : public Desktop {
public:
    PromptAnswer ask(const Prompt&) override
    {
        ++asked;
        return PromptAnswer::No;
    }
    void open_web_page(const std::string&) override {}
    std::atomic<int> asked{0};
};

// Polls `condition` every millisecond until it holds or `timeout` passes.
inline bool eventually(const std::function<bool()>& condition, std::chrono::milliseconds timeout)
{
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (!condition()) {
        if (std::chrono::steady_clock::now() >= deadline) {
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

class BridgeRig {
public:
    // The operating page is open; `panel_present` as the window's first
    // discovery left it. The worker's clock is `clock` when one is given,
    // else the program's pace over the wall clock.
    explicit BridgeRig(bool panel_present, Clock* clock = nullptr) : worker_clock(clock != nullptr ? *clock : pace)
    {
        flags.MSFSstartloop = 1;
        flags.SERIALstartloop = 1;
        flags.hardwareconnected = panel_present ? 1 : 0;
        pace.watch(state.parser);
    }
    ~BridgeRig() { stop(); }
    BridgeRig(const BridgeRig&) = delete;
    BridgeRig& operator=(const BridgeRig&) = delete;

    void start()
    {
        thread_ = std::thread([this] { worker.OnDoWork(stop_.get_token()); });
    }
    void stop()
    {
        stop_.request_stop();
        if (thread_.joinable()) {
            thread_.join();
        }
    }
    std::string log_text() const { return read_file(log.path()); }
    bool log_has(const std::string& text, std::chrono::milliseconds timeout) const
    {
        return eventually([&] { return log_text().find(text) != std::string::npos; }, timeout);
    }

    PanelPort port;
    SimLink link;
    PanelOptions options;
    SharedFlags flags;
    WorkPace pace{real_clock(), {port, link, flags}};
    Clock& worker_clock;
    SimulatorState state{{port, link, link, options, flags, worker_clock}};

    TempDir dir;
    Log log{(dir.path() / "log.txt").string()};
    LockedPoster window;
    DecliningDesktop desktop;
    SharedText WASM_folder;
    SimulatorWorkerIo io{link, port, log, window, desktop, WASM_folder, {}, {}};
    SimulatorWorker worker{state.context, io};

private:
    std::stop_source stop_;
    std::thread thread_;
};

}  // namespace skarveld::test
