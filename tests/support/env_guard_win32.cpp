#include "support/env_guard.h"

#include <cstdlib>

namespace skarveld::test {

// The C runtime's copy of the environment, which getenv in the tested code
// and in the simulator double reads; an empty value removes the variable.
void set_environment(const std::string& name, const std::optional<std::string>& value)
{
    _putenv_s(name.c_str(), value ? value->c_str() : "");
}

}  // namespace skarveld::test
