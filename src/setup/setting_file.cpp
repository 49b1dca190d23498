#include "setup/setting_file.h"

namespace skarveld {

ReplaceStatus replace_setting_file(const std::string& path, std::string_view bytes, Clock& clock,
                                   const TextSink& log)
{
    ReplaceStatus status = replace_file(path, bytes, clock);
    if (!status.ok) {
        emit(log, "\nSETTINGS NOT SAVED: " + path + ": " + status.reason);
    }
    return status;
}

}  // namespace skarveld
