#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>

#include "sim/checked_ids.h"
#include "sim/recording_registrar.h"
#include "sim/registration.h"

namespace skarveld {
namespace {

using test::RecordingRegistrar;
using Fn = RecordingRegistrar::Fn;

// A name registered under two ids is accepted under each, and each call
// returns its own id rather than the first row holding the name.
static_assert(event_id(221, "AUTO_THROTTLE_ARM") == 221);
static_assert(event_id(252, "AUTO_THROTTLE_ARM") == 252);

// A checked id with the registration call that names it.
struct CheckedName {
    Fn call;
    std::uint32_t id;
    std::string_view name;
};
consteval CheckedName event(std::uint32_t id, std::string_view name)
{
    return {Fn::MapClientEventToSimEvent, event_id(id, name), name};
}
consteval CheckedName area(std::uint32_t id, std::string_view name)
{
    return {Fn::MapClientDataNameToID, area_id(id, name), name};
}
consteval CheckedName definition(std::uint32_t id, std::string_view name)
{
    return {Fn::AddToDataDefinition, definition_id(id, name), name};
}

// First and last rows of each table; ATC MODEL sits before ATC NAME in
// kAircraftVariables but under the higher definition.
constexpr CheckedName kCheckedNames[] = {
    event(201, "AP_ALT_VAR_INC"),
    event(743, "Brindlecove-lvar_access.EVENT_FBW_EFIS_R_BARO_DEC"),
    area(1, "Halcyonwerk-SPD"),
    area(226, "Brindlecove_FBW_FCU_HDG_TRK_OUT"),
    definition(47, "ATC TYPE"),
    definition(50, "ATC MODEL"),
    definition(51, "TITLE"),
    definition(52, "AUTOPILOT AIRSPEED HOLD VAR:1"),
    definition(70, "KOHLSMAN SETTING HG:2"),
};

// The name registration hands the simulator for an id, empty when it never
// registers that id with that call.
std::string registered_name(const RecordingRegistrar& recorder, Fn call, std::uint32_t id)
{
    for (const RecordingRegistrar::Call& recorded : recorder.calls) {
        if (recorded.fn == call && recorded.args.front() == id) {
            return recorded.texts.front();
        }
    }
    return "";
}

TEST(CheckedIds, NameWhatRegistrationRegistersUnderTheId)
{
    RecordingRegistrar recorder;
    register_all(recorder);
    for (const CheckedName& checked : kCheckedNames) {
        EXPECT_EQ(registered_name(recorder, checked.call, checked.id), checked.name) << "id " << checked.id;
    }
}

}  // namespace
}  // namespace skarveld
