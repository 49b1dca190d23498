#pragma once
#include <string>
#include <string_view>

namespace skarveld {

// The folder operations of the set-up. Every path is UTF-8 and must be
// absolute (a relative one is refused as missing). Tests wrap the real
// implementation to inject failures.
class FolderOps {
public:
    virtual ~FolderOps() = default;
    // An existing directory; a file is not one.
    virtual bool is_directory(const std::string& folder) const = 0;
    // Enumerates `folder` and compares every entry name exactly, letter case
    // included; false when the folder cannot be enumerated.
    virtual bool has_entry(const std::string& folder, std::string_view name) const = 0;
    // Removes the entry `name` directly inside `folder`: a folder with all it
    // holds, a file, or a link (symbolic link, junction) as a link. Links are
    // never followed, at any depth. True when the entry is gone.
    virtual bool remove_entry(const std::string& folder, std::string_view name) = 0;
    // Copies the folder `source` with all it holds to `destination`, a new
    // folder; false, with nothing copied, when anything is at `destination`.
    virtual bool copy_folder_as(const std::string& source, const std::string& destination) = 0;
    // Renames the entry `from` directly inside `folder` to `to`, in one step:
    // `to` appears whole or not at all. False when anything is at `to`.
    virtual bool rename_entry(const std::string& folder, std::string_view from, std::string_view to) = 0;
};

// The operations on the real file system of this platform.
FolderOps& real_folder_ops();

}  // namespace skarveld
