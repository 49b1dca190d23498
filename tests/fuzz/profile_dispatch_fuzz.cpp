// Each profile's dispatch fed a run of simulator messages, built from the
// input or taken raw, whole, cut short or lying about their size, through
// the real decoder; after each one the display pass, as the simulator
// worker runs it while connected.
//
// Input: the first byte picks the profile (default, FlyByWire, its newer
// variant, Fenix, iniBuilds, unsupported), the second the EFIS options; then
// one record per message, its first byte the kind (low three bits) and the
// injury (top two bits): see next_message.
//
// Properties: the identification and module numbers stay in their ranges;
// every event sent to the simulator is a registered client event and every
// write a registered definition; every panel command is one framed command
// of printable characters; and no message is ever read outside its bytes
// (each sits in an allocation of exactly its length).
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>

#include "fuzz_check.h"
#include "profiles/common/profile_pass.h"
#include "profiles/default/stock_profile.h"
#include "profiles/fenix/fenix_profile.h"
#include "profiles/flybywire/flybywire_profile.h"
#include "profiles/inibuilds/inibuilds_profile.h"
#include "profiles/unsupported/unsupported_profile.h"
#include "hardware/display_resets.h"
#include "sim/message_builder.h"
#include "sim/registration_tables.h"
#include "sim/sim_message.h"
#include "support/profile_world.h"

namespace skarveld::fuzz {
namespace {

using test::Bytes;

struct ProfileUnderTest {
    const Profile* profile;
    void (*dispatch)(const SimMessage&, ProfileContext&);
};

const ProfileUnderTest kProfiles[] = {
    {&stock_profile, dispatchRoutinestock},
    {&flybywire_profile, dispatchRoutinefbw},
    {&flybywire_new_profile, dispatchRoutinefbw_new},
    {&fenix_profile, dispatchRoutinefenix},
    {&inibuilds_profile, dispatchRoutineINI},
    {&unsupported_profile, dispatchRoutineunsupport},
};

// Datum ids around the registered ones (47 to 70), so that unknown ids come up too.
std::uint32_t near_definition(std::uint8_t byte) { return 40 + byte % 40; }

Bytes object_data(Input& input, bool any_value)
{
    const std::uint32_t request = near_definition(input.byte());
    const std::uint32_t count = input.byte() % 6;
    Bytes bytes = test::data_header(8, request, count);
    for (std::uint32_t i = 0; i < count; ++i) {
        const std::uint8_t pick = input.byte();
        const std::uint32_t id = (pick & 1) != 0 ? request : near_definition(pick >> 1);
        if (datum_type(id) == simconnect::SIMCONNECT_DATATYPE_STRING256) {
            test::put_string_datum(bytes, id, std::string(input.bytes(input.byte() % 80)));
        } else {
            const float value = any_value ? input.raw<float>() : static_cast<float>(static_cast<std::int16_t>(input.u16()));
            test::put_float_datum(bytes, id, value);
        }
    }
    return test::sized(bytes);
}

double area_value(Input& input, bool any_value)
{
    return any_value ? input.raw<double>() : static_cast<double>(static_cast<std::int16_t>(input.u16()));
}

// One message from the input: a kind built from its fields, or raw bytes;
// then perhaps cut short, its size lying or truthful, or its datum count
// replaced.
Bytes next_message(Input& input)
{
    const std::uint8_t tag = input.byte();
    const bool any_value = (tag & 8) != 0;
    Bytes bytes;
    switch (tag & 7) {
    case 0: {
        const std::string_view raw = input.bytes(input.u16() % 2048);
        return Bytes(raw.begin(), raw.end());
    }
    case 1:
        bytes = test::client_data_message(input.u16() % 400, area_value(input, any_value));
        break;
    case 2:
        bytes = object_data(input, any_value);
        break;
    case 3: {
        const std::uint8_t pick = input.byte();
        const std::uint32_t event = pick < 128 ? pick % 8 : kFirstEvent + input.u16() % (kEventCount + 20);
        bytes = test::event_message(event, input.u32());
        break;
    }
    case 4:
        bytes = test::filename_message(input.byte() % 4, std::string(input.bytes(input.byte() % 32)));
        break;
    case 5:
        bytes = test::frame_message(30.0f, any_value ? input.raw<float>() : static_cast<float>(input.byte() % 16));
        break;
    case 6:
        bytes = test::quit_message();
        break;
    default:
        // A registered area, the every-frame one among them.
        bytes = test::client_data_message(area_request(kFirstArea + input.byte() % kAreaCount),
                                          area_value(input, any_value));
        break;
    }
    switch (tag >> 6) {
    case 1:  // cut short, dwSize still claiming the whole
        bytes.resize(input.u16() % (bytes.size() + 1));
        break;
    case 2:  // cut short, dwSize telling the truth
        bytes = test::truncated(bytes, input.u16() % (bytes.size() + 1));
        break;
    case 3:  // another datum count
        if (bytes.size() >= 40) {
            bytes = test::with_define_count(bytes, input.byte() % 2 == 0 ? input.byte() % 16 : input.u32());
        }
        break;
    default:
        break;
    }
    return bytes;
}

struct World : test::ProfileWorld {
    std::size_t events_checked = 0;
    std::size_t writes_checked = 0;
    std::size_t commands_checked = 0;

