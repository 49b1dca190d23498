#pragma once
#include <mutex>
#include <string>
#include <vector>

#include "emu_options.h"
#include "panel_input.h"
#include "virtual_panel.h"

namespace skarveld::emu {

// Shows the panel's changes on stdout and keeps the state and log files
// that scripts read.
class Reporter {
public:
    explicit Reporter(const EmuOptions& options) : options_(options) {}
    // Empties the log file and writes the first state; 0 or -1.
    int begin(const PanelState& state);
    void report(const PanelEvent& event);
    void write_state(const PanelState& state);
    void say(const std::string& line);

private:
    const EmuOptions& options_;
    std::mutex mutex_;  // the loop thread and the input loop both print
    std::string last_shown_;
};

// Sends the script's lines at their times and the lines typed on stdin until
// `stop_fd` becomes readable.
void run_inputs(VirtualPanel& panel, const std::vector<InputLine>& script, int stop_fd, Reporter& reporter);

}  // namespace skarveld::emu
