#pragma once
#include <cstddef>
#include <mutex>
#include <string>
#include <string_view>

#include "setup/setting_file.h"
#include "setup/setup_io.h"

namespace skarveld {

// The saved-folder file's content when no folder is saved.
inline constexpr const char* kNoSavedFolder = "94340634";

// Lines of the saved-folder file longer than this are skipped.
inline constexpr std::size_t kSavedFolderLineLength = 499;

// A text one thread replaces while another reads it.
class SharedText {
public:
    std::string get() const
    {
        std::lock_guard<std::mutex> lock(mutex_);
        return text_;
    }
    void set(std::string text)
    {
        std::lock_guard<std::mutex> lock(mutex_);
        text_ = std::move(text);
    }

private:
    mutable std::mutex mutex_;
    std::string text_;
};

struct InstallState {
    // The Community folder last read from or written to the saved-folder file.
    // The simulator worker builds add-on file paths from it while the window
    // thread may replace it.
    SharedText WASM_folder;
};

// The last line of the saved-folder file `pathpath`; empty when the file is
// missing, unreadable or holds no line.
std::string read_saved_folder(const std::string& pathpath);

// Reads the saved folder into `WASM_folder` (empty for the no-folder mark) and
// returns 0 when the file says no folder is saved, else 1.
int savepath(const std::string& pathpath, InstallState& state, const TextSink& trace);

// Replaces the file's content with `folder`, with no line end. Not ok, with
// the reason told in `log`, when the file cannot be written; the program then
// runs on without a saved folder. A file another program holds is tried
// again, waiting on `clock`.
ReplaceStatus write_saved_folder(const std::string& pathpath, std::string_view folder, Clock& clock = real_clock(),
                                 const TextSink& log = {});

}  // namespace skarveld
