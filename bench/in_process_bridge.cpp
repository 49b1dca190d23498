/*
 * Runs the simulator worker on a thread of the benchmark itself, against a SimConnect double
 * called through a table of plain functions. Those functions carry no object, so they find the
 * double through g_current. start() builds the double, opens the panel's port, binds the table and
 * launches the worker. From then on each event and data write is stamped and stored on its way to
 * the double, and each panel command after its way through the port; the benchmark thread reads
 * both lists under their locks.
 */
#include "in_process_bridge.h"

#include <algorithm>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <mutex>
#include <stop_token>
#include <thread>
#include <vector>

#include "app/log.h"
#include "app/simulator_worker.h"
#include "app/work_pace.h"
#include "profiles/simulator_state.h"
#include "bench_setup.h"
#include "bridge_process.h"
#include "hardware/serial_port.h"
#include "sim/registration_tables.h"
#include "sim/sim_library.h"
#include "simdouble/scenario.h"
#include "simdouble/simconnect_double.h"

namespace skarveld::bench {
namespace {

namespace sc = simconnect;
using Steady = std::chrono::steady_clock;

// The double's clock: steady time in whole milliseconds, as its library uses.
class SteadyMillis final : public Clock {
public:
    Millis now() const override { return std::chrono::duration_cast<Millis>(Steady::now().time_since_epoch()); }
    void sleep_for(Millis duration) override { std::this_thread::sleep_for(duration); }
};

// Window changes applied at once under a lock, as the window thread would.
class LockedPoster final : public WindowPoster {
public:
    // The change runs on the calling thread and is finished when post() returns; there is no
    // queue.
    void post(WindowChange change) override
    {
        std::lock_guard lock(mutex_);
        change(model_);
    }

private:
    std::mutex mutex_;
    WindowModel model_;
};

// Nobody answers prompts in a benchmark; a prompt is declined.
class DecliningDesktop final : public Desktop {
public:
    PromptAnswer ask(const Prompt&) override { return PromptAnswer::No; }
    void open_web_page(const std::string&) override {}
};

// The double and what the worker did to it; the forwarders below reach it.
struct InProcessDouble {
    SteadyMillis clock;
    simdouble::Recorder recorder{{}, false};
    std::unique_ptr<simdouble::SimConnectDouble> sim;
    Millis start{0};
    // Recursive because a dispatch callback runs inside CallDispatch, with the lock held, and may
    // call the double again on the same thread.
    std::recursive_mutex mutex;  // every call, as the library takes it

    // Guards only the list of actions, so a benchmark waiting for one does not hold up the
    // worker's calls into the double.
    mutable std::mutex actions_mutex;
    mutable std::condition_variable acted;
    std::vector<SimAction> actions;

    void act(bool write, std::uint32_t target, double value)
    {
        // The time is taken before the lock, so that waiting for a reader does not count as the
        // worker's delay.
        const SteadyTime at = Steady::now();
        std::lock_guard lock(actions_mutex);
        actions.push_back({at, write, target, value});
        acted.notify_all();
    }
};

// The panel's port as the worker's command sink, stamping each command as
// the worker hands it over: the program's part of a change's way to the panel.
class StampedPort final : public CommandSink {
public:
    explicit StampedPort(CommandSink& port) : port_(port) {}

    void send(std::string_view command) override
    {
        // The stamp follows the port's send, so it includes the time that call took but not the
        // wait for the lock below.
        port_.send(command);
        const SteadyTime at = Steady::now();
        std::lock_guard lock(mutex_);
        writes_.push_back({at, std::string(command)});
    }

    std::vector<PanelWrite> writes() const
    {
        std::lock_guard lock(mutex_);
        return writes_;
    }

private:
    CommandSink& port_;
    mutable std::mutex mutex_;
    std::vector<PanelWrite> writes_;
};

}  // namespace

// Members are built in this order and destroyed in reverse, and many hold references to earlier
// ones: stamped to port, state to stamped, link, flags and pace, and worker to state and io. The
// double and the scratch folder come first so that they outlive everything that uses them. Keep a
// new member below whatever it refers to.
struct InProcessBridge::Parts {
    explicit Parts(PassPace chosen) : pace{real_clock(), {port, link, flags}, chosen} {}

    InProcessDouble simulator;

