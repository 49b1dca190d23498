#include "setup/exe_xml_files.h"

#include "setup/edition_folders.h"
#include "setup/folder_ops.h"
#include "setup/path_text.h"

namespace skarveld {
namespace {

constexpr const char* kExeXml = "exe.xml";

ExeXmlFile exe_xml_file(MsfsEdition edition, const std::optional<std::string>& base, const char* edition_folder,
                        const FolderOps& files)
{
    if (!base) {
        return {edition, false, {}};
    }
    const std::string folder = join_path(*base, edition_folder);
    return {edition, files.is_directory(folder), join_path(folder, kExeXml)};
}

}  // namespace

std::array<ExeXmlFile, 2> exe_xml_files(const KnownFolders& folders, const FolderOps& files)
{
    return {exe_xml_file(MsfsEdition::Steam, folders.roaming, kSteamEditionFolder, files),
            exe_xml_file(MsfsEdition::Store, folders.local, kStoreEditionFolder, files)};
}

}  // namespace skarveld
