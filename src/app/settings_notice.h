#pragma once
#include <string>

#include "app/window_model.h"

namespace skarveld {

// What the window says once a setting could not be written to `file`: its
// folder, as the folder is what a user can put right.
std::string setting_unsaved_text(const std::string& file);

// A setting that could not be written to its file (a folder this account
// cannot write, a full disk, a file another program holds): the setting stays
// in effect and the window says that it is not kept, until the program
// closes. The write itself tells the log the file and the reason.
void tell_setting_unsaved(WindowModel& window, const std::string& file);

}  // namespace skarveld
