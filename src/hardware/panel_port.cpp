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
    if (p1.is_none()) {
        return;
    }
    const bool written = SendBytes(p1, command.data(), command.size()) == static_cast<int>(command.size());
    if (!written) {
        ++failed_writes_;
    }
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
    const int count = ReadAvailable(p1, buffer, kChunkSize);
    const std::size_t kept = copy_without_nul(buffer, std::string_view(buffer, static_cast<std::size_t>(count)));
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
    SendData(p1, kReleaseCommand);
    ClosePort(p1);
    p1 = kNoPort;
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
    if (handle != p1) {
        ClosePort(p1);
    }
    p1 = handle;
}

std::intptr_t PanelPort::arm_arrival()
{
    const std::lock_guard guard(p1_lock);
    return arrival.arm(p1);
}

}  // namespace skarveld
