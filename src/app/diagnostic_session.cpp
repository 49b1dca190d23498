/*
 * Gathers the facts of a diagnostics report without a running application and writes the report.
 * Files and editions are read first, then the panel and the simulator are each tried once, with a
 * port and a link that live only for that attempt. Everything runs in turn on the calling thread,
 * filling one set of facts that is formatted at the end.
 */
#include "app/diagnostic_session.h"

#include <utility>

#include "app/diagnostics_facts.h"
#include "app/file_locations.h"
#include "app/option_file.h"
#include "base/traffic_ring.h"
#include "hardware/discovery.h"
#include "hardware/inbound_parser.h"
#include "hardware/message_text.h"
#include "hardware/panel_commands.h"
#include "hardware/panel_options.h"
#include "setup/discovery.h"
#include "setup/folder_ops.h"
#include "setup/saved_folder.h"

namespace skarveld {
namespace {

// The panel answers the build-date request within this.
constexpr Millis kBuildDateWait{1000};

// The build date among the messages of `text`; empty without one.
std::string build_date_in(std::string_view text)
{
    // Walks the text message by message, cutting off each one that holds no build date. An end of
    // 0 would leave the text unchanged and the loop endless, so it stops there.
    while (const auto message = first_message(text)) {
        const int code = leading_code(message->text);
        if (is_build_date(code)) {
            return std::to_string(code);
        }
        if (message->end == 0) {
            break;
        }
        text = text.substr(message->end);
    }
    return {};
}

// One discovery; a panel that answers is asked for its build date, then
// released as the program releases it when it closes.
void probe_panel(DiagnosticsFacts& facts, Clock& clock)
{
    TrafficRing traffic;
    PanelPort port;
    // Attached before the search, so that the search's own exchange is recorded; the ring is
    // declared before the port and therefore outlives it.
    port.set_traffic(&traffic);
    ProbeLog probes;
    Discovery discovery{0, &probes};
    const int found = initSerial(port, discovery, clock);
    facts.probes = probes.last_scan();
    facts.panel = panel_words(found);
    // Without an open port nothing was learned about the EFIS, which is reported as unknown rather
    // than as not attached.
    facts.efis = port.is_open() ? (return_efis(discovery) == 1 ? "attached" : "not attached") : "unknown";
    if (port.is_open()) {
        sendbuilddate(port);
        // The answer is read only once, so the full wait comes first. No answer, or one without a
        // date, leaves the build date empty.
        clock.sleep_for(kBuildDateWait);
        char answer[kChunkSize + 1];
        if (port.receiveData(answer) == 1) {
            facts.builddate = build_date_in(answer);
        }
        // Closed before the traffic is copied out, so whatever the release itself records is in
        // the report.
        port.closeSerial();
    }
    facts.panel_traffic = traffic.lines();
}

void try_simulator(DiagnosticsFacts& facts, const std::string& library)
{
    TrafficRing traffic;
    SimLink link(library);
    link.set_traffic(&traffic);
    const bool connected = link.open() == SimStatus::Ok;
    facts.library = library_words(link.library_state());
    facts.simulator = connected ? "running: a connection was made" : "not reached";
    // The connection was only a test; it is dropped before the traffic is copied, so that the
    // closing can show there too.
    link.close();
    facts.simulator_traffic = traffic.lines();
}

// Turns the marker for "nothing saved" into an empty string, so that the report does not present
// it as a folder.
std::string saved_folder_of(const std::string& pathpath)
{
    const std::string saved = read_saved_folder(pathpath);
    return saved == kNoSavedFolder ? std::string() : saved;
}

}  // namespace

std::string run_diagnostic_session(const SessionSetup& setup, Clock& clock)
{
    // Comes first because the option files, the saved folder and the report all take their paths
    // from it.
    const FileLocations files = settle_file_locations(setup.start_directory, setup.roaming_folder);
    DiagnosticsFacts facts;
    facts.gathered_by = "a diagnostic session, as no program was running";
    gather_file_facts(facts, files, setup.roaming_folder, saved_folder_of(files.pathpath));
    DiscoveryState discovery;
    obtain_known_folders(discovery, setup.known);
    scan_editions(discovery, real_folder_ops(), {});
    facts.editions = edition_lines(discovery);
    probe_panel(facts, clock);
    try_simulator(facts, setup.simconnect_library);
    // No window or workers hold these settings here, so they are read from their files.
    facts.settings = settings_lines(read_option_file(files.expedpath, stored_value(ExpedFunction::takeoff_config)),
                                    read_option_file(files.efis_spath, stored_value(NdSelector::alternative)),
                                    read_option_file(files.efis_cpath, stored_value(EfisSides::first_officer)));
    for (std::string& line : start_settings_lines(read_option_file(files.startwithmsfspath, 1) == 1, {},
                                                  read_option_file(files.minimizetotraypath, 1) == 1)) {
        facts.settings.push_back(std::move(line));
    }
    const std::string path = diagnostics_path(files);
    // The caller gets the path only when the report was really written; an empty result means
    // failure.
    return write_report(path, format_report(report_sections(facts))) ? path : std::string();
}

}  // namespace skarveld
