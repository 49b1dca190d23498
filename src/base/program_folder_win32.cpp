#include <windows.h>

#include <string_view>

#include "base/program_folder.h"
#include "base/wide_text.h"

namespace skarveld {
namespace {

// The longest path a module can have, in UTF-16 units.
constexpr DWORD kLongestPath = 32767;

// The executable's full name; a long path may come with the "\\?\" prefix,
// which the program's paths do not carry.
std::wstring executable_name()
{
    std::wstring name(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length = GetModuleFileNameW(nullptr, name.data(), static_cast<DWORD>(name.size()));
        if (length == 0) {
            return {};
        }
        if (length < name.size()) {
            name.resize(length);
            break;
        }
        if (name.size() >= kLongestPath) {
            return {};
        }
        name.resize(kLongestPath);
    }
    constexpr std::wstring_view kUncPrefix = L"\\\\?\\UNC\\";
    constexpr std::wstring_view kLongPrefix = L"\\\\?\\";
    if (name.starts_with(kUncPrefix)) {
        return L"\\\\" + name.substr(kUncPrefix.size());
    }
    return name.starts_with(kLongPrefix) ? name.substr(kLongPrefix.size()) : name;
}

}  // namespace

std::string program_path()
{
    return utf8_of(executable_name());
}

std::string program_folder()
{
    const std::wstring name = executable_name();
    const std::size_t slash = name.rfind(L'\\');
    return slash == std::wstring::npos ? std::string() : utf8_of(std::wstring_view(name).substr(0, slash));
}

}  // namespace skarveld
