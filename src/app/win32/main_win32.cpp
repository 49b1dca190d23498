#include <windows.h>
#include <commctrl.h>
#include <objbase.h>
#include <shellapi.h>

#include <memory>
#include <string>

#include "app/application.h"
#include "app/diagnostics_command.h"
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

// The first argument, as UTF-8; empty without one.
std::string first_argument()
{
    int count = 0;
    LPWSTR* arguments = CommandLineToArgvW(GetCommandLineW(), &count);
    const std::string first = arguments != nullptr && count > 1 ? skarveld::utf8_of(arguments[1]) : std::string();
    LocalFree(arguments);
    return first;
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
    if (asks_for_diagnostics(first_argument())) {
        return write_diagnostics(guard);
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
    auto app = std::make_unique<Application>(system_setup(window, window.poster(), desktop, {}));
    window.attach(*app);
    app->start();
    window.show();
    window.run();
    if (!app->stop_workers(kWorkerGrace)) {
        ExitProcess(0);
    }
    return 0;
}
