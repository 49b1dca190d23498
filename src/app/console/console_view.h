#pragma once
#include <atomic>
#include <optional>
#include <string>

#include "app/application.h"
#include "app/console/console_output.h"
#include "app/window_queue.h"

namespace skarveld::console {

// The window of the console front end. It prints what the window would show
// (page changes, lamps, selected settings, texts, shown and hidden controls)
// and reads lines from standard input:
//   - the name of a control ("Reset", "LS", "EFIS_tab", "Install") clicks it;
//   - "quit" closes the window as its close button does;
//   - "tray" prints the notification area's tooltip, and "tray " followed
//     by an item of its menu ("tray Exit") chooses that item;
//   - any other line on the start page is taken as the Community folder and
//     installed into.
// On the start page it installs at once into the folder the discovery found
// when that folder exists; otherwise it waits for a typed folder. SIGINT and
// SIGTERM close the window as "quit" does. The end of standard input only
// ends the reading: the program runs on.
class ConsoleView final : public WindowHost {
public:
    explicit ConsoleView(ConsoleOutput& out);
    ~ConsoleView() override;
    ConsoleView(const ConsoleView&) = delete;
    ConsoleView& operator=(const ConsoleView&) = delete;

    // False when the view cannot wait for input and changes.
    bool open();
    void attach(Application& app);
    // Until the window closes.
    void run();

    WindowPoster& poster() { return poster_; }

    void minimize() override;
    Point window_origin() const override { return origin_; }
    void move_window(Point origin) override { origin_ = origin; }
    std::optional<std::string> pick_folder(const std::optional<std::string>& start) override;
    void refresh() override;
    void hide() override;
    void request_close() override;
    void show_window() override;

private:
    void wake();
    void drain_wake();
    void read_input();
    void typed(const std::string& line);
    void tray_typed(const std::string& rest);
    void install_discovered();
    void print_changes();

    ConsoleOutput& out_;
    QueuedPoster poster_{[this] { wake(); }};
    Application* app_ = nullptr;
    WindowModel shown_;
    Point origin_;
    std::string pending_input_;
    bool input_open_ = true;
    std::atomic<bool> closing_{false};
    int wake_read_ = -1;
    int wake_write_ = -1;
};

}  // namespace skarveld::console
