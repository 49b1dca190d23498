#include "profiles/flybywire/flybywire_build_info.h"

#include "setup/line_reader.h"
#include "setup/path_text.h"

namespace skarveld {
namespace {

constexpr std::string_view kBuildInfoFile = "flybywire-aircraft-a320-neo/a32nx_build_info.json";
constexpr std::string_view kReleaseKey = "pretty_release_name";
constexpr std::size_t kReleaseKeyOffset = 5;
constexpr std::size_t kReleaseLineMinimum = 25;
// The file holds a few short lines; longer ones cannot be the release line
// that matters and are skipped whole.
constexpr std::size_t kMaxLineLength = 4096;
constexpr std::string_view kWhitespace = " \t\r\n\v\f";

bool is_release_line(std::string_view line)
{
    return line.size() >= kReleaseLineMinimum &&
           line.substr(kReleaseKeyOffset, kReleaseKey.size()) == kReleaseKey;
}

// Walks the lines as a stream read would: the first whitespace-delimited word
// is skipped (across blank lines), and what follows it on its line is the
// first line looked at.
class ReleaseSearch {
public:
    void line(std::string_view text)
    {
        if (found_) {
            return;
        }
        if (!word_skipped_) {
            const std::size_t start = text.find_first_not_of(kWhitespace);
            if (start == std::string_view::npos) {
                return;
            }
            const std::size_t end = text.find_first_of(kWhitespace, start);
            text = end == std::string_view::npos ? std::string_view() : text.substr(end);
            word_skipped_ = true;
        }
        if (is_release_line(text)) {
            found_ = true;
            stable_ = text.find("stable") != std::string_view::npos;
        }
    }
    bool stable() const { return found_ && stable_; }

private:
    bool word_skipped_ = false;
    bool found_ = false;
    bool stable_ = false;
};

}  // namespace

std::string fbw_build_info_path(std::string_view community_folder)
{
    return join_path(community_folder, kBuildInfoFile);
}

int read_fbw_ver_dev(const std::string& path)
{
    ReleaseSearch search;
    if (!read_lines(path, kMaxLineLength, [&search](std::string_view line) { search.line(line); })) {
        return 1;
    }
    return search.stable() ? 0 : 1;
}

}  // namespace skarveld
