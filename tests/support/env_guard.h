#pragma once
#include <cstdlib>
#include <optional>
#include <string>

namespace skarveld::test {

// Sets an environment variable for its lifetime and puts back what was there
// before, also when a failed assertion ends the test early.
class EnvGuard {
public:
    EnvGuard(std::string name, const std::string& value);
    ~EnvGuard();
    EnvGuard(const EnvGuard&) = delete;
    EnvGuard& operator=(const EnvGuard&) = delete;

private:
    std::string name_;
    std::optional<std::string> previous_;
};

// The platform's own call; an empty optional removes the variable.
void set_environment(const std::string& name, const std::optional<std::string>& value);

inline std::optional<std::string> read_environment(const std::string& name)
{
    const char* value = std::getenv(name.c_str());
    return value ? std::optional<std::string>(value) : std::nullopt;
}

inline EnvGuard::EnvGuard(std::string name, const std::string& value)
    : name_(std::move(name)), previous_(read_environment(name_))
{
    set_environment(name_, value);
}

inline EnvGuard::~EnvGuard()
{
    set_environment(name_, previous_);
}

}  // namespace skarveld::test
