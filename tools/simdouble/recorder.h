#pragma once
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

namespace skarveld::simdouble {

// Keeps one line per SimConnect call, in call order: in a file (appended,
// flushed after every line, so a crashed run still leaves its calls) and
// in memory for in-process tests.
class Recorder {
public:
    // `path` empty: no file. An unopenable path leaves only the memory copy.
    explicit Recorder(const std::string& path = {}, bool keep_in_memory = true);
    ~Recorder();
    Recorder(const Recorder&) = delete;
    Recorder& operator=(const Recorder&) = delete;

    void add(const std::string& line);
    const std::vector<std::string>& lines() const { return lines_; }
    bool has_file() const { return file_ != nullptr; }

private:
    std::FILE* file_ = nullptr;
    bool keep_in_memory_;
    std::vector<std::string> lines_;
};

// One call's line: "SimConnect_Name key=value ... -> 0x00000000", with
// anything learnt from the call after the result. Texts are quoted with
// C escapes, so a line never breaks and never depends on pointer values.
class CallText {
public:
    explicit CallText(std::string_view function);
    CallText& number(std::string_view key, std::uint64_t value);
    CallText& signed_number(std::string_view key, std::int64_t value);
    CallText& real(std::string_view key, float value);
    CallText& real(std::string_view key, double value);
    CallText& text(std::string_view key, const char* value);
    CallText& text(std::string_view key, std::string_view value);
    // "null" or "set": a pointer's value differs from run to run.
    CallText& pointer(std::string_view key, const void* value);
    CallText& presence(std::string_view key, bool present);
    CallText& result(std::int32_t hresult);
    // A bare word after what the call learnt ("lost").
    CallText& word(std::string_view word);
    const std::string& str() const { return line_; }

private:
    void key(std::string_view name);
    std::string line_;
};

}  // namespace skarveld::simdouble
