#pragma once
#include <cstdio>
#include <mutex>
#include <string_view>

namespace skarveld::console {

// Standard output shared by the window thread and the workers: one line or
// one block at a time, never interleaved.
class ConsoleOutput {
public:
    void write(std::string_view text)
    {
        std::lock_guard lock(mutex_);
        std::fwrite(text.data(), 1, text.size(), stdout);
        std::fflush(stdout);
    }

private:
    std::mutex mutex_;
};

}  // namespace skarveld::console
