/*
 * Turns the user's EFIS options into answers about the ND function; when both sides are addressed,
 * the captain's value is chosen.
 */
#include "profiles/common/efis_controls.h"

namespace skarveld {

bool alternate_nd(const PanelOptions& options)
{
    return options.efis_s_status.load() == 1;
}

int nd_function_side(const PanelOptions& options)
{
    return sides_of(options).captain ? kNdFunctionCaptain : kNdFunctionFirstOfficer;
}

}  // namespace skarveld
