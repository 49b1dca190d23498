/*
 * Turns each request into one printed block and returns without waiting; the answer depends on the
 * button set alone, so a prompt's icon and owner change nothing.
 */
#include "app/console/console_desktop.h"

namespace skarveld::console {

PromptAnswer ConsoleDesktop::ask(const Prompt& prompt)
{
    const bool yes_no = prompt.buttons == PromptButtons::YesNo;
    const PromptAnswer answer = yes_no ? PromptAnswer::No : PromptAnswer::Ok;
    out_.write("[prompt] " + prompt.caption + "\n" + prompt.text + "\n[prompt] answered " +
               (yes_no ? "No" : "OK") + "\n");
    return answer;
}

void ConsoleDesktop::open_web_page(const std::string& address)
{
    out_.write("[web page] " + address + "\n");
}

}  // namespace skarveld::console
