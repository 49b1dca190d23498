/*
 * Turns "name=value" arguments into steps and plays those steps as panel commands. Parsing,
 * sending and the usage text share kItems: a step keeps only a row index and a number, so it has
 * meaning only with this table. All arguments are parsed before any is sent, so a bad one leaves
 * the panel untouched.
 */
#include "display_sequence.h"

#include <charconv>
#include <iterator>

#include "hardware/panel_commands.h"

namespace skarveld::panelctl {
namespace {

using Valued = void (*)(CommandSink&, long);
using Plain = void (*)(CommandSink&);

// A valued item sends its value; a switched item sends `on` for 1 and `off`
// for 0.
struct Item {
    const char* name;
    // Set or null, this decides the item's kind; when null, both `on` and `off` must be set.
    Valued valued = nullptr;
    Plain on = nullptr;
    Plain off = nullptr;
};

// Names must be unique, since the first match wins, and free of '=', where arguments are split.
constexpr Item kItems[] = {
    {"speed", sendSpeed},
    {"mach", sendMach},
    {"heading", sendHeading},
    {"altitude", sendAlt},
    {"vs", sendVS},
    {"fpa", sendFPA},
    {"spd-dot", nullptr, sendSpeedManaged, sendSpeedSelected},
    {"hdg-dot", nullptr, sendHeadingManaged, sendHeadingSelected},
    {"alt-dot", nullptr, sendAltManaged, sendAltSelected},
    {"ap1", nullptr, sendAP1On, sendAP1Off},
    {"ap2", nullptr, sendAP2On, sendAP2Off},
    {"athr", nullptr, sendATOn, sendATOff},
    {"loc", nullptr, sendLocOn, sendLocOff},
    {"exped", nullptr, sendExpdOn, sendExpdOff},
    {"appr", nullptr, sendApprOn, sendApprOff},
    {"efis-fd", nullptr, [](CommandSink& s) { sendEFISFDOn(s, 1); }, [](CommandSink& s) { sendEFISFDOn(s, 0); }},
    {"efis-ls", nullptr, [](CommandSink& s) { sendEFISLSOn(s, 1); }, [](CommandSink& s) { sendEFISLSOn(s, 0); }},
};

bool read_value(const std::string& text, long& value)
{
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be a number that fits: "-700" passes, while "", "+5", "25x" and an
    // overflow fail.
    return !text.empty() && ec == std::errc() && end == text.data() + text.size();
}

bool parse_one(const std::string& arg, DisplayStep& step)
{
    const auto equals = arg.find('=');
    if (equals == std::string::npos || !read_value(arg.substr(equals + 1), step.value)) {
        return false;
    }
    const std::string name = arg.substr(0, equals);
    for (std::size_t row = 0; row < std::size(kItems); ++row) {
        const Item& item = kItems[row];
        if (name == item.name) {
            step.row = static_cast<int>(row);
            // "ap1=2" names a known item but still fails here.
            return item.valued != nullptr || step.value == 0 || step.value == 1;
        }
    }
    return false;
}

}  // namespace

// Steps are appended, and those before a bad argument stay in `steps`, so a caller must drop them
// on false.
bool parse_display_steps(const std::vector<std::string>& args, std::vector<DisplayStep>& steps, std::string& error)
{
    for (const std::string& arg : args) {
        DisplayStep step;
        if (!parse_one(arg, step)) {
            error = "bad display item: " + arg;
            return false;
        }
        steps.push_back(step);
    }
    return true;
}

void send_display_steps(CommandSink& sink, const std::vector<DisplayStep>& steps)
{
    for (const DisplayStep& step : steps) {
        // The row is not range-checked, so steps should come from parse_display_steps.
        const Item& item = kItems[step.row];
        if (item.valued != nullptr) {
            item.valued(sink, step.value);
        } else {
            (step.value == 1 ? item.on : item.off)(sink);
        }
    }
}

std::string display_item_names()
{
    std::string names;
    for (const Item& item : kItems) {
        names += std::string(names.empty() ? "" : " ") + item.name + (item.valued != nullptr ? "=N" : "=0|1");
    }
    return names;
}

}  // namespace skarveld::panelctl
