#include "setup/line_reader.h"

#include <array>
#include <cstdio>

#include "base/file_open.h"

namespace skarveld {
namespace {

// Collects one line at a time, holding at most max_length + 1 characters (the
// extra one for a "\r" before the "\n").
class LineCollector {
public:
    LineCollector(std::size_t max_length, const std::function<void(std::string_view)>& on_line)
        : max_length_(max_length), on_line_(on_line)
    {
    }

    void add(char c)
    {
        if (c == '\n') {
            finish();
        } else if (line_.size() <= max_length_) {
            line_.push_back(c);
        } else {
            too_long_ = true;
        }
    }

    void finish()
    {
        if (!line_.empty() && line_.back() == '\r') {
            line_.pop_back();
        }
        if (!too_long_ && line_.size() <= max_length_) {
            on_line_(line_);
        }
        line_.clear();
        too_long_ = false;
    }

    bool pending() const { return !line_.empty() || too_long_; }

private:
    std::size_t max_length_;
    const std::function<void(std::string_view)>& on_line_;
    std::string line_;
    bool too_long_ = false;
};

}  // namespace

bool read_lines(const std::string& path, std::size_t max_length,
                const std::function<void(std::string_view)>& on_line)
{
    std::FILE* file = open_file(path, "rb");
    if (file == nullptr) {
        return false;
    }
    LineCollector lines(max_length, on_line);
    std::array<char, 4096> chunk;
    std::size_t total = 0;
    std::size_t got = 0;
    while (total < kMaxReadBytes && (got = std::fread(chunk.data(), 1, chunk.size(), file)) > 0) {
        total += got;
        for (std::size_t i = 0; i < got; ++i) {
            lines.add(chunk[i]);
        }
    }
    // The last line of a complete file needs no line end; the tail of a file
    // cut at the size limit is not trusted.
    if (std::feof(file) != 0 && lines.pending()) {
        lines.finish();
    }
    std::fclose(file);
    return true;
}

}  // namespace skarveld
