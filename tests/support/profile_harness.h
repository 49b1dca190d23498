#pragma once
// A profile in a fresh profile world, driven as the simulator worker drives
// it: simulator messages through the real decoder into the profile's
// dispatch, panel messages through the real parser into one pass of its loop.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "sim/message_builder.h"
#include "sim/sim_message.h"
#include "support/profile_world.h"

namespace skarveld::test {

template <void (*Loop)(ProfileContext&), void (*Dispatch)(const SimMessage&, ProfileContext&)>
struct ProfileHarness : ProfileWorld {
    // One simulator message, as the link hands it to the profile.
    void deliver(const Bytes& bytes)
    {
        SimMessage message;
        ASSERT_EQ(decode_sim_message(bytes.data(), bytes.size(), message), SimDecode::Ok);
        Dispatch(message, context);
    }

    // One panel message (without its ';'), handled by one pass of the loop.
    void press(std::string_view message)
    {
        flags.hardwareconnected = 1;
        panel_sends(std::string(message) + ";");
        Loop(context);
    }
};

// Set-ups that tables of cases share: the EFIS side option.
template <typename Harness>
void captain(Harness& h)
{
    h.options.efis_c_status = 1;
}

template <typename Harness>
void first_officer(Harness& h)
{
    h.options.efis_c_status = 2;
}

// The alternate ND setting: the sixth ND mode position is the module's ND function.
template <typename Harness>
void alternate_nd(Harness& h)
{
    h.options.efis_s_status = 1;
}

}  // namespace skarveld::test
