/*
 * Reads the SimConnect library as plain bytes and checks the names in its import table, without
 * loading it. The headers are checked first and give the place of the section table, through which
 * each address in the import list is turned into a file offset. A read past the end or an address
 * in no section travels up as an empty optional, which the test reports as an unreadable file.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "simdouble/library_paths.h"
#include "support/temp_dir.h"

namespace skarveld::simdouble {
namespace {

// Just enough of the PE format to list the DLLs a module imports, every
// read checked against the file's size.
class PeFile {
public:
    explicit PeFile(std::string bytes) : bytes_(std::move(bytes)) {}

    std::optional<std::vector<std::string>> imported_dlls() const
    {
        // The word at 0x3c holds the file offset of the PE signature. The optional header begins
        // 24 bytes after it, behind 4 bytes of signature and 20 of file header.
        const auto pe = u32(0x3c);
        if (!pe || !matches(*pe, std::string_view("PE\0\0", 4))) {
            return std::nullopt;
        }
        const auto sections = u16(*pe + 6);
        const auto optional_size = u16(*pe + 20);
        const auto magic = u16(*pe + 24);
        // PE32+: the import table is data directory 1, at offset 120 of the
        // optional header.
        const auto import_rva = u32(*pe + 24 + 120);
        // An empty optional also compares unequal to 0x20b, so a magic cut off by the end of the
        // file is refused too.
        if (!sections || !optional_size || magic != 0x20b || !import_rva) {
            return std::nullopt;
        }
        // Both fields must be set before names_from runs: offset_of finds no section while the
        // count is 0.
        section_table_ = *pe + 24 + *optional_size;
        section_count_ = *sections;
        return names_from(*import_rva);
    }

private:
    std::optional<std::vector<std::string>> names_from(std::uint32_t import_rva) const
    {
        std::vector<std::string> names;
        // Import descriptors are 20 bytes each, with the address of the DLL's name at byte 12. A
        // zero there ends the list.
        for (std::uint32_t descriptor = import_rva;; descriptor += 20) {
            const auto at = offset_of(descriptor);
            const auto name_rva = at ? u32(*at + 12) : std::nullopt;
            if (!name_rva) {
                return std::nullopt;
            }
            if (*name_rva == 0) {
                return names;
            }
            const auto name_at = offset_of(*name_rva);
            const std::size_t end = name_at ? bytes_.find('\0', *name_at) : std::string::npos;
            if (end == std::string::npos || names.size() > 256) {
                return std::nullopt;
            }
            names.push_back(bytes_.substr(*name_at, end - *name_at));
        }
    }

    std::optional<std::uint32_t> offset_of(std::uint32_t rva) const
    {
        for (std::uint32_t i = 0; i < section_count_; ++i) {
            const std::size_t header = section_table_ + 40 * std::size_t{i};
            const auto virtual_size = u32(header + 8);
            const auto address = u32(header + 12);
            const auto raw_size = u32(header + 16);
            const auto raw_at = u32(header + 20);
            if (!virtual_size || !address || !raw_size || !raw_at) {
                return std::nullopt;
            }
            // The first comparison keeps the subtraction from wrapping. With a section at address
            // 0x5000 and raw data at 0x3400, rva 0x5010 gives file offset 0x3410.
            if (rva >= *address && rva - *address < std::max(*virtual_size, *raw_size)) {
                return rva - *address + *raw_at;
            }
        }
        return std::nullopt;
    }

    template <typename T>
    std::optional<T> read(std::size_t at) const
    {
        // Testing `at` first keeps the unsigned subtraction from wrapping to a huge remainder.
        if (at > bytes_.size() || bytes_.size() - at < sizeof(T)) {
            return std::nullopt;
        }
        T value{};
        std::memcpy(&value, bytes_.data() + at, sizeof value);
        return value;
    }
    std::optional<std::uint32_t> u32(std::size_t at) const { return read<std::uint32_t>(at); }
    std::optional<std::uint16_t> u16(std::size_t at) const { return read<std::uint16_t>(at); }
    bool matches(std::size_t at, std::string_view text) const { return bytes_.compare(at, text.size(), text) == 0; }

    std::string bytes_;
    mutable std::size_t section_table_ = 0;
    mutable std::uint32_t section_count_ = 0;
};

std::string lower(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// SimConnect.dll must load beside any program: it may import system DLLs
// only, never the mingw runtime (libstdc++, libgcc, libwinpthread).
TEST(LibraryImports, OnlySystemDlls)
{
    const auto imports = PeFile(skarveld::test::read_file(SIMDOUBLE_LIBRARY_PATH)).imported_dlls();
    ASSERT_TRUE(imports) << SIMDOUBLE_LIBRARY_PATH << " is not a readable PE32+ file";
    bool kernel32 = false;
    for (const std::string& name : *imports) {
        kernel32 |= lower(name) == "kernel32.dll";
        // rfind from position 0 matches only a prefix: "libstdc++-6.dll" gives 0 and fails,
        // "kernel32.dll" gives npos.
        EXPECT_NE(lower(name).rfind("lib", 0), 0u) << name;
    }
    // Requiring one known import keeps an empty list from passing.
    EXPECT_TRUE(kernel32);
}

}  // namespace
}  // namespace skarveld::simdouble
