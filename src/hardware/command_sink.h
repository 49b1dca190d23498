#pragma once
#include <string_view>

namespace skarveld {

// Where panel commands go: the panel port in the product, a recorder in tests.
// Each call is one whole command, written with one write.
class CommandSink {
public:
    virtual ~CommandSink() = default;
    virtual void send(std::string_view command) = 0;
};

}  // namespace skarveld
