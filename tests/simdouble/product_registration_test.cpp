/*
 * Runs the bridge's real registration against the double and then checks what a connected client
 * receives. DoubleRegistrar turns each registration call into the matching call on the double and
 * notes the refused ones. The fixture opens a session and registers everything before each test,
 * so the tests start with a complete registry and an empty conversation. From there they transmit
 * events, dispatch, and read the received messages by position, which makes the order of delivery
 * part of what is tested.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "double_session.h"
#include "sim/module_contract.h"
#include "sim/registration.h"

namespace skarveld::simdouble {
namespace {

using test::Session;

// The bridge's own registration, played against the double: every call it
// makes must be one the simulator accepts.
class DoubleRegistrar final : public SimRegistrar {
public:
    // Keeps a reference and reads the session's handle at each call, so the session has to be open
    // before registration begins and has to outlive this object.
    explicit DoubleRegistrar(Session& session) : s_(session) {}

    void subscribe_to_system_event(DWORD event_id, const char* name) override
    {
        check(s_.sim->SubscribeToSystemEvent(s_.handle, event_id, name));
    }
    void add_to_data_definition(DWORD define_id, const char* datum_name, const char* units_name,
                                sc::SIMCONNECT_DATATYPE datum_type, float epsilon, DWORD datum_id) override
    {
        check(s_.sim->AddToDataDefinition(s_.handle, define_id, datum_name, units_name, datum_type, epsilon, datum_id));
    }
    void request_data_on_sim_object(DWORD request_id, DWORD define_id, DWORD object_id, sc::SIMCONNECT_PERIOD period,
                                    DWORD flags, DWORD origin, DWORD interval, DWORD limit) override
    {
        check(s_.sim->RequestDataOnSimObject(s_.handle, request_id, define_id, object_id, period, flags, origin,
                                             interval, limit));
    }
    void set_notification_group_priority(DWORD group_id, DWORD priority) override
    {
        check(s_.sim->SetNotificationGroupPriority(s_.handle, group_id, priority));
    }
    void map_client_data_name_to_id(const char* name, DWORD client_data_id) override
    {
        check(s_.sim->MapClientDataNameToID(s_.handle, name, client_data_id));
    }
    void add_to_client_data_definition(DWORD define_id, DWORD offset, DWORD size_or_type, float epsilon,
                                       DWORD datum_id) override
    {
        check(s_.sim->AddToClientDataDefinition(s_.handle, define_id, offset, size_or_type, epsilon, datum_id));
    }
    void create_client_data(DWORD client_data_id, DWORD size, DWORD flags) override
    {
        check(s_.sim->CreateClientData(s_.handle, client_data_id, size, flags));
    }
    void request_client_data(DWORD client_data_id, DWORD request_id, DWORD define_id,
                             sc::SIMCONNECT_CLIENT_DATA_PERIOD period, DWORD flags, DWORD origin, DWORD interval,
                             DWORD limit) override
    {
        check(s_.sim->RequestClientData(s_.handle, client_data_id, request_id, define_id, period, flags, origin,
                                        interval, limit));
    }
    void map_client_event_to_sim_event(DWORD event_id, const char* event_name) override
    {
        check(s_.sim->MapClientEventToSimEvent(s_.handle, event_id, event_name));
    }
    void add_client_event_to_notification_group(DWORD group_id, DWORD event_id, sc::BOOL maskable) override
    {
        check(s_.sim->AddClientEventToNotificationGroup(s_.handle, group_id, event_id, maskable));
    }

    // The recorded text of each refused call, in order, so that a failure can show the offending
    // call with its arguments.
    std::vector<std::string> refused;
    int calls = 0;

private:
    // Runs directly after the call whose result it receives. The recorder's last line therefore
    // belongs to that call; another call in between would put the wrong text in the list.
    void check(sc::HRESULT hr)
    {
        ++calls;
        if (hr != sc::kResultOk) {
            refused.push_back(s_.recorder.lines().back());
        }
    }
    Session& s_;
};

// The leading fields of a received message. The last two have their meaning for data messages
// only; in an event message other fields lie at those places.
struct Header {
    sc::DWORD size;
    sc::DWORD id;
    sc::DWORD request;
    sc::DWORD first_datum;
};

Header header_of(const std::vector<std::byte>& message)
{
    sc::SIMCONNECT_RECV_SIMOBJECT_DATA recv{};
    // Copies no more than the message holds. Event messages are shorter than this structure, and
    // the fields they do not reach stay zero.
    std::memcpy(&recv, message.data(), std::min(message.size(), sizeof recv));
    // The first word after the header is the datum id when the data is tagged, and the start of
    // the value itself when it is not.
    return {recv.dwSize, recv.dwID, recv.dwRequestID, recv.dwData};
}

class ProductRegistration : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(s.open(), sc::kResultOk);
        // The registrar can go away after SetUp, because the registrations are held by the double
        // under the session's handle.
        DoubleRegistrar registrar(s);
        register_all(registrar);
        // The message is built only when the check fails, so front() is not called on an empty
        // list.
        EXPECT_TRUE(registrar.refused.empty()) << registrar.refused.size() << " refused, first: "
                                               << registrar.refused.front();
        // Guards against a registration that does little or nothing and so has nothing refused.
        EXPECT_GT(registrar.calls, 1000);
    }
    // The script gives two areas a starting value; the 5000 comes back in the last test as the
    // altitude.
    Session s{"clock step\narea \"Halcyonwerk-fbw\" 1\narea \"Brindlecove_FENIX_ALT_RETURN\" 5000\n"};
};

// One frame for the bridge: SimStart, the frame event, every definition from
// 47 to 70 in request order, each tagged with its own id, and area 19.
TEST_F(ProductRegistration, EveryDefinitionArrivesEveryFrame)
{
    ASSERT_EQ(s.dispatch(), sc::kResultOk);
    ASSERT_EQ(s.received.size(), 2u + 24u + 1u);
    EXPECT_EQ(header_of(s.received[0]).id, sc::SIMCONNECT_RECV_ID_EVENT);
    EXPECT_EQ(header_of(s.received[1]).id, sc::SIMCONNECT_RECV_ID_EVENT_FRAME);
    for (sc::DWORD definition = 47; definition <= 70; ++definition) {
        // Two events come first, so definition 47 is at index 2 and definition 70 at index 25,
        // with the area after it at 26.
        const Header header = header_of(s.received[definition - 47 + 2]);
        const bool text = definition == 47 || definition == 49 || definition == 50 || definition == 51;
        EXPECT_EQ(header.id, sc::SIMCONNECT_RECV_ID_SIMOBJECT_DATA) << definition;
        EXPECT_EQ(header.request, definition) << definition;
        EXPECT_EQ(header.first_datum, definition) << definition;
        // The header takes 40 bytes and the datum id 4. A 256-byte string then makes 300, and a
        // four-byte float makes 48.
        EXPECT_EQ(header.size, text ? 300u : 48u) << definition;
    }
    const Header area = header_of(s.received.back());
    EXPECT_EQ(area.id, sc::SIMCONNECT_RECV_ID_CLIENT_DATA);
    // Request ids for areas are the area id plus 100, here 19 + 100.
    EXPECT_EQ(area.request, 119u);
}

// Refresh requests of every profile, as (first event, last event, first
// data word, area id minus data word); within a row event and word rise
// together. The FlyByWire marker (277, area 19) is left out: its area
// arrives with every frame, not on writes.
struct RefreshRange {
    const char* id;
    sc::DWORD first_event;
    sc::DWORD last_event;
    sc::DWORD first_word;
    int area_offset;
};

// Rows may overlap: 349 and 355 appear both alone and within a longer range, and are then sent
// twice. The word and area must agree in both rows.
constexpr RefreshRange kRefreshRanges[] = {
    {"ini-marker", 499, 499, 118, 0},
    {"fenix-a320-markers", 341, 342, 46, 0},
    {"default-ap1", 260, 260, 18, 0},
    {"default-ap2", 261, 261, 20, 0},
    {"default-trk", 278, 278, 21, 0},
    {"increment", 279, 279, 22, 0},
    {"default-show-vs", 280, 282, 23, 0},
    {"default-ls", 321, 321, 37, 0},
    {"fenix-altitude", 349, 349, 77, -26},
    {"fbw-efis", 428, 434, 83, 0},
    {"default-efis", 445, 453, 90, 0},
    {"inibuilds-speed", 355, 355, 48, 9},
    {"default-fo-navaids", 505, 506, 122, 0},
    {"fbw-fcu-values", 266, 271, 1, 0},
    {"fbw-trk", 263, 263, 7, 0},
    {"fbw-thr-loc-appr", 272, 274, 8, 0},
    {"fbw-exped", 262, 262, 11, 0},
    {"fbw-dashes-and-dots", 226, 231, 12, 0},
    {"fbw-ls", 324, 325, 38, 0},
    {"fbw-announcement", 336, 336, 44, 0},
    {"fbw-ecam", 507, 511, 124, 0},
    {"fbw-nd", 567, 567, 142, 0},
    {"fbw-vv", 624, 625, 167, 0},
    {"a380", 628, 635, 169, 0},
    {"a380-zoom", 648, 649, 177, 0},
    {"fbw-new-panels", 654, 700, 180, 0},
    {"fenix-fcu", 283, 293, 26, 0},
    {"fenix-ls-fd", 328, 331, 40, 0},
    {"fenix-announcement", 337, 337, 45, 0},
    {"fenix-returns", 347, 354, 75, -26},
    {"fenix-efis", 454, 466, 99, 0},
    {"fenix-ecam", 512, 524, 129, 0},
    {"fenix-nd", 568, 568, 143, 0},
    {"inibuilds-fcu", 355, 380, 48, 9},
    {"inibuilds-dashes", 493, 498, 112, 0},
    {"inibuilds-timers", 502, 504, 119, 0},
    {"inibuilds-efis-ecam", 569, 590, 144, 0},
    {"beluga-altitude", 652, 652, 179, 0},
};

// Each refresh request comes back as its event notification, then as the
// value of the area it names, under that area's request id.
TEST_F(ProductRegistration, ModuleAnswersEveryProfilesRefreshRequests)
{
    for (const RefreshRange& range : kRefreshRanges) {
        for (sc::DWORD event = range.first_event; event <= range.last_event; ++event) {
            // For "fenix-returns", event 349 is two after 347, so the word is 75 + 2 = 77, the
            // area is 77 - 26 = 51 and the expected request is 151.
            const sc::DWORD word = range.first_word + (event - range.first_event);
            // Added as signed numbers, because the offset can be negative.
            const auto area = static_cast<sc::DWORD>(static_cast<int>(word) + range.area_offset);
            ASSERT_EQ(s.sim->TransmitClientEvent(s.handle, 0, event, word, 1, 16), sc::kResultOk) << range.id;
            // Dispatching after each transmit keeps the answers apart: the notification and its
            // area come first in the received list, ahead of the regular frame messages.
            ASSERT_EQ(s.dispatch(), sc::kResultOk);
            // Stops the test before the indexing below if the answer is missing.
            ASSERT_GE(s.received.size(), 2u) << range.id << " event " << event;
            EXPECT_EQ(header_of(s.received[0]).id, sc::SIMCONNECT_RECV_ID_EVENT) << range.id << " event " << event;
            const Header answer = header_of(s.received[1]);
            EXPECT_EQ(answer.id, sc::SIMCONNECT_RECV_ID_CLIENT_DATA) << range.id << " event " << event;
            EXPECT_EQ(answer.request, area + 100) << range.id << " event " << event;
        }
    }
}

TEST_F(ProductRegistration, ProbesPingAndDuplicateEventNames)
{
    const sc::DWORD fenix_word = 77;
    ASSERT_EQ(s.sim->TransmitClientEvent(s.handle, 0, 349, fenix_word, 1, 16), sc::kResultOk);
    ASSERT_EQ(s.sim->TransmitClientEvent(s.handle, 0, 345, static_cast<sc::DWORD>(ping_request_word), 1, 16),
              sc::kResultOk);
    // 201 and 232 are both "AP_ALT_VAR_INC".
    ASSERT_EQ(s.sim->TransmitClientEvent(s.handle, 0, 201, 0, 1, 16), sc::kResultOk);
    // One simulator event may be mapped under two ids, whereas mapping one id twice is refused.
    // All four transmits wait in the queue for the single dispatch below.
    ASSERT_EQ(s.sim->TransmitClientEvent(s.handle, 0, 232, 0, 1, 16), sc::kResultOk);
    ASSERT_EQ(s.dispatch(), sc::kResultOk);
    double fenix_altitude = 0;
    double presence = 0;
    // Each answered request takes two places, the notification and then the area, so the values
    // are at 1 and 3. Client data is untagged here, and the double starts right at the data
    // offset.
    std::memcpy(&fenix_altitude, s.received[1].data() + sc::kObjectDataOffset, sizeof(double));
    std::memcpy(&presence, s.received[3].data() + sc::kObjectDataOffset, sizeof(double));
    EXPECT_EQ(header_of(s.received[1]).request, 151u);
    EXPECT_EQ(fenix_altitude, 5000);
    EXPECT_EQ(header_of(s.received[3]).request, 148u);
    EXPECT_EQ(presence, ping);
    float altitude = 0;
    // Notifications 349, 345 with its answers, 201, 232, then SimStart, the
    // frame event and definitions 47 to 56: 57 is the next.
    const std::vector<std::byte>& definition57 = s.received[6 + 2 + 10];
    ASSERT_EQ(header_of(definition57).request, 57u);
    // Definitions are tagged, so the float lies four bytes further on, behind its datum id.
    std::memcpy(&altitude, definition57.data() + sc::kObjectDataOffset + 4, sizeof altitude);
    // Read from the frame in the same dispatch, so the altitude events must already have taken
    // effect when that frame's data is collected.
    EXPECT_EQ(altitude, 10200.0f);
}

}  // namespace
}  // namespace skarveld::simdouble
