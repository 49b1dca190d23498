#pragma once
#include "hardware/blank_display_encoder.h"
#include "hardware/encoder_state.h"
#include "hardware/panel_options.h"
#include "hardware/value_feedback.h"
#include "profiles/fenix/fenix_state.h"
#include "sim/sim_sink.h"

namespace skarveld {

// What the reconciliation reads: the panel's reports and the aircraft's values.
struct FenixView {
    const ValueFeedback& feedback;
    const FenixState& fenix;
    const float& FENIX_ALT;  // feet, kept by aircraft identification
};

// Brings the aircraft's FCU value of the knob last turned (`LLH`) to the
// panel's: a small difference becomes one update event of that many steps;
// at `status` 3 a difference beyond the nudge range gives the panel's value
// up and lets the encoder show the aircraft's again.
void FENIX_brute_force(int status, const FenixView& view, FenixBruteForce& sync,
                       SendPermissions& permissions, SimSink& sim);

// The same for the baro knob, on the side or sides the EFIS panel drives.
void FENIX_brute_force_EFIS(int status, const FenixView& view, int efis_c_status,
                            FenixBruteForce& sync, SendPermissions& permissions, SimSink& sim);

// The reconciliation as the blank-display encoder calls it.
class FenixReconciliation final : public Reconciliation {
public:
    FenixReconciliation(const FenixView& view, FenixBruteForce& sync,
                        const PanelOptions& options, SimSink& sim)
        : view_(view), sync_(sync), options_(options), sim_(sim)
    {
    }
    void reconcile(int status, bool baro, SendPermissions& permissions) override;

private:
    FenixView view_;
    FenixBruteForce& sync_;
    const PanelOptions& options_;
    SimSink& sim_;
};

}  // namespace skarveld