    void check()
    {
        FUZZ_CHECK(id.acf >= 0 && id.acf <= 4);
        FUZZ_CHECK(id.aircraft >= 0 && id.aircraft <= 4);
        FUZZ_CHECK(module.delay_WASM >= 0 && module.delay_WASM <= 5);
        FUZZ_CHECK(module.WASM_detection == 0 || module.WASM_detection == 1);
        FUZZ_CHECK(module.WASM_notfound_prompt == 0 || module.WASM_notfound_prompt == 1);
        for (; events_checked < sim.events.size(); ++events_checked) {
            const std::uint32_t event = sim.events[events_checked].event;
            FUZZ_CHECK(event >= kFirstEvent && event < kFirstEvent + kEventCount);
        }
        for (; writes_checked < sim.writes.size(); ++writes_checked) {
            const std::uint32_t definition = sim.writes[writes_checked].definition;
            FUZZ_CHECK(definition >= kFirstDefinition && definition <= kLastDefinition);
        }
        for (; commands_checked < panel.commands.size(); ++commands_checked) {
            const std::string& command = panel.commands[commands_checked];
            FUZZ_CHECK(command.size() >= 2 && command.size() <= 20);
            FUZZ_CHECK(!command.empty() && command.back() == ',');
            FUZZ_CHECK(command.find(',') == command.size() - 1);
            for (const char c : command) {
                FUZZ_CHECK(c >= 0x20 && c < 0x7f && c != ';');
            }
        }
    }
};

}  // namespace
}  // namespace skarveld::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace skarveld;
    fuzz::Input input(data, size);
    const fuzz::ProfileUnderTest& under_test = fuzz::kProfiles[input.byte() % std::size(fuzz::kProfiles)];
    const std::uint8_t options = input.byte();
    fuzz::World world;
    world.options.efis_c_status = options % 3;
    world.options.efis_s_status = (options / 3) % 2;
    world.options.EFIS_connected = (options / 6) % 2;
    world.states.of<FlybywireState>().FBW_ver_dev = (options / 12) % 2;
    world.flags.hardwareconnected = 1;
    world.flags.MSFSON = 1;
    // The set-up, as the simulator worker runs it for a new profile.
    const Profile& profile = *under_test.profile;
    world.encoder.output_delay = profile.output_delay;
    resetDISPLAY(world.display, world.feedback);
    profile.init(world.context);
    world.check();
    while (!input.empty()) {
        const test::Bytes bytes = fuzz::next_message(input);
        // Exactly the message's length, so that a read past its end leaves the allocation.
        const std::unique_ptr<unsigned char[]> message(new unsigned char[bytes.size()]);
        if (!bytes.empty()) {
            std::memcpy(message.get(), bytes.data(), bytes.size());
        }
        // A message after a QUIT comes from the next connection.
        world.flags.MSFSON = 1;
        SimMessage decoded;
        if (decode_sim_message(message.get(), bytes.size(), decoded) == SimDecode::Ok) {
            under_test.dispatch(decoded, world.context);
        }
        select_aircraft(world.id);
        if (world.flags.MSFSON == 1) {
            display_pass(profile, world.context);
        }
        world.check();
    }
    return 0;
}
