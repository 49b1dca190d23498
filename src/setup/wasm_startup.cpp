/*
 * Decides which page the window opens on. The known folders are stored first because the trace and
 * the edition scan are both handed the discovery state they go into. Both outcomes scan the
 * editions into that same state, but only the start outcome goes on to fill the start page.
 */
#include "setup/wasm_startup.h"

#include "setup/discovery.h"
#include "setup/module_removal.h"
#include "setup/start_page.h"

namespace skarveld {
namespace {

void trace_result(const DiscoveryState& state, bool saved, const TextSink& trace)
{
    emit(trace, "\n---Result---\n");
    emit(trace, std::string("previous path exist: ") + true_false(saved) + " \n");
    emit(trace, std::string("appdata exist: ") + true_false(state.appdata) + " \n");
    emit(trace, std::string("local appdata exist: ") + true_false(state.localappdata) + " \n");
    emit(trace, "----END----\n\n");
}

}  // namespace

FirstPage WASMINSTALL(bool detectexisting, const KnownFolders& known, const std::string& pathpath,
                      SetupState& state, SetupIo& io)
{
    emit(io.trace, "WASM INSTALLATION\n");
    // The && short-circuits: with detectexisting false, savepath is not called and nothing here
    // passes state.install on.
    const bool saved = detectexisting && savepath(pathpath, state.install, io.trace) != 0;
    obtain_known_folders(state.discovery, known);
    trace_result(state.discovery, saved, io.trace);
    if (saved) {
        const bool existing = detectexistingWASMfolder(pathpath, io.files, io.trace) == 1;
        emit(io.trace, std::string("existing WASM: ") + true_false(existing) + " \n");
        if (existing) {
            scan_editions(state.discovery, io.files, io.trace);
            return FirstPage::Operating;
        }
    }
    scan_editions(state.discovery, io.files, io.trace);
    // Comes after the scan, since the page is filled from the discovery state.
    fill_start_page(state.discovery, state.start_page, io.trace);
    return FirstPage::Start;
}

}  // namespace skarveld
