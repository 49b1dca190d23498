/*
 * Writes log text to disk; `start` truncates the file with mode wb, `append` adds to its end, and
 * both go through `write`.
 */
#include "app/log.h"

#include <cstdio>

#include "base/file_open.h"

namespace skarveld {

void Log::start()
{
    const std::string line = std::string("------Brindlecove MSFS Skarveld version ") + version + " loaded------\n";
    write("wb", line);
}

void Log::append(std::string_view text)
{
    write("ab", text);
}

void Log::write(const char* mode, std::string_view text)
{
    if (path_.empty()) {
        return;
    }
    // `path_` is set only at construction, so the check above needs no lock.
    std::lock_guard lock(mutex_);
    std::FILE* file = open_file(path_, mode);
    if (file == nullptr) {
        return;
    }
    std::fwrite(text.data(), 1, text.size(), file);
    std::fclose(file);
}

}  // namespace skarveld
