#pragma once
// The parts of a pass that every profile runs the same way, driven by its
// entry.
#include <cstdint>

#include "hardware/side_sync.h"
#include "profiles/common/profile.h"

namespace skarveld {

// The entry that serves the loaded aircraft: the profile, or its variant.
const Profile& served_variant(const Profile& profile, const ProfileContext& context);

// After the loop: the derivation, the encoder, and the ND function reset
// when the user changed the ND setting. Nothing for a profile without a
// derivation.
void display_pass(const Profile& profile, ProfileContext& context);

// The display encoder of the profiles that fill `output`.
void send_output(const Profile& profile, ProfileContext& context);

// Immediate side synchronisation when the user chooses both sides; nothing
// without the EFIS panel attached.
void EFIS_both(const Profile& profile, ProfileContext& context);

// Resets the module's ND function (`nd_reset_event`) when the user returned
// the ND setting to default with the EFIS panel attached.
void ND_sync(std::uint32_t nd_reset_event, const PanelOptions& options, SimSink& sim);

// The active profile's periodic side synchronisation, as the encoders run it.
class ProfileSideSync final : public SideSync {
public:
    ProfileSideSync(const Profile& profile, ProfileContext& context) : profile_(profile), context_(context) {}
    void synchronise_sides() override;

private:
    const Profile& profile_;
    ProfileContext& context_;
};

}  // namespace skarveld
