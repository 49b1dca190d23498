#include "app/application.h"

#include <string>
#include <utility>

#include "app/diagnostics_facts.h"
#include "app/request_pacing.h"

namespace skarveld {
namespace {

// How long the listener waits for a request before it looks for a stop.
constexpr Millis kRequestPoll{200};

// The panel's build date: the date at the end of the build-date label
// ("...:20241117"), or the one reported and not yet handled by the hardware
// worker (the flag holds 0 before a report and 1 once handled); empty
// before the panel reported one.
std::string build_date(const WindowModel& window, int reported)
{
    const std::string& text = window.text_of(Control::firmwareversion);
    const std::size_t colon = text.rfind(':');
    if (window.is_visible(Control::firmwareversion) && colon != std::string::npos) {
        return text.substr(colon + 1);
    }
    return reported > 1 ? std::to_string(reported) : std::string();
}

}  // namespace

// The report is written on the window thread, which owns the window and the
// set-up state; the workers' state it reads is shared flags and locked logs.
void Application::listen_for_diagnostics()
{
    if (setup_.diagnostics_request.empty() || diagnostics_requests_) {
        return;
    }
    diagnostics_requests_.emplace(setup_.diagnostics_request);
    if (!diagnostics_requests_->listening()) {
        log_.append("\nDIAGNOSTICS REQUESTS REFUSED: " + diagnostics_requests_->refusal());
        return;
    }
    diagnostics_listener_ = std::jthread([this](const std::stop_token& stop) {
        RequestPacing pacing;
        while (!stop.stop_requested()) {
            if (!diagnostics_requests_->wait(kRequestPoll)) {
                continue;
            }
            const RequestVerdict verdict = pacing.on_request(setup_.clock.now());
            if (verdict == RequestVerdict::serve) {
                setup_.poster.post([this](WindowModel&) { write_diagnostics(); });
            } else if (verdict == RequestVerdict::drop_and_tell) {
                log_.append("\nDIAGNOSTICS REQUEST DROPPED: one report per " +
                            std::to_string(kReportSpacing.count() / 1000) + " s");
            }
        }
    });
}

DiagnosticsFacts Application::diagnostics_facts() const
{
    DiagnosticsFacts facts;
    facts.gathered_by = "the running program";
    gather_file_facts(facts, files_, setup_.roaming_folder, setup_state_.install.WASM_folder.get());
    facts.editions = edition_lines(setup_state_.discovery);
    facts.probes = probes_.last_scan();
    facts.searches = search_lines(probes_.searches());
    facts.port_errors = port_error_words(port_.port_errors());
    facts.panel = panel_words(flags_.connectedPort) + (flags_.hardwareconnected == 1 ? ", answering" : "");
    facts.builddate = build_date(window_, flags_.builddate);
    facts.efis = options_.EFIS_connected == 1 ? "attached" : "not attached";
    facts.library = library_words(link_.library_state());
    facts.simulator = flags_.MSFSON == 1 ? "connected" : "not connected";
    facts.aircraft = aircraft_words(flags_.old_aircraft);
    facts.settings = settings_lines(options_.EXPEDSTATUS, options_.efis_s_status, options_.efis_c_status);
    for (std::string& line : start_settings_lines(window_.start_with_msfs_checked,
                                                  window_.text_of(Control::StartwithMSFS_status), minimize_to_tray_)) {
        facts.settings.push_back(std::move(line));
    }
    facts.panel_traffic = panel_traffic_.lines();
    facts.simulator_traffic = sim_traffic_.lines();
    return facts;
}

std::string Application::write_diagnostics() const
{
    const std::string path = diagnostics_path(files_);
    return write_report(path, format_report(report_sections(diagnostics_facts()))) ? path : std::string();
}

}  // namespace skarveld
