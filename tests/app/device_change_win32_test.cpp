/*
 * Builds device broadcast structures by hand, passes their address to port_event as a window
 * message's lParam would carry it, and checks which of them come out as a port event. One test
 * walks a table of event code, device type and name through broadcast(); the other changes the
 * size field after the structure is filled, to show that the name is read by that size.
 */
#include <windows.h>
#include <dbt.h>

#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>
#include <cwchar>

#include "app/device_change.h"

namespace skarveld {
namespace {

// A DEV_BROADCAST_PORT_W with room for its name, as the system sends it.
struct PortBroadcast {
    DEV_BROADCAST_PORT_W port;
    wchar_t rest[32];
};

PortBroadcast broadcast(DWORD type, const wchar_t* name)
{
    PortBroadcast b;
    std::memset(&b, 0, sizeof b);
    b.port.dbcp_devicetype = type;
    std::wcsncpy(b.port.dbcp_name, name, 32);
    // The size covers the fixed part before the name, then the name with its NUL at two bytes a
    // character: COM5 adds (4 + 1) * 2 = 10 bytes.
    b.port.dbcp_size = static_cast<DWORD>(offsetof(DEV_BROADCAST_PORT_W, dbcp_name) + (std::wcslen(name) + 1) * 2);
    return b;
}

struct EventCase {
    const char* id;
    WPARAM event;
    DWORD type;
    const wchar_t* name;
    bool port;  // a port event comes out
    PortChange change;
    // Compared only where `port` is true, so the 0 in the other rows is a filler, as is their
    // `change`.
    int number;
};

constexpr EventCase kEventCases[] = {
    {"arrival", DBT_DEVICEARRIVAL, DBT_DEVTYP_PORT, L"COM5", true, PortChange::arrived, 5},
    {"removal", DBT_DEVICEREMOVECOMPLETE, DBT_DEVTYP_PORT, L"COM12", true, PortChange::removed, 12},
    {"device-path", DBT_DEVICEARRIVAL, DBT_DEVTYP_PORT, L"\\\\.\\COM3", true, PortChange::arrived, 3},
    {"printer-port", DBT_DEVICEARRIVAL, DBT_DEVTYP_PORT, L"LPT1", false, PortChange::arrived, 0},
    {"non-ascii-name", DBT_DEVICEARRIVAL, DBT_DEVTYP_PORT, L"C\u00d6M5", false, PortChange::arrived, 0},
    {"a-volume", DBT_DEVICEARRIVAL, DBT_DEVTYP_VOLUME, L"COM5", false, PortChange::arrived, 0},
    {"removal-pending", DBT_DEVICEREMOVEPENDING, DBT_DEVTYP_PORT, L"COM5", false, PortChange::removed, 0},
    {"query-remove", DBT_DEVICEQUERYREMOVE, DBT_DEVTYP_PORT, L"COM5", false, PortChange::removed, 0},
};

TEST(DeviceChange, ArrivalsAndRemovalsOfComPortsOnly)
{
    for (const EventCase& c : kEventCases) {
        const PortBroadcast b = broadcast(c.type, c.name);
        const auto event = port_event(c.event, reinterpret_cast<std::intptr_t>(&b));
        // An ASSERT, because the lines below read through the optional and must not run on an
        // empty one.
        ASSERT_EQ(event.has_value(), c.port) << c.id;
        if (c.port) {
            EXPECT_EQ(event->change, c.change) << c.id;
            EXPECT_EQ(event->port, c.number) << c.id;
        }
    }
    EXPECT_FALSE(port_event(DBT_DEVICEARRIVAL, 0).has_value()) << "no data";
    EXPECT_FALSE(port_event(DBT_DEVNODES_CHANGED, 0).has_value());
}

// The name ends where the size the sender gave ends, even without its NUL.
TEST(DeviceChange, NameStaysWithinTheSizeGiven)
{
    PortBroadcast b = broadcast(DBT_DEVTYP_PORT, L"COM57");
    // Room for four characters cuts COM57 to COM5, so port 5 is expected though the 7 still
    // follows in the buffer.
    b.port.dbcp_size = static_cast<DWORD>(offsetof(DEV_BROADCAST_PORT_W, dbcp_name) + 4 * sizeof(wchar_t));
    const auto event = port_event(DBT_DEVICEARRIVAL, reinterpret_cast<std::intptr_t>(&b));
    ASSERT_TRUE(event.has_value());
    EXPECT_EQ(event->port, 5);
    // Four bytes end inside the fixed part, before the name begins.
    b.port.dbcp_size = 4;
    EXPECT_FALSE(port_event(DBT_DEVICEARRIVAL, reinterpret_cast<std::intptr_t>(&b)).has_value()) << "too short";
}

}  // namespace
}  // namespace skarveld
