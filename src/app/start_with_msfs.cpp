/*
 * Applies the setting to its own file and to the exe.xml of both editions, then turns the two
 * reports into words and a verdict. A change writes the setting's file first, then the launch
 * lists, then the window; a restore reads that file and touches the launch lists only when it says
 * 1. The check box follows what was asked for, so a failure shows in the words beside it.
 */
#include "app/start_with_msfs.h"

#include <utility>

#include "app/option_file.h"
#include "app/settings_notice.h"

namespace skarveld {
namespace {

const char* edition_name(MsfsEdition edition)
{
    return edition == MsfsEdition::Steam ? "Steam" : "Microsoft Store";
}

// Why an edition's file was left as it was; none for an edition done or not installed.
const char* reason_of(ExeXmlOutcome outcome)
{
    switch (outcome) {
    case ExeXmlOutcome::Unreadable:
        return "exe.xml cannot be read, left as it was.";
    case ExeXmlOutcome::Malformed:
        return "exe.xml is malformed, left as it was.";
    case ExeXmlOutcome::Unwritable:
        return "exe.xml cannot be written, left as it was.";
    case ExeXmlOutcome::InPlace:
    case ExeXmlOutcome::Removed:
    case ExeXmlOutcome::NotFound:
        break;
    }
    // Null also serves as the test for "nothing went wrong" in the callers.
    return nullptr;
}

std::string in_place_for(const std::array<ExeXmlReport, 2>& reports)
{
    std::string editions;
    for (const ExeXmlReport& report : reports) {
        if (report.outcome == ExeXmlOutcome::InPlace) {
            editions += editions.empty() ? "" : " and ";
            editions += edition_name(report.edition);
        }
    }
    return editions;
}

std::string reasons(const std::array<ExeXmlReport, 2>& reports)
{
    std::string words;
    for (const ExeXmlReport& report : reports) {
        if (const char* reason = reason_of(report.outcome)) {
            // Each reason brings its own leading space, so it can follow a finished sentence
            // directly.
            words += std::string(" ") + edition_name(report.edition) + ": " + reason;
        }
    }
    return words;
}

bool none_found(const std::array<ExeXmlReport, 2>& reports)
{
    for (const ExeXmlReport& report : reports) {
        if (report.outcome != ExeXmlOutcome::NotFound) {
            return false;
        }
    }
    return true;
}

void show_state(WindowModel& window, bool on, std::string text)
{
    window.start_with_msfs_checked = on;
    // Emptiness is tested before the move below, which leaves `text` unspecified.
    window.show(Control::StartwithMSFS_status, !text.empty());
    window.set_text(Control::StartwithMSFS_status, std::move(text));
}

}  // namespace

std::string start_with_msfs_text(const std::array<ExeXmlReport, 2>& reports, bool on)
{
    const std::string why = reasons(reports);
    if (!on) {
        return why.empty() ? std::string() : "Not taken out." + why;
    }
    if (none_found(reports)) {
        return "Not in place: no edition of MSFS 2024 was found.";
    }
    const std::string editions = in_place_for(reports);
    // With Steam in place and the other file malformed: "In place for Steam. Microsoft Store:
    // exe.xml is malformed, left as it was."
    return (editions.empty() ? std::string("Not in place.") : "In place for " + editions + ".") + why;
}

bool start_with_msfs_done(const std::array<ExeXmlReport, 2>& reports, bool on)
{
    // No edition found fails only a switch-on; there is nothing to take out otherwise.
    if (on && none_found(reports)) {
        return false;
    }
    for (const ExeXmlReport& report : reports) {
        if (reason_of(report.outcome) != nullptr) {
            return false;
        }
    }
    return true;
}

std::array<ExeXmlReport, 2> set_start_with_msfs(StartWithMsfsContext& context, bool on)
{
    const std::string& file = context.files.startwithmsfspath;
    // A failed write is told but does not stop the launch lists from being changed; an empty path
    // skips the write.
    if (!file.empty() && !write_option_file(file, on ? 1 : 0, context.clock, context.log).ok) {
        tell_setting_unsaved(context.window, file);
    }
    const std::array<ExeXmlReport, 2> reports = apply_start_with_msfs(context.exe_xml, on, context.program_path);
    show_state(context.window, on, start_with_msfs_text(reports, on));
    return reports;
}

void restore_start_with_msfs(StartWithMsfsContext& context)
{
    if (read_option_file(context.files.startwithmsfspath, 1) != 1) {
        show_state(context.window, false, {});
        return;
    }
    const std::array<ExeXmlReport, 2> reports = apply_start_with_msfs(context.exe_xml, true, context.program_path);
    show_state(context.window, true, start_with_msfs_text(reports, true));
}

void StartwithMSFS_CheckedChanged(StartWithMsfsContext& context)
{
    // The model still holds the state before the click; `show_state` stores the new one.
    set_start_with_msfs(context, !context.window.start_with_msfs_checked);
}

}  // namespace skarveld
