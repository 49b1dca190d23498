/*
 * Carries commands and received bytes between several threads and one serial handle. Sending,
 * reading and arming each take the lock, run one operation on the handle and pass its error to
 * note, which counts failures and decides when the device is gone. From then on those three leave
 * the handle alone until closeSerial or a different handle given to replace clears the flag.
 */
#include "hardware/panel_port.h"

#include "hardware/message_text.h"
#include "hardware/panel_commands.h"

namespace skarveld {

PanelPort::~PanelPort()
{
    ClosePort(p1);
}

void PanelPort::send(std::string_view command)
{
    const std::lock_guard guard(p1_lock);
    if (p1.is_none() || errors_.gone) {
        return;
    }
    const PortOutcome outcome = WritePort(p1, command.data(), command.size());
    // A short write can come back without an error: 3 of 5 bytes raises failed_writes_, while note
    // sees no failure and ends the run.
    const bool written = outcome.count == static_cast<int>(command.size());
    if (!written) {
        ++failed_writes_;
    }
    note(outcome.error);
    if (traffic_ != nullptr) {
        traffic_->add({.kind = TrafficKind::panel_write,
                       .outcome = written ? TrafficOutcome::done : TrafficOutcome::write_failed},
                      command);
    }
}

int PanelPort::receiveData(char* buffer)
{
    if (buffer == nullptr) {
        return 0;
    }
    const std::lock_guard guard(p1_lock);
    if (errors_.gone) {
        buffer[0] = '\0';
        return 0;
    }
    const PortOutcome outcome = ReadPort(p1, buffer, kChunkSize);
    note(outcome.error);
    // Compacts in place: the bytes 'A', NUL, 'B' become "AB" with kept 2, and a chunk of NULs
    // alone counts as nothing read.
    const std::size_t kept =
        copy_without_nul(buffer, std::string_view(buffer, static_cast<std::size_t>(outcome.count)));
    if (kept > 0 && traffic_ != nullptr) {
        traffic_->add({.kind = TrafficKind::panel_read}, std::string_view(buffer, kept));
    }
    return kept > 0 ? 1 : 0;
}

int PanelPort::closeSerial()
{
    const std::lock_guard guard(p1_lock);
    if (p1.is_none()) {
        return 0;
    }
    // A device that is gone hears nothing more.
    if (!errors_.gone) {
        // The result is dropped, so a failed release is not counted and the port closes
        // regardless.
        SendData(p1, kReleaseCommand);
    }
    ClosePort(p1);
    p1 = kNoPort;
    errors_.gone = false;
    failures_in_a_row_ = 0;
    return 0;
}

bool PanelPort::is_open() const
{
    const std::lock_guard guard(p1_lock);
    return !p1.is_none();
}

void PanelPort::replace(PortHandle handle)
{
    const std::lock_guard guard(p1_lock);
    // Handing over the current handle again must not close it; the gone flag and the failure run
    // then stay as they are.
    if (handle != p1) {
        ClosePort(p1);
        errors_.gone = false;
        failures_in_a_row_ = 0;
    }
    p1 = handle;
}

std::intptr_t PanelPort::arm_arrival()
{
    const std::lock_guard guard(p1_lock);
    if (errors_.gone) {
        return arrival.arm(kNoPort);
    }
    PortError error;
    const std::intptr_t waitable = arrival.arm(p1, &error);
    note(error);
    return waitable;
}

PortErrors PanelPort::port_errors() const
{
    const std::lock_guard guard(p1_lock);
    return errors_;
}

void PanelPort::note(const PortError& error)
{
    if (error.failure == PortFailure::none) {
        failures_in_a_row_ = 0;
        return;
    }
    ++errors_.count;
    errors_.last_error = error.os_error;
    ++failures_in_a_row_;
    // Four transient failures in a row leave the port in use and the fifth marks it gone; a
    // success in between starts the count again.
    if (error.failure == PortFailure::removed || failures_in_a_row_ >= kFailuresGone) {
        errors_.gone = true;
        // The caller still holds p1_lock, which is not recursive, so a notice that calls a locking
        // method of this port would deadlock.
        if (gone_notice_) {
            gone_notice_();
        }
    }
}

}  // namespace skarveld
