#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace skarveld::simdouble {

// How simulated frames follow time: `realtime` runs them at the frame rate of
// the wall clock (end-to-end runs); `step` makes each CallDispatch one frame,
// and each refused Open one frame while the simulator is down (tests).
enum class ClockMode { realtime, step };

enum class Action {
    simvar,   // set the simulation variable `name` to `number` or `text`
    area,     // set the module value published in the area `name` to `number`
    rate,     // simulation rate `number`
    module,   // the simulator module is installed (`number` 1) or not (0)
    quit,     // the simulator quits: QUIT, then every Open fails
    restart,  // the simulator (re)starts a flight: SimStart again
    vanish,   // the simulator dies without QUIT: calls fail from now on
    lose_steps,  // the aircraft loses every `number`th knob step (0: none)
    pad_messages,   // each message reaches the client with `number` bytes after its end
    fail_dispatch,  // the next `number` dispatch calls that would succeed fail instead
};

// When a connected client hears SimStart: at every open as well as at every
// flight start (`open`, the double's first habit), or only when a flight
// starts (`flight`), as the simulator sends it.
enum class SimStartAt { open, flight };

// What a client's frame-period requests on the areas it created itself
// bring while the module is absent: nothing (`silent`), or the areas' zeros
// (`zero`), as the simulator delivers an area that exists but nobody wrote.
enum class CreatedAreas { silent, zero };

// One scenario statement.
struct Statement {
    Action action = Action::quit;
    std::string name;
    std::string text;
    double number = 0;
    bool is_text = false;
};

struct TimedStatement {
    std::uint64_t frame = 0;
    Statement statement;
};

struct Scenario {
    bool simulator_running = true;
    ClockMode clock = ClockMode::realtime;
    double frames_per_second = 30;
    SimStartAt sim_start = SimStartAt::open;
    CreatedAreas created_areas = CreatedAreas::silent;
    std::vector<Statement> setup;
    // In frame order; statements of one frame keep their order in the file.
    std::vector<TimedStatement> timeline;
};

struct ScenarioError {
    int line = 0;
    std::string message;
};

// Reads a scenario text (format in tools/simdouble/README.md). On an error
// `scenario` holds whatever was read before it.
std::optional<ScenarioError> parse_scenario(std::string_view text, Scenario& scenario);

// Reads the scenario file `path`: unreadable, over-long or invalid files are
// errors (line 0 for the file itself).
std::optional<ScenarioError> load_scenario(const std::string& path, Scenario& scenario);

}  // namespace skarveld::simdouble
