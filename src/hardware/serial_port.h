#pragma once
#include <cstddef>
#include <cstdint>

namespace skarveld {

// An open serial port: a file descriptor on Linux, a HANDLE on Windows; -1
// (also INVALID_HANDLE_VALUE) is none.
struct PortHandle {
    std::intptr_t os = -1;
    bool is_none() const { return os == -1; }
    bool operator==(const PortHandle&) const = default;
};

inline constexpr PortHandle kNoPort{};

// What a failed port operation says about the device behind the port.
enum class PortFailure {
    none,       // it worked; nothing waiting to be read is no failure
    transient,  // it failed, but the device may well still be there
    removed,    // the device is gone: unplugged, powered off, let go by its driver
};

// How one port operation failed, with the OS code captured where it did.
struct PortError {
    PortFailure failure = PortFailure::none;
    unsigned long os_error = 0;  // errno or GetLastError; 0 when it worked
};

// One read or write: the bytes moved and how it failed.
struct PortOutcome {
    int count = 0;  // bytes read or written; -1 for a write that failed
    PortError error;
};

// Which OS error codes mean that the device went away, one table per OS; any
// other code is transient.
PortFailure port_failure(unsigned long os_error);

// Opens COM port `port` exclusively and makes reads return at once; none on
// failure. On Linux, port n is the device that the entry "com<n>" names in
// the port folder, as Wine's dosdevices do: $SKARVELD_PORT_DIR, else
// $HOME/.skarveld/dosdevices, read on every call.
PortHandle OpenPort(int port);

// Sets the line speed, keeping byte size, parity and stop bits; nonzero on success.
int SetPortBoudRate(PortHandle h, int rate);

// Writes the text up to its terminator in one write; the count written, or -1.
int SendData(PortHandle h, const char* text);

// Writes `size` bytes in one write; the count written, or -1.
int SendBytes(PortHandle h, const char* bytes, std::size_t size);
// As SendBytes, with how it failed.
PortOutcome WritePort(PortHandle h, const char* bytes, std::size_t size);

// Takes up to `max_length` bytes that have already arrived, never waiting;
// `buffer` must hold max_length + 1 bytes and is NUL-terminated at the count.
// 1 if at least one byte was read, else 0.
int ReciveData(PortHandle h, char* buffer, int max_length);

// As ReciveData, but returns the number of bytes read (0 when none or on failure).
int ReadAvailable(PortHandle h, char* buffer, int max_length);
// As ReadAvailable, with how it failed. A line whose other end hung up
// fails as removed, also where its read only finds nothing (Linux).
PortOutcome ReadPort(PortHandle h, char* buffer, int max_length);

// Closes the port; nothing for none.
void ClosePort(PortHandle h);

// Whether COM port `port` opens now; it is closed again at once.
bool port_opens(int port);

// Platform layer, one implementation per OS: OpenPort, WritePort and
// ReadPort without the failures that tests inject.
PortHandle platform_open_port(int port);
PortOutcome platform_send_bytes(PortHandle h, const char* bytes, std::size_t size);
PortOutcome platform_read_available(PortHandle h, char* buffer, int max_length);

// The OS's side of a PortArrival, where it has one (Windows).
struct PortArrivalState;

// Waiting for bytes on a port together with other waits. The waitable that
// arm() returns becomes ready once a byte has arrived, and is ready at once
// when bytes already wait: on Linux it is the port's descriptor (poll for
// POLLIN), on Windows an event that a pending overlapped WaitCommEvent
// (EV_RXCHAR, the mask the port already sets) sets. One per reader thread,
// which arms it: on Windows the wait belongs to the thread that started it.
// The object must outlive the port's pending wait.
class PortArrival {
public:
    PortArrival();
    ~PortArrival();
    PortArrival(const PortArrival&) = delete;
    PortArrival& operator=(const PortArrival&) = delete;
    // Prepares the wait on `h` (again after it fired, or on another handle);
    // the OS waitable as an integer (fd, or HANDLE), or -1 when `h` is none or
    // the wait cannot be armed, with why in `error` when given. Cheap when
    // the wait is still pending on `h`.
    std::intptr_t arm(PortHandle h, PortError* error = nullptr);

private:
    PortArrivalState* state_ = nullptr;
};

}  // namespace skarveld
