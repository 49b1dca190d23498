/*
 * Checks which Windows error codes port_failure takes to mean that the device is gone and which it
 * treats as passing. Each table row holds a code and its expected class, and one loop compares
 * them without opening a port.
 */
#include <windows.h>

#include <gtest/gtest.h>

#include "hardware/serial_port.h"

namespace skarveld {
namespace {

struct ErrorCase {
    const char* id;
    DWORD error;
    PortFailure failure;
};

// Several codes stand for a removed device because the same loss can surface under different
// errors, including two named for a hang-up under Wine. Timeouts, shortages and bad parameters
// stay transient, and so does a code that is not listed, as the last row shows.
constexpr ErrorCase kErrorCases[] = {
    {"usb-device-removed-access-denied", ERROR_ACCESS_DENIED, PortFailure::removed},
    {"usb-device-removed-bad-command", ERROR_BAD_COMMAND, PortFailure::removed},
    {"usb-device-removed-aborted", ERROR_OPERATION_ABORTED, PortFailure::removed},
    {"device-removed", ERROR_DEVICE_REMOVED, PortFailure::removed},
    {"wine-hung-up-not-ready", ERROR_NOT_READY, PortFailure::removed},
    {"wine-hung-up-broken-pipe", ERROR_BROKEN_PIPE, PortFailure::removed},
    {"device-failed", ERROR_GEN_FAILURE, PortFailure::removed},
    {"device-not-connected", ERROR_DEVICE_NOT_CONNECTED, PortFailure::removed},
    {"handle-unusable", ERROR_INVALID_HANDLE, PortFailure::removed},
    {"semaphore-timeout", ERROR_SEM_TIMEOUT, PortFailure::transient},
    {"counter-timeout", ERROR_COUNTER_TIMEOUT, PortFailure::transient},
    {"out-of-memory", ERROR_NOT_ENOUGH_MEMORY, PortFailure::transient},
    {"no-system-resources", ERROR_NO_SYSTEM_RESOURCES, PortFailure::transient},
    {"invalid-parameter", ERROR_INVALID_PARAMETER, PortFailure::transient},
    {"io-incomplete", ERROR_IO_INCOMPLETE, PortFailure::transient},
    {"unknown", 0x7FFF, PortFailure::transient},
};

TEST(PortFailure, ErrorsThatMeanTheDeviceWentAwayOnWindows)
{
    for (const ErrorCase& c : kErrorCases) {
        EXPECT_EQ(port_failure(c.error), c.failure) << c.id;
    }
}

}  // namespace
}  // namespace skarveld
