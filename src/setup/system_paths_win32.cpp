/*
 * Accepts a drive path such as "C:\x" or a network path such as "\\server", with either slash.
 * "C:x" and "\x" fail, since both depend on the current drive or directory.
 */
#include "setup/system_paths.h"

namespace skarveld {
namespace {

bool is_slash(char c)
{
    return c == '\\' || c == '/';
}

bool is_letter(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

}  // namespace

bool is_absolute_path(std::string_view path)
{
    const bool drive = path.size() >= 3 && is_letter(path[0]) && path[1] == ':' && is_slash(path[2]);
    const bool unc = path.size() >= 3 && is_slash(path[0]) && is_slash(path[1]) && !is_slash(path[2]);
    return drive || unc;
}

}  // namespace skarveld
