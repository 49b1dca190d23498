/*
 * Derives the ND function's use and its side from the panel options alone.
 */
#include "profiles/common/efis_controls.h"

namespace skarveld {

bool alternate_nd(const PanelOptions& options)
{
    return nd_selector(options) == NdSelector::alternative;
}

int nd_function_side(const PanelOptions& options)
{
    // With both sides addressed, the captain's value wins.
    return sides_of(options).captain ? kNdFunctionCaptain : kNdFunctionFirstOfficer;
}

}  // namespace skarveld
