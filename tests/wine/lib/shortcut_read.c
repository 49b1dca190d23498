/* A Windows tool of the Wine installer test: it opens a shortcut as the
 * shell does and prints its target and its working directory, one a line.
 * Built by the test with mingw.
 *
 *   shortcut_read FILE.lnk
 */
#include <windows.h>
#include <shlobj.h>
#include <stdio.h>

static void print_line(const wchar_t* text)
{
    char utf8[4 * MAX_PATH];
    WideCharToMultiByte(CP_UTF8, 0, text, -1, utf8, sizeof utf8, NULL, NULL);
    puts(utf8);
}

int wmain(int argc, wchar_t** argv)
{
    IShellLinkW* link = NULL;
    IPersistFile* file = NULL;
    wchar_t target[MAX_PATH];
    wchar_t folder[MAX_PATH];
    if (argc != 2) {
        fputs("usage: shortcut_read FILE.lnk\n", stderr);
        return 2;
    }
    CoInitialize(NULL);
    HRESULT result = CoCreateInstance(&CLSID_ShellLink, NULL, CLSCTX_INPROC_SERVER, &IID_IShellLinkW,
                                      (void**)&link);
    if (SUCCEEDED(result)) {
        result = link->lpVtbl->QueryInterface(link, &IID_IPersistFile, (void**)&file);
    }
    if (SUCCEEDED(result)) {
        result = file->lpVtbl->Load(file, argv[1], STGM_READ);
    }
    if (SUCCEEDED(result)) {
        result = link->lpVtbl->GetPath(link, target, MAX_PATH, NULL, SLGP_RAWPATH);
    }
    if (SUCCEEDED(result)) {
        result = link->lpVtbl->GetWorkingDirectory(link, folder, MAX_PATH);
    }
    if (FAILED(result)) {
        fprintf(stderr, "cannot read the shortcut: 0x%08lx\n", (unsigned long)result);
        return 1;
    }
    print_line(target);
    print_line(folder);
    return 0;
}
