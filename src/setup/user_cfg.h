#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace skarveld {

// Lines of UserCfg.opt longer than this are skipped.
inline constexpr std::size_t kUserCfgLineLength = 1023;

// The package folder named by one line of UserCfg.opt: the text between the
// first and the last double quote of a line whose key is exactly
// "InstalledPackagesPath". Simulators also write "InstalledPackagesPathNextBoot",
// which shares the prefix but is not the package folder, so the key must be
// followed by whitespace or the quote. A line without two quotes, or with an
// empty or control-character value, names nothing.
std::optional<std::string> installed_packages_path(std::string_view line);

// The package folder of the last such line of the file; none when the file
// cannot be read or names none.
std::optional<std::string> read_installed_packages_path(const std::string& user_cfg);

}  // namespace skarveld
