#include "hardware/value_feedback.h"

#include <algorithm>
#include <iterator>

#include "hardware/message_text.h"

namespace skarveld {
namespace {

// A pair of knob codes that report the window's new value, and where it goes.
struct ValueWindow {
    int up;
    int down;
    float ValueFeedback::*value;
    int ValueFeedback::*dash;  // null: the window has no dash flag
    int ValueFeedback::*initial_brute;
    int ValueFeedback::*superseded;  // null: nothing but the panel sets the window's value
};

constexpr ValueWindow kValueWindows[] = {
    {3, 4, &ValueFeedback::HDG_value, &ValueFeedback::HDG_value_dash, &ValueFeedback::hdg_initial_brute, nullptr},
    {13, 14, &ValueFeedback::SPD_value, &ValueFeedback::SPD_value_dash, &ValueFeedback::spd_initial_brute, nullptr},
    {17, 18, &ValueFeedback::ALT_value, nullptr, &ValueFeedback::alt_initial_brute, nullptr},
    {21, 22, &ValueFeedback::VS_value, &ValueFeedback::VS_value_dash, &ValueFeedback::vs_initial_brute, nullptr},
    {101, 102, &ValueFeedback::baro_value, nullptr, &ValueFeedback::baro_initial_brute,
     &ValueFeedback::baro_superseded},
};

const ValueWindow* value_window(int code)
{
    const auto found = std::find_if(std::begin(kValueWindows), std::end(kValueWindows),
                                    [code](const ValueWindow& w) { return code == w.up || code == w.down; });
    return found != std::end(kValueWindows) ? found : nullptr;
}

// Codes of controls the user operated, as opposed to state reports (90 to
// 99) and the panel's own reports and build dates (900 up).
bool is_user_input(int code)
{
    return code <= 89 || (code >= 100 && code <= 899);
}

}  // namespace

void value_feedback(ValueFeedback& feedback, std::string_view message)
{
    const std::size_t comma = message.find(',');
    const int code = leading_code(message.substr(0, comma));
    if (is_user_input(code)) {
        feedback.LLH = code;
    }
    const ValueWindow* window = value_window(code);
    if (window == nullptr) {
        return;
    }
    if (comma == std::string_view::npos) {
        // Older firmware reports the turn without the new value.
        feedback.SPD_value_dash = 0;
        feedback.HDG_value_dash = 0;
        feedback.VS_value_dash = 0;
        return;
    }
    feedback.NEW_FIRMWARE = 1;
    feedback.*(window->initial_brute) = 1;
    if (window->dash != nullptr) {
        feedback.*(window->dash) = 1;
    }
    if (window->superseded != nullptr) {
        feedback.*(window->superseded) = 0;
    }
    feedback.*(window->value) = leading_decimal(message.substr(comma + 1));
}

}  // namespace skarveld
