#pragma once
#include <optional>
#include <string>

#include "setup/discovery_state.h"
#include "setup/setup_io.h"

namespace skarveld {

// Turns the discovery flags into `MSFSversiondetected`, takes each edition's
// UserCfg.opt folder over its scanned one, and fills the start page: texts,
// edition buttons (their handlers run as a check change raises them) and path.
void DisplayVersionDetected(DiscoveryState& state, StartPage& page, const TextSink& trace);

// DisplayVersionDetected, then the fallback texts when no edition was found and
// a known folder is missing. The start-up uses it, and so does the window
// whenever it shows the start page again.
void fill_start_page(DiscoveryState& state, StartPage& page, const TextSink& trace);

// Handlers of the edition buttons, run on every change of the button, the
// unchecking included. Each returns the text the path box then shows. The
// window moves the focus to the version label before the Store handler runs.
std::string STEAM_CheckedChanged(DiscoveryState& state, const TextSink& trace);
std::string WINDOWS_CheckedChanged(DiscoveryState& state, const TextSink& trace);

// Sets the edition buttons to the given checks, raising each changed button's
// handler as Windows Forms does: the button losing its check first, then the
// button gaining it. The last handler's text lands in `page.Path`. The window
// routes the user's clicks on the buttons through here too.
void check_edition_buttons(DiscoveryState& state, StartPage& page, bool Steam, bool WindowsStore,
                           const TextSink& trace);

// Where the folder picker opens: the known folder of the edition last
// selected, or none to leave it where it last was.
std::optional<std::string> browse_start_folder(const DiscoveryState& state);

}  // namespace skarveld
