#pragma once
#include <atomic>
#include <type_traits>

namespace skarveld {

// The panel options and flags that the window, the hardware worker and the
// simulator worker share; each is written by one side and read by the others.
struct PanelOptions {
    std::atomic<int> EXPEDSTATUS{0};     // 0 EXPED, 1 FD, 2 LS, 3 take-off configuration
    std::atomic<int> efis_s_status{0};   // 0 default, 1 alternative ND selector
    std::atomic<int> efis_c_status{0};   // 0 both sides, 1 captain, 2 first officer
    std::atomic<int> EFIS_connected{0};  // 1 while the EFIS panel is attached
    std::atomic<int> s_changed{0};       // 1 after the ND selector option was chosen
    // The display model and the profiles' state belong to the simulator
    // worker, so other threads only ask for a display reset or an immediate
    // side synchronisation here and the worker carries it out in its pass.
    std::atomic<int> display_reset_requested{0};
    std::atomic<int> efis_both_requested{0};
};

// True once per request: clears the flag that another thread raised.
inline bool take_request(std::atomic<int>& flag)
{
    return flag.exchange(0) != 0;
}

// The three options by meaning. The option files and the fields above keep
// the numbers; a number outside an option's values reads as `unknown`, and
// each use treats that as it always has.
enum class ExpedFunction { exped = 0, fd = 1, ls = 2, takeoff_config = 3, unknown = -1 };  // `EXPEDSTATUS`
enum class NdSelector { standard = 0, alternative = 1, unknown = -1 };                     // `efis_s_status`
enum class EfisSides { both = 0, captain = 1, first_officer = 2, unknown = -1 };           // `efis_c_status`

// The number a value is stored as.
template <typename Option>
    requires std::is_enum_v<Option>
constexpr int stored_value(Option option)
{
    return static_cast<int>(option);
}

// The value a stored number stands for; `last` is the option's highest value.
template <typename Option>
    requires std::is_enum_v<Option>
constexpr Option option_value(int stored, Option last)
{
    return stored >= 0 && stored <= stored_value(last) ? static_cast<Option>(stored) : Option::unknown;
}

constexpr ExpedFunction exped_function(int EXPEDSTATUS)
{
    return option_value(EXPEDSTATUS, ExpedFunction::takeoff_config);
}

constexpr NdSelector nd_selector(int efis_s_status)
{
    return option_value(efis_s_status, NdSelector::alternative);
}

constexpr EfisSides efis_sides(int efis_c_status)
{
    return option_value(efis_c_status, EfisSides::first_officer);
}

inline ExpedFunction exped_function(const PanelOptions& options)
{
    return exped_function(options.EXPEDSTATUS.load());
}

inline NdSelector nd_selector(const PanelOptions& options)
{
    return nd_selector(options.efis_s_status.load());
}

inline EfisSides efis_sides(const PanelOptions& options)
{
    return efis_sides(options.efis_c_status.load());
}

}  // namespace skarveld
