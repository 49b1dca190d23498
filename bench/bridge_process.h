#pragma once
// The real console program `skarveld` (for the fixed pace the benchmarks'
// build of it, `skarveld_fixed_pace`) as a child process in a private world
// of its own: a temporary folder with a start directory that ships the
// simulator module and names a Community folder already holding it (so the
// program opens on its operating page and starts its workers at once), a
// port folder for the virtual panel, home folders, and the simulator double's
// libSimConnect.so beside the program.
#include <sys/types.h>

#include <string>

#include "app/work_pace.h"

namespace skarveld::bench {

struct BridgeOptions {
    std::string scenario;               // the double's scenario file
    bool with_library = true;           // false: no SimConnect library beside the program
    bool record = false;                // the double writes its call record
    PassPace pace = PassPace::on_work;  // fixed_1ms: the benchmarks' build of the program at that pace
};

class BridgeProcess {
public:
    explicit BridgeProcess(BridgeOptions options);
    // Stops the program (if running) and removes the world.
    ~BridgeProcess();
    BridgeProcess(const BridgeProcess&) = delete;
    BridgeProcess& operator=(const BridgeProcess&) = delete;

    // False when the world could not be made.
    bool ready() const { return !root_.empty(); }
    // Starts the program; 0, or -1 when it could not be started.
    int start();
    // Closes the program as its window's close button does (SIGINT), and
    // kills it after `grace_ms`. Returns its exit status, or -1.
    int stop(int grace_ms = 10000);

    pid_t pid() const { return pid_; }
    // Where the virtual panel must link its device to be COM<number>.
    std::string port_link(int number) const;
    std::string record_path() const { return root_ + "/record.txt"; }
    // The program's log, in its start directory's state folder.
    std::string log_path() const;
    // What the program printed so far.
    std::string output() const;

private:
    bool make_world();

    BridgeOptions options_;
    std::string root_;
    pid_t pid_ = -1;
};

// A shipped scenario of the double, by file name.
std::string shipped_scenario(const std::string& name);

// A temporary folder of the benchmark's own; removed with the object.
class ScratchFolder {
public:
    ScratchFolder();
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    // Makes the folder `name` in the folder and returns its path, or empty.
    std::string folder(const std::string& name) const;

private:
    std::string path_;
};

}  // namespace skarveld::bench
