/*
 * Runs the loader on a given path and turns its error into one note, sent to both stderr and the
 * recorder.
 */
#include "simdouble/library_scenario.h"

#include <cstdio>

namespace skarveld::simdouble {

Scenario library_scenario(const std::string& path, Recorder& recorder)
{
    Scenario scenario;
    if (path.empty()) {
        return scenario;
    }
    if (const auto error = load_scenario(path, scenario)) {
        const std::string note = "# scenario " + path + " line " + std::to_string(error->line) + ": " + error->message;
        std::fprintf(stderr, "simdouble: %s\n", note.c_str());
        recorder.add(note);
        // Starts over, so that nothing stored before the error line survives.
        scenario = Scenario{};
        scenario.simulator_running = false;
    }
    return scenario;
}

}  // namespace skarveld::simdouble
