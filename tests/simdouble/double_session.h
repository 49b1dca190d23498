#pragma once
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "simdouble/simconnect_double.h"
#include "support/fake_clock.h"

namespace skarveld::simdouble::test {

// Expected message bytes, written field by field in wire order.
class Bytes {
public:
    Bytes& u32(std::uint32_t value) { return raw(&value, sizeof value); }
    Bytes& f32(float value) { return raw(&value, sizeof value); }
    Bytes& f64(double value) { return raw(&value, sizeof value); }
    // A fixed text field: the characters, then zeros up to `width`.
    Bytes& text(std::string_view value, std::size_t width)
    {
        raw(value.data(), value.size());
        data_.insert(data_.end(), width - value.size(), std::byte{0});
        return *this;
    }
    // The common header: dwSize (the whole message), dwVersion, dwID.
    Bytes& header(std::uint32_t size, std::uint32_t id) { return u32(size).u32(kServerVersion).u32(id); }
    const std::vector<std::byte>& data() const { return data_; }

private:
    Bytes& raw(const void* value, std::size_t size)
    {
        const auto* bytes = static_cast<const std::byte*>(value);
        data_.insert(data_.end(), bytes, bytes + size);
        return *this;
    }
    std::vector<std::byte> data_;
};

// A SimConnectDouble on a fake clock with a client that keeps every message
// it is handed, byte for byte.
class Session {
public:
    explicit Session(std::string_view scenario_text)
    {
        Scenario scenario;
        const auto error = parse_scenario(scenario_text, scenario);
        EXPECT_FALSE(error) << (error ? error->message : "");
        sim = std::make_unique<SimConnectDouble>(scenario, clock, recorder);
    }

    sc::HRESULT open() { return sim->Open(&handle, "Brindlecove", nullptr, 0, nullptr, 0); }

    // One dispatch; `received` holds what it delivered.
    sc::HRESULT dispatch()
    {
        received.clear();
        return sim->CallDispatch(handle, &Session::collect, this);
    }

    // What arrived, as dwID values in order.
    std::vector<sc::DWORD> kinds() const
    {
        std::vector<sc::DWORD> ids;
        for (const auto& message : received) {
            sc::SIMCONNECT_RECV recv{};
            std::memcpy(&recv, message.data(), sizeof recv);
            ids.push_back(recv.dwID);
        }
        return ids;
    }

    skarveld::test::FakeClock clock;
    Recorder recorder;
    std::unique_ptr<SimConnectDouble> sim;
    sc::HANDLE handle = nullptr;
    std::vector<std::vector<std::byte>> received;

private:
    static void SKARVELD_SIMCONNECT_CALL collect(sc::SIMCONNECT_RECV* data, sc::DWORD size, void* context)
    {
        auto* self = static_cast<Session*>(context);
        const auto* bytes = reinterpret_cast<const std::byte*>(data);
        self->received.emplace_back(bytes, bytes + size);
    }
};

}  // namespace skarveld::simdouble::test
