#pragma once
// The simulator double inside the test process: SimLink::attach binds these
// functions exactly as it binds the library's exports, while the test reads
// the double's world and call record between passes. One at a time.
#include <gtest/gtest.h>

#include <memory>
#include <mutex>
#include <string_view>

#include "base/clock.h"
#include "sim/sim_library.h"
#include "simdouble/simconnect_double.h"

namespace skarveld::test {

class InProcessDouble {
public:
    InProcessDouble(std::string_view scenario_text, const Clock& clock)
    {
        simdouble::Scenario scenario;
        const auto error = simdouble::parse_scenario(scenario_text, scenario);
        EXPECT_FALSE(error) << (error ? error->message : "");
        sim_ = std::make_unique<simdouble::SimConnectDouble>(scenario, clock, recorder_);
        current() = this;
    }
    ~InProcessDouble() { current() = nullptr; }
    InProcessDouble(const InProcessDouble&) = delete;
    InProcessDouble& operator=(const InProcessDouble&) = delete;

    SimConnectApi api() const
    {
        using D = simdouble::SimConnectDouble;
        SimConnectApi api;
        api.Open = &Forward<&D::Open>::call;
        api.Close = &Forward<&D::Close>::call;
        api.CallDispatch = &Forward<&D::CallDispatch>::call;
        api.SubscribeToSystemEvent = &Forward<&D::SubscribeToSystemEvent>::call;
        api.AddToDataDefinition = &Forward<&D::AddToDataDefinition>::call;
        api.RequestDataOnSimObject = &Forward<&D::RequestDataOnSimObject>::call;
        api.SetNotificationGroupPriority = &Forward<&D::SetNotificationGroupPriority>::call;
        api.MapClientDataNameToID = &Forward<&D::MapClientDataNameToID>::call;
        api.AddToClientDataDefinition = &Forward<&D::AddToClientDataDefinition>::call;
        api.CreateClientData = &Forward<&D::CreateClientData>::call;
        api.RequestClientData = &Forward<&D::RequestClientData>::call;
        api.MapClientEventToSimEvent = &Forward<&D::MapClientEventToSimEvent>::call;
        api.AddClientEventToNotificationGroup = &Forward<&D::AddClientEventToNotificationGroup>::call;
        api.TransmitClientEvent = &Forward<&D::TransmitClientEvent>::call;
        api.SetDataOnSimObject = &Forward<&D::SetDataOnSimObject>::call;
        return api;
    }

    // Runs `look` on the double and its call record under the lock that
    // every call from the link takes, so another thread may be pumping.
    template <class Look>
    auto inspect(Look look)
    {
        std::lock_guard<std::recursive_mutex> lock(mutex_);
        return look(*sim_, recorder_);
    }

    // Calls recorded so far whose line starts with `function`.
    int calls(std::string_view function)
    {
        return inspect([function](simdouble::SimConnectDouble&, simdouble::Recorder& recorder) {
            int count = 0;
            for (const std::string_view line : recorder.lines()) {
                if (line.starts_with(function) && line.substr(function.size()).starts_with(' ')) {
                    ++count;
                }
            }
            return count;
        });
    }

private:
    static InProcessDouble*& current()
    {
        static InProcessDouble* instance = nullptr;
        return instance;
    }

    template <auto Member>
    struct Forward;
    template <class... Args, simconnect::HRESULT (simdouble::SimConnectDouble::*Member)(Args...)>
    struct Forward<Member> {
        static simconnect::HRESULT SKARVELD_SIMCONNECT_CALL call(Args... args)
        {
            InProcessDouble* self = current();
            if (self == nullptr) {
                return simconnect::kResultFail;
            }
            std::lock_guard<std::recursive_mutex> lock(self->mutex_);
            return (self->sim_.get()->*Member)(args...);
        }
    };

    std::recursive_mutex mutex_;
    simdouble::Recorder recorder_;
    std::unique_ptr<simdouble::SimConnectDouble> sim_;
};

}  // namespace skarveld::test
