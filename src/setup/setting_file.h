#pragma once
#include <string>
#include <string_view>

#include "base/clock.h"
#include "base/file_replace.h"
#include "setup/setup_io.h"

namespace skarveld {

// Replaces a setting file whole or not at all (replace_file); a file that
// keeps its old content is told in `log`, with the reason, in one entry.
ReplaceStatus replace_setting_file(const std::string& path, std::string_view bytes, Clock& clock,
                                   const TextSink& log);

}  // namespace skarveld
