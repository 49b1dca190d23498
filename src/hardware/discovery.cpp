#include "hardware/discovery.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "hardware/message_text.h"
#include "hardware/panel_commands.h"

namespace skarveld {
namespace {

constexpr Millis kProbeWait{1000};
// A probe looks for its answer this long after the request, then each time
// twice as long after the last look, at most kAnswerLookLongest.
constexpr Millis kAnswerLook{10};
constexpr Millis kAnswerLookLongest{200};
// The panel sends its presence reply and its EFIS report back to back: a
// message followed by this long without a byte is an answer in whole.
constexpr Millis kAnswerQuiet{50};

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

// Whether the answer so far is all there is: two messages (only the first
// two count), one and a quiet line since, or a full chunk.
bool answer_whole(std::string_view text, Millis quiet)
{
    if (text.size() >= static_cast<std::size_t>(kChunkSize)) {
        return true;
    }
    const auto first = first_message(text);
    if (!first) {
        return false;
    }
    const auto second = first_message(text.substr(first->end));
    return (second && second->terminated) || (first->terminated && quiet >= kAnswerQuiet);
}

// What the device sends within the wait after the request, taken as it
// comes; the wait ends early once the answer is whole.
std::string collect_answer(PortHandle handle, Clock& clock, const std::stop_token& stop)
{
    std::string text;
    const Millis end = clock.now() + kProbeWait;
    Millis last_byte = clock.now();
    for (Millis look = kAnswerLook; !stop.stop_requested() && clock.now() < end;
         look = std::min(look * 2, kAnswerLookLongest)) {
        clock.sleep_for(std::min(look, end - clock.now()));
        char chunk[kChunkSize + 1];
        const int count = ReadAvailable(handle, chunk, kChunkSize - static_cast<int>(text.size()));
        if (count > 0) {
            text.append(chunk, static_cast<std::size_t>(count));
            last_byte = clock.now();
        }
        if (answer_whole(text, clock.now() - last_byte)) {
            break;
        }
    }
    return text;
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
    const std::string text = collect_answer(handle, clock, stop);
    if (stop.stop_requested()) {
        return false;
    }
    if (discovery.probes != nullptr) {
        discovery.probes->add(number, text);
    }
    if (text.empty()) {
        // Nothing answered within the wait.
        return false;
    }
    const Answer answer = read_answer(text);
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

bool is_port_number(int number) { return number >= kFirstComPort && number <= kLastComPort; }

// The port the reason names, the panel's last port, then every other number
// upwards; each once.
std::vector<int> scan_order(const SearchReason& reason, int last_port)
{
    std::vector<int> order;
    std::array<bool, kLastComPort + 1> placed{};
    const auto place = [&](int number) {
        if (is_port_number(number) && !placed[static_cast<std::size_t>(number)]) {
            placed[static_cast<std::size_t>(number)] = true;
            order.push_back(number);
        }
    };
    place(reason.port);
    place(last_port);
    for (int number = kFirstComPort; number <= kLastComPort; ++number) {
        place(number);
    }
    return order;
}

int scan(PanelPort& port, Discovery& discovery, Clock& clock, const std::stop_token& stop,
         const SearchReason& reason)
{
    Marks marks;
    for (const int number : scan_order(reason, discovery.last_port)) {
        if (stop.stop_requested()) {
            break;
        }
        const PortHandle handle = OpenPort(number);
        if (handle.is_none()) {
            continue;
        }
        if (probe(handle, number, discovery, marks, clock, stop)) {
            port.replace(handle);
            discovery.last_port = number;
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

}  // namespace

int initSerial(PanelPort& port, Discovery& discovery, Clock& clock, const std::stop_token& stop,
               const SearchReason& reason)
{
    if (discovery.probes != nullptr) {
        discovery.probes->begin_scan(reason);
    }
    const int found = scan(port, discovery, clock, stop, reason);
    if (discovery.probes != nullptr) {
        discovery.probes->end_scan(found);
    }
    return found;
}

void ProbeLog::begin_scan(const SearchReason& reason)
{
    const std::lock_guard lock(mutex_);
    lines_.clear();
    if (searches_.size() == kSearchesKept) {
        searches_.erase(searches_.begin());
    }
    searches_.push_back({++searches_run_, reason, -1});
}

void ProbeLog::end_scan(int result)
{
    const std::lock_guard lock(mutex_);
    if (!searches_.empty()) {
        searches_.back().result = result;
    }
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

std::vector<SearchRecord> ProbeLog::searches() const
{
    const std::lock_guard lock(mutex_);
    return searches_;
}

int return_efis(const Discovery& discovery)
{
    return discovery.init_efis;
}

}  // namespace skarveld
