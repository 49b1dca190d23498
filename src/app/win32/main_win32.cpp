#include <windows.h>
#include <commctrl.h>
#include <objbase.h>
#include <shellapi.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/application.h"
#include "app/diagnostics_command.h"
#include "app/start_command.h"
#include "app/win32/desktop_win32.h"
#include "app/win32/main_window_win32.h"
#include "base/single_instance.h"
#include "base/wide_text.h"

namespace {

// How long the workers get to finish once the window is gone. The window's
// close has given them their time already; this bounds a close the program
// made itself (an accepted firmware update). One waiting on the user in a
// message box ends with the process instead.
constexpr skarveld::Millis kWorkerGrace{500};

// The arguments after the program's name, as UTF-8.
std::vector<std::string> arguments()
{
    int count = 0;
    LPWSTR* words = CommandLineToArgvW(GetCommandLineW(), &count);
    std::vector<std::string> all;
    for (int i = 1; words != nullptr && i < count; ++i) {
        all.push_back(skarveld::utf8_of(words[i]));
    }
    LocalFree(words);
    return all;
}

// Skarveld.exe /diagnostics: the report without the window, and a box that
// says where it is. 0 when it was written, else 1.
int write_diagnostics(const skarveld::SingleInstance& guard)
{
    using namespace skarveld;
    const DiagnosticsOutcome outcome = diagnostics_command(guard.already_running(), real_clock());
    MessageBoxW(nullptr, utf16_of(outcome.message).c_str(), L"Brindlecove Skarveld diagnostics",
                MB_OK | (outcome.written ? MB_ICONINFORMATION : MB_ICONWARNING));
    return outcome.written ? 0 : 1;
}

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int)
{
    using namespace skarveld;
    // Every library loaded from here on, the system's own included, comes from
    // the program's folder or the system's, never the current directory or PATH.
    SetDefaultDllDirectories(LOAD_LIBRARY_SEARCH_DEFAULT_DIRS);
    const SingleInstance guard;
    const StartCommand command = start_command(arguments());
    switch (command.kind) {
    case StartKind::Diagnostics:
        return write_diagnostics(guard);
    case StartKind::StartWithMsfs:
        // Run by the installer and the uninstaller, which show no box: the
        // exit code says whether every edition found is as asked.
        return start_with_msfs_command(command.start_with_msfs).done ? 0 : 1;
    case StartKind::Refused:
        return 2;
    case StartKind::Window:
        break;
    }
    if (guard.already_running()) {
        MessageBoxW(nullptr, L"Application is already running\n\nOnly instance open at a time.", L"Error",
                    MB_OK | MB_ICONERROR);
        return -1;
    }
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED | COINIT_DISABLE_OLE1DDE);
    INITCOMMONCONTROLSEX controls{sizeof(controls), ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&controls);

    win32::MainWindow window;
    if (!window.create(instance)) {
        return 0;
    }
    win32::Win32Desktop desktop(window.handle());
    ApplicationSetup setup = system_setup(window, window.poster(), desktop, {});
    setup.started_by_simulator = command.by_simulator;
    auto app = std::make_unique<Application>(std::move(setup));
    window.attach(*app);
    app->start();
    // Started by the simulator the window waits in the notification area,
    // unless the module must be installed first, which needs the user.
    if (!command.by_simulator || app->window().background == Background::Blankpage) {
        window.show();
    }
    window.run();
    if (!app->stop_workers(kWorkerGrace)) {
        ExitProcess(0);
    }
    return 0;
}
