#include "base/file_replace.h"

#include <cstdio>

#include "base/fault_points.h"
#include "base/file_open.h"

namespace skarveld {
namespace {

// Each step of a replacement is one counted file operation, which tests
// make fail; a step made to fail is not done.
bool fails()
{
    return fault_due(FaultPoint::file_write);
}

bool write_new(const std::string& path, std::string_view bytes)
{
    std::FILE* file = fails() ? nullptr : open_file(path, "wb");
    if (file == nullptr) {
        return false;
    }
    const bool written = !fails() && std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    // A close made to fail still lets the file go.
    const bool close_fails = fails();
    const bool closed = std::fclose(file) == 0 && !close_fails;
    return written && closed;
}

}  // namespace

bool replace_file(const std::string& path, std::string_view bytes)
{
    const std::string fresh = path + ".new";
    if (write_new(fresh, bytes) && !fails() && move_file_over(fresh, path)) {
        return true;
    }
    remove_file(fresh);
    return false;
}

}  // namespace skarveld
