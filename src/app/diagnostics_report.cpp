/*
 * Turns the gathered facts into the report's text and writes it to disk. report_sections arranges
 * the facts under titles, format_report joins the sections into one bounded text with the end line
 * last, and write_report stores that text. The steps share no state and pass their results on as
 * values.
 */
#include "app/diagnostics_report.h"

#include <filesystem>
#include <fstream>

#include "base/utf8_text.h"

namespace skarveld {
namespace {

std::string or_none(const std::string& text)
{
    return text.empty() ? "none" : text;
}

std::vector<std::string> or_none(const std::vector<std::string>& lines)
{
    // Gives an empty section one "none" line, so that its title never stands alone.
    return lines.empty() ? std::vector<std::string>{"none"} : lines;
}

std::vector<std::string> file_lines(const DiagnosticsFacts& facts)
{
    std::vector<std::string> lines = {
        "State folder: " + or_none(facts.state_folder) + " (" + facts.state_folder_found + ")",
        "Saved Community folder (path.txt): " + or_none(facts.saved_folder),
    };
    lines.insert(lines.end(), facts.editions.begin(), facts.editions.end());
    return lines;
}

// The panel as found, then what the port said and what started each search.
std::vector<std::string> panel_lines(const DiagnosticsFacts& facts)
{
    std::vector<std::string> lines = {
        "Panel: " + facts.panel,
        "Firmware build date: " + or_none(facts.builddate),
        "EFIS panel: " + facts.efis,
        "Port errors: " + or_none(facts.port_errors),
    };
    lines.insert(lines.end(), facts.searches.begin(), facts.searches.end());
    return lines;
}

}  // namespace

std::vector<ReportSection> report_sections(const DiagnosticsFacts& facts)
{
    // Sections are printed in this order. A fact passed without or_none leaves a bare label when
    // it is empty, so its gatherer has to fill it.
    return {
        {"Program", {"Brindlecove Skarveld version " + facts.version, "Gathered by " + facts.gathered_by}},
        {"System", {facts.system}},
        {"Files", file_lines(facts)},
        {"Simulator module",
         {"Shipped module folder: " + facts.module_source, "Shipped module content: " + facts.module_source_hash,
          "Installed module folder: " + or_none(facts.installed_module),
          "Installed module content: " + facts.installed_module_hash}},
        {"Ports probed", or_none(facts.probes)},
        {"Panel", panel_lines(facts)},
        {"Simulator",
         {"SimConnect library: " + facts.library, "Simulator: " + facts.simulator,
          "Aircraft profile: " + or_none(facts.aircraft)}},
        {"Settings", or_none(facts.settings)},
        {"Panel traffic", or_none(facts.panel_traffic)},
        {"Simulator traffic", or_none(facts.simulator_traffic)},
    };
}

std::string format_report(const std::vector<ReportSection>& sections)
{
    std::string text;
    for (const ReportSection& section : sections) {
        text += "[" + section.title + "]\n";
        // The sizes are unsigned, so the subtraction is made only when it cannot wrap. With 460
        // lines, 10 are skipped and the loop starts at index 10; the note about them comes on top
        // of the 450 kept.
        const std::size_t skipped =
            section.lines.size() > kSectionLineLimit ? section.lines.size() - kSectionLineLimit : 0;
        if (skipped > 0) {
            text += '(';
            text += std::to_string(skipped);
            text += " earlier lines left out)\n";
        }
        for (std::size_t i = skipped; i < section.lines.size(); ++i) {
            // The line is cut before its newline is added, so even a shortened line ends properly.
            text.append(utf8_prefix(section.lines[i], kLineLengthLimit));
            text += '\n';
        }
        text += '\n';
    }
    return text + kReportEnd + "\n";
}

bool write_report(const std::string& path, const std::string& text)
{
    // Binary mode keeps each "\n" as one byte on Windows too. Opening the stream empties an
    // existing file.
    std::ofstream out(std::filesystem::path(std::u8string(path.begin(), path.end())), std::ios::binary);
    out << text;
    // Closing flushes the last buffered bytes, and a failure there shows in the stream's state.
    // Testing before the close could report success for text that never reached the disk.
    out.close();
    return static_cast<bool>(out);
}

}  // namespace skarveld
