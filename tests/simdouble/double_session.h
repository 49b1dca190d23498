#pragma once
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "sim/lvar_data_names.h"
#include "sim/lvar_event_names.h"
#include "simdouble/library_paths.h"
#include "simdouble/simconnect_double.h"
#include "support/fake_clock.h"

namespace skarveld::simdouble::test {

// The names the bridge registers under its event and area ids, so that
// tests check the double against the bridge's own numbering.
inline std::string_view bridge_event(std::uint32_t id) { return lvareventname[id - kFirstEvent]; }
inline std::string_view bridge_area(std::uint32_t id) { return lvardataname[id - kFirstArea]; }

// The text of a scenario shipped with the double.
inline std::string scenario_text(const std::string& name)
{
    std::ifstream file(std::string(SIMDOUBLE_SCENARIO_DIR) + "/" + name);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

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

    // Maps the bridge's event `event` under its name.
    void map_event(sc::DWORD event)
    {
        ASSERT_EQ(sim->MapClientEventToSimEvent(handle, event, std::string(bridge_event(event)).c_str()),
                  sc::kResultOk);
    }

    void transmit(sc::DWORD event, sc::DWORD data)
    {
        ASSERT_EQ(sim->TransmitClientEvent(handle, 0, event, data, sc::SIMCONNECT_GROUP_PRIORITY_HIGHEST,
                                           sc::SIMCONNECT_EVENT_FLAG_GROUPID_IS_PRIORITY),
                  sc::kResultOk);
    }

    // Asks for every write of the bridge's area `area`, as its refresh
    // replies arrive: request id area + 100.
    void watch_area(sc::DWORD area)
    {
        ASSERT_EQ(sim->MapClientDataNameToID(handle, std::string(bridge_area(area)).c_str(), area), sc::kResultOk);
        ASSERT_EQ(sim->AddToClientDataDefinition(handle, area, sc::SIMCONNECT_CLIENTDATAOFFSET_AUTO, 8, 0,
                                                 sc::SIMCONNECT_UNUSED),
                  sc::kResultOk);
        ASSERT_EQ(sim->RequestClientData(handle, area, area + 100, area, sc::SIMCONNECT_CLIENT_DATA_PERIOD_ON_SET, 0,
                                         0, 0, 0),
                  sc::kResultOk);
    }

    // The values of a watched area the last dispatch delivered, in order.
    std::vector<double> delivered(sc::DWORD area) const
    {
        std::vector<double> values;
        for (const auto& message : received) {
            sc::SIMCONNECT_RECV_CLIENT_DATA header{};
            if (message.size() < sc::kObjectDataOffset + sizeof(double)) {
                continue;
            }
            std::memcpy(&header, message.data(), sizeof header);
            if (header.dwID == sc::SIMCONNECT_RECV_ID_CLIENT_DATA && header.dwRequestID == area + 100) {
                double value = 0;
                std::memcpy(&value, message.data() + sc::kObjectDataOffset, sizeof value);
                values.push_back(value);
            }
        }
        return values;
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
