#include <windows.h>
#include <commctrl.h>
#include <objbase.h>

#include <memory>

#include "app/application.h"
#include "app/win32/desktop_win32.h"
#include "app/win32/main_window_win32.h"
#include "base/single_instance.h"

namespace {

// How long the workers get to finish once the window is gone. The window's
// close has given them their time already; this bounds a close the program
// made itself (an accepted firmware update). One waiting on the user in a
// message box ends with the process instead.
constexpr skarveld::Millis kWorkerGrace{500};

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int)
{
    using namespace skarveld;
    const SingleInstance guard;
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
