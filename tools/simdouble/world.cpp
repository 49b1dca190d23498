/*
 * Moves the simulated simulator on frame by frame and turns its state into messages for the one
 * client. A step advances the clock, applies the timeline statements that are due, and then queues
 * system events, object data and client data in that order, so the messages show the values of
 * their own frame. run_to_frame() repeats such steps, while transmit_event() changes the state and
 * queues its answers between them. Messages only collect in the connection's outbox here;
 * delivering them is left to the caller.
 */
#include "simdouble/world.h"

#include <algorithm>
#include <cmath>

#include "simdouble/cockpit.h"
#include "simdouble/data_messages.h"
#include "simdouble/datum_codec.h"

namespace skarveld::simdouble {
namespace {

constexpr double kSecondsPerDay = 86400;
constexpr std::string_view kZuluTime = "ZULU TIME";

// Queues `message` unless the outbox is full.
void post(Connection& connection, Message message)
{
    // At the limit the new message is dropped, not the oldest, so what is already queued keeps its
    // order.
    if (connection.outbox.size() < kMaxOutbox) {
        connection.outbox.push_back(std::move(message));
    }
}

// Sets the variable or creates it. The statement's own type picks the map; var_kind() is not
// asked.
void set_simvar(const Statement& statement, SimVars& vars)
{
    if (statement.is_text) {
        vars.strings[statement.name] = statement.text;
    } else {
        vars.numbers[statement.name] = statement.number;
    }
}

// The link goes to closing rather than none, so that the queued QUIT can still be delivered. On a
// link that is not open only `up` changes, so a second quit queues no second message.
void quit(SimState& sim, Connection& connection)
{
    sim.up = false;
    if (connection.link == Link::open) {
        // QUIT always gets through, even to a full outbox.
        connection.outbox.push_back(quit_message());
        connection.link = Link::closing;
    }
}

// Unlike quit(), this leaves the client without a farewell: waiting messages are thrown away, even
// a QUIT queued earlier. A link that is none stays none, as there is nothing to break.
void vanish(SimState& sim, Connection& connection)
{
    sim.up = false;
    if (connection.link == Link::open || connection.link == Link::closing) {
        connection.link = Link::broken;
        connection.outbox.clear();
    }
}

// A restart brings a stopped simulator back, or starts a new flight in a
// running one, which its client hears as SimStart.
void restart(SimState& sim, Connection& connection)
{
    if (sim.up && connection.link == Link::open) {
        // This only marks SimStart as due; emit_system_events() sends it later. Two restarts
        // within one frame therefore give one SimStart.
        connection.sim_start_due = true;
    }
    sim.up = true;
}

// Serves both the setup and the timeline. During setup no client is connected yet, so quit and
// vanish then only take the simulator down.
void apply_statement(const Statement& statement, SimState& sim, Connection& connection)
{
    switch (statement.action) {
    case Action::simvar:
        set_simvar(statement, sim.vars);
        break;
    case Action::area:
        sim.module.values[statement.name] = statement.number;
        break;
    case Action::rate:
        sim.rate = statement.number;
        break;
    case Action::module:
        sim.module.installed = statement.number != 0;
        break;
    case Action::quit:
        quit(sim, connection);
        break;
    case Action::restart:
        restart(sim, connection);
        break;
    case Action::vanish:
        vanish(sim, connection);
        break;
    case Action::lose_steps:
        // The new StepLoss also puts the count back to 0: with a share of 3, the third step after
        // this statement is lost, whatever was counted before.
        sim.step_loss = StepLoss{static_cast<std::uint64_t>(statement.number)};
        break;
    case Action::pad_messages:
        sim.message_padding = static_cast<std::size_t>(statement.number);
        break;
    case Action::fail_dispatch:
        sim.dispatch_failures = static_cast<std::uint64_t>(statement.number);
        break;
    }
}

// The simulator clock runs at the simulation rate; ZULU TIME wraps at midnight.
void advance_clock(SimState& sim, std::uint64_t frames)
{
    double& zulu = sim.vars.numbers[std::string(kZuluTime)];
    // At 30 frames per second and rate 4, 30 frames add 4 seconds. A time of 86399.5 plus 1 second
    // wraps to 0.5.
    zulu = std::fmod(zulu + static_cast<double>(frames) * sim.rate / sim.frames_per_second, kSecondsPerDay);
    // fmod keeps the sign of a negative time and can yield NaN. NaN fails every comparison, so the
    // negated test catches both cases, where `zulu < 0` would let NaN through.
    if (!(zulu >= 0)) {
        zulu = 0;
    }
    // The frame count ignores the simulation rate, so timeline statements and once-a-second
    // requests keep their pace when the rate changes.
    sim.frame += frames;
}

void apply_due_statements(World& world)
{
    // Relies on a timeline sorted by frame, since it stops at the first statement that is not due.
    // The index only moves forward, so each statement is applied once, and `<=` picks up those
    // that a jump of the clock has passed.
    while (world.next_statement < world.timeline.size() &&
           world.timeline[world.next_statement].frame <= world.sim.frame) {
        apply_statement(world.timeline[world.next_statement].statement, world.sim, world.connection);
        ++world.next_statement;
    }
}

// Both SimConnect period types are reduced to this one, so that due() can serve object data and
// client data alike.
enum class Cadence { never, once, every_frame, every_second };

Cadence cadence_of(sc::SIMCONNECT_PERIOD period)
{
    switch (period) {
    case sc::SIMCONNECT_PERIOD_ONCE:
        return Cadence::once;
    case sc::SIMCONNECT_PERIOD_VISUAL_FRAME:
    case sc::SIMCONNECT_PERIOD_SIM_FRAME:
        return Cadence::every_frame;
    case sc::SIMCONNECT_PERIOD_SECOND:
        return Cadence::every_second;
    default:
        return Cadence::never;
    }
}

// ON_SET requests are answered when the module writes, never by frames.
Cadence cadence_of(sc::SIMCONNECT_CLIENT_DATA_PERIOD period)
{
    switch (period) {
    case sc::SIMCONNECT_CLIENT_DATA_PERIOD_ONCE:
        return Cadence::once;
    case sc::SIMCONNECT_CLIENT_DATA_PERIOD_VISUAL_FRAME:
        return Cadence::every_frame;
    case sc::SIMCONNECT_CLIENT_DATA_PERIOD_SECOND:
        return Cadence::every_second;
    default:
        return Cadence::never;
    }
}

// Whether a request is answered in the current frame; ONCE is answered in
// the first frame after it was made.
bool due(Cadence cadence, bool done, const SimState& sim)
{
    // The modulo below needs a whole number of at least 1: 29.97 becomes 30, and 0.2, which rounds
    // to 0, is raised to 1 to avoid a division by zero.
    const auto frames_per_second = static_cast<std::uint64_t>(std::max(1.0, std::round(sim.frames_per_second)));
    switch (cadence) {
    case Cadence::once:
        return !done;
    case Cadence::every_frame:
        return true;
    case Cadence::every_second:
        // The beat follows the frame count, not the time of the request: at 30 frames per second,
        // a request made at frame 31 is first answered at frame 60.
        return sim.frame % frames_per_second == 0;
    default:
        return false;
    }
}

void emit_system_events(const SimState& sim, Connection& connection)
{
    // SimStart has its own pass before the frame events, so it comes first whatever ids the client
    // chose.
    for (const auto& [id, name] : connection.registry.system_events) {
        if (name == "SimStart" && connection.sim_start_due) {
            post(connection, event_message(sc::SIMCONNECT_RECV_EVENT::UNKNOWN_GROUP, id, 0));
        }
    }
    // Cleared even if nobody subscribed, so a later subscription does not hear of an old start.
    connection.sim_start_due = false;
    for (const auto& [id, name] : connection.registry.system_events) {
        if (name == "frame") {
            post(connection, frame_message(id, narrow_float(sim.frames_per_second), narrow_float(sim.rate)));
        }
    }
}

void emit_object_data(const SimState& sim, Connection& connection)
{
    Registry& registry = connection.registry;
    for (DataRequest& request : registry.data_requests) {
        if (!due(cadence_of(request.period), request.done, sim)) {
            continue;
        }
        // Set before the definition is looked up, so a ONCE request whose definition is unknown or
        // empty has used its turn as well.
        request.done = true;
        const auto definition = registry.definitions.find(request.define_id);
        if (definition != registry.definitions.end() && !definition->second.empty()) {
            post(connection, object_data_for(request, definition->second, sim.vars));
        }
    }
}

double area_value(const std::string& area, const ModuleState& module)
{
    // Only the module writes the areas: without it they hold zeros.
    if (!module.installed) {
        return 0.0;
    }
    const auto value = module.values.find(area);
    return value == module.values.end() ? 0.0 : value->second;
}

void emit_client_data(ClientDataRequest& request, const ModuleState& module, Connection& connection)
{
    const Registry& registry = connection.registry;
    const auto area = registry.area_names.find(request.area_id);
    const auto definition = registry.client_definitions.find(request.define_id);
    // Without a name for the area or a definition for the layout there is nothing to build a
    // message from, so the request gets none.
    if (area == registry.area_names.end() || definition == registry.client_definitions.end()) {
        return;
    }
    post(connection, client_data_for(request, definition->second, area_value(area->second, module)));
}

// The module has written `area`: each request on it that waits for writes
// gets the value.
void publish_area(const std::string& area, const ModuleState& module, Connection& connection)
{
    const sc::DWORD* area_id = area_id_of(connection.registry, area);
    if (area_id == nullptr) {
        return;
    }
    for (ClientDataRequest& request : connection.registry.client_data_requests) {
        // `done` plays no part here: an ON_SET request is answered at each write, at once and not
        // in the next frame.
        if (request.area_id == *area_id && request.period == sc::SIMCONNECT_CLIENT_DATA_PERIOD_ON_SET) {
            emit_client_data(request, module, connection);
        }
    }
}

// The module makes the areas it publishes. Without it, an area exists only
// when the client created it, and then arrives only if the scenario has the
// simulator deliver such areas (`created areas zero`).
bool area_exists(sc::DWORD area_id, const SimState& sim, const Registry& registry)
{
    return sim.module.installed ||
           (sim.created_areas == CreatedAreas::zero && registry.area_sizes.contains(area_id));
}

void emit_frame_client_data(const SimState& sim, Connection& connection)
{
    for (ClientDataRequest& request : connection.registry.client_data_requests) {
        const bool exists = area_exists(request.area_id, sim, connection.registry);
        // `done` is set only once the area exists, so a ONCE request made before that stays open
        // and is answered in the first frame that has the area.
        if (exists && due(cadence_of(request.period), request.done, sim)) {
            request.done = true;
            emit_client_data(request, sim.module, connection);
        }
    }
}

}  // namespace

World make_world(const Scenario& scenario)
{
    World world;
    world.sim.up = scenario.simulator_running;
    world.sim.frames_per_second = scenario.frames_per_second;
    world.sim.sim_start = scenario.sim_start;
    world.sim.created_areas = scenario.created_areas;
    // Applied after the fields above, so a setup statement can override them, as a quit does with
    // `up`.
    for (const Statement& statement : scenario.setup) {
        apply_statement(statement, world.sim, world.connection);
    }
    world.timeline = scenario.timeline;
    return world;
}

void step_frame(World& world)
{
    advance_clock(world.sim, 1);
    apply_due_statements(world);
    // Checked after the clock and the timeline have moved: they must run on while the simulator is
    // down, or a later restart statement would never be reached. A quit due in this frame also
    // stops the frame's data.
    if (!world.sim.up || world.connection.link != Link::open) {
        return;
    }
    emit_system_events(world.sim, world.connection);
    emit_object_data(world.sim, world.connection);
    emit_frame_client_data(world.sim, world.connection);
}

void run_to_frame(World& world, std::uint64_t frame)
{
    // From frame 100 to 500, the clock jumps 370 frames to 470 and the last 30 are stepped one by
    // one. The limit is added on the right because `frame - kMaxCatchUpFrames` would wrap around
    // for a small unsigned `frame`.
    if (frame > world.sim.frame + kMaxCatchUpFrames) {
        advance_clock(world.sim, frame - kMaxCatchUpFrames - world.sim.frame);
        apply_due_statements(world);
    }
    while (world.sim.frame < frame) {
        step_frame(world);
    }
}

bool open_connection(World& world)
{
    if (!world.sim.up) {
        return false;
    }
    // A fresh Connection drops the old registry and outbox, so the client has to register
    // everything again. The handle counter lives in World and survives this, which gives the new
    // connection a different handle.
    world.connection = Connection{};
    world.connection.handle = ++world.handles_issued;
    world.connection.link = Link::open;
    // The simulator says SimStart when a flight starts, not to a client that
    // joins one already running.
    world.connection.sim_start_due = world.sim.sim_start == SimStartAt::open;
    return true;
}

bool transmit_event(sc::DWORD event_id, sc::DWORD data, SimState& sim, Connection& connection)
{
    const auto event = connection.registry.events.find(event_id);
    if (event == connection.registry.events.end()) {
        // An unmapped event is not counted as a step, and its result is the same as for an event
        // that got through.
        return false;
    }
    const bool lost = lose_step(sim.step_loss, event->second);
    if (!lost) {
        apply_event(event->second, data, sim.vars, sim.module);
    }
    // Only the aircraft misses a lost step: the group is still notified and the module is still
    // asked for its answer.
    const auto group = connection.registry.event_groups.find(event_id);
    if (group != connection.registry.event_groups.end()) {
        post(connection, event_message(group->second, event_id, data));
    }
    // Comes after apply_event(), which is handed the module state too, so that the published value
    // is the one that holds after the event.
    if (const auto area = module_answer(event->second, data, connection.registry, sim.module)) {
        publish_area(*area, sim.module, connection);
    }
    return lost;
}

}  // namespace skarveld::simdouble
