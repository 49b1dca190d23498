#pragma once
#include <cstdint>
#include <filesystem>
#include <string>

namespace skarveld::test {

// How another program, or the user, holds a file that the program replaces.
enum class Hold {
    none,
    read_only,
    // Open for reading with reading shared only, as a scanner or an indexer
    // keeps it: no delete sharing, so on Windows the file cannot be replaced
    // meanwhile; on POSIX a descriptor never stands in a rename's way.
    open_without_delete_sharing,
};

// The platform's handle for `open_without_delete_sharing`; -1 when it
// could not be opened.
std::intptr_t open_foreign_handle(const std::string& path);
void close_foreign_handle(std::intptr_t handle);
// Whether a file held open so keeps its content through a replacement.
extern const bool kHeldOpenFileIsKept;

// Holds a file so for as long as it lives, or until let go.
class FileHold {
public:
    FileHold(std::string path, Hold hold) : path_(std::move(path)), hold_(hold)
    {
        if (hold_ == Hold::read_only) {
            std::filesystem::permissions(path_, kWrite, std::filesystem::perm_options::remove);
        } else if (hold_ == Hold::open_without_delete_sharing) {
            handle_ = open_foreign_handle(path_);
        }
    }
    ~FileHold() { let_go(); }
    FileHold(const FileHold&) = delete;
    FileHold& operator=(const FileHold&) = delete;

    // Whether the hold is in place, as asked.
    bool holding() const { return hold_ != Hold::open_without_delete_sharing || handle_ != -1; }
    // Whether the file keeps its content through a replacement while held.
    bool keeps_content() const
    {
        return hold_ == Hold::read_only || (hold_ == Hold::open_without_delete_sharing && kHeldOpenFileIsKept);
    }

    void let_go()
    {
        if (hold_ == Hold::read_only) {
            std::error_code ignored;
            std::filesystem::permissions(path_, std::filesystem::perms::owner_write,
                                         std::filesystem::perm_options::add, ignored);
        } else if (handle_ != -1) {
            close_foreign_handle(handle_);
            handle_ = -1;
        }
        hold_ = Hold::none;
    }

private:
    static constexpr std::filesystem::perms kWrite = std::filesystem::perms::owner_write |
                                                     std::filesystem::perms::group_write |
                                                     std::filesystem::perms::others_write;
    std::string path_;
    Hold hold_;
    std::intptr_t handle_ = -1;
};

}  // namespace skarveld::test
