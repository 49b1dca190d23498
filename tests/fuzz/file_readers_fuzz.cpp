// The readers of the files the program reads at start-up, fed any content:
// UserCfg.opt, the saved-folder file, an option file, the FlyByWire build
// information and the download-pages file. The input is written once per run
// to a file in a private temporary folder, and every reader reads it.
//
// Properties: the line-based readers agree with a plain reference split of
// the text (lines at '\n', one '\r' before it dropped, overlong lines
// skipped whole); the UserCfg.opt path is a non-empty quoted value without
// control characters; an option value is in range and is the number the
// file starts with; the release answer is 0 or 1, and 0 only for a file that
// says "stable"; each download page is the default or a web address from
// the file, and the file read gives what parsing its text gives.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <system_error>

#include "profiles/flybywire/flybywire_build_info.h"
#include "app/download_pages.h"
#include "app/file_locations.h"
#include "app/option_file.h"
#include "fuzz_check.h"
#include "setup/line_reader.h"
#include "setup/saved_folder.h"
#include "setup/user_cfg.h"

namespace skarveld::fuzz {
namespace {

// A private folder under the system's temporary folder, removed at exit.
class Scratch {
public:
    Scratch()
    {
        folder_ = std::filesystem::temp_directory_path() /
                  ("skarveld-fuzz-" + std::to_string(std::random_device{}()) + "-" +
                   std::to_string(std::random_device{}()));
        std::filesystem::create_directories(folder_);
    }
    ~Scratch()
    {
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }
    Scratch(const Scratch&) = delete;
    Scratch& operator=(const Scratch&) = delete;

    std::string file(const char* name) const { return (folder_ / name).string(); }

private:
    std::filesystem::path folder_;
};

const Scratch& scratch()
{
    static const Scratch folder;
    return folder;
}

// The lines a reader bounded to `max_length` characters sees.
template <typename OnLine>
void reference_lines(std::string_view text, std::size_t max_length, OnLine on_line)
{
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        if (!line.empty() && line.back() == '\r') {
            line.remove_suffix(1);
        }
        if (line.size() <= max_length) {
            on_line(line);
        }
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    }
}

bool is_control(char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7f; }

void check_user_cfg(const std::string& path, std::string_view text)
{
    const std::optional<std::string> read = read_installed_packages_path(path);
    std::optional<std::string> expected;
    reference_lines(text, kUserCfgLineLength, [&expected](std::string_view line) {
        if (auto named = installed_packages_path(line)) {
            expected = std::move(named);
        }
    });
    FUZZ_CHECK(read == expected);
    if (read) {
        FUZZ_CHECK(!read->empty() && read->size() < kUserCfgLineLength);
        FUZZ_CHECK(text.find(*read) != std::string_view::npos);
        for (const char c : *read) {
            FUZZ_CHECK(!is_control(c));
        }
    }
}

void check_saved_folder(const std::string& path, std::string_view text)
{
    const std::string read = read_saved_folder(path);
    std::string expected;
    reference_lines(text, kSavedFolderLineLength, [&expected](std::string_view line) { expected = line; });
    FUZZ_CHECK(read == expected);
    FUZZ_CHECK(read.size() <= kSavedFolderLineLength);
    FUZZ_CHECK(read.find('\n') == std::string::npos);
}

bool is_space(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

// `highest` comes from the input, so that every bound is tried.
void check_option_file(const std::string& path, std::string_view text, int highest)
{
    const int value = read_option_file(path, highest);
    FUZZ_CHECK(value >= 0 && value <= highest);
    if (value == 0) {
        return;
    }
    // A value other than the start value is the file's leading number.
    std::size_t at = 0;
    while (at < text.size() && is_space(text[at])) {
        ++at;
    }
    while (at < text.size() && text[at] == '0') {
        ++at;
    }
    FUZZ_CHECK(text.substr(at, 1) == std::to_string(value));
    FUZZ_CHECK(at + 1 == text.size() || text[at + 1] < '0' || text[at + 1] > '9');
}

void check_build_info(const std::string& path, std::string_view text)
{
    const int dev = read_fbw_ver_dev(path);
    FUZZ_CHECK(dev == 0 || dev == 1);
    if (dev == 0) {
        FUZZ_CHECK(text.find("pretty_release_name") != std::string_view::npos);
        FUZZ_CHECK(text.find("stable") != std::string_view::npos);
    }
}

void check_page(const std::string& page, const char* fallback, std::string_view text)
{
    if (page != fallback) {
        FUZZ_CHECK(is_web_address(page));
        FUZZ_CHECK(text.find(page) != std::string_view::npos);
    }
    for (const char c : page) {
        FUZZ_CHECK(c > ' ' && c < 0x7f);
    }
}

void check_download_pages(const std::string& path_beside, std::string_view text)
{
    const DownloadPages parsed = parse_download_pages(text);
    check_page(parsed.firmware, kDefaultFirmwarePage, text);
    check_page(parsed.software, kDefaultSoftwarePage, text);
    // The file beside the option files, found from the EXPED option's path.
    FileLocations files;
    files.expedpath = path_beside;
    const DownloadPages read = read_download_pages(files);
    constexpr std::size_t kFileLimit = 16 * 1024;
    if (text.size() <= kFileLimit) {
        FUZZ_CHECK(read.firmware == parsed.firmware && read.software == parsed.software);
    } else {
        FUZZ_CHECK(read.firmware == kDefaultFirmwarePage && read.software == kDefaultSoftwarePage);
    }
}

}  // namespace
}  // namespace skarveld::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace skarveld;
    // The one file every reader reads, named as the download-pages file so
    // that it is found beside the option file's path.
    const std::string path = fuzz::scratch().file(kDownloadPagesFile);
    {
        std::ofstream file(path, std::ios::binary | std::ios::trunc);
        file.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
        FUZZ_CHECK(file.good());
    }
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    // Files the set-up reads are bounded; the reference splits apply below that.
    if (size < kMaxReadBytes) {
        fuzz::check_user_cfg(path, text);
        fuzz::check_saved_folder(path, text);
    }
    fuzz::check_option_file(path, text, 1 + static_cast<int>(size % 9));
    fuzz::check_build_info(path, text);
    fuzz::check_download_pages(fuzz::scratch().file("expedstatus.txt"), text);
    return 0;
}
