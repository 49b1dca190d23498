#pragma once
// The default profile in a fresh profile world. Simulator messages go
// through the real decoder, panel messages through the real parser and
// input step.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "support/profile_world.h"
#include "profiles/default/stock_profile.h"
#include "sim/message_builder.h"
#include "sim/sim_message.h"

namespace skarveld::test {

struct StockHarness : ProfileWorld {
    StockState& stock() { return states.stock; }

    // One simulator message, as the link hands it to the profile.
    void deliver(const Bytes& bytes)
    {
        SimMessage message;
        ASSERT_EQ(decode_sim_message(bytes.data(), bytes.size(), message), SimDecode::Ok);
        dispatchRoutinestock(message, context);
    }

    // One panel message (without its ';'), handled by one pass of the loop.
    void press(std::string_view message)
    {
        flags.hardwareconnected = 1;
        panel_sends(std::string(message) + ";");
        loop_stock(context);
    }
};

}  // namespace skarveld::test
