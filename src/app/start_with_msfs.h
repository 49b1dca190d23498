#pragma once
#include <array>
#include <string>

#include "app/file_locations.h"
#include "app/window_model.h"
#include "base/clock.h"
#include "setup/exe_xml_apply.h"
#include "setup/setup_io.h"

namespace skarveld {

// What the "Start with MSFS" setting changes: its own file and every
// edition's exe.xml. The work runs on the window thread: each exe.xml is
// read bounded (kExeXmlMaxBytes) and written once, about a millisecond, so
// no worker is worth its hand-over.
struct StartWithMsfsContext {
    WindowModel& window;
    const FileLocations& files;
    std::array<ExeXmlFile, 2> exe_xml;  // the editions' launch lists, Steam first
    std::string program_path;           // this program's full name, UTF-8
    Clock& clock = real_clock();        // the waits of a setting file another program holds
    TextSink log = {};                  // where a setting file that could not be written is told
};

// The words beside the setting after it was applied (`on`) or taken back:
// the editions it is in place for and why it is not for the others; empty
// when taken back from every edition found, as then nothing is in place.
std::string start_with_msfs_text(const std::array<ExeXmlReport, 2>& reports, bool on);

// Whether every edition found is as asked; true when none is found and the
// setting is taken back.
bool start_with_msfs_done(const std::array<ExeXmlReport, 2>& reports, bool on);

// Turns the setting on or off: its file is rewritten, every edition's exe.xml
// changed, the check box and the words beside it shown.
std::array<ExeXmlReport, 2> set_start_with_msfs(StartWithMsfsContext& context, bool on);

// When the operating page opens: the setting from its file, and when on its
// entry put in place again, so that a program that moved is found where it
// is now.
void restore_start_with_msfs(StartWithMsfsContext& context);

// A click on the check box (or Space on it) turns the setting over.
void StartwithMSFS_CheckedChanged(StartWithMsfsContext& context);

}  // namespace skarveld
