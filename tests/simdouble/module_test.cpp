/*
 * Checks which client data area the simulated module publishes in answer to an event name and its
 * data word. Each test builds the same small registry of mapped areas and a fresh default module,
 * passes both to module_answer, and looks at the returned area name and at the values left in the
 * module. No session or connection is involved.
 */
#include <gtest/gtest.h>

#include <string>

#include "sim/module_contract.h"
#include "simdouble/module.h"

namespace skarveld::simdouble {
namespace {

// Areas as the bridge maps them, by a few of their contract ids.
Registry contract_areas()
{
    Registry registry;
    registry.area_names = {
        {18, "Halcyonwerk-AP1def"},
        {19, "Halcyonwerk-fbw"},
        {48, "Brindlecove_PING"},
        {51, "Brindlecove_FENIX_ALT_RETURN"},
        {57, "Brindlecove_A320v2_SPD"},
        {90, "Brindlecove_STOCK_EFIS_CSTR_OUT"},
        {118, "Brindlecove_INI"},
        {119, "Brindlecove_A320v2_HDGGROUND"},
    };
    return registry;
}

// One event and data word with the area expected in return.
struct Case {
    const char* id;
    const char* event;
    sc::DWORD data;
    const char* area;  // "" for no answer
};

// For some events the data word is not the area id. The altitude event needs 77 for area 51, which
// is 77 - 26, and the speed event needs 48 for area 57, which is 48 + 9. Sending the area id
// itself, 51 or 57, gets no answer.
constexpr Case kCases[] = {
    {"fbw-marker", "Halcyonwerk-lvar_access.fbwreturn", 19, "Halcyonwerk-fbw"},
    {"fbw-marker-wrong-word", "Halcyonwerk-lvar_access.fbwreturn", 20, ""},
    {"default-ap1", "Halcyonwerk-LVAR_ACCESS.AP1return", 18, "Halcyonwerk-AP1def"},
    {"fbw-ap1-is-another-area", "Halcyonwerk-lvar_access_fbw.AP1return", 18, ""},
    {"fenix-altitude-plus-26", "Brindlecove-lvar_access.FENIX_ALT_RETURN", 77, "Brindlecove_FENIX_ALT_RETURN"},
    {"fenix-altitude-by-area-id", "Brindlecove-lvar_access.FENIX_ALT_RETURN", 51, ""},
    {"inibuilds-speed-minus-9", "Brindlecove-lvar_access.A320v2_SPD", 48, "Brindlecove_A320v2_SPD"},
    {"inibuilds-speed-by-area-id", "Brindlecove-lvar_access.A320v2_SPD", 57, ""},
    {"inibuilds-ground-heading-own-id", "Brindlecove-lvar_access.A320v2_HDGGROUND", 119,
     "Brindlecove_A320v2_HDGGROUND"},
    {"named-area", "Brindlecove-lvar_access.STOCK_EFIS_CSTR_OUT", 90, "Brindlecove_STOCK_EFIS_CSTR_OUT"},
    {"ini-marker", "Brindlecove-lvar_access.INI", 118, "Brindlecove_INI"},
    {"command-publishes-nothing", "Brindlecove-lvar_access.EVENT_STOCK_EFIS_CSTR", 1, ""},
    {"unmapped-area", "Halcyonwerk-lvar_access.fenix", 46, ""},
    {"stock-event", "HEADING_BUG_INC", 19, ""},
    {"ping-with-area-word", "Brindlecove-lvar_access.PING", 48, ""},
};

TEST(Module, RefreshRequestsPublishTheAreaTheyName)
{
    const Registry registry = contract_areas();
    for (const Case& c : kCases) {
        // Built anew for each case, because module_answer can write into the module's values and
        // one case must not affect the next.
        ModuleState module = default_module();
        const auto area = module_answer(c.event, c.data, registry, module);
        // No answer becomes an empty string, which is how the table writes it.
        EXPECT_EQ(area.value_or(""), c.area) << c.id;
        // The last case sends a ping with its area id, 48, and must not write the presence value;
        // the next test uses the agreed word.
        EXPECT_FALSE(module.values.contains("Brindlecove_PING")) << c.id;
    }
}

TEST(Module, PingWithTheAgreedWordWritesThePresenceValue)
{
    const Registry registry = contract_areas();
    ModuleState module = default_module();
    const auto area = module_answer("Brindlecove-lvar_access.PING", static_cast<sc::DWORD>(ping_request_word),
                                    registry, module);
    ASSERT_TRUE(area);
    EXPECT_EQ(*area, "Brindlecove_PING");
    EXPECT_EQ(module.values["Brindlecove_PING"], ping);
}

TEST(Module, WithoutTheModuleNothingIsAnswered)
{
    const Registry registry = contract_areas();
    ModuleState module = default_module();
    // Both calls below are answered in the tests above with the same registry and words, so this
    // flag alone explains the silence.
    module.installed = false;
    EXPECT_FALSE(module_answer("Brindlecove-lvar_access.PING", static_cast<sc::DWORD>(ping_request_word), registry,
                               module));
    EXPECT_FALSE(module_answer("Halcyonwerk-lvar_access.fbwreturn", 19, registry, module));
}

}  // namespace
}  // namespace skarveld::simdouble
