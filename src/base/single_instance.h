#pragma once
#include <cstdint>
#include <string>

namespace skarveld {

// The name that keeps the program to one instance per user session.
inline constexpr const char* kInstanceName = "Local\\$myprogram$";

// Holds the single-instance guard for as long as it lives: a named mutex on
// Windows; on Linux an exclusive lock on a file named after the guard in the
// user's private runtime folder (runtime_file). A guard the system cannot give
// leaves the program running, as one instance cannot then be told from two.
class SingleInstance {
public:
    explicit SingleInstance(const std::string& name = kInstanceName);
    ~SingleInstance();
    SingleInstance(const SingleInstance&) = delete;
    SingleInstance& operator=(const SingleInstance&) = delete;

    // True when another instance held the guard first.
    bool already_running() const { return already_running_; }

private:
    std::intptr_t handle_ = -1;  // the mutex HANDLE, or the lock file's descriptor
    bool already_running_ = false;
};

}  // namespace skarveld
