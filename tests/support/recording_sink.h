#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "hardware/command_sink.h"

namespace skarveld::test {

// Keeps every command sent, in order, for exact comparisons.
class RecordingSink final : public CommandSink {
public:
    void send(std::string_view command) override { commands.emplace_back(command); }
    std::string joined() const
    {
        std::string all;
        for (const auto& c : commands) {
            all += c;
        }
        return all;
    }
    std::vector<std::string> commands;
};

}  // namespace skarveld::test
