/*
 * Checks the conversion between simulation variables and message bytes in both directions. Going
 * out, append_value runs directly on a copy of the default aircraft, and its output is compared
 * byte for byte. Coming in, the bytes pass through an open Session, a data definition and
 * SetDataOnSimObject, and the result is read back from the double's world. Many rows share one
 * test body, so the row's id goes into each failure message.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "double_session.h"
#include "simdouble/datum_codec.h"

namespace skarveld::simdouble {
namespace {

using test::Bytes;

struct EncodeCase {
    const char* id;
    const char* variable;
    double value;
    sc::SIMCONNECT_DATATYPE type;
    std::vector<std::byte> expected;
};

// Values leave the simulator in the type the client asked for, saturated
// instead of overflowing.
TEST(DatumCodec, ValuesAreEncodedInTheRequestedType)
{
    constexpr double kInf = std::numeric_limits<double>::infinity();
    // The int64 row is built from two 32-bit words, low word first: 0xFFFFFFFF then 0x7FFFFFFF
    // form the largest signed 64-bit value.
    const EncodeCase cases[] = {
        {"float32", "AUTOPILOT HEADING LOCK DIR:3", 275.5, sc::SIMCONNECT_DATATYPE_FLOAT32, Bytes().f32(275.5f).data()},
        {"float32-too-big", "AUTOPILOT HEADING LOCK DIR:3", 1e300, sc::SIMCONNECT_DATATYPE_FLOAT32,
         Bytes().f32(std::numeric_limits<float>::infinity()).data()},
        {"float32-too-small", "AUTOPILOT HEADING LOCK DIR:3", -1e300, sc::SIMCONNECT_DATATYPE_FLOAT32,
         Bytes().f32(-std::numeric_limits<float>::infinity()).data()},
        {"float64", "ZULU TIME", 3600.25, sc::SIMCONNECT_DATATYPE_FLOAT64, Bytes().f64(3600.25).data()},
        {"int32-truncates", "AUTOPILOT VERTICAL HOLD VAR:3", -1800.9, sc::SIMCONNECT_DATATYPE_INT32,
         Bytes().u32(static_cast<std::uint32_t>(-1800)).data()},
        {"int32-saturates", "AUTOPILOT VERTICAL HOLD VAR:3", 1e12, sc::SIMCONNECT_DATATYPE_INT32,
         Bytes().u32(0x7FFFFFFFu).data()},
        {"int32-saturates-low", "AUTOPILOT VERTICAL HOLD VAR:3", -kInf, sc::SIMCONNECT_DATATYPE_INT32,
         Bytes().u32(0x80000000u).data()},
        {"int32-nan", "AUTOPILOT VERTICAL HOLD VAR:3", std::nan(""), sc::SIMCONNECT_DATATYPE_INT32,
         Bytes().u32(0).data()},
        {"int64-saturates", "AUTOPILOT VERTICAL HOLD VAR:3", 1e300, sc::SIMCONNECT_DATATYPE_INT64,
         Bytes().u32(0xFFFFFFFFu).u32(0x7FFFFFFFu).data()},
        {"number-as-text-is-empty", "AUTOPILOT VERTICAL HOLD VAR:3", 5, sc::SIMCONNECT_DATATYPE_STRING8,
         Bytes().text("", 8).data()},
    };
    for (const EncodeCase& c : cases) {
        // A fresh aircraft for each row keeps one row's value out of the next, since several rows
        // share a variable.
        SimVars vars = default_aircraft();
        vars.numbers[c.variable] = c.value;
        std::vector<std::byte> out;
        append_value(Datum{c.variable, c.type, 0}, vars, out);
        EXPECT_EQ(out, c.expected) << c.id;
    }
}

TEST(DatumCodec, TextIsCutToItsFieldWithATerminator)
{
    SimVars vars = default_aircraft();
    vars.strings["TITLE"] = "Airbus A320neo";
    std::vector<std::byte> out;
    append_value(Datum{"TITLE", sc::SIMCONNECT_DATATYPE_STRING8, 51}, vars, out);
    // STRING8 has eight bytes, so seven characters, the space included, and one zero remain. The
    // 51 in the Datum does not show up in the output: the bytes are the value alone.
    EXPECT_EQ(out, Bytes().text("Airbus ", 8).data());
}

struct WriteCase {
    const char* id;
    const char* variable;
    sc::SIMCONNECT_DATATYPE type;
    std::vector<std::byte> bytes;
    // Compared only when `text` is null; the text rows leave it at 0.
    double number;
    const char* text;
};

// A client's write lands in the variable, whatever the datum type; a text
// field without a terminator stops at the field's end.
TEST(DatumCodec, ClientWritesAreStoredThroughTheDoubleInEveryType)
{
    // In the int64 row, -500 needs a high word of 0xFFFFFFFF to carry its sign; a zero there would
    // make it a large positive number.
    const WriteCase cases[] = {
        {"heading", "AUTOPILOT HEADING LOCK DIR:3", sc::SIMCONNECT_DATATYPE_FLOAT32, Bytes().f32(275).data(), 275,
         nullptr},
        {"altitude", "AUTOPILOT ALTITUDE LOCK VAR:3", sc::SIMCONNECT_DATATYPE_FLOAT32, Bytes().f32(49000).data(), 49000,
         nullptr},
        {"vertical-speed", "AUTOPILOT VERTICAL HOLD VAR:3", sc::SIMCONNECT_DATATYPE_FLOAT32, Bytes().f32(-1800).data(),
         -1800, nullptr},
        {"float64", "ZULU TIME", sc::SIMCONNECT_DATATYPE_FLOAT64, Bytes().f64(3600.5).data(), 3600.5, nullptr},
        {"int32", "AUTOPILOT THROTTLE ARM", sc::SIMCONNECT_DATATYPE_INT32, Bytes().u32(1).data(), 1, nullptr},
        {"int64", "AUTOPILOT VERTICAL HOLD VAR:3", sc::SIMCONNECT_DATATYPE_INT64,
         Bytes().u32(static_cast<std::uint32_t>(-500)).u32(0xFFFFFFFFu).data(), -500, nullptr},
        {"text", "TITLE", sc::SIMCONNECT_DATATYPE_STRING256, Bytes().text("A330-300 (RR)", 256).data(), 0,
         "A330-300 (RR)"},
        {"text-without-terminator", "ATC MODEL", sc::SIMCONNECT_DATATYPE_STRING8, Bytes().text("ABCDEFGH", 8).data(),
         0, "ABCDEFG"},
    };
    for (const WriteCase& c : cases) {
        // Every row uses definition 7, so it needs its own session; in a shared one the second row
        // would add another datum to the same definition.
        test::Session s("clock step");
        ASSERT_EQ(s.open(), sc::kResultOk) << c.id;
        ASSERT_EQ(s.sim->AddToDataDefinition(s.handle, 7, c.variable, nullptr, c.type, 0, 7), sc::kResultOk) << c.id;
        // The row is const, so a copy supplies the writable pointer for the call.
        std::vector<std::byte> data = c.bytes;
        ASSERT_EQ(s.sim->SetDataOnSimObject(s.handle, 7, 0, 0, 1, static_cast<sc::DWORD>(data.size()), data.data()),
                  sc::kResultOk)
            << c.id;
        const SimVars& vars = s.sim->world().sim.vars;
        if (c.text != nullptr) {
            // `at` throws for a name that was never stored, so a missing write cannot pass as an
            // empty value.
            EXPECT_EQ(vars.strings.at(c.variable), c.text) << c.id;
        } else {
            // Exact comparison works because the numbers in the table, such as 3600.5, have exact
            // binary forms.
            EXPECT_EQ(vars.numbers.at(c.variable), c.number) << c.id;
        }
    }
}

}  // namespace
}  // namespace skarveld::simdouble
