/*
 * Finds a port number in the last path component of a device name.
 */
#include "hardware/port_notice.h"

#include <charconv>

#include "hardware/discovery.h"

namespace skarveld {

int com_port_number(std::string_view name)
{
    const std::size_t slash = name.find_last_of("\\/");
    const std::string_view last = slash == std::string_view::npos ? name : name.substr(slash + 1);
    constexpr std::string_view kPrefix = "com";
    // Without the zero check com05 would pass as port 5.
    if (last.size() <= kPrefix.size() || last[kPrefix.size()] == '0') {
        return 0;
    }
    for (std::size_t i = 0; i < kPrefix.size(); ++i) {
        // Setting bit 0x20 lowers ASCII capitals: 'C' (0x43) becomes 'c' (0x63).
        if ((last[i] | 0x20) != kPrefix[i]) {
            return 0;
        }
    }
    const std::string_view digits = last.substr(kPrefix.size());
    int number = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    // Trailing text as in com5x, or a number too large for int, gives 0; com-5 parses whole but
    // fails the range test.
    const bool whole = error == std::errc() && end == digits.data() + digits.size();
    return whole && number >= kFirstComPort && number <= kLastComPort ? number : 0;
}

}  // namespace skarveld
