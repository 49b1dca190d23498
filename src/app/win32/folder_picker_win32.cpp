/*
 * Runs the shell's folder dialog once per call: created, given its options and start folder,
 * shown, then asked for its result. Each COM object is released by the function that obtained it.
 */
#include "app/win32/folder_picker_win32.h"

#include <shobjidl.h>

#include "base/wide_text.h"

namespace skarveld::win32 {
namespace {

void start_in(IFileOpenDialog* dialog, const std::optional<std::string>& start)
{
    if (!start) {
        return;
    }
    IShellItem* folder = nullptr;
    // A start path the shell can't resolve is ignored, and the dialog opens where it would have
    // without one.
    if (SUCCEEDED(SHCreateItemFromParsingName(utf16_of(*start).c_str(), nullptr, IID_PPV_ARGS(&folder)))) {
        dialog->SetFolder(folder);
        folder->Release();
    }
}

std::optional<std::string> chosen_path(IFileOpenDialog* dialog)
{
    IShellItem* item = nullptr;
    if (FAILED(dialog->GetResult(&item))) {
        return std::nullopt;
    }
    std::optional<std::string> path;
    PWSTR text = nullptr;
    if (SUCCEEDED(item->GetDisplayName(SIGDN_FILESYSPATH, &text))) {
        path = utf8_of(text);
        // The shell allocated this string for the caller, so it is freed once the UTF-8 copy
        // exists.
        CoTaskMemFree(text);
    }
    item->Release();
    return path;
}

}  // namespace

std::optional<std::string> pick_folder(HWND owner, const std::optional<std::string>& start)
{
    IFileOpenDialog* dialog = nullptr;
    if (FAILED(CoCreateInstance(CLSID_FileOpenDialog, nullptr, CLSCTX_INPROC_SERVER, IID_PPV_ARGS(&dialog)))) {
        return std::nullopt;
    }
    DWORD options = 0;
    dialog->GetOptions(&options);
    // Added to the dialog's default options, which a plain set would drop.
    dialog->SetOptions(options | FOS_PICKFOLDERS | FOS_FORCEFILESYSTEM | FOS_PATHMUSTEXIST);
    start_in(dialog, start);
    std::optional<std::string> path;
    // A cancel comes back as a failure code, leaving the path empty.
    if (SUCCEEDED(dialog->Show(owner))) {
        path = chosen_path(dialog);
    }
    dialog->Release();
    return path;
}

}  // namespace skarveld::win32
