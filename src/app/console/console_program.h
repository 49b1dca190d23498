#pragma once
#include "app/work_pace.h"

namespace skarveld::console {

// The console program's whole run (see main.cpp), with the simulator worker
// at `pace`: the shipped program waits for work; a build of the benchmarks
// runs it at the fixed pace to compare.
int run_console_program(int argc, char** argv, PassPace pace);

}  // namespace skarveld::console
