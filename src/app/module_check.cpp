#include "app/simulator_worker.h"
#include "app/start_page_switch.h"
#include "profiles/common/sim_session.h"
#include "sim/module_contract.h"

namespace skarveld {
namespace {

const Prompt kModulePrompt{
    "Brindlecove WASM plugin not detected",
    "Brindlecove WASM module is not detected.\n\nPlease restart MSFS after installing the WASM module.\n\n"
    "Do you want to select the community directory again?.",
    PromptButtons::YesNo,
    PromptIcon::Warning,
};

}  // namespace

// A flight started but the module never answered its presence request,
// although it had the time to: ask once per simulator run, and never again
// after the user said No.
void SimulatorWorker::module_check()
{
    const ModuleState& module = context_.module;
    if (module.WASM_detection == 1 && module.Brindlecove_PING != ping && state_.WASM_ignore == 0 &&
        module.WASM_notfound_prompt == 0 && module_answer_overdue(module, context_.clock.now())) {
        module_prompt();
    }
}

void SimulatorWorker::module_prompt()
{
    set_module_lamp(false);
    context_.flags.SERIALstartloop = 0;
    // Set before asking, so the condition in `module_check` is already closed whatever the answer.
    context_.module.WASM_notfound_prompt = 1;
    if (io_.desktop.ask(kModulePrompt) == PromptAnswer::Yes) {
        io_.log.append("\nRE-INSTALL WASM FOLDER\nMSFS restart is NEEDED.");
        if (io_.delete_wrong_WASM) {
            io_.delete_wrong_WASM();
        }
        io_.window.post([refill = io_.refill_start_page](WindowModel& model) {
            show_start_page(model);
            if (refill) {
                refill(model);
            }
        });
        // With this at 0, `main_pass` only sleeps and returns before `module_check`;
        // `SERIALstartloop` stays 0 too on this path.
        context_.flags.MSFSstartloop = 0;
        return;
    }
    io_.log.append("\nWASM NOTFOUND\nIGNORED WASM WARNING");
    context_.flags.SERIALstartloop = 1;
    // Also keeps the module lamp dark in `show_module_lamp` while the ping is missing.
    state_.WASM_ignore = 1;
}

}  // namespace skarveld
