#pragma once
#include <string>

namespace skarveld::emu {

// A pseudo-terminal in raw mode. The panel keeps its own handle on the slave
// side, so the master sees no hang-up while no program has the port open,
// and the terminal settings stay raw between programs.
struct PtyDevice {
    int master = -1;  // non-blocking
    int slave = -1;
    std::string slave_path;
};

// 0, or -1 with nothing left open.
int open_pty(PtyDevice& pty);
void close_pty(PtyDevice& pty);

// Makes `link` a symbolic link to `target`, replacing what was there in one
// step, so a program opening the link never finds it missing. 0 or -1.
int point_link(const std::string& link, const std::string& target);
// Removes `link` only while it still points at `target`.
void remove_link(const std::string& link, const std::string& target);

}  // namespace skarveld::emu
