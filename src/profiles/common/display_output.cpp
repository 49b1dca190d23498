/*
 * Bundles references and values from the profile context into a temporary EncoderContext, which
 * lives just long enough for one sendvalue run.
 */
#include "profiles/common/display_output.h"

#include "hardware/display_encoder.h"

namespace skarveld {

void send_output(ProfileContext& context)
{
    sendvalue(EncoderContext{context.display, context.encoder, context.side, context.parser, context.options,
                             context.id.aircraft, context.states.inibuilds, context.states.stock.VS_STOCK,
                             context.panel, context.sim});
}

}  // namespace skarveld
