/*
 * Takes snapshots of the CPU time and voluntary context switches of a process's threads from
 * /proc, and subtracts one snapshot from another to give the use between them. Threads are matched
 * by thread id.
 */
#include "process_cpu.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <system_error>

namespace skarveld::bench {
namespace {

// Finds the line by its key and parses the number after it; strtoull skips the blanks between. A
// status file that cannot be read gives 0.
std::uint64_t voluntary_switches(const std::filesystem::path& task)
{
    std::ifstream status(task / "status");
    const std::string key = "voluntary_ctxt_switches:";
    for (std::string line; std::getline(status, line);) {
        if (line.compare(0, key.size(), key) == 0) {
            return std::strtoull(line.c_str() + key.size(), nullptr, 10);
        }
    }
    return 0;
}

}  // namespace

std::uint64_t ProcessCpu::total() const
{
    std::uint64_t sum = 0;
    for (const auto& [tid, thread] : threads) {
        sum += thread.nanoseconds;
    }
    return sum;
}

ProcessCpu read_process_cpu(pid_t pid)
{
    namespace fs = std::filesystem;
    ProcessCpu cpu;
    std::error_code error;
    // With the error code, a process that is already gone gives an empty result instead of an
    // exception from opening the directory.
    for (const auto& entry : fs::directory_iterator("/proc/" + std::to_string(pid) + "/task", error)) {
        ThreadCpu thread;
        std::ifstream(entry.path() / "schedstat") >> thread.nanoseconds;
        std::getline(std::ifstream(entry.path() / "comm"), thread.name);
        thread.waits = voluntary_switches(entry.path());
        // A thread that ended between the listing and the reading is left out.
        if (const std::string tid = entry.path().filename().string(); !tid.empty() && !thread.name.empty()) {
            cpu.threads[static_cast<pid_t>(std::strtol(tid.c_str(), nullptr, 10))] = thread;
        }
    }
    return cpu;
}

ProcessCpu cpu_between(const ProcessCpu& before, const ProcessCpu& after)
{
    ProcessCpu used;
    // A thread that started after the first snapshot counts from zero; one that ended before the
    // second is not in the result.
    for (const auto& [tid, thread] : after.threads) {
        const auto earlier = before.threads.find(tid);
        const ThreadCpu start = earlier == before.threads.end() ? ThreadCpu{} : earlier->second;
        // The counters are unsigned, so min keeps a smaller later reading from wrapping: 500 then
        // 700 gives 200, 500 then 300 gives 0.
        used.threads[tid] = {thread.name, thread.nanoseconds - std::min(thread.nanoseconds, start.nanoseconds),
                             thread.waits - std::min(thread.waits, start.waits)};
    }
    return used;
}

}  // namespace skarveld::bench
