#pragma once
#include <array>
#include <string>
#include <string_view>

#include "setup/exe_xml_files.h"

namespace skarveld {

// What became of Skarveld's entry in one edition's exe.xml.
enum class ExeXmlOutcome {
    InPlace,     // the entry is there, with this program's path
    Removed,     // no entry of Skarveld's is there
    NotFound,    // the edition is not installed
    Unreadable,  // the file cannot be read, is too large or in an encoding not written
    Malformed,   // the file is not an XML launch list
    Unwritable,  // the file or its backup could not be written; the file is as it was
};

// Beside exe.xml, the file as it was before Skarveld first changed it.
inline constexpr std::string_view kExeXmlBackupSuffix = ".skarveld-backup";

// Turns "Start with MSFS" on (adds or updates Skarveld's entry, with
// `program_path`, UTF-8) or off (removes it) in the exe.xml at `path`. A
// missing file is created when turning on; a refused one is left untouched.
// The first change of an existing file keeps its content in the backup,
// which is never written again; the file is replaced whole.
ExeXmlOutcome change_exe_xml(const std::string& path, bool start_with_msfs, std::string_view program_path);

struct ExeXmlReport {
    MsfsEdition edition = MsfsEdition::Steam;
    std::string path;
    ExeXmlOutcome outcome = ExeXmlOutcome::NotFound;
};

// The change in the exe.xml of every edition found, Steam first.
std::array<ExeXmlReport, 2> apply_start_with_msfs(const std::array<ExeXmlFile, 2>& files, bool start_with_msfs,
                                                  std::string_view program_path);

}  // namespace skarveld
