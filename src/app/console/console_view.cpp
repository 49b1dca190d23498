/*
 * Runs the console window as one poll loop over standard input and a wake pipe. Signals, posted
 * window changes and close requests each write a byte to the pipe, so that the loop's own thread
 * does the work they ask for. What gets printed is the difference between the window model and the
 * copy last shown. The calls must come in the order open, attach, run, since the loop needs both
 * the pipe and the application.
 */
#include "app/console/console_view.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <string_view>

#include "app/tray_menu.h"
#include "app/window_changes.h"
#include "setup/folder_ops.h"

namespace skarveld::console {
namespace {

constexpr std::string_view kTrayWord = "tray";

// Longer typed lines are cut here: a path never needs more.
constexpr std::size_t kLineLimit = 4096;

// The signal handler's way into the loop.
volatile sig_atomic_t g_signalled = 0;
// The pipe's write end, or -1 while no view is open; it is global because a handler is given
// nothing but the signal's number.
int g_signal_pipe = -1;

// Does only what is allowed inside a signal handler: it sets a flag and writes one byte to end the
// poll. Closing the window is left to the loop.
void on_signal(int)
{
    g_signalled = 1;
    if (g_signal_pipe >= 0) {
        const char byte = 's';
        [[maybe_unused]] const ssize_t ignored = write(g_signal_pipe, &byte, 1);
    }
}

// The match is exact and case-sensitive: "Reset" finds its control, "reset" finds none.
std::optional<Control> control_named(const std::string& name)
{
    for (std::size_t i = 0; i < kControlCount; ++i) {
        const auto control = static_cast<Control>(i);
        if (control_name(control) == name) {
            return control;
        }
    }
    return std::nullopt;
}

}  // namespace

ConsoleView::ConsoleView(ConsoleOutput& out) : out_(out) {}

ConsoleView::~ConsoleView()
{
    // Cleared before the descriptors close, so that a late signal does not write to a closed or
    // reused descriptor.
    g_signal_pipe = -1;
    for (const int fd : {wake_read_, wake_write_}) {
        if (fd >= 0) {
            close(fd);
        }
    }
}

bool ConsoleView::open()
{
    int ends[2];
    // Both ends must be non-blocking: drain_wake reads until nothing is left, and a write to a
    // full pipe must not stall a worker or the signal handler. A byte lost to a full pipe does no
    // harm, as those already in it wake the loop.
    if (pipe2(ends, O_CLOEXEC | O_NONBLOCK) != 0) {
        return false;
    }
    wake_read_ = ends[0];
    wake_write_ = ends[1];
    g_signal_pipe = wake_write_;
    struct sigaction action {};
    action.sa_handler = on_signal;
    sigemptyset(&action.sa_mask);
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
    return true;
}

void ConsoleView::attach(Application& app)
{
    app_ = &app;
    out_.write("[window] Brindlecove Skarveld: type a control's name to click it, \"quit\" to close.\n");
    print_changes();
}

void ConsoleView::run()
{
    install_discovered();
    while (!closing_) {
        pollfd waits[2] = {{wake_read_, POLLIN, 0}, {STDIN_FILENO, static_cast<short>(input_open_ ? POLLIN : 0), 0}};
        // An interrupted wait is no failure; the loop goes on to look at the signal's flag.
        if (poll(waits, 2, -1) < 0 && errno != EINTR) {
            break;
        }
        if (g_signalled != 0) {
            g_signalled = 0;
            app_->Close_Release();
        }
        // Drain first, apply second. A byte written after the drain stays in the pipe and makes
        // the next poll return at once; the other way round, the drain could swallow the byte of a
        // change queued in between, which would then wait for some later event.
        drain_wake();
        if (poster_.apply(app_->window())) {
            print_changes();
        }
        if ((waits[1].revents & (POLLIN | POLLHUP | POLLERR)) != 0) {
            read_input();
        }
    }
    // Changes posted while the loop was ending are still applied and printed before the closing
    // line.
    poster_.apply(app_->window());
    print_changes();
    out_.write("[window] closed\n");
}

void ConsoleView::minimize()
{
    out_.write("[window] minimised\n");
}

// A console has no folder picker; folders are typed.
std::optional<std::string> ConsoleView::pick_folder(const std::optional<std::string>&)
{
    out_.write("[window] type the Community folder and press Enter\n");
    return std::nullopt;
}

void ConsoleView::refresh()
{
    print_changes();
}

void ConsoleView::hide()
{
    out_.write("[window] hidden\n");
}

void ConsoleView::show_window()
{
    out_.write("[window] shown\n");
}

void ConsoleView::request_close()
{
    // Set before the wake, so the loop finds it true when it tests its condition after waking.
    closing_ = true;
    wake();
}

void ConsoleView::wake()
{
    const char byte = 'w';
    [[maybe_unused]] const ssize_t ignored = write(wake_write_, &byte, 1);
}

void ConsoleView::drain_wake()
{
    char bytes[64];
    while (read(wake_read_, bytes, sizeof bytes) > 0) {
    }
}

void ConsoleView::read_input()
{
    char bytes[512];
    const ssize_t count = read(STDIN_FILENO, bytes, sizeof bytes);
    if (count <= 0) {
        input_open_ = false;
        return;
    }
    // A read need not match a line: "Res" and then "et\n" make one "Reset", and one chunk may hold
    // several lines. Characters past the limit are dropped up to the next newline.
    for (ssize_t i = 0; i < count; ++i) {
        if (bytes[i] == '\n') {
            typed(pending_input_);
            pending_input_.clear();
        } else if (bytes[i] != '\r' && pending_input_.size() < kLineLimit) {
            pending_input_ += bytes[i];
        }
    }
}

// The first match wins. A control counts only while it is visible, so the name of a hidden one is
// taken as a folder as long as Install shows, and is otherwise reported as unknown.
void ConsoleView::typed(const std::string& line)
{
    if (line.empty()) {
        return;
    }
    if (line == "quit") {
        app_->Close_Release();
    } else if (line.starts_with(kTrayWord)) {
        tray_typed(line.substr(kTrayWord.size()));
    } else if (const auto control = control_named(line); control && app_->window().is_visible(*control)) {
        // The same three calls, in the same order, that a mouse click makes, so handlers tied to
        // the press or the release run too.
        app_->press(*control, {});
        app_->release(*control);
        app_->click(*control);
    } else if (app_->window().is_visible(Control::Install)) {
        app_->Path_TextChanged(line);
        app_->click(Control::Install);
    } else {
        out_.write("[window] no visible control is called \"" + line + "\"\n");
    }
    print_changes();
}

// "tray" alone tells the icon's tooltip; followed by an item of its menu,
// chooses that item.
void ConsoleView::tray_typed(const std::string& rest)
{
    if (rest.empty()) {
        std::string tooltip = tray_tooltip(app_->window());
        // Keeps a tooltip of several lines on one line of output.
        std::replace(tooltip.begin(), tooltip.end(), '\n', '|');
        out_.write("[tray] " + tooltip + "\n");
        return;
    }
    for (const TrayMenuItem& item : kTrayMenu) {
        // The rest keeps its leading space: "tray Exit" leaves " Exit", so exactly one space must
        // stand before the item's text.
        if (rest == std::string(" ") + item.text) {
            app_->tray_command(item.command);
            return;
        }
    }
    out_.write("[tray] the menu has no item \"" + rest.substr(1) + "\"\n");
}

// The console's Install: the folder the discovery found, when it exists.
void ConsoleView::install_discovered()
{
    const WindowModel& window = app_->window();
    if (!window.is_visible(Control::Install)) {
        return;
    }
    // Refers into the live model, so it is used only before the click, which may change that text.
    const std::string& folder = window.text_of(Control::Path);
    if (!real_folder_ops().is_directory(folder)) {
        out_.write("[window] type the Community folder to install into and press Enter\n");
        return;
    }
    out_.write("[window] installing into " + folder + "\n");
    app_->click(Control::Install);
    print_changes();
}

void ConsoleView::print_changes()
{
    const WindowModel& now = app_->window();
    std::string block;
    // The lines are gathered into one block and written by a single call, so a worker's output
    // cannot fall between them. The copy is updated only after the comparison; calling again
    // without a change prints nothing.
    for (const std::string& line : describe_changes(shown_, now)) {
        block += "[window] " + line + "\n";
    }
    shown_ = now;
    if (!block.empty()) {
        out_.write(block);
    }
}

}  // namespace skarveld::console
