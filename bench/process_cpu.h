#pragma once
// CPU time a running process has used, per thread and in total, from
// /proc/<pid>/task/<tid>/schedstat (nanoseconds on a CPU), with the thread's
// name (.../comm) and how often it gave up the CPU to wait (the voluntary
// context switches in .../status: one per sleep or blocking wait).
#include <sys/types.h>

#include <cstdint>
#include <map>
#include <string>

namespace skarveld::bench {

struct ThreadCpu {
    std::string name;
    std::uint64_t nanoseconds = 0;
    std::uint64_t waits = 0;
};

struct ProcessCpu {
    std::map<pid_t, ThreadCpu> threads;  // by thread id
    std::uint64_t total() const;
};

// Empty when the process is gone.
ProcessCpu read_process_cpu(pid_t pid);

// What each thread used between two readings; threads that appeared in
// between count from zero.
ProcessCpu cpu_between(const ProcessCpu& before, const ProcessCpu& after);

}  // namespace skarveld::bench
