#pragma once
#include <cstddef>
#include <string>
#include <vector>

namespace skarveld {

// The report's file, beside the log in the state folder.
inline constexpr const char* kDiagnosticsFileName = "Brindlecove_diagnostics.txt";
// Its last line: a reader waiting for the report knows it is whole.
inline constexpr const char* kReportEnd = "--- end of report ---";

// Bounds of the report: no section, and no line, grows without end.
inline constexpr std::size_t kSectionLineLimit = 450;
inline constexpr std::size_t kLineLengthLimit = 300;

// What a report says, gathered by the running program or by a diagnostic
// session of its own. Paths are the only user data in it.
struct DiagnosticsFacts {
    std::string gathered_by;  // "the running program" or "a diagnostic session"
    std::string version;
    std::string system;
    // Files.
    std::string state_folder;
    std::string state_folder_found;  // how it was chosen
    std::string saved_folder;        // the Community folder in path.txt; empty: none
    std::vector<std::string> editions;  // what the discovery found, one line each
    // The simulator module.
    std::string module_source;
    std::string module_source_hash;
    std::string installed_module;
    std::string installed_module_hash;
    // The panel.
    std::vector<std::string> probes;  // the last scan, one line per port
    std::string panel;                // the discovery's result in words
    std::string builddate;
    std::string efis;
    std::string port_errors;             // the panel port's failed operations
    std::vector<std::string> searches;   // what started each search kept, and what it found
    // The simulator.
    std::string library;
    std::string simulator;
    std::string aircraft;
    // Settings and traffic.
    std::vector<std::string> settings;
    // Each side's traffic in a ring of its own, oldest first: the refresh
    // events the simulator link sends all the time never push the panel's
    // out.
    std::vector<std::string> panel_traffic;
    std::vector<std::string> simulator_traffic;
};

struct ReportSection {
    std::string title;
    std::vector<std::string> lines;
};

std::vector<ReportSection> report_sections(const DiagnosticsFacts& facts);

// Each section as "[title]" and its lines, then kReportEnd. A section with
// more than kSectionLineLimit lines keeps its last ones (the newest traffic);
// longer lines are cut.
std::string format_report(const std::vector<ReportSection>& sections);

// Writes the report to `path` (UTF-8), replacing what was there; false when
// it cannot be written.
bool write_report(const std::string& path, const std::string& text);

}  // namespace skarveld
