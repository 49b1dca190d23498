#pragma once

namespace skarveld {

// Names the calling thread, so a debugger, a profiler or the task list tells
// the program's threads apart. At most 15 characters (the Linux limit).
// Best effort: where the system cannot name threads, nothing happens.
void name_this_thread(const char* name);

}  // namespace skarveld
