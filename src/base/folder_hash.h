#pragma once
#include <cstdint>
#include <string>

namespace skarveld {

// Bounds of one hash: a folder beyond them is hashed up to the bound and
// marked incomplete, so a report never waits on a huge or endless tree.
inline constexpr std::size_t kHashFileLimit = 4096;
inline constexpr std::uintmax_t kHashByteLimit = 256u << 20;

// A content hash of a folder: 64-bit FNV-1a over every regular file in the
// order of its relative path, each as its path, a NUL and its bytes, so two
// folders hash alike exactly when they hold the same files.
struct FolderHash {
    bool present = false;  // the folder exists
    std::uint64_t hash = 0;
    std::size_t files = 0;
    std::uintmax_t bytes = 0;
    bool complete = true;  // false when a bound was reached or a file could not be read
};

// `folder` is UTF-8.
FolderHash hash_folder(const std::string& folder);

// "fnv1a64 0123456789abcdef, 12 files, 3456 bytes", with ", incomplete" when so.
std::string describe(const FolderHash& hash);

}  // namespace skarveld
