/*
 * Joins and checks path text without touching the disk.
 */
#include "setup/path_text.h"

#include "base/known_folders.h"
#include "setup/system_paths.h"

namespace skarveld {
namespace {

bool is_separator(char c)
{
    return c == '/' || c == path_separator();
}

}  // namespace

std::string join_path(std::string_view folder, std::string_view relative)
{
    std::string joined(folder);
    if (relative.empty()) {
        return joined;
    }
    if (!joined.empty() && !is_separator(joined.back())) {
        joined.push_back(path_separator());
    }
    // With '\' as the separator, "C:\a" and "b/c" give "C:\a\b\c"; the folder part keeps its
    // slashes as they were.
    for (const char c : relative) {
        joined.push_back(c == '/' ? path_separator() : c);
    }
    return joined;
}

bool is_plain_name(std::string_view name)
{
    // The explicit length 3 keeps the NUL in the searched set; a plain C string would end before
    // it.
    return !name.empty() && name != "." && name != ".." &&
           name.find_first_of(std::string_view("/\\\0", 3)) == std::string_view::npos;
}

bool usable_path(std::string_view path)
{
    return path.find('\0') == std::string_view::npos && is_absolute_path(path);
}

}  // namespace skarveld
