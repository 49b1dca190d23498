/*
 * Builds the panel's replies from its configuration and the altitude switch, keeping no state of
 * its own. An empty string means no answer, which is what silent firmware gives to every request
 * and other firmware to all but presence.
 */
#include "panel_identity.h"

namespace skarveld::emu {
namespace {

std::string message(long code)
{
    return std::to_string(code) + ";";
}

std::string presence(const PanelConfig& config)
{
    switch (config.firmware) {
    case FirmwareKind::normal:
        switch (config.efis) {
        case EfisReport::attached: return "901;956;";
        case EfisReport::detached: return "901;957;";
        case EfisReport::unreported: return "901;";
        }
        return "901;";
    case FirmwareKind::newer: return message(config.newer_code);
    case FirmwareKind::other: return message(config.other_code);
    case FirmwareKind::silent: return {};
    }
    return {};
}

// Only the firmware that speaks this protocol answers its other requests.
bool speaks_protocol(const PanelConfig& config)
{
    return config.firmware == FirmwareKind::normal || config.firmware == FirmwareKind::newer;
}

}  // namespace

std::string answer(Request request, const PanelConfig& config, const PanelState& state)
{
    switch (request) {
    case Request::none: return {};
    case Request::presence: return presence(config);
    case Request::build_date: return speaks_protocol(config) ? message(config.build_date) : std::string();
    case Request::alt_inc_detect:
        if (!speaks_protocol(config)) {
            return {};
        }
        // Any value but 1000 answers 98, zero included.
        return state.switches.alt_inc_switch == 1000 ? "99;" : "98;";
    }
    return {};
}

// Both codes are checked whatever the firmware kind, so the one not in use must stay in its range
// too, as the defaults do.
bool valid_config(const PanelConfig& config)
{
    return config.newer_code >= 902 && config.newer_code <= 999 && config.other_code >= 801 &&
           config.other_code <= 810 && config.build_date >= 0;
}

}  // namespace skarveld::emu
