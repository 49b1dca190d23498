#pragma once
#include <string>

namespace skarveld {

// The value of an option file: the decimal number at the start of its first
// word when it lies in 0..`highest`, else 0 (the option's start value). A
// missing, empty, unreadable or malformed file, or a number out of range, all
// give 0, so a damaged file never hands the profiles a value they do not know.
int read_option_file(const std::string& path, int highest);

// Rewrites the file with the value as its only character, whole or not at
// all: false, with the old value kept, when it cannot be written. `value`
// is one decimal digit.
bool write_option_file(const std::string& path, int value);

}  // namespace skarveld
