/*
 * Checks which messages a client receives from each dispatch, in what order and with which bytes.
 * A Session must be open before register_subset runs, because the registrations need its handle;
 * after that each dispatch plays one simulation frame and replaces `received`. The small builder
 * functions produce the expected messages with the ids that register_subset chose, so a change to
 * those ids has to be made in both places. What a client transmitted comes first in a dispatch,
 * then system events, then simulation data, then the areas sent every frame.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "double_session.h"
#include "sim/module_contract.h"

namespace skarveld::simdouble {
namespace {

using test::Bytes;
using test::Session;

// System events carry this in their group field, while notification() expects the real group 0.
constexpr sc::DWORD kUnknownGroup = sc::SIMCONNECT_RECV_EVENT::UNKNOWN_GROUP;
// Serves both as the flag of a request and as the flags field of its answer. A tagged answer has
// the datum id before the value, which makes it four bytes longer.
constexpr sc::DWORD kTagged = sc::SIMCONNECT_DATA_REQUEST_FLAG_TAGGED;

// The last statement ends in a newline so that tests can append further statements to this text.
constexpr const char* kScenario =
    "clock step\n"
    "model \"A20N\"\n"
    "simvar \"AUTOPILOT HEADING LOCK DIR:3\" 275\n"
    "area \"Halcyonwerk-fbw\" 1\n";

// The bridge's registration in miniature: both system events, a string and
// a float definition, the every-frame area and the presence area, and three
// events in notification group 0.
void register_subset(Session& s)
{
    // A failed ASSERT leaves only this helper; a test that calls it directly carries on with an
    // incomplete registration.
    SimConnectDouble& sim = *s.sim;
    const sc::HANDLE h = s.handle;
    ASSERT_EQ(sim.SubscribeToSystemEvent(h, 1, "SimStart"), sc::kResultOk);
    // The clock test subscribes with "FRAME" and gets the same message, so upper and lower case do
    // not matter in this name.
    ASSERT_EQ(sim.SubscribeToSystemEvent(h, 3, "frame"), sc::kResultOk);
    ASSERT_EQ(sim.AddToDataDefinition(h, 50, "ATC MODEL", nullptr, sc::SIMCONNECT_DATATYPE_STRING256, 0, 50),
              sc::kResultOk);
    ASSERT_EQ(sim.AddToDataDefinition(h, 54, "AUTOPILOT HEADING LOCK DIR:3", "Degrees",
                                      sc::SIMCONNECT_DATATYPE_FLOAT32, 0, 54),
              sc::kResultOk);
    // Request, definition and datum share one number here, so it turns up three times in each
    // answer. The answers come in the order of these requests, 50 before 54.
    for (sc::DWORD id : {50u, 54u}) {
        ASSERT_EQ(sim.RequestDataOnSimObject(h, id, id, sc::SIMCONNECT_OBJECT_ID_USER, sc::SIMCONNECT_PERIOD_SIM_FRAME,
                                             kTagged, 0, 0, 0),
                  sc::kResultOk);
    }
    struct Area {
        const char* name;
        sc::DWORD id;
        sc::SIMCONNECT_CLIENT_DATA_PERIOD period;
    };
    // Definition and request ids are offset from the area id so that a mix-up shows in the bytes:
    // area 19 has definition 18 and request 119. Area 48 is requested on set, so it arrives only
    // after a write and not with every frame.
    for (const Area& area : {Area{"Halcyonwerk-fbw", 19, sc::SIMCONNECT_CLIENT_DATA_PERIOD_VISUAL_FRAME},
                             Area{"Brindlecove_PING", 48, sc::SIMCONNECT_CLIENT_DATA_PERIOD_ON_SET}}) {
        ASSERT_EQ(sim.MapClientDataNameToID(h, area.name, area.id), sc::kResultOk);
        ASSERT_EQ(sim.AddToClientDataDefinition(h, area.id - 1, sc::SIMCONNECT_CLIENTDATAOFFSET_AUTO, 8, 0,
                                                sc::SIMCONNECT_UNUSED),
                  sc::kResultOk);
        // Creating the area matters without the module: a created area can then arrive as zeros, a
        // merely mapped one cannot.
        ASSERT_EQ(sim.CreateClientData(h, area.id, 8, 0), sc::kResultOk);
        ASSERT_EQ(sim.RequestClientData(h, area.id, area.id + 100, area.id - 1, area.period, 0, 0, 0, 0),
                  sc::kResultOk);
    }
    struct Event {
        sc::DWORD id;
        const char* name;
    };
    for (const Event& event :
         {Event{236, "HEADING_BUG_INC"}, Event{240, "My.event"}, Event{345, "Brindlecove-lvar_access.PING"}}) {
        ASSERT_EQ(sim.MapClientEventToSimEvent(h, event.id, event.name), sc::kResultOk);
        // Membership in the group is what makes a transmitted event come back to the client as a
        // notification.
        ASSERT_EQ(sim.AddClientEventToNotificationGroup(h, 0, event.id, 1), sc::kResultOk);
    }
}

// 12 header bytes and three fields make 24. The message kind 4 is the same as for a client event;
// the group and the event id tell them apart.
std::vector<std::byte> sim_start() { return Bytes().header(24, 4).u32(kUnknownGroup).u32(1).u32(0).data(); }

// Extends the event layout by two floats, the frame rate and the simulation rate: 24 + 8 = 32
// bytes.
std::vector<std::byte> frame(float rate)
{
    return Bytes().header(32, 7).u32(kUnknownGroup).u32(3).u32(0).f32(30).f32(rate).data();
}

// Header and seven fields take 40 bytes, the datum tag 4 and the fixed text field 256, which gives
// 300 however short the text is.
std::vector<std::byte> model(std::string_view text)
{
    return Bytes().header(300, 8).u32(50).u32(0).u32(50).u32(kTagged).u32(1).u32(1).u32(1).u32(50).text(text, 256)
        .data();
}

std::vector<std::byte> heading(float value)
{
    return Bytes().header(48, 8).u32(54).u32(0).u32(54).u32(kTagged).u32(1).u32(1).u32(1).u32(54).f32(value).data();
}

// Untagged, so the eight-byte value follows the 40 bytes of header and fields directly, 48 in all.
std::vector<std::byte> area(sc::DWORD area_id, double value)
{
    return Bytes().header(48, 16).u32(area_id + 100).u32(0).u32(area_id - 1).u32(0).u32(1).u32(1).u32(1).f64(value)
        .data();
}

std::vector<std::byte> notification(sc::DWORD event, sc::DWORD data)
{
    return Bytes().header(24, 4).u32(0).u32(event).u32(data).data();
}

class Delivery : public ::testing::Test {
protected:
    void SetUp() override
    {
        // GoogleTest skips the test body after a fatal failure in SetUp, including one raised
        // inside register_subset.
        ASSERT_EQ(s.open(), sc::kResultOk);
        register_subset(s);
    }
    Session s{kScenario};
};

TEST_F(Delivery, FirstFrameBringsSimStartThenFrameDataAndAreaInOrder)
{
    ASSERT_EQ(s.dispatch(), sc::kResultOk);
    const std::vector<std::vector<std::byte>> expected = {sim_start(), frame(1), model("A20N"), heading(275),
                                                          area(19, 1)};
    // Area 48 is absent although it was requested, because nothing has written it yet.
    EXPECT_EQ(s.received, expected);

    ASSERT_EQ(s.dispatch(), sc::kResultOk);
    // SimStart is reported once, so the second dispatch begins with the frame event.
    const std::vector<std::vector<std::byte>> next = {frame(1), model("A20N"), heading(275), area(19, 1)};
    EXPECT_EQ(s.received, next);
}

TEST_F(Delivery, TransmittedEventsComeBackBeforeTheNextFrame)
{
    // Takes SimStart out of the way, so the next dispatch holds only the events and an ordinary
    // frame.
    ASSERT_EQ(s.dispatch(), sc::kResultOk);
    ASSERT_EQ(s.sim->TransmitClientEvent(s.handle, 0, 236, 0, sc::SIMCONNECT_GROUP_PRIORITY_HIGHEST,
                                         sc::SIMCONNECT_EVENT_FLAG_GROUPID_IS_PRIORITY),
              sc::kResultOk);
    // The literals 1 and 16 are the values of the priority and the flag spelt out in the call
    // above.
    ASSERT_EQ(s.sim->TransmitClientEvent(s.handle, 0, 240, 7, 1, 16), sc::kResultOk);
    ASSERT_EQ(s.dispatch(), sc::kResultOk);
    // Event 236 has already raised the heading from 275 to 276 when the frame's data is gathered.
    // Event 240 is only echoed with its data word 7.
    const std::vector<std::vector<std::byte>> expected = {notification(236, 0), notification(240, 7), frame(1),
                                                          model("A20N"), heading(276), area(19, 1)};
    EXPECT_EQ(s.received, expected);
}

TEST_F(Delivery, PingIsAnsweredInThePresenceAreaOnlyWithTheAgreedWord)
{
    const auto word = static_cast<sc::DWORD>(ping_request_word);
    // A wrong data word first: the event is still echoed to the group, but no area message may
    // answer it.
    ASSERT_EQ(s.sim->TransmitClientEvent(s.handle, 0, 345, 48, 1, 16), sc::kResultOk);
    ASSERT_EQ(s.sim->TransmitClientEvent(s.handle, 0, 345, word, 1, 16), sc::kResultOk);
    ASSERT_EQ(s.dispatch(), sc::kResultOk);
    // Both notifications and the single answer precede SimStart, which is still pending because
    // this is the first dispatch.
    const std::vector<std::vector<std::byte>> expected = {
        notification(345, 48), notification(345, word), area(48, ping), sim_start(), frame(1), model("A20N"),
        heading(275),          area(19, 1)};
    EXPECT_EQ(s.received, expected);
}

TEST_F(Delivery, WrittenValueArrivesInTheNextFrame)
{
    float value = 180;
    // The flags are 0, so the bytes are the bare float without a datum tag, although the
    // definition's requests are tagged.
    ASSERT_EQ(s.sim->SetDataOnSimObject(s.handle, 54, 0, 0, 0, sizeof value, &value), sc::kResultOk);
    ASSERT_EQ(s.dispatch(), sc::kResultOk);
    ASSERT_EQ(s.received.size(), 5u);
    // Index 3 follows SimStart, the frame event and the model text.
    EXPECT_EQ(s.received[3], heading(180));
}

TEST_F(Delivery, UntaggedOnceRequestIsAnsweredOnce)
{
    ASSERT_EQ(s.sim->RequestDataOnSimObject(s.handle, 99, 54, 0, sc::SIMCONNECT_PERIOD_ONCE, 0, 0, 0, 0),
              sc::kResultOk);
    ASSERT_EQ(s.dispatch(), sc::kResultOk);
    // Without the tag the message is 40 + 4 = 44 bytes, against 48 for the tagged heading.
    const auto once = Bytes().header(44, 8).u32(99).u32(0).u32(54).u32(0).u32(1).u32(1).u32(1).f32(275).data();
    ASSERT_EQ(s.received.size(), 6u);
    // It comes after the two periodic answers, whose requests were made earlier, and before the
    // area.
    EXPECT_EQ(s.received[4], once);
    ASSERT_EQ(s.dispatch(), sc::kResultOk);
    // Frame, model, heading and area 19 remain; the single request is used up.
    EXPECT_EQ(s.received.size(), 4u);
}

TEST(DeliveryModule, WithoutTheModuleNoAreaEverArrives)
{
    Session s(std::string(kScenario) + "module absent\n");
    ASSERT_EQ(s.open(), sc::kResultOk);
    register_subset(s);
    ASSERT_EQ(s.sim->TransmitClientEvent(s.handle, 0, 345, static_cast<sc::DWORD>(ping_request_word), 1, 16),
              sc::kResultOk);
    ASSERT_EQ(s.dispatch(), sc::kResultOk);
    // The registrations succeed and the ping is echoed all the same; only the areas are missing,
    // even the one to which the scenario gives a value.
    const std::vector<std::vector<std::byte>> expected = {
        notification(345, static_cast<sc::DWORD>(ping_request_word)), sim_start(), frame(1), model("A20N"),
        heading(275)};
    EXPECT_EQ(s.received, expected);
}

// The simulator delivers an area the client created itself even when no
// module writes it: all zeros, on the request's own period. An area the
// client only mapped does not exist without the module.
TEST(DeliveryModule, CreatedAreasArriveAsZerosWithoutTheModuleWhenTheScenarioSaysSo)
{
    struct Case {
        const char* id;
        const char* statement;
        std::size_t areas;  // area-19 messages in each frame
    };
    constexpr Case kCases[] = {
        {"silent", "created areas silent\n", 0},
        {"zero", "created areas zero\n", 1},
    };
    for (const Case& c : kCases) {
        Session s(std::string(kScenario) + "module absent\n" + c.statement);
        ASSERT_EQ(s.open(), sc::kResultOk) << c.id;
        register_subset(s);
        // Area 47 is mapped, defined and requested but never created. These calls succeed anyway,
        // so the gap shows only in what is delivered.
        ASSERT_EQ(s.sim->MapClientDataNameToID(s.handle, "Halcyonwerk-A320", 47), sc::kResultOk) << c.id;
        ASSERT_EQ(s.sim->AddToClientDataDefinition(s.handle, 46, sc::SIMCONNECT_CLIENTDATAOFFSET_AUTO, 8, 0,
                                                   sc::SIMCONNECT_UNUSED),
                  sc::kResultOk);
        ASSERT_EQ(s.sim->RequestClientData(s.handle, 47, 147, 46, sc::SIMCONNECT_CLIENT_DATA_PERIOD_VISUAL_FRAME, 0,
                                           0, 0, 0),
                  sc::kResultOk);
        for (int frame = 1; frame <= 3; ++frame) {
            ASSERT_EQ(s.dispatch(), sc::kResultOk) << c.id;
            // One zero for the "zero" row, an empty list for the "silent" row.
            EXPECT_EQ(s.delivered(19), std::vector<double>(c.areas, 0.0)) << c.id << " frame " << frame;
            EXPECT_TRUE(s.delivered(47).empty()) << c.id << ": never created";
            // Frame event, model and heading make three messages, and SimStart adds a fourth to
            // the first frame.
            ASSERT_EQ(s.kinds().size(), (frame == 1 ? 4u : 3u) + c.areas) << c.id;
        }
        s.transmit(345, static_cast<sc::DWORD>(ping_request_word));
        ASSERT_EQ(s.dispatch(), sc::kResultOk) << c.id;
        // Area 48 was created too, but its on-set request needs a write, so it stays silent even
        // where created areas arrive as zeros.
        EXPECT_TRUE(s.delivered(48).empty()) << c.id << ": nobody answers the ping";
    }
}

// The library's buffer may be longer than the message in it; the padding
// follows each message and its dwSize does not count it.
TEST(DeliveryBuffers, PaddedMessagesKeepTheirOwnSize)
{
    // The timed statement ends the padding at the second frame, so both states are seen in one
    // session.
    Session s(std::string(kScenario) + "pad messages 5\nat 2 pad messages 0\n");
    ASSERT_EQ(s.open(), sc::kResultOk);
    register_subset(s);
    // Appends to a copy and leaves the size field alone: a padded SimStart is 29 bytes long and
    // still states 24.
    const auto pad = [](std::vector<std::byte> message) {
        message.insert(message.end(), 5, std::byte{0xFF});
        return message;
    };
    ASSERT_EQ(s.dispatch(), sc::kResultOk);
    const std::vector<std::vector<std::byte>> padded = {pad(sim_start()), pad(frame(1)), pad(model("A20N")),
                                                        pad(heading(275)), pad(area(19, 1))};
    EXPECT_EQ(s.received, padded);

    ASSERT_EQ(s.dispatch(), sc::kResultOk);
    const std::vector<std::vector<std::byte>> plain = {frame(1), model("A20N"), heading(275), area(19, 1)};
    EXPECT_EQ(s.received, plain) << "padding ends when the scenario says so";
}

TEST(DeliveryClock, ZuluTimeRunsAtTheSimulationRate)
{
    Session s("clock step 30\nrate 2\nsimvar \"ZULU TIME\" 86399");
    ASSERT_EQ(s.open(), sc::kResultOk);
    ASSERT_EQ(s.sim->SubscribeToSystemEvent(s.handle, 3, "FRAME"), sc::kResultOk);
    ASSERT_EQ(s.sim->AddToDataDefinition(s.handle, 66, "ZULU TIME", "Seconds", sc::SIMCONNECT_DATATYPE_FLOAT32, 0, 66),
              sc::kResultOk);
    ASSERT_EQ(s.sim->RequestDataOnSimObject(s.handle, 66, 66, 0, sc::SIMCONNECT_PERIOD_SIM_FRAME, kTagged, 0, 0, 0),
              sc::kResultOk);
    // Each dispatch clears `received`, so after the loop it holds the thirtieth frame only.
    for (int i = 0; i < 30; ++i) {
        ASSERT_EQ(s.dispatch(), sc::kResultOk);
    }
    // Thirty frames at 30 per second and rate 2 are two simulated seconds,
    // across midnight.
    ASSERT_EQ(s.received.size(), 2u);
    EXPECT_EQ(s.received[0], frame(2));
    float zulu = 0;
    // The value starts at 44, after 40 bytes of header and fields and the four-byte datum tag.
    std::memcpy(&zulu, s.received[1].data() + 44, sizeof zulu);
    // 86399 + 2 is 86401, which wraps at 86400 to 1. The tolerance absorbs rounding from thirty
    // small steps.
    EXPECT_NEAR(zulu, 1.0, 1e-3);
}

}  // namespace
}  // namespace skarveld::simdouble
