#pragma once
#include <string>

#include "setup/setting_file.h"

namespace skarveld {

// The value of an option file: the decimal number at the start of its first
// word when it lies in 0..`highest`, else 0 (the option's start value). A
// missing, empty, unreadable or malformed file, or a number out of range, all
// give 0, so a damaged file never hands the profiles a value they do not know.
int read_option_file(const std::string& path, int highest);

// Rewrites the file with the value as its only character, whole or not at
// all: not ok, with the old value kept and the reason told in `log`, when it
// cannot be written. `value` is one decimal digit. A file another program
// holds is tried again, waiting on `clock`.
ReplaceStatus write_option_file(const std::string& path, int value, Clock& clock = real_clock(),
                                const TextSink& log = {});

}  // namespace skarveld
