/* A Windows tool of the Wine window tests: it sends the main window the
 * message the system sends when another window takes the mouse, answers a
 * message box as its button would, counts the icons of the window's
 * executable and lists the child windows screen readers are given. Built
 * by the tests with mingw.
 *
 *   window_poke cancelmode TITLE   WM_CANCELMODE, as when Alt+Tab takes the mouse
 *   window_poke yes|no|ok TITLE    the box's button of that name
 *   window_poke icons TITLE        the number of icons in the window's executable
 *   window_poke names TITLE        "text|class|shown or hidden" of each child window:
 *                                  what the system's accessibility proxies read
 *   window_poke tray TITLE         success while the window's notification-area
 *                                  icon (number 1) is in place: the shell modifies
 *                                  only an icon it holds
 *   window_poke traydrop TITLE     the shell forgets that icon, as a restarted
 *                                  Explorer has
 *   window_poke taskbarcreated TITLE
 *                                  the message Explorer broadcasts once it is back
 *   window_poke arrived|removed TITLE N
 *                                  the device notice Windows broadcasts when COM<N>
 *                                  arrives or goes, which Wine does not send
 */
#include <windows.h>
#include <dbt.h>
#include <shellapi.h>
#include <stddef.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <wchar.h>

static HWND find_window(const char* title)
{
    wchar_t wide[256];
    MultiByteToWideChar(CP_UTF8, 0, title, -1, wide, 256);
    return FindWindowW(NULL, wide);
}

static void print_utf8(const wchar_t* text)
{
    char utf8[1024];
    WideCharToMultiByte(CP_UTF8, 0, text, -1, utf8, sizeof utf8, NULL, NULL);
    fputs(utf8, stdout);
}

static BOOL CALLBACK print_child(HWND child, LPARAM unused)
{
    wchar_t text[512];
    wchar_t class_name[64];
    (void)unused;
    GetWindowTextW(child, text, 512);
    GetClassNameW(child, class_name, 64);
    print_utf8(text);
    fputs("|", stdout);
    print_utf8(class_name);
    printf("|%s\n", IsWindowVisible(child) ? "shown" : "hidden");
    return TRUE;
}

static int tray_icon(HWND window, DWORD action)
{
    NOTIFYICONDATAW icon;
    memset(&icon, 0, sizeof icon);
    icon.cbSize = sizeof icon;
    icon.hWnd = window;
    icon.uID = 1;
    return Shell_NotifyIconW(action, &icon) ? 0 : 1;
}

static int count_icons(HWND window)
{
    DWORD process_id = 0;
    GetWindowThreadProcessId(window, &process_id);
    HANDLE process = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, process_id);
    wchar_t path[MAX_PATH];
    DWORD length = MAX_PATH;
    if (process == NULL || !QueryFullProcessImageNameW(process, 0, path, &length)) {
        return 1;
    }
    CloseHandle(process);
    printf("%u\n", ExtractIconExW(path, -1, NULL, NULL, 0));
    return 0;
}

/* WM_DEVICECHANGE with a DEV_BROADCAST_PORT_W naming COM<number>; the
 * system marshals it to the window's process. */
static int send_port_notice(HWND window, WPARAM event, int number)
{
    struct {
        DEV_BROADCAST_PORT_W port;
        wchar_t rest[16];
    } notice;
    memset(&notice, 0, sizeof notice);
    notice.port.dbcp_devicetype = DBT_DEVTYP_PORT;
    swprintf(notice.port.dbcp_name, 16, L"COM%d", number);
    notice.port.dbcp_size =
        (DWORD)(offsetof(DEV_BROADCAST_PORT_W, dbcp_name) + (wcslen(notice.port.dbcp_name) + 1) * sizeof(wchar_t));
    return SendMessageTimeoutW(window, WM_DEVICECHANGE, event, (LPARAM)&notice, SMTO_ABORTIFHUNG, 5000, NULL) ? 0 : 1;
}

int main(int argc, char** argv)
{
    static const char* const buttons[] = {"ok", "yes", "no"};
    static const WPARAM ids[] = {IDOK, IDYES, IDNO};
    const int notice = argc == 4 && (strcmp(argv[1], "arrived") == 0 || strcmp(argv[1], "removed") == 0);
    if (argc != 3 && !notice) {
        fputs("usage: window_poke cancelmode|yes|no|ok|icons|names|tray|traydrop|taskbarcreated TITLE"
              " | arrived|removed TITLE N\n",
              stderr);
        return 2;
    }
    HWND window = find_window(argv[2]);
    if (window == NULL) {
        fputs("no such window\n", stderr);
        return 1;
    }
    if (notice) {
        return send_port_notice(window, argv[1][0] == 'a' ? DBT_DEVICEARRIVAL : DBT_DEVICEREMOVECOMPLETE,
                                atoi(argv[3]));
    }
    if (strcmp(argv[1], "cancelmode") == 0) {
        return SendMessageTimeoutW(window, WM_CANCELMODE, 0, 0, SMTO_ABORTIFHUNG, 5000, NULL) ? 0 : 1;
    }
    /* A box from a worker thread that overlaps the main window is not drawn
     * under Wine without a window manager, so its button is pressed by
     * message rather than by a key or a click. */
    for (int i = 0; i < 3; ++i) {
        if (strcmp(argv[1], buttons[i]) == 0) {
            return PostMessageW(window, WM_COMMAND, ids[i], 0) ? 0 : 1;
        }
    }
    if (strcmp(argv[1], "icons") == 0) {
        return count_icons(window);
    }
    if (strcmp(argv[1], "tray") == 0) {
        return tray_icon(window, NIM_MODIFY);
    }
    if (strcmp(argv[1], "traydrop") == 0) {
        return tray_icon(window, NIM_DELETE);
    }
    if (strcmp(argv[1], "taskbarcreated") == 0) {
        return SendMessageTimeoutW(window, RegisterWindowMessageW(L"TaskbarCreated"), 0, 0, SMTO_ABORTIFHUNG, 5000,
                                   NULL)
                   ? 0
                   : 1;
    }
    if (strcmp(argv[1], "names") == 0) {
        EnumChildWindows(window, print_child, 0);
        return 0;
    }
    return 2;
}
