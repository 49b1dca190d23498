#include "setup/saved_folder.h"

#include "setup/line_reader.h"

namespace skarveld {

std::string read_saved_folder(const std::string& pathpath)
{
    std::string folder;
    // Each line overwrites the one before, so the last accepted line wins.
    read_lines(pathpath, kSavedFolderLineLength, [&folder](std::string_view line) { folder = line; });
    return folder;
}

int savepath(const std::string& pathpath, InstallState& state, const TextSink& trace)
{
    const std::string folder = read_saved_folder(pathpath);
    emit(trace, "Check saved path\n");
    // Only the exact mark counts as none: a missing file gives an empty folder and still returns
    // 1.
    const bool none = folder == kNoSavedFolder;
    state.WASM_folder.set(none ? std::string() : folder);
    return none ? 0 : 1;
}

ReplaceStatus write_saved_folder(const std::string& pathpath, std::string_view folder, Clock& clock,
                                 const TextSink& log)
{
    return replace_setting_file(pathpath, folder, clock, log);
}

}  // namespace skarveld
