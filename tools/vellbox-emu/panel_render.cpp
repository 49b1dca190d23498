/*
 * Draws a PanelState as text, either as a boxed picture or as a single line. Both take what the
 * displays show from window_text, window_label and baro_text, so the rules for dark, dashed and
 * fully lit displays are kept in one place. The picture turns that text into rows of digits with
 * big_text and pads the pieces to fixed widths so that the box edges line up. The state is only
 * read, and the results are new strings.
 */
#include "panel_render.h"

#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "seven_segment.h"

namespace skarveld::emu {
namespace {

// Indexed by WindowId, as are the two label tables below, so their order must follow that enum.
constexpr int kWidths[window_count] = {3, 3, 5, 5};

constexpr const char* kLampNames[lamp_count] = {"AP1", "AP2", "A/THR", "LOC", "EXPED", "APPR"};
constexpr const char* kEfisNames[efis_lamp_count] = {"FD", "LS", "CSTR", "WPT", "VOR.D", "NDB", "ARPT"};
constexpr const char* kBaseLabels[window_count] = {"SPD", "HDG", "ALT", "V/S"};
constexpr const char* kSecondLabels[window_count] = {"MACH", "HDG", "ALT", "FPA"};

// Four windows of 19 columns fill the inside of the box, 76, and the two edges make 78.
constexpr int kColumn = 19;
constexpr int kBoxWidth = 4 * kColumn + 2;

// The pattern must hold one conversion for a long. Output beyond 31 characters is cut.
std::string format(const char* pattern, long value)
{
    char text[32];
    std::snprintf(text, sizeof text, pattern, value);
    return text;
}

// Flight path angle in degrees with one decimal, from thousandths.
std::string fpa_text(long fpa)
{
    const long tenths = std::labs(fpa) / 100;
    // The sign comes from the full value because the whole degrees would lose it: -300 gives 3
    // tenths and "-0.3". Further decimals are dropped, so -1250 gives "-1.2".
    return std::string(fpa < 0 ? "-" : "+") + std::to_string(tenths / 10) + "." + std::to_string(tenths % 10);
}

std::string value_text(const Window& window, WindowId id)
{
    switch (id) {
    // Mach is held in hundredths, so 78 shows as ".78" and 5 as ".05"; a speed of 80 gets a
    // leading space.
    case speed_window: return window.second_format ? "." + format("%02ld", window.second_value) : format("%3ld", window.value);
    case heading_window: return format("%03ld", window.value);
    case altitude_window: return format("%05ld", window.value);
    // The width of five includes the sign: -700 gives "-0700".
    case vertical_window: return window.second_format ? fpa_text(window.second_value) : format("%+05ld", window.value);
    case window_count: break;
    }
    return {};
}

std::string joined(const bool* lit, const char* const* names, int count)
{
    std::string text;
    for (int i = 0; i < count; ++i) {
        if (lit[i]) {
            text += (text.empty() ? "" : ",") + std::string(names[i]);
        }
    }
    return text.empty() ? "-" : text;
}

std::string padded(std::string text, std::size_t width)
{
    // Also cuts text that is too long, so one wide entry can't push the box edge out.
    text.resize(width, ' ');
    return text;
}

std::string lamp(std::string_view name, bool lit)
{
    // Both forms have the same length, so the drawing doesn't shift when a lamp changes.
    return lit ? "[*" + std::string(name) + "*]" : "[ " + std::string(name) + " ]";
}

void add_boxed(std::string& out, const std::string& line)
{
    out += "|" + padded(line, kBoxWidth - 2) + "|\n";
}

std::string rule(std::string_view title)
{
    std::string line = "+" + std::string(kBoxWidth - 2, '-') + "+\n";
    if (!title.empty()) {
        // Overwrites as many dashes as the title and its two spaces take, which keeps the length;
        // the title has to fit between the corners.
        line.replace(3, title.size() + 2, " " + std::string(title) + " ");
    }
    return line;
}

// Label, three rows of digits and a status row for each window, side by side.
void add_windows(std::string& out, const PanelState& state)
{
    // The box is printed row by row but filled window by window, so the rows collect their pieces
    // here before the first one is written.
    std::string rows[5];
    for (int id = 0; id < window_count; ++id) {
        const auto w = static_cast<WindowId>(id);
        const Window& window = state.windows[id];
        const bool dot = window.managed || state.all_on;
        const auto digits = big_text(window_text(state, w));
        rows[0] += padded("  " + window_label(state, w), kColumn);
        for (int r = 0; r < 3; ++r) {
            rows[r + 1] += padded("  " + digits[r], kColumn);
        }
        rows[4] += padded(std::string("  ") + (dot ? "(*)" : "( )") + (window.enabled ? " knob" : " knob off"), kColumn);
    }
    for (const std::string& row : rows) {
        add_boxed(out, row);
    }
}

void add_lamps(std::string& out, const PanelState& state)
{
    std::string line = " ";
    for (int i = 0; i < lamp_count; ++i) {
        line += lamp(kLampNames[i], state.lamps[i] || state.all_on) + (i == 2 ? "      " : " ");
    }
    add_boxed(out, line);
}

void add_efis(std::string& out, const PanelState& state)
{
    std::string line = " ";
    for (int i = 0; i < efis_lamp_count; ++i) {
        line += lamp(kEfisNames[i], state.efis_lamps[i] || state.all_on) + " ";
    }
    const auto digits = big_text(baro_text(state));
    add_boxed(out, "  BARO " + std::string(state.baro.shows_hpa ? "hPa" : "inHg"));
    for (const std::string& row : digits) {
        add_boxed(out, "  " + row);
    }
    add_boxed(out, line);
}

std::string settings_line(const PanelState& state)
{
    static constexpr const char* kModes[] = {"unset", "default aircraft", "other aircraft"};
    const KnobLimits& l = state.limits;
    char text[512];
    // snprintf cuts the text at 511 characters, so very long labels cost the end of the limits
    // instead of overflowing the buffer.
    std::snprintf(text, sizeof text,
                  " mode %s, alt rounding %s, alt step %ld, labels %s%s%s\n"
                  " limits spd %ld..%ld mach %ld..%ld alt %ld..%ld vs %ld..%ld fpa %ld..%ld hg %ld..%ld hpa %ld..%ld\n",
                  kModes[static_cast<int>(state.aircraft_mode)], state.alt_rounding ? "on" : "off", state.altinc,
                  state.labels.empty() ? "-" : state.labels.c_str(), state.lcd_on ? "" : ", LCD OFF",
                  state.released ? ", released" : "", l.speedlimitm, l.speedlimit, l.machlimitm, l.machlimit,
                  l.altlimitm, l.altlimit, l.vslimitm, l.vslimit, l.fpalimitm, l.fpalimit, l.baro_minhg, l.baro_maxhg,
                  l.baro_minhpa, l.baro_maxhpa);
    return text;
}

}  // namespace

std::string window_text(const PanelState& state, WindowId id)
{
    const Window& window = state.windows[id];
    const int width = kWidths[id];
    // The order decides: all_on fills the window with eights even when the LCD is off, and a dark
    // or blank window wins over dashes.
    if (state.all_on) {
        return std::string(width, '8');
    }
    if (!state.lcd_on || window.show == Show::blank) {
        return std::string(width, ' ');
    }
    if (window.show == Show::dashes) {
        return std::string(width, '-');
    }
    return value_text(window, id);
}

std::string window_label(const PanelState& state, WindowId id)
{
    // The heading window names its mode after the vertical window's format.
    const bool second = id == heading_window ? state.windows[vertical_window].second_format
                                             : state.windows[id].second_format;
    if (id == heading_window) {
        return second ? "TRK" : "HDG";
    }
    return second ? kSecondLabels[id] : kBaseLabels[id];
}

std::string baro_text(const PanelState& state)
{
    const Baro& baro = state.baro;
    if (state.all_on) {
        return "88.88";
    }
    if (!state.lcd_on || !baro.enabled) {
        return "    ";
    }
    // Comes before the unit test, so this mode reads "Std" in both units.
    if (baro.baro_mode == 2) {
        return "Std";
    }
    if (baro.shows_hpa) {
        return format("%4ld", baro.baro_hpa);
    }
    // The value is in hundredths of an inch: 2992 splits into 29 and 92 and gives "29.92". labs
    // keeps a minus sign out of the decimals.
    return format("%02ld", baro.baro_hg / 100) + "." + format("%02ld", std::labs(baro.baro_hg % 100));
}

std::string render_line(const PanelState& state)
{
    std::string line;
    std::string knobs_off;
    for (int id = 0; id < window_count; ++id) {
        const auto w = static_cast<WindowId>(id);
        std::string text = window_text(state, w);
        const auto first = text.find_first_not_of(' ');
        // Strips the padding, so a speed of " 80" prints as "SPD=80"; a window of spaces prints as
        // the word blank, which keeps the field from being empty.
        text = first == std::string::npos ? "blank" : text.substr(first);
        line += window_label(state, w) + "=" + text + (state.windows[id].managed ? "* " : " ");
        if (!state.windows[id].enabled) {
            knobs_off += (knobs_off.empty() ? "" : ",") + window_label(state, w);
        }
    }
    std::string baro = baro_text(state);
    baro = baro.find_first_not_of(' ') == std::string::npos ? "off" : baro.substr(baro.find_first_not_of(' '));
    // The lamps are listed as set, without regard to all_on, which gets its own word further on;
    // the drawing shows them lit instead.
    line += "lamps=" + joined(state.lamps, kLampNames, lamp_count) +
            " efis=" + joined(state.efis_lamps, kEfisNames, efis_lamp_count) + " baro=" + baro;
    if (!knobs_off.empty()) {
        line += " knob-off=" + knobs_off;
    }
    line += state.lcd_on ? "" : " lcd=off";
    line += state.all_on ? " all-on" : "";
    line += state.released ? " released" : "";
    return line;
}

std::string render_panel(const PanelState& state)
{
    std::string out = rule("VELLBOX FCU");
    add_windows(out, state);
    add_lamps(out, state);
    out += rule("EFIS");
    add_efis(out, state);
    out += rule("");
    out += settings_line(state);
    return out;
}

}  // namespace skarveld::emu
