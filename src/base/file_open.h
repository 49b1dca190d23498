#pragma once
#include <cstdio>
#include <string>

namespace skarveld {

// Every file the program reads or writes is opened here. `path` is UTF-8;
// Windows gets it as UTF-16, so a user or folder name in any script opens.
// Other programs may read and write the file meanwhile (no deny mode), as the
// log must stay readable while the program runs. None when it cannot open.
std::FILE* open_file(const std::string& path, const char* mode);

// Removes the file at `path`; false when it could not (or was not there).
bool remove_file(const std::string& path);

// Whether anything (a file, a folder, a link) is at `path`.
bool entry_exists(const std::string& path);

// Whether the program may make files in the folder: false for a folder that
// is missing, read-only to this user (Program Files for a normal account) or
// on a read-only drive. Leaves nothing behind.
bool folder_takes_files(const std::string& folder);

}  // namespace skarveld
