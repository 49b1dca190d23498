#include "base/file_replace.h"

#include "base/fault_points.h"
#include "base/file_open.h"
#include "base/file_replace_steps.h"

namespace skarveld {
namespace {

// The waits between the tries of a step that another program holds up:
// about a second in all, as scanners and indexers let go within that.
constexpr Millis kRetryPauses[] = {Millis{50}, Millis{100}, Millis{200}, Millis{300}, Millis{350}};

// Each step of a replacement is one counted file operation, which tests
// make fail; a step made to fail is not done and fails as a failing drive
// does.
template <class Step>
int counted(Step step)
{
    return fault_due(FaultPoint::file_write) ? drive_error() : step();
}

const SystemError* known_error(int code)
{
    for (const SystemError& error : system_errors()) {
        if (error.code == code) {
            return &error;
        }
    }
    return nullptr;
}

bool passes(int code)
{
    const SystemError* error = known_error(code);
    return error != nullptr && error->passes;
}

std::string words_of(int code)
{
    const SystemError* error = known_error(code);
    return error != nullptr ? error->words : "system error " + std::to_string(code);
}

// Tries `step` again while it fails with an error that passes.
template <class Step>
int with_retries(Clock& clock, Step step)
{
    int error = step();
    for (const Millis pause : kRetryPauses) {
        if (!passes(error)) {
            break;
        }
        clock.sleep_for(pause);
        error = step();
    }
    return error;
}

int write_fresh(const std::string& fresh, std::string_view bytes)
{
    NewFile file;
    int error = counted([&] { return create_new_file(fresh, file); });
    if (error != 0) {
        return error;
    }
    error = counted([&] { return write_new_file(file, bytes); });
    if (error == 0) {
        error = counted([&] { return flush_new_file(file); });
    }
    // A close made to fail still lets the file go.
    const bool close_fails = fault_due(FaultPoint::file_write);
    const int closed = close_new_file(file);
    if (error == 0) {
        error = close_fails ? drive_error() : closed;
    }
    return error;
}

}  // namespace

ReplaceStatus replace_file(const std::string& path, std::string_view bytes, Clock& clock)
{
    const std::string fresh = path + ".new";
    int error = with_retries(clock, [&] { return write_fresh(fresh, bytes); });
    if (error == 0) {
        error = with_retries(clock, [&] { return counted([&] { return move_into_place(fresh, path); }); });
    }
    if (error == 0) {
        settle_folder_of(path);
        return {};
    }
    remove_file(fresh);
    return {false, words_of(error)};
}

}  // namespace skarveld
