/*
 * Gathers bytes in a fixed buffer that lasts from one feed() to the next, and hands over a
 * command, comma included, when its comma arrives. The view points into that buffer, which the
 * next command overwrites, so a sink must copy what it wants to keep.
 */
#include "command_framer.h"

namespace skarveld::emu {

void CommandFramer::feed(std::string_view bytes, const Sink& on_command)
{
    for (const char c : bytes) {
        if (c != ',') {
            // Bytes past the limit are dropped; the command is over-long.
            if (size_ < kMaxCommand) {
                text_[size_++] = c;
            } else {
                overlong_ = true;
            }
            continue;
        }
        // The comma needs room too: 23 bytes and a comma just fit, while 24 bytes before the comma
        // make the command over-long.
        if (!overlong_ && size_ < kMaxCommand) {
            text_[size_++] = c;
            on_command({text_, size_}, false);
        } else {
            on_command({text_, size_}, true);
        }
        size_ = 0;
        overlong_ = false;
    }
}

}  // namespace skarveld::emu
