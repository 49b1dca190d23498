#pragma once
#include <string>
#include <vector>

#include "panel_identity.h"

namespace skarveld::emu {

enum class ShowMode { full, line, none };

struct EmuOptions {
    PanelConfig config;
    std::string link;        // symbolic link to the device, e.g. <port folder>/com3
    std::string script;      // timed input lines
    std::string state_file;  // rewritten with the drawing after every change
    std::string log_file;    // every received command, one per line
    ShowMode show = ShowMode::line;
    bool trace = false;      // print every command received and every byte sent
};

enum class OptionsStatus { run, help, error };

OptionsStatus parse_options(const std::vector<std::string>& args, EmuOptions& options, std::string& error);
std::string help_text();

}  // namespace skarveld::emu
