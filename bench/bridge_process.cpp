/*
 * Builds a temporary directory tree, runs the console program in it as a child process and removes
 * both afterwards. The constructor makes the tree, start() forks the child into it, stop() ends
 * and reaps the child, and the destructor stops it before deleting the tree. An empty root_ marks
 * a tree that could not be made, and a positive pid_ a child not yet reaped. The path helpers only
 * join names onto root_, so they must agree with make_world() and start().
 */
#include "bridge_process.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>
#include <thread>
#include <vector>

namespace skarveld::bench {
namespace fs = std::filesystem;
namespace {

constexpr const char* kModule = "Brindlecove_WASM_V2.0.3";
constexpr const char* kStateFolder = "Brindlecove MSFS 2024";

std::string make_temp_folder(const char* prefix)
{
    // mkdtemp replaces the X characters in place, so the pattern must be a writable string and
    // afterwards holds the real path.
    std::string pattern = (fs::temp_directory_path() / (std::string(prefix) + ".XXXXXX")).string();
    return mkdtemp(pattern.data()) == nullptr ? std::string() : pattern;
}

bool write_file(const fs::path& path, const std::string& content)
{
    std::ofstream out(path, std::ios::binary);
    out << content;
    return static_cast<bool>(out);
}

bool copy_program(const char* from, const fs::path& to)
{
    std::error_code error;
    fs::copy_file(from, to, fs::copy_options::overwrite_existing, error);
    return !error;
}

}  // namespace

BridgeProcess::BridgeProcess(BridgeOptions options) : options_(std::move(options))
{
    root_ = make_temp_folder("skarveld-bench");
    // A half-made tree is removed and root_ cleared, so that ready() and start() need to check for
    // only one kind of failure.
    if (!root_.empty() && !make_world()) {
        std::error_code ignored;
        fs::remove_all(root_, ignored);
        root_.clear();
    }
}

BridgeProcess::~BridgeProcess()
{
    // The program may still be writing its log or output, so it has to be gone before its folder
    // is deleted.
    stop();
    if (!root_.empty()) {
        std::error_code ignored;
        fs::remove_all(root_, ignored);
    }
}

bool BridgeProcess::make_world()
{
    const fs::path root(root_);
    const fs::path state = root / "start" / kStateFolder;
    const fs::path community = root / "Community";
    std::error_code error;
    for (const fs::path& folder : {state / kModule, community / kModule, root / "ports", root / "home", root / "run"}) {
        fs::create_directories(folder, error);
        if (error) {
            return false;
        }
    }
    fs::permissions(root / "run", fs::perms::owner_all, error);
    // The program in its start directory, its own folder, with the library beside it.
    const char* program = options_.pace == PassPace::fixed_1ms ? SKARVELD_FIXED_PACE_PROGRAM : SKARVELD_PROGRAM;
    return write_file(state / "path.txt", community.string()) && copy_program(program, root / "start/skarveld") &&
           (!options_.with_library || copy_program(SIMCONNECT_LIBRARY, root / "start/libSimConnect.so"));
}

int BridgeProcess::start()
{
    // A child that ended by itself still counts as running here until stop() has reaped it and
    // reset pid_.
    if (root_.empty() || pid_ > 0) {
        return -1;
    }
    const std::string program = root_ + "/start/skarveld";
    const std::string start_dir = root_ + "/start";
    const std::string out_path = root_ + "/output.txt";
    // The child gets exactly these variables and inherits none from the benchmark's own
    // environment.
    std::vector<std::string> environment = {
        "SKARVELD_PORT_DIR=" + root_ + "/ports",
        "HOME=" + root_ + "/home",
        "XDG_CONFIG_HOME=" + root_ + "/home/.config",
        "XDG_DATA_HOME=" + root_ + "/home/.local/share",
        "XDG_RUNTIME_DIR=" + root_ + "/run",
        "SIMDOUBLE_SCENARIO=" + options_.scenario,
        "PATH=/usr/bin:/bin",
    };
    if (options_.record) {
        environment.push_back("SIMDOUBLE_RECORD=" + record_path());
    }
    // execve takes bare pointers into these strings. They are collected after the last push_back,
    // because a growing vector moves its strings and would leave earlier pointers dangling.
    std::vector<char*> envp;
    for (std::string& entry : environment) {
        envp.push_back(entry.data());
    }
    envp.push_back(nullptr);
    char* argv[] = {const_cast<char*>(program.c_str()), nullptr};
    const int in = open("/dev/null", O_RDONLY | O_CLOEXEC);
    // Each start empties the output file. The close-on-exec flag drops this descriptor at exec,
    // while the copies made by dup2 stay open as the program's stdout and stderr.
    const int out = open(out_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (in < 0 || out < 0) {
        for (const int fd : {in, out}) {
            if (fd >= 0) {
                close(fd);
            }
        }
        return -1;
    }
    // Only async-signal-safe calls between fork and exec: the benchmark's
    // panel thread may hold any lock at the fork.
    const pid_t child = fork();
    if (child == 0) {
        if (chdir(start_dir.c_str()) != 0 || dup2(in, STDIN_FILENO) < 0 || dup2(out, STDOUT_FILENO) < 0 ||
            dup2(out, STDERR_FILENO) < 0) {
            _exit(127);
        }
        // execve returns only on failure. The parent does not learn of it in start(), which still
        // returns 0; it shows up as exit status 127 from stop().
        execve(program.c_str(), argv, envp.data());
        _exit(127);
    }
    close(in);
    close(out);
    if (child < 0) {
        return -1;
    }
    pid_ = child;
    return 0;
}

int BridgeProcess::stop(int grace_ms)
{
    if (pid_ <= 0) {
        return -1;
    }
    // A child that has already ended keeps its pid until waitpid collects it, so the signal cannot
    // reach an unrelated process.
    kill(pid_, SIGINT);
    int status = 0;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(grace_ms);
    pid_t done = 0;
    while ((done = waitpid(pid_, &status, WNOHANG)) == 0 && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    // SIGKILL cannot be caught, so waiting without a limit is fine here. A child killed this way
    // has no exit status, and the result is -1.
    if (done == 0) {
        kill(pid_, SIGKILL);
        done = waitpid(pid_, &status, 0);
    }
    pid_ = -1;
    return done > 0 && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string BridgeProcess::port_link(int number) const
{
    return root_ + "/ports/com" + std::to_string(number);
}

std::string BridgeProcess::log_path() const
{
    return root_ + "/start/" + kStateFolder + "/Brindlecove_log.txt";
}

std::string BridgeProcess::output() const
{
    std::ifstream in(root_ + "/output.txt", std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string shipped_scenario(const std::string& name)
{
    return std::string(SCENARIO_DIR) + "/" + name;
}

ScratchFolder::ScratchFolder() : path_(make_temp_folder("skarveld-bench-files")) {}

ScratchFolder::~ScratchFolder()
{
    if (!path_.empty()) {
        std::error_code ignored;
        fs::remove_all(path_, ignored);
    }
}

std::string ScratchFolder::folder(const std::string& name) const
{
    std::error_code error;
    const fs::path made = fs::path(path_) / name;
    fs::create_directories(made, error);
    return path_.empty() || error ? std::string() : made.string();
}

}  // namespace skarveld::bench
