/*
 * Checks that com_port_number finds the port number in a bare name or at the end of a path, in any
 * letter case.
 */
#include "hardware/port_notice.h"

#include <gtest/gtest.h>

namespace skarveld {
namespace {

struct NameCase {
    const char* id;
    const char* name;
    int port;
};

// 0 means no port. The digits must end the name, so "com3.new-1234" gives 0 rather than 3, and a
// number too large for an int must also give 0.
constexpr NameCase kNameCases[] = {
    {"plain", "COM5", 5},
    {"two-digits", "COM12", 12},
    {"device-path", "\\\\.\\COM3", 3},
    {"lower-case", "com3", 3},
    {"mixed-case", "Com7", 7},
    {"folder-entry", "/home/pilot/.wine/dosdevices/com4", 4},
    {"highest", "COM256", 256},
    {"beyond-the-highest", "COM257", 0},
    {"zero", "COM0", 0},
    {"leading-zero", "COM03", 0},
    {"negative", "COM-3", 0},
    {"no-number", "COM", 0},
    {"trailing-text", "com3.new-1234", 0},
    {"other-device", "LPT1", 0},
    {"empty", "", 0},
    {"huge-number", "COM99999999999999999999", 0},
};

TEST(ComPortNumber, OnlyComPortNamesFromOneTo256)
{
    for (const NameCase& c : kNameCases) {
        EXPECT_EQ(com_port_number(c.name), c.port) << c.id;
    }
}

}  // namespace
}  // namespace skarveld
