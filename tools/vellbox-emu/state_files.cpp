/*
 * Saves the panel for other programs to read: the current picture replaces a file as a whole,
 * while commands are appended to a log through log_line(). Both writers return -1 on failure.
 */
#include "state_files.h"

#include <cstdio>

#include "panel_render.h"

namespace skarveld::emu {

std::string log_line(const CommandRecord& record)
{
    std::string line;
    if (record.status != CommandStatus::applied) {
        line = std::string("! ") + status_name(record.status) + " ";
    }
    for (const char c : record.text) {
        // A plain char may be negative for bytes above 0x7f, which would spoil both the range test
        // and the hex digits.
        const auto byte = static_cast<unsigned char>(c);
        if (c == '\\') {
            line += "\\\\";
        } else if (byte < 0x20 || byte > 0x7e) {
            // Holds a backslash, 'x', two hex digits and the terminator.
            char escaped[5];
            std::snprintf(escaped, sizeof escaped, "\\x%02x", byte);
            line += escaped;
        } else {
            line += c;
        }
    }
    return line;
}

int write_state_file(const std::string& path, const PanelState& state)
{
    const std::string temporary = path + ".tmp";
    std::FILE* file = std::fopen(temporary.c_str(), "w");
    if (file == nullptr) {
        return -1;
    }
    const std::string text = render_panel(state) + render_line(state) + "\n";
    const bool written = std::fwrite(text.data(), 1, text.size(), file) == text.size();
    // fclose() comes first so that the file is closed on every path and errors in flushing
    // buffered data are caught before the rename.
    if (std::fclose(file) != 0 || !written || std::rename(temporary.c_str(), path.c_str()) != 0) {
        std::remove(temporary.c_str());
        return -1;
    }
    return 0;
}

int append_log(const std::string& path, const std::vector<CommandRecord>& records)
{
    std::FILE* file = std::fopen(path.c_str(), "a");
    if (file == nullptr) {
        return -1;
    }
    bool written = true;
    for (const CommandRecord& record : records) {
        const std::string line = log_line(record) + "\n";
        written = written && std::fwrite(line.data(), 1, line.size(), file) == line.size();
    }
    // After a failure, some of the records may already be in the file.
    return std::fclose(file) == 0 && written ? 0 : -1;
}

}  // namespace skarveld::emu
