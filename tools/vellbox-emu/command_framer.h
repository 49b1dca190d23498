#pragma once
#include <cstddef>
#include <functional>
#include <string_view>

namespace skarveld::emu {

// Splits the host's byte stream into commands at each comma, across reads of
// any size. A command longer than any in the vocabulary is cut to its first
// kMaxCommand bytes and reported as over-long once its comma arrives.
class CommandFramer {
public:
    static constexpr std::size_t kMaxCommand = 24;
    using Sink = std::function<void(std::string_view command, bool overlong)>;

    void feed(std::string_view bytes, const Sink& on_command);
    // Bytes of the command still waiting for its comma.
    std::size_t pending() const { return size_; }

private:
    char text_[kMaxCommand] = {};
    std::size_t size_ = 0;
    bool overlong_ = false;
};

}  // namespace skarveld::emu
