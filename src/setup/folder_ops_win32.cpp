#include <windows.h>
#include <shellapi.h>

#include <cwchar>
#include <vector>

#include "base/wide_text.h"
#include "setup/folder_ops.h"
#include "setup/path_text.h"

namespace skarveld {
namespace {

// Module folders are a few levels deep; anything deeper than this is not ours
// and is refused rather than walked.
constexpr int kMaxDepth = 64;

// FOF_NOCONFIRMATION | FOF_NOCONFIRMMKDIR | FOF_NOERRORUI: the copy never asks
// and never shows an error box.
constexpr FILEOP_FLAGS kCopyFlags = FOF_NOCONFIRMATION | FOF_NOCONFIRMMKDIR | FOF_NOERRORUI;
static_assert(kCopyFlags == 1552);

struct Entry {
    std::wstring name;
    DWORD attributes;
};

bool wide_usable_path(const std::string& path, std::wstring& wide)
{
    return usable_path(path) && widen_path(path, wide);
}

bool is_dot_entry(const wchar_t* name)
{
    return wcscmp(name, L".") == 0 || wcscmp(name, L"..") == 0;
}

// Every entry of `folder` except "." and "..", with the attributes the
// enumeration reports; a link reports itself, not what it points to.
bool list_entries(const std::wstring& folder, std::vector<Entry>& entries)
{
    WIN32_FIND_DATAW data;
    const std::wstring pattern = folder + (folder.back() == L'\\' ? L"*" : L"\\*");
    HANDLE find = FindFirstFileExW(pattern.c_str(), FindExInfoBasic, &data, FindExSearchNameMatch, nullptr, 0);
    if (find == INVALID_HANDLE_VALUE) {
        return false;
    }
    do {
        if (!is_dot_entry(data.cFileName)) {
            entries.push_back({data.cFileName, data.dwFileAttributes});
        }
    } while (FindNextFileW(find, &data));
    FindClose(find);
    return true;
}

// A symbolic link or junction goes by RemoveDirectoryW (links to folders) or
// DeleteFileW (links to files): both act on the link itself. A recursive
// shell delete could walk into the folder a junction points at.
bool remove_link(const std::wstring& path, DWORD attributes)
{
    return (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0 ? RemoveDirectoryW(path.c_str()) != 0
                                                        : DeleteFileW(path.c_str()) != 0;
}

bool remove_tree(const std::wstring& path, DWORD attributes, int depth);

bool remove_children(const std::wstring& folder, int depth)
{
    std::vector<Entry> entries;
    if (!list_entries(folder, entries)) {
        return false;
    }
    bool removed = true;
    for (const Entry& entry : entries) {
        removed = remove_tree(folder + L"\\" + entry.name, entry.attributes, depth + 1) && removed;
    }
    return removed;
}

bool remove_tree(const std::wstring& path, DWORD attributes, int depth)
{
    if ((attributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0) {
        return remove_link(path, attributes);
    }
    // A read-only file or folder refuses deletion until the flag is cleared.
    if ((attributes & FILE_ATTRIBUTE_READONLY) != 0) {
        SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_NORMAL);
    }
    if ((attributes & FILE_ATTRIBUTE_DIRECTORY) == 0) {
        return DeleteFileW(path.c_str()) != 0;
    }
    if (depth >= kMaxDepth || !remove_children(path, depth)) {
        return false;
    }
    return RemoveDirectoryW(path.c_str()) != 0;
}

bool is_missing(DWORD error)
{
    return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND;
}

// The path with its trailing separators removed, as the shell copy wants it.
std::wstring without_trailing_separator(std::wstring path)
{
    while (path.size() > 3 && path.back() == L'\\') {
        path.pop_back();
    }
    return path;
}

class Win32FolderOps final : public FolderOps {
public:
    bool is_directory(const std::string& folder) const override
    {
        std::wstring wide;
        if (!wide_usable_path(folder, wide)) {
            return false;
        }
        const DWORD attributes = GetFileAttributesW(wide.c_str());
        return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
    }

    bool has_entry(const std::string& folder, std::string_view name) const override
    {
        std::wstring wide_folder;
        std::wstring wide_name;
        std::vector<Entry> entries;
        if (!wide_usable_path(folder, wide_folder) || !widen_path(name, wide_name) ||
            !list_entries(wide_folder, entries)) {
            return false;
        }
        for (const Entry& entry : entries) {
            if (entry.name == wide_name) {
                return true;
            }
        }
        return false;
    }

    bool remove_entry(const std::string& folder, std::string_view name) override
    {
        std::wstring path;
        if (!is_plain_name(name) || !wide_usable_path(join_path(folder, name), path)) {
            return false;
        }
        const DWORD attributes = GetFileAttributesW(path.c_str());
        if (attributes == INVALID_FILE_ATTRIBUTES) {
            return is_missing(GetLastError());
        }
        return remove_tree(path, attributes, 0);
    }

    bool copy_folder_as(const std::string& source, const std::string& destination) override
    {
        std::wstring from;
        std::wstring to;
        if (!wide_usable_path(source, from) || !wide_usable_path(destination, to)) {
            return false;
        }
        // The shell copies a folder into one that exists, under its own name.
        to = without_trailing_separator(to);
        if (GetFileAttributesW(to.c_str()) != INVALID_FILE_ATTRIBUTES || !is_missing(GetLastError())) {
            return false;
        }
        // The shell takes lists of paths, each list ended by an extra NUL.
        from = without_trailing_separator(from) + L'\0';
        to += L'\0';
        SHFILEOPSTRUCTW operation{};
        operation.wFunc = FO_COPY;
        operation.pFrom = from.c_str();
        operation.pTo = to.c_str();
        operation.fFlags = kCopyFlags;
        return SHFileOperationW(&operation) == 0 && !operation.fAnyOperationsAborted;
    }

    bool rename_entry(const std::string& folder, std::string_view from, std::string_view to) override
    {
        std::wstring old_path;
        std::wstring new_path;
        if (!is_plain_name(from) || !is_plain_name(to) || !wide_usable_path(join_path(folder, from), old_path) ||
            !wide_usable_path(join_path(folder, to), new_path)) {
            return false;
        }
        // Without MOVEFILE_REPLACE_EXISTING the move never takes the place of
        // another entry; the entry's own name is refused as taken too.
        return GetFileAttributesW(new_path.c_str()) == INVALID_FILE_ATTRIBUTES &&
               MoveFileExW(old_path.c_str(), new_path.c_str(), 0) != 0;
    }
};

}  // namespace

FolderOps& real_folder_ops()
{
    static Win32FolderOps ops;
    return ops;
}

}  // namespace skarveld
