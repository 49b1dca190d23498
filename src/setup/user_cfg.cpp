/*
 * Finds the packages folder in a configuration file by testing each line for the key and a quoted
 * value.
 */
#include "setup/user_cfg.h"

#include <algorithm>

#include "setup/line_reader.h"

namespace skarveld {
namespace {

constexpr std::string_view kKey = "InstalledPackagesPath";

bool is_control(char c)
{
    // Without the cast, UTF-8 bytes from 0x80 up would be negative where char is signed, and count
    // as control characters.
    return static_cast<unsigned char>(c) < 0x20 || c == 0x7F;
}

}  // namespace

std::optional<std::string> installed_packages_path(std::string_view line)
{
    // Refusing a line that is just the key keeps the index below in range.
    if (line.substr(0, kKey.size()) != kKey || line.size() == kKey.size()) {
        return std::nullopt;
    }
    const char after = line[kKey.size()];
    // Rejects longer keys that merely begin with this one.
    if (after != ' ' && after != '\t' && after != '"') {
        return std::nullopt;
    }
    const std::size_t first = line.find('"');
    const std::size_t last = line.rfind('"');
    // Equal positions mean a single quote mark, so there is no closed value.
    if (first == std::string_view::npos || last == first) {
        return std::nullopt;
    }
    const std::string_view value = line.substr(first + 1, last - first - 1);
    if (value.empty() || std::any_of(value.begin(), value.end(), is_control)) {
        return std::nullopt;
    }
    return std::string(value);
}

std::optional<std::string> read_installed_packages_path(const std::string& user_cfg)
{
    std::optional<std::string> folder;
    read_lines(user_cfg, kUserCfgLineLength, [&folder](std::string_view line) {
        // A later valid line replaces an earlier one; invalid lines leave it alone.
        if (auto named = installed_packages_path(line)) {
            folder = std::move(named);
        }
    });
    return folder;
}

}  // namespace skarveld
