/*
 * Builds small module folders in a temporary directory and checks that the hash depends on file
 * contents and names but not on where the folder lies. Each case fills a fresh copy, changes it
 * and compares its hash with that of the first folder. The other tests cover a folder that is not
 * there and the text made from a result.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "base/folder_hash.h"
#include "base/utf8_path.h"
#include "support/temp_dir.h"

namespace skarveld {
namespace {

namespace fs = std::filesystem;

void write(const fs::path& file, const std::string& bytes)
{
    fs::create_directories(file.parent_path());
    // The temporary stream is destroyed at the end of the statement, so the file is flushed and
    // closed before anything reads it. An existing file is truncated, so a second write replaces
    // its contents.
    std::ofstream(file, std::ios::binary) << bytes;
}

// A module folder of two files, one in a subfolder.
void fill(const fs::path& folder)
{
    write(folder / "layout.json", "{\"content\": []}");
    // The explicit length keeps the leading zero byte, at which a plain C string would end.
    write(folder / "modules" / "module.wasm", std::string("\0asm\x01", 5));
}

// Same files, same hash, wherever the folder is; a change of any byte or
// name, or a file more, changes it.
TEST(FolderHash, HashesExactlyTheFilesAndTheirNames)
{
    // The id also names the case's folder, so it must be unique and valid as a file name.
    struct Case {
        const char* id;
        void (*change)(const fs::path& folder);
        bool same;
    };
    // The added file is empty and leaves the total at 20 bytes, so the hash must take in more than
    // contents. An empty folder holds no file and leaves the hash alone.
    constexpr Case kCases[] = {
        {"copy", [](const fs::path&) {}, true},
        {"byte-changed", [](const fs::path& f) { write(f / "layout.json", "{\"content\": [1]}"); }, false},
        {"renamed", [](const fs::path& f) { fs::rename(f / "layout.json", f / "layout2.json"); }, false},
        {"file-added", [](const fs::path& f) { write(f / "extra.txt", ""); }, false},
        {"empty-folder-added", [](const fs::path& f) { fs::create_directories(f / "empty"); }, true},
    };
    test::TempDir dir;
    fill(dir.path() / "original");
    const FolderHash original = hash_folder(utf8_path(dir.path() / "original"));
    ASSERT_TRUE(original.present);
    EXPECT_EQ(original.files, 2u);
    // 15 bytes of layout.json and 5 of module.wasm.
    EXPECT_EQ(original.bytes, 20u);
    EXPECT_TRUE(original.complete);
    for (const Case& c : kCases) {
        const fs::path copy = dir.path() / c.id;
        fill(copy);
        c.change(copy);
        const FolderHash other = hash_folder(utf8_path(copy));
        EXPECT_EQ(other.hash == original.hash, c.same) << c.id;
    }
}

TEST(FolderHash, MissingFolderIsNotPresent)
{
    test::TempDir dir;
    for (const std::string& folder : {utf8_path(dir.path() / "absent"), std::string()}) {
        const FolderHash hash = hash_folder(folder);
        EXPECT_FALSE(hash.present) << folder;
        EXPECT_EQ(describe(hash), "not present") << folder;
    }
}

TEST(FolderHash, DescriptionNamesTheHashAndTheCounts)
{
    FolderHash hash;
    hash.present = true;
    hash.hash = 0x0123456789abcdefull;
    hash.files = 3;
    hash.bytes = 42;
    EXPECT_EQ(describe(hash), "fnv1a64 0123456789abcdef, 3 files, 42 bytes");
    hash.complete = false;
    EXPECT_EQ(describe(hash), "fnv1a64 0123456789abcdef, 3 files, 42 bytes, incomplete");
}

}  // namespace
}  // namespace skarveld
