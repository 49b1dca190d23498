/*
 * Runs what follows a profile's loop: the entry's derivation, then its encoder, then a requested
 * ND reset. send_output lends the encoder a ProfileSideSync, through which it can call back into
 * the entry's side synchronisation.
 */
#include "profiles/common/profile_pass.h"

#include "hardware/display_encoder.h"

namespace skarveld {

const Profile& served_variant(const Profile& profile, const ProfileContext& context)
{
    // Resolved one level deep: the chosen entry's own `variant` is not asked.
    return profile.variant != nullptr ? profile.variant(context) : profile;
}

void display_pass(const Profile& profile, ProfileContext& context)
{
    if (profile.display == nullptr) {
        return;
    }
    profile.display(context);
    // Only `display` is checked, so an entry that sets it must set `encode` as well.
    profile.encode(profile, context);
    // The event is tested first, so a profile without one leaves the request untaken.
    if (profile.nd_reset_event != 0 && take_request(context.options.s_changed)) {
        ND_sync(profile.nd_reset_event, context.options, context.sim);
    }
}

void send_output(const Profile& profile, ProfileContext& context)
{
    ProfileSideSync sides(profile, context);
    sendvalue(EncoderContext{context.display, context.encoder, context.shown, context.feedback,
                             panel_input_arrived(context.parser), context.options, sides,
                             context.panel});
}

void EFIS_both(const Profile& profile, ProfileContext& context)
{
    if (context.options.EFIS_connected.load() == 1 && profile.efis_both != nullptr) {
        profile.efis_both(context);
    }
}

void ND_sync(std::uint32_t nd_reset_event, const PanelOptions& options, SimSink& sim)
{
    if (nd_reset_event == 0 || nd_selector(options) != NdSelector::standard || options.EFIS_connected.load() != 1) {
        return;
    }
    sim.transmit(nd_reset_event, 1);
}

void ProfileSideSync::synchronise_sides()
{
    if (profile_.side_sync != nullptr) {
        profile_.side_sync(context_);
    }
}

}  // namespace skarveld
