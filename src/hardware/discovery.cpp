#include "hardware/discovery.h"

#include <optional>
#include <string_view>

#include "hardware/message_text.h"
#include "hardware/panel_commands.h"

namespace skarveld {
namespace {

constexpr Millis kProbeWait{1000};

constexpr int kPresenceReply = 901;
constexpr int kEfisAttached = 956;
constexpr int kEfisDetached = 957;

bool is_newer_firmware(int code) { return code >= 902 && code <= 999; }
bool is_other_firmware(int code) { return code >= 801 && code <= 810; }

// Commands to a port that discovery holds privately while it probes it, so
// no other thread ever writes to a device that may not be the panel.
class ProbeSink final : public CommandSink {
public:
    explicit ProbeSink(PortHandle handle) : handle_(handle) {}
    void send(std::string_view command) override { SendBytes(handle_, command.data(), command.size()); }

private:
    PortHandle handle_;
};

// Firmware kinds seen so far in one scan.
struct Marks {
    bool newer_firmware = false;
    bool other_firmware = false;
};

struct Answer {
    int first = 0;              // code of the first message; 0 without one
    std::optional<int> second;  // code of the second message, if any
};

Answer read_answer(std::string_view text)
{
    Answer answer;
    const auto first = first_message(text);
    if (!first) {
        return answer;
    }
    answer.first = leading_code(first->text);
    if (const auto second = first_message(text.substr(first->end))) {
        answer.second = leading_code(second->text);
    }
    return answer;
}

// Sends the presence request to an open port and reads what came back within
// the wait; true when the panel answered, with the EFIS report taken in. A
// stop during a wait ends the probe unanswered.
bool probe(PortHandle handle, int number, Discovery& discovery, Marks& marks, Clock& clock, const std::stop_token& stop)
{
    clock.sleep_for(kProbeWait);
    if (stop.stop_requested()) {
        return false;
    }
    SetPortBoudRate(handle, kPanelBaudRate);
    ProbeSink sink(handle);
    sendCheckHardware(sink);
    clock.sleep_for(kProbeWait);
    if (stop.stop_requested()) {
        return false;
    }
    char text[kChunkSize + 1];
    const int count = ReadAvailable(handle, text, kChunkSize);
    if (discovery.probes != nullptr) {
        discovery.probes->add(number, std::string_view(text, static_cast<std::size_t>(count)));
    }
    if (count == 0) {
        // Nothing answered within the wait.
        return false;
    }
    const Answer answer = read_answer(std::string_view(text, static_cast<std::size_t>(count)));
    marks.newer_firmware = marks.newer_firmware || is_newer_firmware(answer.first);
    marks.other_firmware = marks.other_firmware || is_other_firmware(answer.first);
    if (answer.first != kPresenceReply) {
        return false;
    }
    if (answer.second == kEfisAttached) {
        discovery.init_efis = 1;
    } else if (answer.second == kEfisDetached) {
        discovery.init_efis = 0;
    }
    return true;
}

}  // namespace

int initSerial(PanelPort& port, Discovery& discovery, Clock& clock, const std::stop_token& stop)
{
    Marks marks;
    if (discovery.probes != nullptr) {
        discovery.probes->begin_scan();
    }
    for (int number = kFirstComPort; number <= kLastComPort && !stop.stop_requested(); ++number) {
        const PortHandle handle = OpenPort(number);
        if (handle.is_none()) {
            continue;
        }
        if (probe(handle, number, discovery, marks, clock, stop)) {
            port.replace(handle);
            return number;
        }
        ClosePort(handle);
    }
    port.replace(kNoPort);
    if (stop.stop_requested()) {
        return kNothingFound;
    }
    if (marks.newer_firmware) {
        return kNewerFirmwareFound;
    }
    return marks.other_firmware ? kOtherFirmwareFound : kNothingFound;
}

void ProbeLog::begin_scan()
{
    const std::lock_guard lock(mutex_);
    lines_.clear();
}

// What a port answered, as the report may tell it: a panel's codes, decoded;
// of any other device (a GPS receiver, a modem) only how much it sent, as its
// bytes are none of the report's business.
std::string answer_words(std::string_view text)
{
    if (text.empty()) {
        return "no answer";
    }
    const Answer answer = read_answer(text);
    const bool panel = answer.first == kPresenceReply || is_newer_firmware(answer.first) ||
                       is_other_firmware(answer.first);
    if (!panel) {
        return std::to_string(text.size()) + " bytes, not a panel";
    }
    std::string words = std::to_string(answer.first) + ";";
    if (answer.second == kEfisAttached || answer.second == kEfisDetached) {
        words += std::to_string(*answer.second) + ";";
    }
    return words;
}

void ProbeLog::add(int port, std::string_view answer)
{
    std::string line = "COM" + std::to_string(port) + ": " + answer_words(answer);
    const std::lock_guard lock(mutex_);
    if (lines_.size() < static_cast<std::size_t>(kLastComPort)) {
        lines_.push_back(std::move(line));
    }
}

std::vector<std::string> ProbeLog::last_scan() const
{
    const std::lock_guard lock(mutex_);
    return lines_;
}

int return_efis(const Discovery& discovery)
{
    return discovery.init_efis;
}

}  // namespace skarveld
