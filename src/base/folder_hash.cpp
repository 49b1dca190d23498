/*
 * Reduces a folder's content to one hash for a report, within a limit on files and on bytes.
 * hash_folder lists and sorts the relative paths, then feeds each path and its file's bytes into
 * one running hash, and describe turns the result into text. The bytes left and the completeness
 * flag are carried from file to file, so an unreadable file clears the flag and the rest is still
 * hashed.
 */
#include "base/folder_hash.h"

#include <algorithm>
#include <cinttypes>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string_view>
#include <system_error>
#include <vector>

#include "base/utf8_path.h"

namespace skarveld {
namespace {

namespace fs = std::filesystem;

constexpr std::uint64_t kFnvOffset = 14695981039346656037ull;
constexpr std::uint64_t kFnvPrime = 1099511628211ull;

void fnv1a(std::uint64_t& hash, std::string_view bytes)
{
    for (const char c : bytes) {
        // Without the cast, a byte from 0x80 up could be sign-extended and flip the upper 56 bits
        // as well.
        hash ^= static_cast<unsigned char>(c);
        hash *= kFnvPrime;
    }
}

fs::path path_of(const std::string& utf8)
{
    return fs::path(std::u8string(utf8.begin(), utf8.end()));
}

// The regular files under `root` by relative path, at most one more than the
// limit so that the caller sees it was reached.
std::vector<std::string> relative_files(const fs::path& root, bool& complete)
{
    std::vector<std::string> names;
    std::error_code error;
    for (fs::recursive_directory_iterator it(root, error), end; !error && it != end; it.increment(error)) {
        if (it->is_regular_file(error)) {
            names.push_back(utf8_path(it->path().lexically_relative(root)));
            if (names.size() > kHashFileLimit) {
                break;
            }
        }
    }
    complete = complete && !error;
    // Directory iteration has no specified order; sorting makes the hash repeatable.
    std::sort(names.begin(), names.end());
    return names;
}

// Adds the file's bytes, within what is left of the byte limit; false when
// it could not be read whole.
bool add_file(std::uint64_t& hash, const fs::path& file, std::uintmax_t& left)
{
    std::ifstream in(file, std::ios::binary);
    char chunk[1 << 16];
    while (in && left > 0) {
        // The last read shrinks to the budget: with 10 bytes left it asks for 10, not 65536.
        in.read(chunk, static_cast<std::streamsize>(std::min<std::uintmax_t>(sizeof chunk, left)));
        const auto count = static_cast<std::size_t>(in.gcount());
        fnv1a(hash, std::string_view(chunk, count));
        left -= count;
    }
    // eof is set when a read runs past the end. A file that failed to open, or one the byte budget
    // stopped, never gets there and returns false; an empty file does at its first read.
    return in.eof() && !in.bad();
}

}  // namespace

FolderHash hash_folder(const std::string& folder)
{
    FolderHash result;
    const fs::path root = path_of(folder);
    std::error_code error;
    result.present = !folder.empty() && fs::is_directory(root, error);
    if (!result.present) {
        return result;
    }
    std::vector<std::string> names = relative_files(root, result.complete);
    if (names.size() > kHashFileLimit) {
        names.resize(kHashFileLimit);
        result.complete = false;
    }
    result.hash = kFnvOffset;
    std::uintmax_t left = kHashByteLimit;
    for (const std::string& name : names) {
        fnv1a(result.hash, name);
        // A name cannot hold a NUL, so name "a" with content "bc" feeds other bytes than name "ab"
        // with content "c".
        fnv1a(result.hash, std::string_view("\0", 1));
        const std::uintmax_t before = left;
        // add_file stands first so that && cannot skip it once complete is false.
        result.complete = add_file(result.hash, root / path_of(name), left) && result.complete;
        result.bytes += before - left;
        ++result.files;
    }
    return result;
}

std::string describe(const FolderHash& hash)
{
    if (!hash.present) {
        return "not present";
    }
    // 16 hex digits for 64 bits, and the terminator.
    char hex[17];
    std::snprintf(hex, sizeof hex, "%016" PRIx64, hash.hash);
    return std::string("fnv1a64 ") + hex + ", " + std::to_string(hash.files) + " files, " +
           std::to_string(hash.bytes) + " bytes" + (hash.complete ? "" : ", incomplete");
}

}  // namespace skarveld
