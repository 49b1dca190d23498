// The link against the simulator double, loaded from its built library the
// way the product loads SimConnect: run-time binding, registration, checked
// messages, identification and the module presence answer.
#include <gtest/gtest.h>

#include "base/clock.h"
#include "sim/aircraft_identification.h"
#include "sim/module_contract.h"
#include "sim/registration.h"
#include "sim/sim_link.h"
#include "simdouble/library_paths.h"

namespace skarveld {
namespace {

namespace sc = simconnect;

struct Seen {
    int messages = 0;
    int malformed = 0;
    bool sim_start = false;
    bool model = false;
    bool fbw_probe = false;
    double ping_area = 0.0;
    bool ping_answered = false;
    AircraftIdentification id;
};

void SKARVELD_SIMCONNECT_CALL collect(sc::SIMCONNECT_RECV* pData, sc::DWORD cbData, void* pContext)
{
    auto* seen = static_cast<Seen*>(pContext);
    ++seen->messages;
    SimMessage message;
    const SimDecode result = decode_sim_message(pData, cbData, message);
    if (result == SimDecode::Malformed) {
        ++seen->malformed;
        return;
    }
    if (result != SimDecode::Ok) {
        return;
    }
    seen->sim_start |= message.dwID == SimMessageKind::Event && message.uEventID == 1;
    seen->model |= message.dwID == SimMessageKind::ObjectData && message.dwRequestID == 50;
    seen->fbw_probe |= identify_client_data(seen->id, message, ProbeSet::All) && message.dwRequestID == 119;
    identify_object_data(seen->id, message);
    if (message.dwID == SimMessageKind::ClientData && message.dwRequestID == 148) {
        seen->ping_area = message.value;
        seen->ping_answered = true;
    }
}

// Pumps until `done` holds; the double runs on the wall clock, so this
// waits for frames, bounded so that a silent double fails instead of hanging.
template <class Done>
bool pump_until(SimLink& link, Seen& seen, Done done)
{
    for (int pass = 0; pass < 5000 && !done(); ++pass) {
        if (link.call_dispatch(&collect, &seen) != SimStatus::Ok) {
            return false;
        }
        real_clock().sleep_for(Millis(1));
    }
    return done();
}

TEST(SimLinkWithDouble, RegistersReadsEveryMessageAndGetsThePresenceAnswer)
{
    SimLink link(SIMDOUBLE_LIBRARY_PATH);
    ASSERT_EQ(link.open(), SimStatus::Ok);
    register_all(link);

    Seen seen;
    ASSERT_TRUE(pump_until(link, seen, [&] { return seen.sim_start && seen.model && seen.fbw_probe; }))
        << seen.messages << " messages";
    select_aircraft(seen.id);
    EXPECT_EQ(seen.id.acf, 3) << "the double's default Airbus";
    EXPECT_EQ(seen.id.aircraft, kDefaultProfile);

    link.transmit(kPingEvent, ping_request_word);
    ASSERT_TRUE(pump_until(link, seen, [&] { return seen.ping_answered; }));
    EXPECT_EQ(seen.ping_area, static_cast<double>(ping));
    EXPECT_EQ(seen.malformed, 0) << "of " << seen.messages << " messages";

    link.close();
    EXPECT_FALSE(link.connected());
}

}  // namespace
}  // namespace skarveld
