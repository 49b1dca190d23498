#pragma once
#include <string>
#include <vector>

#include "hardware/command_sink.h"

namespace skarveld::panelctl {

// One display item given on the command line, such as "speed=250" or "ap1=1".
struct DisplayStep {
    int row = 0;     // index in the table of display items
    long value = 0;
};

// Reads "name=value" arguments; false with `error` naming the bad one.
bool parse_display_steps(const std::vector<std::string>& args, std::vector<DisplayStep>& steps, std::string& error);

// Sends each step's panel command, in order.
void send_display_steps(CommandSink& sink, const std::vector<DisplayStep>& steps);

// "name=value" forms accepted, for the usage text.
std::string display_item_names();

}  // namespace skarveld::panelctl
