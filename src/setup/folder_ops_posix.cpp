/*
 * Carries out the set-up's folder operations with std::filesystem. Paths are checked before the
 * file system is touched, and the error_code overloads turn file system failures into a false
 * result instead of an exception.
 */
#include <filesystem>
#include <system_error>

#include "setup/folder_ops.h"
#include "setup/path_text.h"

namespace skarveld {
namespace {

namespace fs = std::filesystem;

// The folder's own name, also when it is written with a trailing slash.
fs::path folder_name(const fs::path& folder)
{
    // "/a/mod/" has an empty last component, so the name is taken from its parent path "/a/mod";
    // both spellings give "mod".
    return folder.has_filename() ? folder.filename() : folder.parent_path().filename();
}

class PosixFolderOps final : public FolderOps {
public:
    bool is_directory(const std::string& folder) const override
    {
        std::error_code error;
        return usable_path(folder) && fs::is_directory(fs::path(folder), error);
    }

    bool has_entry(const std::string& folder, std::string_view name) const override
    {
        if (!usable_path(folder)) {
            return false;
        }
        std::error_code error;
        // An iterator that fails to open equals `end`, and increment(error) reports a failure
        // partway through. Either way the loop stops and the answer is false, the same as for a
        // name that is not there.
        for (fs::directory_iterator it(fs::path(folder), error), end; !error && it != end; it.increment(error)) {
            if (it->path().filename().native() == name) {
                return true;
            }
        }
        return false;
    }

    bool remove_entry(const std::string& folder, std::string_view name) override
    {
        if (!usable_path(folder) || !is_plain_name(name)) {
            return false;
        }
        // Joining with an absolute right-hand path would discard `folder`, so the name has to be
        // checked before this line.
        const fs::path entry = fs::path(folder) / fs::path(std::string(name));
        std::error_code error;
        const fs::file_status status = fs::symlink_status(entry, error);
        // Tested before `error`, because a missing entry can set the error code as well, and an
        // entry already gone counts as success.
        if (status.type() == fs::file_type::not_found) {
            return true;
        }
        if (error) {
            return false;
        }
        // symlink_status sees a link as a link, so a link is removed as one;
        // remove_all likewise removes the links inside without following them.
        if (fs::is_directory(status)) {
            fs::remove_all(entry, error);
        } else {
            fs::remove(entry, error);
        }
        // The result comes from the error code, not from the return values of the removal calls. A
        // failed remove_all may already have deleted part of the tree.
        return !error;
    }

    bool copy_folder_into(const std::string& source, const std::string& destination_folder) override
    {
        if (!usable_path(source) || !usable_path(destination_folder)) {
            return false;
        }
        const fs::path from(source);
        std::error_code error;
        // fs::copy puts the contents of `from` into the target path, so the folder's own name is
        // appended: "/src/mod/" copied into "/dst" becomes "/dst/mod". No overwrite option is
        // given, so a file already present there makes the copy fail, and what was copied before a
        // failure stays.
        fs::copy(from, fs::path(destination_folder) / folder_name(from), fs::copy_options::recursive, error);
        return !error;
    }
};

}  // namespace

FolderOps& real_folder_ops()
{
    // Created on the first call and shared by all callers, who get a reference and must not delete
    // it.
    static PosixFolderOps ops;
    return ops;
}

}  // namespace skarveld
