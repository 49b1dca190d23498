/*
 * Reads two web addresses from a small text file and keeps the built-in ones where something does
 * not fit. The text is split at line breaks and each line at its first equals sign, and a value is
 * stored after is_web_address has accepted it. DownloadPages starts out with the defaults, so a
 * step can give up by returning without a change.
 */
#include "app/download_pages.h"

#include <cstdio>

#include "base/file_open.h"

namespace skarveld {
namespace {

// Two addresses and a few comments; more is not a settings file.
constexpr std::size_t kFileLimit = 16 * 1024;
constexpr std::size_t kAddressLimit = 2048;

// Only the text is folded to lower case, so the prefix must be given in lower case.
bool starts_with_ignoring_case(std::string_view text, std::string_view prefix)
{
    if (text.size() < prefix.size()) {
        return false;
    }
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        char c = text[i];
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
        if (c != prefix[i]) {
            return false;
        }
    }
    return true;
}

// Printable ASCII without the characters that quote, escape or redirect.
bool is_address_character(char c)
{
    constexpr std::string_view kRefused = "\"'<>\\^`{|}";
    // Bytes from 0x80 up fail either way: as signed char they are below the space, as unsigned
    // char above the upper bound.
    return c > ' ' && c < 0x7f && kRefused.find(c) == std::string_view::npos;
}

std::string_view trimmed(std::string_view text)
{
    constexpr std::string_view kSpace = " \t\r\n\v\f";
    const std::size_t first = text.find_first_not_of(kSpace);
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(kSpace) - first + 1);
}

// Takes `value` into `page` when it is a web address.
void take_address(std::string& page, std::string_view value)
{
    // A refused value leaves the page as it was, with the default or an earlier valid address.
    if (is_web_address(value)) {
        page.assign(value);
    }
}

void take_line(DownloadPages& pages, std::string_view line)
{
    // Later equals signs belong to the value: "software=x=y" gives "x=y".
    const std::size_t equals = line.find('=');
    if (equals == std::string_view::npos) {
        return;
    }
    const std::string_view key = trimmed(line.substr(0, equals));
    const std::string_view value = trimmed(line.substr(equals + 1));
    if (key == "firmware") {
        take_address(pages.firmware, value);
    } else if (key == "software") {
        take_address(pages.software, value);
    }
}

std::string state_folder_file(const FileLocations& files, const char* name)
{
    const std::size_t separator = files.expedpath.find_last_of("/\\");
    if (separator == std::string::npos) {
        return name;
    }
    return files.expedpath.substr(0, separator + 1) + name;
}

}  // namespace

bool is_web_address(std::string_view address)
{
    if (address.size() > kAddressLimit) {
        return false;
    }
    std::size_t host = 0;
    if (starts_with_ignoring_case(address, "https://")) {
        host = 8;
    } else if (starts_with_ignoring_case(address, "http://")) {
        host = 7;
    } else {
        return false;
    }
    // host is now the index just past the scheme. The size test must come first, because it guards
    // the reads of address[host].
    if (host == address.size() || address[host] == '/' || address[host] == '?' || address[host] == '#') {
        return false;
    }
    for (const char c : address) {
        if (!is_address_character(c)) {
            return false;
        }
    }
    return true;
}

DownloadPages parse_download_pages(std::string_view text)
{
    DownloadPages pages;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        // Without a line break end is npos and substr takes the rest, so an unterminated last line
        // still counts.
        take_line(pages, text.substr(0, end));
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    }
    return pages;
}

DownloadPages read_download_pages(const FileLocations& files)
{
    const std::string path = state_folder_file(files, kDownloadPagesFile);
    std::FILE* file = open_file(path, "rb");
    if (file == nullptr) {
        return {};
    }
    // One byte beyond the limit is asked for, to tell a full file from a larger one: 16384 bytes
    // are parsed, 16385 are refused.
    std::string text(kFileLimit + 1, '\0');
    text.resize(std::fread(text.data(), 1, text.size(), file));
    std::fclose(file);
    if (text.size() > kFileLimit) {
        // A file this large is no settings file, and its last line may be cut short.
        return {};
    }
    return parse_download_pages(text);
}

}  // namespace skarveld
