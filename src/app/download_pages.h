#pragma once
#include <string>
#include <string_view>

#include "app/file_locations.h"

namespace skarveld {

inline constexpr const char* kDefaultFirmwarePage = "https://www.brindlecove.com/vellbox/firmware";
inline constexpr const char* kDefaultSoftwarePage = "https://www.brindlecove.com/skarveld";
inline constexpr const char* kDownloadPagesFile = "download_pages.txt";

// The two web addresses the hardware worker opens: where the panel's firmware
// and where this program's installer are downloaded.
struct DownloadPages {
    std::string firmware = kDefaultFirmwarePage;
    std::string software = kDefaultSoftwarePage;
};

// True for an http or https address with a host, made only of printable
// ASCII that a shell cannot take for a command, an argument or a local file.
bool is_web_address(std::string_view address);

// Reads "download_pages.txt" beside the option files: lines "firmware=<address>"
// and "software=<address>", the last valid one of each counting. Other lines
// are ignored; a missing or oversized file, a missing line or an address that
// is not a web address keeps the default, so the shell's open only ever
// receives a web page.
DownloadPages read_download_pages(const FileLocations& files);
DownloadPages parse_download_pages(std::string_view text);

}  // namespace skarveld