    // The worker and its state, as the application owns them
    ScratchFolder files;
    std::string ports = files.folder("ports");
    PanelPort port;
    StampedPort stamped{port};
    SimLink link;
    PanelOptions options;
    SharedFlags flags;
    WorkPace pace;
    SimulatorState state{{stamped, link, link, options, flags, pace}};
    Log log{files.folder("log") + "/log.txt"};
    LockedPoster window;
    DecliningDesktop desktop;
    SharedText WASM_folder;
    SimulatorWorkerIo io{link, port, log, window, desktop, WASM_folder, {}, {}};
    SimulatorWorker worker{state.context, io};
    std::stop_source stop;
    std::thread thread;
};

namespace {

// The double the forwarders reach; one in-process bridge at a time.
InProcessDouble* g_current = nullptr;

template <auto Member>
struct Forward;
// Takes the argument list from the member pointer, so each table entry becomes a static function
// with the same parameters as the double's method.
template <class... Args, sc::HRESULT (simdouble::SimConnectDouble::*Member)(Args...)>
struct Forward<Member> {
    static sc::HRESULT SKARVELD_SIMCONNECT_CALL call(Args... args)
    {
        InProcessDouble* simulator = g_current;
        if (simulator == nullptr) {
            return sc::kResultFail;
        }
        std::lock_guard lock(simulator->mutex);
        return (simulator->sim.get()->*Member)(args...);
    }
};

sc::HRESULT SKARVELD_SIMCONNECT_CALL transmit(sc::HANDLE handle, sc::DWORD object, sc::DWORD event, sc::DWORD data,
                                              sc::DWORD group, sc::DWORD flags)
{
    if (g_current != nullptr) {
        // The event data travels as an unsigned word but is recorded as signed: 4294964296 is
        // stored as -3000.
        g_current->act(false, event, static_cast<double>(static_cast<std::int32_t>(data)));
    }
    return Forward<&simdouble::SimConnectDouble::TransmitClientEvent>::call(handle, object, event, data, group, flags);
}

sc::HRESULT SKARVELD_SIMCONNECT_CALL set_data(sc::HANDLE handle, sc::DWORD define, sc::DWORD object, sc::DWORD flags,
                                              sc::DWORD count, sc::DWORD unit_size, void* data)
{
    if (g_current != nullptr) {
        float value = 0;
        // Only a value the size of one float is decoded. A write of another size is still
        // recorded, with the value 0.
        if (data != nullptr && unit_size == sizeof value) {
            std::memcpy(&value, data, sizeof value);
        }
        g_current->act(true, define, value);
    }
    return Forward<&simdouble::SimConnectDouble::SetDataOnSimObject>::call(handle, define, object, flags, count,
                                                                           unit_size, data);
}

SimConnectApi in_process_api()
{
    using D = simdouble::SimConnectDouble;
    SimConnectApi api;
    api.Open = &Forward<&D::Open>::call;
    api.Close = &Forward<&D::Close>::call;
    api.CallDispatch = &Forward<&D::CallDispatch>::call;
    api.SubscribeToSystemEvent = &Forward<&D::SubscribeToSystemEvent>::call;
    api.AddToDataDefinition = &Forward<&D::AddToDataDefinition>::call;
    api.RequestDataOnSimObject = &Forward<&D::RequestDataOnSimObject>::call;
    api.SetNotificationGroupPriority = &Forward<&D::SetNotificationGroupPriority>::call;
    api.MapClientDataNameToID = &Forward<&D::MapClientDataNameToID>::call;
    api.AddToClientDataDefinition = &Forward<&D::AddToClientDataDefinition>::call;
    api.CreateClientData = &Forward<&D::CreateClientData>::call;
    api.RequestClientData = &Forward<&D::RequestClientData>::call;
    api.MapClientEventToSimEvent = &Forward<&D::MapClientEventToSimEvent>::call;
    api.AddClientEventToNotificationGroup = &Forward<&D::AddClientEventToNotificationGroup>::call;
    // These two entries go through the recording functions above; the others forward directly.
    api.TransmitClientEvent = &transmit;
    api.SetDataOnSimObject = &set_data;
    return api;
}

}  // namespace

InProcessBridge::InProcessBridge(PassPace pace) : parts_(std::make_unique<Parts>(pace))
{
    // The parser belongs to state, which is itself built with a reference to pace, so the pace can
    // be given the parser only once both exist.
    parts_->pace.watch(parts_->state.parser);
}

InProcessBridge::~InProcessBridge()
{
    // The worker uses the port and the double, so it is stopped and joined before the port is
    // closed and g_current cleared. The thread is not joinable if start() was never called or
    // failed. A call through the table after this gets kResultFail.
    parts_->stop.request_stop();
    if (parts_->thread.joinable()) {
        parts_->thread.join();
    }
    parts_->port.closeSerial();
    g_current = nullptr;
}

std::vector<PanelWrite> InProcessBridge::panel_writes() const
{
    return parts_->stamped.writes();
}

std::string InProcessBridge::port_link() const
{
    return parts_->ports + "/com" + std::to_string(kPanelPort);
}

bool InProcessBridge::start(std::string_view scenario_text)
{
    Parts& p = *parts_;
    InProcessDouble& d = p.simulator;
    simdouble::Scenario scenario;
    if (const auto error = simdouble::parse_scenario(scenario_text, scenario)) {
        std::fprintf(stderr, "scenario line %d: %s\n", error->line, error->message.c_str());
        return false;
    }
    // The double takes its start time while it is built; built within one
    // millisecond, that time is known exactly.
    do {
        // If the clock ticks during construction, say from 5000 to 5001, the double is built
        // again. Equal readings on both sides prove that d.start is the time the double saw, which
        // frame_start() relies on.
        d.start = d.clock.now();
        d.sim = std::make_unique<simdouble::SimConnectDouble>(scenario, d.clock, d.recorder);
    } while (d.clock.now() != d.start);
    g_current = &d;
    setenv("SKARVELD_PORT_DIR", p.ports.c_str(), 1);
    const PortHandle handle = OpenPort(kPanelPort);
    if (handle.is_none() || SetPortBoudRate(handle, 9600) == 0 || !p.link.attach(in_process_api())) {
        std::fprintf(stderr, "cannot open the panel's port or bind the in-process double\n");
        return false;
    }
    p.port.replace(handle);
    // Set before the thread exists, so the worker finds them in place on its first pass.
    p.flags.MSFSstartloop = 1;
    p.flags.SERIALstartloop = 1;
    p.flags.hardwareconnected = 1;
    // The reference to the parts stays valid because they live on the heap and the destructor
    // joins the thread before freeing them.
    p.thread = std::thread([&p] { p.worker.OnDoWork(p.stop.get_token()); });
    return true;
}

SteadyTime InProcessBridge::frame_start(std::uint64_t frame, double frames_per_second) const
{
    // The double's own arithmetic: the frame reached after `elapsed` whole
    // milliseconds.
    const auto frame_at = [frames_per_second](std::int64_t elapsed) {
        return static_cast<std::uint64_t>(static_cast<double>(elapsed) * frames_per_second / 1000.0);
    };
    // Starts just below the estimate and steps up, since both conversions round down. Frame 1 at
    // 30 frames per second gives 33 - 1 = 32; 32 and 33 ms still yield frame 0, and 34 ms yields
    // 1.02, so the answer is 34. The rate must be above zero.
    auto elapsed = std::max<std::int64_t>(0, static_cast<std::int64_t>(static_cast<double>(frame) * 1000.0 / frames_per_second) - 1);
    while (frame_at(elapsed) < frame) {
        ++elapsed;
    }
    return SteadyTime(parts_->simulator.start + Millis(elapsed));
}

long InProcessBridge::wait_for_action(std::size_t from, const std::function<bool(const SimAction&)>& match,
                                      std::chrono::milliseconds timeout) const
{
    const InProcessDouble& d = parts_->simulator;
    const auto deadline = Steady::now() + timeout;
    std::unique_lock lock(d.actions_mutex);
    // The index survives each wait, so every action is tested once. The match runs with
    // actions_mutex held and must not call actions() or action(), which lock it too. The start
    // index must not exceed actions().
    for (std::size_t index = from;;) {
        for (; index < d.actions.size(); ++index) {
            if (match(d.actions[index])) {
                return static_cast<long>(index);
            }
        }
        // An action can arrive just as the wait times out; then the index is behind the size, and
        // the loop tests it before giving up.
        if (d.acted.wait_until(lock, deadline) == std::cv_status::timeout && index == d.actions.size()) {
            return -1;
        }
    }
}

std::size_t InProcessBridge::actions() const
{
    const InProcessDouble& d = parts_->simulator;
    std::lock_guard lock(d.actions_mutex);
    return d.actions.size();
}

SimAction InProcessBridge::action(std::size_t index) const
{
    const InProcessDouble& d = parts_->simulator;
    std::lock_guard lock(d.actions_mutex);
    return index < d.actions.size() ? d.actions[index] : SimAction{};
}

double InProcessBridge::published(const std::string& area) const
{
    InProcessDouble& d = parts_->simulator;
    std::lock_guard lock(d.mutex);
    const auto& values = d.sim->world().sim.module.values;
    const auto found = values.find(area);
    // An area with no value gives NaN, which equals nothing, so it cannot be mistaken for a
    // published 0.
    return found == values.end() ? std::numeric_limits<double>::quiet_NaN() : found->second;
}

// Gives the number that set_data() records as an action's target, so a benchmark can match writes
// by name. The row is the offset: row 2 gives kFirstAutopilotDefinition + 2. An unknown name gives
// 0.
std::uint32_t definition_of(std::string_view name)
{
    for (std::uint32_t row = 0; row < kSimvarCount; ++row) {
        if (name == simvarname[row]) {
            return kFirstAutopilotDefinition + row;
        }
    }
    return 0;
}

// The same lookup for events, matching the target that transmit() records.
std::uint32_t event_of(std::string_view name)
{
    for (std::uint32_t row = 0; row < kEventCount; ++row) {
        if (name == lvareventname[row]) {
            return kFirstEvent + row;
        }
    }
    return 0;
}

}  // namespace skarveld::bench
