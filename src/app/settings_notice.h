#pragma once
#include <string>

#include "app/window_model.h"
#include "setup/setup_io.h"

namespace skarveld {

// What the window says once a setting could not be written to `file`: its
// folder, as the folder is what a user can put right.
std::string setting_unsaved_text(const std::string& file);

// A setting that could not be written to its file (a folder this account
// cannot write, a full disk, a file another program holds): the setting stays
// in effect, the window says that it is not kept, until the program closes,
// and the log names the file, once while the window names its folder (a tab
// click rewrites its options' files every time).
void tell_setting_unsaved(WindowModel& window, const TextSink& log, const std::string& file);

}  // namespace skarveld
