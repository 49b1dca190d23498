/*
 * Builds the missing-library notice around the name from `sim_library_file`, used both as the
 * missing file and as the one to copy.
 */
#include "app/library_notice.h"

#include "sim/sim_library.h"

namespace skarveld {

std::string library_missing_text()
{
    const std::string file = sim_library_file();
    return file + " is missing or cannot be loaded. Reinstall Skarveld, or copy " + file +
           " from the MSFS SDK into Skarveld's program folder.";
}

}  // namespace skarveld
