#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace skarveld {

// The platform's steps of a whole-file replacement (replace_file). Each
// returns 0 when done, else the system's error code, captured where the
// step failed.

// A file made for writing; handle is -1 while none is open.
struct NewFile {
    std::intptr_t handle = -1;
};

int create_new_file(const std::string& path, NewFile& file);
int write_new_file(const NewFile& file, std::string_view bytes);
// Waits until the written bytes are on the disk, not only in the system's cache.
int flush_new_file(const NewFile& file);
// Closes the file, also after a failed step.
int close_new_file(NewFile& file);
// Moves `from` over `to` in one step; a read-only `to` is refused.
int move_into_place(const std::string& from, const std::string& to);
// Puts the folder's new entry for `path` on the disk where the system does
// not do so with the move; a failure only costs durability.
void settle_folder_of(const std::string& path);

// A system error and what the log says of it.
struct SystemError {
    int code;
    const char* words;
    bool passes;  // another program holds the file or denies access for a while: worth trying again
};

// The errors a replacement meets, with their words.
std::span<const SystemError> system_errors();
// The error a failing drive gives, which counted faults stand for.
int drive_error();

}  // namespace skarveld
