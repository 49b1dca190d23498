/*
 * Switches Skarveld's launch entry on or off in each edition's exe.xml. change_exe_xml reads the
 * whole file into memory, lets the editor produce the new bytes, and touches the disk only when
 * they differ, backup first and replacement second. Failures come back as outcomes, so
 * apply_start_with_msfs can go on to the second edition after the first was refused.
 */
#include "setup/exe_xml_apply.h"

#include <cstdio>

#include "base/file_open.h"
#include "base/file_replace.h"
#include "setup/exe_xml_edit.h"

namespace skarveld {
namespace {

enum class ReadResult { Missing, Failed, Read };

// Reads at most one byte more than the editor takes, so that a larger file
// is refused as one without being read to its end.
ReadResult read_bounded(const std::string& path, std::string& bytes)
{
    std::FILE* file = open_file(path, "rb");
    if (file == nullptr) {
        // A file that exists but will not open must not count as missing, or turning the entry on
        // would treat it as a new file.
        return entry_exists(path) ? ReadResult::Failed : ReadResult::Missing;
    }
    bytes.assign(kExeXmlMaxBytes + 1, '\0');
    // Shrinks the buffer to what was read. A file over the limit leaves kExeXmlMaxBytes + 1 bytes,
    // which the size test in read_exe_xml refuses.
    bytes.resize(std::fread(bytes.data(), 1, bytes.size(), file));
    const bool failed = std::ferror(file) != 0;
    std::fclose(file);
    return failed ? ReadResult::Failed : ReadResult::Read;
}

ExeXmlOutcome outcome_of(ExeXmlRefusal refusal)
{
    switch (refusal) {
    case ExeXmlRefusal::Malformed:
        return ExeXmlOutcome::Malformed;
    case ExeXmlRefusal::TooLarge:
    case ExeXmlRefusal::UnreadableEncoding:
        return ExeXmlOutcome::Unreadable;
    case ExeXmlRefusal::UnusablePath:
    case ExeXmlRefusal::None:
        break;
    }
    // No entry can be written with a path that is not text.
    return ExeXmlOutcome::Unwritable;
}

// The backup holds the file as Skarveld first found it, so once there it
// stays.
bool keep_backup(const std::string& path, std::string_view original)
{
    const std::string backup = path + std::string(kExeXmlBackupSuffix);
    return entry_exists(backup) || replace_file(backup, original, real_clock()).ok;
}

}  // namespace

ExeXmlOutcome change_exe_xml(const std::string& path, bool start_with_msfs, std::string_view program_path)
{
    const ExeXmlOutcome done = start_with_msfs ? ExeXmlOutcome::InPlace : ExeXmlOutcome::Removed;
    std::string before;
    const ReadResult read = read_bounded(path, before);
    if (read == ReadResult::Failed) {
        return ExeXmlOutcome::Unreadable;
    }
    if (read == ReadResult::Missing && !start_with_msfs) {
        return done;
    }
    // For a missing file `before` is empty, so the new document is built from empty text.
    const ExeXmlEdit edit = start_with_msfs ? add_skarveld_entry(before, program_path) : remove_skarveld_entry(before);
    if (edit.refusal != ExeXmlRefusal::None) {
        return outcome_of(edit.refusal);
    }
    const bool existed = read == ReadResult::Read;
    // `existed` matters here: a missing file and an empty one both give an empty `before`.
    if (existed && edit.bytes == before) {
        return done;
    }
    if (existed && !keep_backup(path, before)) {
        return ExeXmlOutcome::Unwritable;
    }
    return replace_file(path, edit.bytes, real_clock()).ok ? done : ExeXmlOutcome::Unwritable;
}

std::array<ExeXmlReport, 2> apply_start_with_msfs(const std::array<ExeXmlFile, 2>& files, bool start_with_msfs,
                                                  std::string_view program_path)
{
    std::array<ExeXmlReport, 2> reports;
    for (std::size_t i = 0; i < files.size(); ++i) {
        const ExeXmlFile& file = files[i];
        reports[i] = {file.edition, file.path,
                      file.found ? change_exe_xml(file.path, start_with_msfs, program_path) : ExeXmlOutcome::NotFound};
    }
    return reports;
}

}  // namespace skarveld
