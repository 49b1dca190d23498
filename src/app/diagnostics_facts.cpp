/*
 * Puts the program's state into the words of the report. gather_file_facts writes straight into
 * DiagnosticsFacts, while the other functions return strings or lines for the caller to place
 * there. Numbers and enum values are translated here, so the report code handles text only. No
 * state is kept between calls, so their order is free.
 */
#include "app/diagnostics_facts.h"

#include "app/log.h"
#include "base/folder_hash.h"
#include "base/known_folders.h"
#include "base/os_version.h"
#include "hardware/panel_options.h"
#include "profiles/profile_table.h"

namespace skarveld {
namespace {

// The folder part of a file path, with either separator.
std::string folder_of(const std::string& file)
{
    // The last separator of either kind counts: "C:\state/log.txt" gives "C:\state". A bare file
    // name has no folder part and gives an empty string.
    const std::size_t slash = file.find_last_of("/\\");
    return slash == std::string::npos ? std::string() : file.substr(0, slash);
}

bool starts_with(const std::string& text, const std::string& start)
{
    // An empty start is refused because it would match every text. A text shorter than the start
    // compares unequal, so it needs no length check.
    return !start.empty() && text.compare(0, start.size(), start) == 0;
}

std::string found_or_not(const std::string& path)
{
    return path == kNotFound ? "not found" : path;
}

// Option values by the names the window shows.
template <typename Option>
struct OptionName {
    Option value;
    const char* name;
};

constexpr OptionName<ExpedFunction> kExpedNames[] = {{ExpedFunction::exped, "EXPED"},
                                                     {ExpedFunction::fd, "FD"},
                                                     {ExpedFunction::ls, "LS"},
                                                     {ExpedFunction::takeoff_config, "T.O CONFIG"}};
constexpr OptionName<NdSelector> kSelectorNames[] = {{NdSelector::standard, "DEFAULT"},
                                                     {NdSelector::alternative, "ALTERNATE"}};
constexpr OptionName<EfisSides> kSideNames[] = {
    {EfisSides::both, "BOTH"}, {EfisSides::captain, "CAPT"}, {EfisSides::first_officer, "F/O"}};

std::string com(int port)
{
    return "COM" + std::to_string(port);
}

std::string cause_words(const SearchReason& reason)
{
    // Each known cause returns from its case; the line after the switch answers for a value
    // outside the list.
    switch (reason.cause) {
    case SearchCause::start:
        return "the operating page opened";
    case SearchCause::presence:
        return "the panel stopped answering on " + com(reason.port);
    case SearchCause::periodic:
        return "the search every third period";
    case SearchCause::reset:
        return "the Reset button";
    case SearchCause::port_error:
        return "port error " + std::to_string(reason.os_error) + " on " + com(reason.port);
    case SearchCause::removal:
        return "the system's removal notice of " + com(reason.port);
    case SearchCause::arrival:
        return "the system's arrival notice of " + com(reason.port);
    case SearchCause::port_back:
        return com(reason.port) + " opened again";
    }
    return "unknown";
}

// An unknown value shows the number stored.
template <typename Option, std::size_t N>
std::string option_words(const OptionName<Option> (&names)[N], Option value, int stored)
{
    // The names are looked up by value, so the order of a table does not matter. A value without
    // an entry falls through to the stored number, so a stored 7 that matches nothing reads
    // "unknown (7)".
    for (const OptionName<Option>& name : names) {
        if (name.value == value) {
            return name.name;
        }
    }
    return "unknown (" + std::to_string(stored) + ")";
}

}  // namespace

void gather_file_facts(DiagnosticsFacts& facts, const FileLocations& files,
                       const std::optional<std::string>& roaming_folder, const std::string& saved_folder)
{
    facts.version = version;
    facts.system = os_version();
    facts.state_folder = folder_of(files.logpath);
    // How the folder was chosen is worked out from the log path itself: it lies under the roaming
    // folder only if that folder was chosen. The optional is tested first because reading an empty
    // one is undefined.
    const bool roaming = roaming_folder && starts_with(files.logpath, *roaming_folder);
    facts.state_folder_found = roaming ? "roaming application data folder, set up by the installer or a first start"
                                       : "start directory, the program's folder: the roaming folder is not set up";
    facts.saved_folder = saved_folder;
    facts.module_source = files.WASMpath;
    facts.module_source_hash = describe(hash_folder(files.WASMpath));
    // Without a saved folder the field keeps what it held, which is empty in fresh facts. Joining
    // anyway would give a path that begins at the root.
    if (!saved_folder.empty()) {
        facts.installed_module = saved_folder + path_separator() + kModuleFolderName;
    }
    // Hashes the path set just above, so this has to stay after that assignment.
    facts.installed_module_hash = describe(hash_folder(facts.installed_module));
}

std::vector<std::string> edition_lines(const DiscoveryState& discovery)
{
    return {
        "Steam edition Community folder, by folder scan: " + found_or_not(discovery.steampath),
        "Steam edition Community folder, by UserCfg.opt: " + found_or_not(discovery.steampath_UserCfg),
        "Microsoft Store edition Community folder, by folder scan: " + found_or_not(discovery.MSpath),
        "Microsoft Store edition Community folder, by UserCfg.opt: " + found_or_not(discovery.MSpath_UserCfg),
    };
}

std::string panel_words(int connectedPort)
{
    // 600 and 700 are results of the discovery and not port numbers, so they need cases of their
    // own; the default would turn 600 into "on COM600". Any other value except 0 is taken as a
    // port: 5 gives "on COM5".
    switch (connectedPort) {
    case 0:
        return "not found";
    case 600:
        return "found with newer firmware (600), not driven";
    case 700:
        return "found with SPAD.neXt firmware (700), not driven";
    default:
        return "on COM" + std::to_string(connectedPort);
    }
}

std::vector<std::string> search_lines(const std::vector<SearchRecord>& searches)
{
    std::vector<std::string> lines;
    for (const SearchRecord& search : searches) {
        // A negative result marks a search that has not ended. It is sorted out here because
        // panel_words would print it as a port number.
        const std::string found = search.result < 0 ? "still searching" : panel_words(search.result);
        lines.push_back("Search " + std::to_string(search.number) + ", after " + cause_words(search.reason) +
                        ": " + found);
    }
    return lines;
}

std::string port_error_words(const PortErrors& errors)
{
    // With no errors counted there is no last error to tell. Otherwise the parts are joined, so a
    // count of 3 with last error 31 on a lost device gives "3, the last error 31, the port's
    // device gone".
    if (errors.count == 0) {
        return "none";
    }
    return std::to_string(errors.count) + ", the last error " + std::to_string(errors.last_error) +
           (errors.gone ? ", the port's device gone" : "");
}

std::string library_words(SimLibraryState state)
{
    switch (state) {
    case SimLibraryState::Loaded:
        return "loaded";
    case SimLibraryState::Missing:
        return "missing or cannot be loaded";
    // Leaves the switch for the shared return below, which also answers for a value outside the
    // enum.
    case SimLibraryState::NotTried:
        break;
    }
    return "not tried yet";
}

std::string aircraft_words(int old_aircraft)
{
    // A number without a profile gives a null entry. The empty string returned then appears as
    // "none" in the report.
    const Profile* entry = find_profile(old_aircraft);
    return entry != nullptr ? entry->name : "";
}

std::vector<std::string> settings_lines(int EXPEDSTATUS, int efis_s_status, int efis_c_status)
{
    // Each setting is passed twice: translated to its option for the lookup, and as stored for the
    // "unknown" wording.
    return {
        "EXPED key function: " + option_words(kExpedNames, exped_function(EXPEDSTATUS), EXPEDSTATUS),
        "EFIS ND selector: " + option_words(kSelectorNames, nd_selector(efis_s_status), efis_s_status),
        "EFIS side: " + option_words(kSideNames, efis_sides(efis_c_status), efis_c_status),
    };
}

std::vector<std::string> start_settings_lines(bool start_with_msfs, const std::string& shown, bool minimize_to_tray)
{
    std::string start_with = std::string("Start with MSFS: ") + (start_with_msfs ? "on" : "off");
    // The brackets are added only when there are words to put in them, so a session without a
    // window gets plain "on" or "off".
    if (!shown.empty()) {
        start_with += " (" + shown + ")";
    }
    return {start_with, std::string("Minimise to the notification area: ") + (minimize_to_tray ? "on" : "off")};
}

std::string diagnostics_path(const FileLocations& files)
{
    const std::string folder = folder_of(files.logpath);
    // A log path without a folder gives the bare file name, relative to the current directory; a
    // separator in front would point to the root instead.
    return folder.empty() ? kDiagnosticsFileName : folder + path_separator() + kDiagnosticsFileName;
}

}  // namespace skarveld
