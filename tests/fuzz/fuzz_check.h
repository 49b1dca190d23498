#pragma once
// What the fuzz targets share: the property check and a reader of the
// fuzzer's bytes. A failed check is a finding: under libFuzzer it aborts, so
// the input is kept as a crash; in the replay driver it fails the running
// test and names the corpus file.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace skarveld::fuzz {

// Defined by fuzz_check.cpp (libFuzzer) and by the replay driver.
void failed(const char* condition, const char* file, int line);

// The fuzzer's bytes, taken from the front; once they run out every read
// gives zeros, so a target never has to check for the end on its own.
class Input {
public:
    Input(const std::uint8_t* data, std::size_t size) : data_(data), left_(size) {}

    bool empty() const { return left_ == 0; }
    std::size_t left() const { return left_; }

    std::uint8_t byte()
    {
        if (left_ == 0) {
            return 0;
        }
        --left_;
        return *data_++;
    }

    std::uint16_t u16() { return static_cast<std::uint16_t>(byte() | (byte() << 8)); }

    std::uint32_t u32() { return static_cast<std::uint32_t>(u16()) | (static_cast<std::uint32_t>(u16()) << 16); }

    template <typename T>
    T raw()
    {
        unsigned char bytes[sizeof(T)] = {};
        for (unsigned char& b : bytes) {
            b = byte();
        }
        T value;
        std::memcpy(&value, bytes, sizeof value);
        return value;
    }

    // Up to `count` bytes, fewer at the end of the input.
    std::string_view bytes(std::size_t count)
    {
        const std::size_t taken = count < left_ ? count : left_;
        const std::string_view view(reinterpret_cast<const char*>(data_), taken);
        data_ += taken;
        left_ -= taken;
        return view;
    }

private:
    const std::uint8_t* data_;
    std::size_t left_;
};

}  // namespace skarveld::fuzz

#define FUZZ_CHECK(condition) \
    ((condition) ? static_cast<void>(0) : ::skarveld::fuzz::failed(#condition, __FILE__, __LINE__))
