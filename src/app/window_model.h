#pragma once
#include <array>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>

namespace skarveld {

// Every control of the main window, named as the window names them.
enum class Control : std::size_t {
    // start page
    WASM_label1, Path, Fileexplorer, Install, install_progress, Verify, Caution, foldernotfound, Steam,
    WindowsStore,
    // operating page
    HardwareLED, AddonLED, EFIS_LED, firmwareversion, FCU_tab, EFIS_tab, FD, LS, Default, to_conf, efis_def,
    efis_alt, efis_capt, efis_fo, efis_both, Reset,
    StartwithMSFS,         // the "Start with MSFS" setting, a check box
    StartwithMSFS_status,  // beside it: the editions it is in place for, or why not
    // both pages
    Close_button, Minimize_button, movedialog, Versionnumber,
    simconnect_missing,  // shown while the SimConnect library cannot be loaded
    settings_unsaved,    // shown once a setting could not be written to its file
    Count
};
inline constexpr std::size_t kControlCount = static_cast<std::size_t>(Control::Count);

// Pictures a control or the window can show; a lamp without a picture is dark.
enum class Picture { None, Green, White, Red, close_photo, minimize_photo, RESET_photo };
enum class Background { Blankpage, FCU_bkg, label1 };

// What the window shows. Only the window thread changes it; workers post
// changes (WindowPoster) and the view redraws from it.
struct WindowModel {
    Background background = Background::Blankpage;
    std::array<bool, kControlCount> visible{};
    std::array<Picture, kControlCount> picture{};
    std::array<std::string, kControlCount> text{};
    bool install_enabled = true;
    bool steam_checked = false;
    bool windows_store_checked = false;
    bool start_with_msfs_checked = false;
    // For the notification area's tooltip: the simulator worker's view.
    bool simulator_connected = false;
    std::string profile;  // the name of the profile last set up; empty before one
    int install_progress = 0;  // 0 to 100
    // The control the keyboard acts on, drawn with a focus ring; none after
    // a mouse click, as the focus then rests on the version label.
    std::optional<Control> focused;

    bool is_visible(Control c) const { return visible[static_cast<std::size_t>(c)]; }
    Picture picture_of(Control c) const { return picture[static_cast<std::size_t>(c)]; }
    const std::string& text_of(Control c) const { return text[static_cast<std::size_t>(c)]; }
    void show(Control c, bool shown = true) { visible[static_cast<std::size_t>(c)] = shown; }
    void hide(Control c) { show(c, false); }
    void set_picture(Control c, Picture p) { picture[static_cast<std::size_t>(c)] = p; }
    void set_text(Control c, std::string t) { text[static_cast<std::size_t>(c)] = std::move(t); }
};

using WindowChange = std::function<void(WindowModel&)>;

// The only way a worker changes the window: the change runs later on the
// window thread, which then redraws.
class WindowPoster {
public:
    virtual ~WindowPoster() = default;
    virtual void post(WindowChange change) = 0;
};

}  // namespace skarveld
