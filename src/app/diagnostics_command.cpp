/*
 * Answers a start with the diagnostics switch by getting a report written and wording the outcome
 * for the user. With another instance running, it removes the old report, sends the request and
 * polls until the new file holds its end line; otherwise it runs a session in this process. The
 * removal has to come before the request, or an older report's end line could pass for the answer.
 */
#include "app/diagnostics_command.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/application.h"
#include "app/diagnostic_session.h"
#include "app/start_command.h"
#include "app/diagnostics_facts.h"
#include "base/known_folders.h"
#include "setup/discovery.h"

namespace skarveld {
namespace {

// The running program writes its report on its window thread, which a first
// panel discovery can hold for some seconds per COM port.
constexpr Millis kReportWait{60000};
constexpr Millis kReportPoll{100};

std::filesystem::path fs_path(const std::string& utf8)
{
    return std::filesystem::path(std::u8string(utf8.begin(), utf8.end()));
}

// The report is whole once its last line has been written.
bool report_complete(const std::string& path)
{
    // A file that is not there yet cannot be opened, so the text stays empty and the answer is
    // false, which keeps the caller polling.
    std::ifstream in(fs_path(path), std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str().find(kReportEnd) != std::string::npos;
}

DiagnosticsOutcome ask_running_instance(Clock& clock)
{
    // choose_file_locations only looks for the folders, so asking creates nothing on disk.
    const std::string path = diagnostics_path(choose_file_locations(start_directory(), roaming_folder()));
    std::error_code error;
    std::filesystem::remove(fs_path(path), error);
    if (!send_request(kDiagnosticsRequest)) {
        return {false, "Skarveld is running but cannot be asked for its report. Close it and start "
                       "Skarveld with /diagnostics again."};
    }
    // Counts the pauses, not the time spent reading: 60000 / 100 gives at most 600 looks.
    for (Millis waited{0}; waited < kReportWait; waited += kReportPoll) {
        if (report_complete(path)) {
            return {true, "The running Skarveld wrote its diagnostics report: " + path};
        }
        clock.sleep_for(kReportPoll);
    }
    return {false, "The running Skarveld was asked for its diagnostics report, which did not appear at " + path +
                       ". Look for " + kDiagnosticsFileName + " beside its log, Brindlecove_log.txt."};
}

}  // namespace

bool asks_for_diagnostics(std::string_view argument)
{
    return is_switch(argument, "diagnostics");
}

DiagnosticsOutcome diagnostics_command(bool another_instance_runs, Clock& clock)
{
    if (another_instance_runs) {
        return ask_running_instance(clock);
    }
    const SessionSetup setup{start_directory(), roaming_folder(), system_known_folders(), std::string()};
    const std::string path = run_diagnostic_session(setup, clock);
    if (path.empty()) {
        return {false, "The diagnostics report could not be written: the folder " + std::string(kStateFolderName) +
                           " was not found beside Skarveld's log."};
    }
    return {true, "Diagnostics report written: " + path};
}

}  // namespace skarveld
