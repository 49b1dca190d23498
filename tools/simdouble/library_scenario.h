#pragma once
#include <string>

#include "simdouble/recorder.h"
#include "simdouble/scenario.h"

namespace skarveld::simdouble {

// The scenario the library runs: the file at `path`, or the default Airbus
// in real time when `path` is empty. A file that cannot be read leaves the
// simulator absent, so a broken test setup shows as "no simulator" and as a
// note in the record (and on stderr), never as a silent default run.
Scenario library_scenario(const std::string& path, Recorder& recorder);

}  // namespace skarveld::simdouble
