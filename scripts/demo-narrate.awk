# Turns the demo's raw streams into one line per thing worth telling a
# newcomer: "<kind>\t<text>", kind one of pilot, panel, link, tosim, app.
# Input is `tail -F` over several files; its "==> file <==" headers say which
# file the following lines come from, and the file's base name selects the
# reader: record (the simulator double's calls), bridge (the program's
# console), log (the program's log file), panel (the virtual panel's trace and
# its one-line display), window (what the Windows program beside it reports).
# Run with mawk -W interactive, so every line goes out as soon as it is made.

BEGIN {
    FS = " "
    # What the panel's messages mean (the panel's input codes).
    split("HDG knob pushed (managed)|HDG knob pulled (selected)|HDG knob turned up|HDG knob turned down", t, "|")
    for (i = 1; i <= 4; i++) code_name[i] = t[i]
    split("SPD knob pushed (managed)|SPD knob pulled (selected)|SPD knob turned up|SPD knob turned down|" \
          "ALT knob pushed (managed)|ALT knob pulled (selected)|ALT knob turned up|ALT knob turned down|" \
          "V/S knob pushed (level off)|V/S knob pulled (V/S hold)|V/S knob turned up|V/S knob turned down", t, "|")
    for (i = 1; i <= 12; i++) code_name[10 + i] = t[i]
    split("AP1|AP2|A/THR|LOC|EXPED|APPR|SPD/MACH|HDG-V/S / TRK-FPA|METRIC ALT|" \
          "altitude step switch at 100|altitude step switch at 1000|CHRONO|FD|LS|CSTR|WPT|VOR.D|NDB|ARPT|" \
          "BARO knob pulled (STD)|BARO knob pushed (QNH)", t, "|")
    for (i = 1; i <= 21; i++) code_name[49 + i] = (i <= 9 || (i >= 12 && i <= 19)) ? t[i] " pressed" : t[i]
    for (i = 1; i <= 6; i++) { code_name[70 + i] = "ND mode selector at " i; code_name[79 + i] = "ND range selector at " i }
    for (i = 1; i <= 3; i++) { code_name[76 + i] = "NAVAID 1 selector at " i; code_name[85 + i] = "NAVAID 2 selector at " i }
    code_name[94] = "reports BARO unit inHg"; code_name[95] = "reports BARO unit hPa"
    code_name[98] = "reports altitude step 100"; code_name[99] = "reports altitude step 1000"
    code_name[101] = "BARO knob turned up"; code_name[102] = "BARO knob turned down"
    code_name[103] = "BARO unit set to inHg"; code_name[104] = "BARO unit set to hPa"
    code_name[901] = "answers: present"; code_name[956] = "reports: EFIS panel attached"
    code_name[957] = "reports: EFIS panel detached"; code_name[999] = "asks for the whole display again"
    value_unit[3] = value_unit[4] = " deg"; value_unit[13] = value_unit[14] = " kt"
    value_unit[17] = value_unit[18] = " ft"; value_unit[21] = value_unit[22] = " ft/min"

    # Readable names for the variables the bridge writes.
    nice["AUTOPILOT HEADING LOCK DIR:3"] = "AP HEADING"
    nice["AUTOPILOT ALTITUDE LOCK VAR:3"] = "AP ALTITUDE"
    nice["AUTOPILOT VERTICAL HOLD VAR:3"] = "AP V/S"

    # What the module commands do, by their name without the module's prefix;
    # the FlyByWire cockpit takes most of its settings this way.
    name_all("AP1|autopilot 1|ap2|autopilot 2|LOC|localizer mode|APPROACH|approach mode|EXPED|expedite|" \
             "trk|HDG-V/S or TRK-FPA|SPDMACH|speed or Mach|LS|landing system display|" \
             "LS1|captain's landing system display|LS2|first officer's landing system display|" \
             "apinc100|altitude step 100 ft|apinc1000|altitude step 1000 ft|" \
             "SPDDEC|sets the FCU speed (knots, or Mach x 100)|HDGDEC|sets the FCU heading|" \
             "VSDEC|sets the FCU V/S (ft/min, or FPA x 10 in TRK-FPA)|" \
             "SELECTEDHDG|heading selected|MANAGEDHDG|heading managed|SELECTEDSPEED|speed selected|" \
             "MANAGEDSPEED|speed managed|SELECTEDALT|altitude selected|MANAGEDALT|altitude managed|" \
             "VSZERO|level off|VSHOLD|V/S hold|" \
             "EVENT_FBW_EFIS_NDFILTER|captain's ND filter (1 CSTR, 2 VOR.D, 4 WPT, 8 NDB, 16 ARPT)|" \
             "EVENT_FBW_ECAM_NDFILTER|first officer's ND filter (1 CSTR, 2 VOR.D, 4 WPT, 8 NDB, 16 ARPT)|" \
             "EVENT_FBW_EFIS_NDMODE|captain's ND mode|EVENT_FBW_ECAM_NDMODE|first officer's ND mode|" \
             "EVENT_FBW_EFIS_NDRANGE|captain's ND range|EVENT_FBW_ECAM_NDRANGE|first officer's ND range|" \
             "EVENT_FBW_EFIS_NAVAID_1|captain's NAVAID 1|EVENT_FBW_ECAM_NAVAID_1|first officer's NAVAID 1|" \
             "EVENT_FBW_EFIS_NAVAID_2|captain's NAVAID 2|EVENT_FBW_ECAM_NAVAID_2|first officer's NAVAID 2|" \
             "EVENT_FBW_EFIS_BAROMODE|baro mode (1 QNH, 2 STD)|EVENT_FBW_EFIS_BAROSELECTOR|baro unit (0 inHg, 1 hPa)|" \
             "EVENT_FBW_EFIS_BARO_SET|sets the QNH (hPa x 16)", "", "", "", "")

    # The Fenix and the iniBuilds cockpits name the same controls with
    # affixes of their own: the iniBuilds' buttons are "A320v2_" X "TOGGLE",
    # its FD and LS switches "A320v2_" X "ON" or "OFF".
    buttons = "AP1|autopilot 1|AP2|autopilot 2|ATHR|autothrust|LOC|localizer mode|APPR|approach mode|" \
              "EXPED|expedite|METRIC|metric altitude"
    name_all(buttons, "", "PUSH_FENIX", "", "")
    name_all(buttons "|SPDMACH|speed or Mach|TRKHDG|HDG-V/S or TRK-FPA|ALTINC|altitude step 100 or 1000 ft",
             "A320v2_", "TOGGLE", "", " toggled")
    knob_ends = "HDGPUSH|heading knob pushed (managed)|HDGPULL|heading knob pulled (selected)|" \
                "SPDPUSH|speed knob pushed (managed)|SPDPULL|speed knob pulled (selected)|" \
                "ALTPUSH|altitude knob pushed (managed)|ALTPULL|altitude knob pulled (selected)|" \
                "VSPUSH|V/S knob pushed (level off)|VSPULL|V/S knob pulled (V/S hold)"
    name_all(knob_ends, "", "_FENIX", "", "")
    name_all(knob_ends, "A320v2_", "", "", "")
    switches = "FD1|captain's flight director|FD2|first officer's flight director|" \
               "LS1|captain's landing system display|LS2|first officer's landing system display"
    name_all(switches, "", "_FENIX", "", "")
    name_all(switches, "A320v2_", "ON", "", " on")
    name_all(switches, "A320v2_", "OFF", "", " off")
    name_all("MACHPUSH_FENIX|speed or Mach|TRKPUSH_FENIX|HDG-V/S or TRK-FPA|" \
             "ALT100_FENIX|altitude step 100 ft|ALT1000_FENIX|altitude step 1000 ft|" \
             "FENIX_ND|the module's ND function (1 off, 0 captain, 2 first officer)|" \
             "EVENT_FENIX_toconf|take-off config test|" \
             "EVENT_INI_ND|the module's ND function (1 off, 0 captain, 2 first officer)|" \
             "EVENT_INI_SYNC|both sides kept alike|EVENT_INI_BEL_ALT|the Beluga's altitude key pressed|" \
             "EVENT_INI_toconf|take-off config test", "", "", "", "")
    # While an iniBuilds window shows dashes the module steps it.
    name_all("HDG|heading|SPD|speed|VS|V/S", "A320v2_", "INC", "", " window dashed: the module steps it up")
    name_all("HDG|heading|SPD|speed|VS|V/S", "A320v2_", "DEC", "", " window dashed: the module steps it down")
    # Both EFIS sides: EFIS the captain's, ECAM the first officer's.
    efis = "CSTR|ND constraints|WPT|ND waypoints|ARPT|ND airports|VORD|ND VOR/DMEs|NDB|ND NDBs|" \
           "CHRONO|chrono|NDMODE|ND mode|NDRANGE|ND range"
    fenix_efis = efis "|BARO_PULL|baro STD|BARO_PUSH|baro QNH|BARO_HGHPA|baro unit (0 inHg, 1 hPa)|" \
                 "NAVAID_1|NAVAID 1|NAVAID_2|NAVAID 2"
    name_sides(fenix_efis, "EVENT_FENIX_EFIS_", "EVENT_FENIX_ECAM_")
    name_all(fenix_efis, "EVENT_FENIX_SYNC_", "", "both sides' ", " kept alike")
    command_meaning["EVENT_FENIX_SYNC_BARO"] = "both sides' baro kept alike"
    name_sides(efis "|STDPULL|baro STD|STDPUSH|baro QNH|HGHPA|baro unit (0 inHg, 1 hPa)|" \
               "NAVAID1|NAVAID 1|NAVAID2|NAVAID 2", "EVENT_INI_EFIS_", "EVENT_INI_ECAM_")

    # The iniBuilds' set events: the window each sets, and the knob whose
    # turn it answers (the panel's input codes of that knob).
    split("setHDG|heading|HDG|setTRK|track|HDG|setSPD|speed|SPD|setSPDDASH|managed speed's preset|SPD|" \
          "setALT|altitude|ALT|setVS|V/S|VS|setFPA|flight path angle|VS", t, "|")
    for (i = 1; i in t; i += 3) {
        set_what["A320v2_" t[i]] = t[i + 1]
        set_knob["A320v2_" t[i]] = t[i + 2]
    }
    split("3 HDG 4 HDG 13 SPD 14 SPD 17 ALT 18 ALT 21 VS 22 VS 101 BARO 102 BARO", t, " ")
    for (i = 1; i in t; i += 2) turn_knob[t[i]] = t[i + 1]
    for (i in turn_knob) turn_knob_names[turn_knob[i]] = 1
    # The display window each knob's value is shown in.
    window_index["SPD"] = 1; window_index["HDG"] = 2; window_index["ALT"] = 3; window_index["VS"] = 4
    # How many refresh cycles (each about a fifth of a second) a turn and
    # the event that answers it wait for each other; the bridge's pace of
    # message pumps varies too much to count time by.
    turn_wait = 3

    # The Fenix moves a selector one detent per step event: the knob each
    # step turns, and which way.
    split("HDG|heading|SPD|speed|ALT|altitude|VS|V/S", t, "|")
    for (i = 1; i in t; i += 2) {
        step_knob[t[i] "INC_FENIX"] = step_knob[t[i] "DEC_FENIX"] = t[i + 1]
        step_way[t[i] "INC_FENIX"] = "up"; step_way[t[i] "DEC_FENIX"] = "down"
        update_knob["EVENT_" t[i] "UPDATE_FENIX"] = t[i + 1]
    }
    step_knob["EVENT_FENIX_EFIS_BARO_INC"] = step_knob["EVENT_FENIX_EFIS_BARO_DEC"] = "captain's baro"
    step_knob["EVENT_FENIX_ECAM_BARO_INC"] = step_knob["EVENT_FENIX_ECAM_BARO_DEC"] = "first officer's baro"
    step_way["EVENT_FENIX_EFIS_BARO_INC"] = step_way["EVENT_FENIX_ECAM_BARO_INC"] = "up"
    step_way["EVENT_FENIX_EFIS_BARO_DEC"] = step_way["EVENT_FENIX_ECAM_BARO_DEC"] = "down"
    update_knob["EVENT_FENIX_BARO_BRUTEFORCE"] = "captain's baro"
    update_knob["EVENT_FENIX_ECAM_BARO_BRUTEFORCE"] = "first officer's baro"
    # The knobs whose value each of the panel's window commands shows.
    window_knobs["H"] = "heading"; window_knobs["S"] = window_knobs["M"] = "speed"
    window_knobs["A"] = "altitude"; window_knobs["V"] = window_knobs["F"] = "V/S"
    window_knobs["#"] = window_knobs["_"] = "captain's baro|first officer's baro"
    # Knob steps count as told once this many message pumps (about a tenth
    # of a second) pass without another: a fast spin becomes one line.
    step_rest = 100
    # The altitude knob's step in feet, as the bridge last set the panel's.
    alt_step = 100

    # What the bridge asks the panel besides the display.
    ask["C,"] = "are you there? (presence request \"C,\", repeated every few seconds)"
    ask["9,"] = "which firmware? (build-date request \"9,\")"
    ask["<,"] = "goodbye: the panel is released (\"<,\")"
    ask["c,"] = "reset the whole display (\"c,\")"

    # The window's three lamps.
    lamp_name["HardwareLED"] = "panel"; lamp_name["AddonLED"] = "module"; lamp_name["EFIS_LED"] = "EFIS"

    # Transmits in one pass from this many on are the refresh cycle: the
    # shortest, the unsupported profile's (also serving an add-on aircraft
    # whose profile is not there yet), has 6; one panel input sends fewer
    # (at most 5: the default Airbus's five exclusive EFIS buttons).
    refresh_batch = 6
}

function say(kind, text) {
    print kind "\t" text
    fflush()
}

# Every "NAME|meaning" pair of `list` gives the command before NAME after
# the meaning lead meaning tail.
function name_all(list, before, after, lead, tail,    t, i) {
    split(list, t, "|")
    for (i = 1; i in t; i += 2) command_meaning[before t[i] after] = lead t[i + 1] tail
}

# The same for both EFIS sides, each command named with its side's prefix.
function name_sides(list, captain, first_officer) {
    name_all(list, captain, "", "captain's ", "")
    name_all(list, first_officer, "", "first officer's ", "")
}

function base_name(path,    n, parts) {
    n = split(path, parts, "/")
    return parts[n]
}

# The value of key=... in a record line; texts lose their quotes.
function field(line, key,    start, rest, stop) {
    start = index(line, " " key "=")
    if (start == 0) return ""
    rest = substr(line, start + length(key) + 2)
    if (substr(rest, 1, 1) == "\"") {
        rest = substr(rest, 2)
        stop = index(rest, "\"")
        return stop ? substr(rest, 1, stop - 1) : rest
    }
    stop = index(rest, " ")
    return stop ? substr(rest, 1, stop - 1) : rest
}

function succeeded(line) {
    return index(line, "-> 0x00000000") > 0
}

# "Halcyonwerk-lvar_access.AP1" is a command for the simulator module; the
# other names are the simulator's own events.
function event_text(name, data) {
    if (name ~ /^My\.event/)
        return "own event " name " (it comes back to skarveld, which then runs its " \
               (name == "My.event" ? "LOC" : "APPR") " logic)"
    if (name ~ /^[A-Za-z]+-[A-Za-z_]+\./) {
        sub(/^[A-Za-z]+-[A-Za-z_]+\./, "", name)
        return "module command " name (data != "0" ? " (" data ")" : "") \
               (name in command_meaning ? ": " command_meaning[name] : "")
    }
    return "sim event " name (data != "0" ? " (" data ")" : "")
}

# A module command's name without the module's prefix.
function short_name(name) {
    sub(/^[A-Za-z]+-[A-Za-z_]+\./, "", name)
    return name
}

# What the Fenix profile sends for the pilot, as opposed to its refresh
# requests, which are named after the values they ask for.
function fenix_input(short) {
    return short ~ /_FENIX$/ || short ~ /^EVENT_FENIX_/ || short == "FENIX_ND"
}

# The data word as the signed 32-bit number it stands for.
function signed32(data) {
    data += 0
    return data >= 2147483648 ? data - 4294967296 : data
}

function ordinal(n) {
    if (n % 100 >= 11 && n % 100 <= 13) return n "th"
    return n (n % 10 == 1 ? "st" : n % 10 == 2 ? "nd" : n % 10 == 3 ? "rd" : "th")
}

# "the 3rd, 6th and 9th" of a space-separated list.
function listed(numbers,    n, parts, i, text) {
    n = split(numbers, parts, " ")
    text = ""
    for (i = 1; i <= n; i++)
        text = text (i == 1 ? "" : i == n ? " and " : ", ") ordinal(parts[i])
    return text
}

# A Fenix step joins the run of its event; runs are told when the knob rests.
function add_step(short, lost) {
    if (!(short in run_count)) run_order[++runs] = short
    run_count[short]++
    if (lost) run_lost_at[short] = run_lost_at[short] (run_lost_at[short] == "" ? "" : " ") run_count[short]
    pumps_since_step = 0
}

function tell_steps(    i, short, n, lost, knob, text, positions) {
    for (i = 1; i <= runs; i++) {
        short = run_order[i]
        n = run_count[short]
        lost = run_lost_at[short] == "" ? 0 : split(run_lost_at[short], positions, " ")
        knob = step_knob[short]
        text = knob ": " n " step" (n == 1 ? "" : "s") " " step_way[short]
        if (lost == n && n == 1) text = text ", the aircraft loses it"
        else if (lost > 0) text = text ", the aircraft loses the " listed(run_lost_at[short])
        say("tosim", text " (" short (n == 1 ? ")" : ", one per detent)"))
        knob_steps[knob] += n
        knob_lost[knob] += lost
        knob_way[knob] = step_way[short]
        delete run_count[short]
        delete run_lost_at[short]
    }
    runs = 0
}

# An amount of a knob's steps, as the update event's data word counts them.
function amount(knob, n) {
    if (knob == "altitude") return n * 100 " ft"
    if (knob == "V/S") return n * 100 " ft/min"
    if (knob ~ /baro/) return shown["baro"] ~ /\./ ? n / 100 " inHg" : n " hPa"
    return n " step" (n == 1 ? "" : "s")
}

# The update event the Fenix profile sends when the aircraft's window
# differs from the panel's after the knob came to rest: data is the panel's
# value less the aircraft's, in the event's units.
function reconcile_text(short, data,    knob, d, n, way, lost, event, text) {
    knob = update_knob[short]
    d = signed32(data)
    n = d < 0 ? -d : d
    way = d < 0 ? "down" : "up"
    event = "(" short " " d (knob == "altitude" || knob == "V/S" ? ", in hundreds" : "") ")"
    # What the aircraft lost since the knob last rested, in the same units.
    lost = knob_lost[knob] * (knob == "altitude" ? alt_step / 100 : 1)
    text = knob in reconciled ? "reconcile again: " : "reconcile: "
    if (knob_steps[knob] > 0 && lost != n)
        text = text "one update moves the " (knob ~ /baro/ ? "" : "aircraft's ") knob " " amount(knob, n) " " way \
               " " event ", though it lost " knob_lost[knob] " step" (knob_lost[knob] == 1 ? "" : "s")
    else
        text = text (knob ~ /baro/ ? "the " knob : "the aircraft") " is " amount(knob, n) \
               (knob in knob_way && knob_way[knob] != way ? " past" : " behind") " the panel's" \
               (knob ~ /baro/ ? "" : " " knob) "; one update moves it " amount(knob, n) " " way " " event
    reconciled[knob] = 1
    knob_steps[knob] = knob_lost[knob] = 0
    return text
}

# What the iniBuilds profile sends for the pilot, as opposed to its refresh
# requests, which are named after the values they ask for; its captain's
# barometer event is the FlyByWire's.
function ini_input(short) {
    if (short == "EVENT_FBW_EFIS_BARO_SET") return profile == "INIBUILDS"
    return short ~ /^(A320v2_|EVENT_INI_)/ && (short in set_what || short in command_meaning || short ~ /BARO_SET$/)
}

# The pilot's turns of the knobs that report values wait, by knob, for the
# event that answers them: the record may be read before the panel's trace
# or after it. The newer firmware's turn carries the panel's value.
function note_turn(message, code,    knob) {
    knob = turn_knob[code]
    turn_message[knob, ++turns_in[knob]] = message
    turn_at[knob, turns_in[knob]] = refresh_cycles
    if (index(message, ",")) newer_firmware = 1
    match_turns(knob)
}

# Where a value the iniBuilds profile sends comes from, told from the turn
# that made the bridge send it. A turn with a value (newer firmware) sends
# that value; one without (older firmware) steps the bridge's kept copy of
# the window, what it last showed, except that the altitude once newer
# firmware spoke, and the barometer always (it sends nothing before the
# panel reported a setting), take the panel's last report.
function provenance(knob, message, copy,    turn) {
    turn = "\"" message ";\""
    if (index(message, ",")) return ", the panel's value (" turn ", newer firmware)"
    if ((knob == "ALT" && newer_firmware) || knob == "BARO")
        return ", the panel's last reported value (" turn " carried none)"
    return ", the bridge's kept copy" (copy == "" ? "" : " " copy) " stepped " (message % 2 ? "up" : "down") \
           " (" turn " carried no value: older firmware)"
}

# Tells the knob's lines with the turns that made them, in order.
function match_turns(knob,    line, turn) {
    while (lines_out[knob] < lines_in[knob] && turns_out[knob] < turns_in[knob]) {
        line = ++lines_out[knob]
        turn = ++turns_out[knob]
        say("tosim", line_text[knob, line] provenance(knob, turn_message[knob, turn], line_copy[knob, line]))
    }
}

# A line or a turn that found no partner for a while had none: a line sent
# without a turn (the side synchronisation's barometer) is told as it is, a
# turn that sent nothing is dropped.
function expire_turns(    knob) {
    for (knob in turn_knob_names) {
        while (lines_out[knob] < lines_in[knob] && refresh_cycles - line_at[knob, lines_out[knob] + 1] > turn_wait)
            say("tosim", line_text[knob, ++lines_out[knob]])
        while (turns_out[knob] < turns_in[knob] && refresh_cycles - turn_at[knob, turns_out[knob] + 1] > turn_wait)
            turns_out[knob]++
    }
}

function hpa_text(hpa16) {
    return hpa16 % 16 ? sprintf("%.1f", hpa16 / 16) : hpa16 / 16
}

# A set event's value in the window's units.
function set_value(short, d) {
    if (short == "A320v2_setSPD" && shown_w[1] ~ /^MACH/) return sprintf("Mach %.2f (×100 = %d)", d / 100, d)
    if (short ~ /SPD/) return d " kt"
    if (short ~ /ALT/) return d " ft"
    if (short ~ /VS/) return d " ft/min"
    if (short ~ /FPA/) return sprintf("%.1f° (×1000 = %d)", d / 1000, d)
    return d
}

# An iniBuilds event in words, its side first where it has one.
function ini_what(short, data,    d) {
    d = signed32(data)
    if (short in set_what) return "set " set_what[short] " " set_value(short, d)
    if (short ~ /BARO_SET$/)
        return (short ~ /ECAM/ ? "first officer's" : "captain's") " barometer " hpa_text(d) " hPa (×16 = " d ")"
    if (short ~ /(NDMODE|NDRANGE|NAVAID[12]|HGHPA)$/ || short == "EVENT_INI_ND") return command_meaning[short] " at " d
    if (short ~ /_(CSTR|WPT|VORD|NDB|ARPT)$/) return command_meaning[short] " toggled"
    return command_meaning[short]
}

# "captain's X" and "first officer's X", in either order, are "both
# sides' X"; anything else is no pair.
function both_sides(a, b,    captain, first_officer) {
    captain = "captain's "
    first_officer = "first officer's "
    if (index(a, first_officer) == 1) {
        a = substr(a, length(first_officer) + 1)
        b = index(b, captain) == 1 ? substr(b, length(captain) + 1) : ""
    } else if (index(a, captain) == 1) {
        a = substr(a, length(captain) + 1)
        b = index(b, first_officer) == 1 ? substr(b, length(first_officer) + 1) : ""
    } else {
        return ""
    }
    return a == b ? "both sides' " a : ""
}

# The event names go in the parentheses a text ends with, or in their own.
function with_names(what, names) {
    if (what ~ /\)$/) return substr(what, 1, length(what) - 1) "; " names ")"
    return what " (" names ")"
}

# An iniBuilds line waits for the next event of its pass, which may be its
# other side's. Then a knob's line waits for its turn; the first officer's
# FD or LS alone follows the captain's.
function tell_held(    text) {
    if (held_what == "") return
    text = with_names(held_what, held_names)
    if (held_knob != "") {
        line_text[held_knob, ++lines_in[held_knob]] = text
        line_copy[held_knob, lines_in[held_knob]] = held_copy
        line_at[held_knob, lines_in[held_knob]] = refresh_cycles
        match_turns(held_knob)
    } else {
        say("tosim", text (held_names ~ /^A320v2_(FD|LS)2(ON|OFF)$/ ? ", to match the captain's side" : ""))
    }
    held_what = ""
}

function tell_repeats() {
    if (ini_repeats == 0) return
    say("tosim", "sent again " ini_repeats " time" (ini_repeats == 1 ? "" : "s") \
                 ", a pass each, until the refresh read the aircraft's change back (" ini_last_short ")")
    ini_repeats = 0
}

# The iniBuilds profile sends some events pass after pass until the
# aircraft's value changes: the same event again within a refresh cycle,
# without a pilot message between, is counted, not told.
function ini_event(short, data,    key, what, both) {
    key = short SUBSEP data
    if (key == ini_last_key && pilot_messages == ini_last_pilot && refresh_cycles - ini_last_at <= 1) {
        ini_repeats++
        ini_last_at = refresh_cycles
        return
    }
    tell_repeats()
    ini_last_key = key
    ini_last_pilot = pilot_messages
    ini_last_short = short
    ini_last_at = refresh_cycles
    what = ini_what(short, data)
    both = held_what != "" ? both_sides(held_what, what) : ""
    if (both != "") {
        held_what = both
        held_names = held_names ", " short
        tell_held()
        return
    }
    tell_held()
    held_what = what
    held_names = short
    held_knob = short in set_knob ? set_knob[short] : short ~ /BARO_SET$/ ? "BARO" : ""
    held_copy = held_knob in kept ? kept[held_knob] : ""
    if (held_knob in window_index) kept[held_knob] = signed32(data)
}

function tell_event(name, data, lost,    short) {
    short = short_name(name)
    if (short in step_knob) {
        add_step(short, lost)
        return
    }
    tell_steps()
    if (ini_input(short)) ini_event(short, data)
    else if (short in update_knob) say("tosim", reconcile_text(short, data))
    else say("tosim", event_text(name, data))
}

function flush_events(    i) {
    if (pending == 0) return
    if (pending >= refresh_batch) {
        refresh_cycles++
        if (refresh_cycles == 1)
            say("tosim", "refresh cycle: asks the module for " pending " cockpit values (repeats all the time; not shown again)")
        if (refresh_cycles - ini_last_at > 1) tell_repeats()
        expire_turns()
        # The Fenix profile reconciles in the refresh pass; its update
        # events come along with the refresh requests.
        for (i = 1; i <= pending; i++)
            if (fenix_input(short_name(pending_name[i])) || ini_input(short_name(pending_name[i])))
                tell_event(pending_name[i], pending_data[i], pending_lost[i])
    } else {
        for (i = 1; i <= pending; i++) tell_event(pending_name[i], pending_data[i], pending_lost[i])
    }
    pending = 0
    tell_held()
}

function registration_summary() {
    if (defined + areas + events == 0) return
    say("tosim", "registered " defined + 0 " variables, " areas + 0 " module data areas and " events + 0 " events")
    defined = areas = events = 0
}

function record_line(line,    fn, name) {
    fn = $1
    if (fn != "SimConnect_TransmitClientEvent") flush_events()
    if (fn == "SimConnect_Open") {
        if (succeeded(line)) {
            say("tosim", "connected to the simulator (SimConnect_Open)")
            open_failures = 0
        } else if (open_failures++ == 0) {
            say("tosim", "no simulator: SimConnect_Open fails; the bridge tries again, paced")
        }
    } else if (fn == "SimConnect_AddToDataDefinition") {
        definition[field(line, "define")] = field(line, "name")
        defined++
    } else if (fn == "SimConnect_MapClientDataNameToID") {
        areas++
    } else if (fn == "SimConnect_MapClientEventToSimEvent") {
        events++
    } else if (fn == "SimConnect_CallDispatch") {
        registration_summary()
        if (runs > 0 && ++pumps_since_step >= step_rest) tell_steps()
    } else if (fn == "SimConnect_TransmitClientEvent") {
        pending++
        pending_name[pending] = field(line, "event_name")
        pending_data[pending] = field(line, "data")
        # The double marks a knob step the aircraft lost.
        pending_lost[pending] = line ~ / lost$/
    } else if (fn == "SimConnect_SetDataOnSimObject") {
        name = definition[field(line, "define")]
        if (name in nice) name = nice[name]
        say("tosim", "write " name " := " field(line, "value"))
    } else if (fn == "SimConnect_Close") {
        say("tosim", "connection closed (SimConnect_Close)")
    } else if (substr(fn, 1, 1) == "#") {
        say("tosim", "simulator double: " line)
    }
}

function message_text(message,    comma, code, value, name) {
    comma = index(message, ",")
    code = comma ? substr(message, 1, comma - 1) : message
    value = comma ? substr(message, comma + 1) : ""
    if (code + 0 >= 20230000 && code + 0 <= 30000000) return "firmware built " code
    name = (code + 0) in code_name ? code_name[code + 0] : "code " code
    return name (value != "" ? " -> " value value_unit[code + 0] : "") "   \"" message ";\""
}

function panel_sent(text,    n, parts, i) {
    n = split(text, parts, ";")
    for (i = 1; i < n; i++) {
        if (parts[i] == "") continue
        # The hardware worker's periodic check is told for its first rounds.
        if (parts[i] + 0 >= 900 && ++answered[parts[i] + 0] > 2) continue
        if (parts[i] + 0 < 900) pilot_messages++
        if ((parts[i] + 0) in turn_knob) note_turn(parts[i], parts[i] + 0)
        say(parts[i] + 0 >= 900 ? "link" : "pilot", "panel: " message_text(parts[i]))
    }
}

# The items of a comma list ("AP1,A/THR", or "-" for none) added in `now`.
function added(before, now,    n, items, i, out, seen) {
    split(before, items, ",")
    for (i in items) seen[items[i]] = 1
    n = split(now, items, ",")
    out = ""
    for (i = 1; i <= n; i++)
        if (items[i] != "-" && !(items[i] in seen)) out = out (out == "" ? "" : ", ") items[i]
    return out
}

function lamp_changes(label, before, now,    on, off, text) {
    on = added(before, now)
    off = added(now, before)
    text = ""
    if (on != "") text = label " " on " on"
    if (off != "") text = text (text == "" ? "" : "; ") label " " off " off"
    return text
}

function window_text(token,    eq, text) {
    eq = index(token, "=")
    text = substr(token, 1, eq - 1) " " substr(token, eq + 1)
    if (text ~ /\*$/) text = substr(text, 1, length(text) - 1) " (managed dot)"
    return text
}

# Splits a display line into window tokens w[1..4] and key=value items.
function read_display(line, w, items,    n, parts, i, eq) {
    n = split(line, parts, " ")
    for (i = 1; i <= n; i++) {
        if (i <= 4) { w[i] = parts[i]; continue }
        eq = index(parts[i], "=")
        if (eq) items[substr(parts[i], 1, eq - 1)] = substr(parts[i], eq + 1)
        else items[parts[i]] = "yes"
    }
}

function display_line(line,    w, items, i, text, key, change) {
    read_display(line, w, items)
    if (!have_display) {
        have_display = 1
    } else {
        text = ""
        for (i = 1; i <= 4; i++)
            if (w[i] != shown_w[i]) text = text (text == "" ? "" : ", ") window_text(w[i])
        change = lamp_changes("lamp", shown["lamps"], items["lamps"])
        if (change != "") text = text (text == "" ? "" : "; ") change
        change = lamp_changes("EFIS lamp", shown["efis"], items["efis"])
        if (change != "") text = text (text == "" ? "" : "; ") change
        if (items["baro"] != shown["baro"]) text = text (text == "" ? "" : "; ") "BARO " items["baro"]
        split("knob-off lcd all-on released", flags, " ")
        for (i = 1; i <= 4; i++) {
            key = flags[i]
            if (items[key] != shown[key])
                text = text (text == "" ? "" : "; ") (items[key] == "" ? key " cleared" : key (items[key] == "yes" ? "" : " " items[key]))
        }
        held_change = text
    }
    for (i = 1; i <= 4; i++) shown_w[i] = w[i]
    for (key in shown) delete shown[key]
    for (key in items) shown[key] = items[key]
}

# The panel prints a change of its display before the message a knob turn
# sends in the same pass: a change directly followed by "-> " is the knob
# setting its own window, any other is the bridge's doing.
# What the bridge shows is also its kept copy of each window, which older
# firmware's turns step.
function settle_change(by_knob,    knob) {
    if (held_change == "") return
    if (by_knob) {
        say("pilot", "the panel shows it at once: " held_change)
    } else {
        say("panel", "display: " held_change)
        for (knob in window_index) kept[knob] = shown_number(window_index[knob])
    }
    held_change = ""
}

# The number display window i (1 to 4) shows.
function shown_number(i,    text) {
    text = shown_w[i]
    return substr(text, index(text, "=") + 1) + 0
}

# The number a display window shows for the panel's value command `letter`.
function window_value(letter) {
    if (letter == "#") return shown["baro"] + 0
    if (letter == "_") return int(shown["baro"] * 100 + 0.5)
    return shown_number(letter == "S" || letter == "M" ? 1 : letter == "H" ? 2 : letter == "A" ? 3 : 4)
}

# After a reconciliation the bridge sends the panel its values again (about
# 2.25 s after the knob came to rest), the aircraft's: the reconciled knob's
# value tells whether the two now agree. The Mach and flight path angle
# forms are not compared, only taken as the end of the knob's rest.
function resend_check(command,    letter, n, knobs, i, hit, value, panel_value, label, text) {
    letter = substr(command, 1, 1)
    if (!(letter in window_knobs)) return
    n = split(window_knobs[letter], knobs, "|")
    hit = 0
    for (i = 1; i <= n; i++) {
        if (knobs[i] in reconciled) hit = 1
        delete reconciled[knobs[i]]
        knob_steps[knobs[i]] = knob_lost[knobs[i]] = 0
    }
    if (!hit || letter ~ /[MF]/) return
    value = substr(command, 2)
    sub(/,$/, "", value)
    panel_value = window_value(letter)
    label = letter ~ /[#_]/ ? "baro" : window_knobs[letter]
    text = "values sent again: the aircraft's " label " " (letter == "_" ? sprintf("%.2f", value / 100) : value + 0)
    if (value + 0 == panel_value)
        say("panel", text ", as the panel shows: they agree")
    else
        say("panel", text " replaces the panel's " \
            (letter == "_" ? sprintf("%.2f", panel_value / 100) : panel_value))
}

function panel_line(line,    command, prefix) {
    prefix = substr(line, 1, 3)
    if (prefix == "-> ") {
        panel_sent(substr(line, 4))
        settle_change(1)
        return
    }
    settle_change(0)
    if (prefix == "<- ") {
        command = substr(line, 4)
        if (command ~ /^B[0-9]+,$/) alt_step = substr(command, 2) + 0
        resend_check(command)
        # The periodic presence check is told once.
        if (command in ask && !(command in asked)) {
            asked[command] = 1
            say("link", "bridge asks the panel: " ask[command])
        }
    } else if (line ~ /^(SPD|MACH)=/) {
        display_line(line)
    } else if (line ~ /^vellbox-emu: pty /) {
        say("link", "virtual panel ready on " $3 ", linked as " base_name($5))
    } else if (line ~ /^vellbox-emu: /) {
        say("link", line)
    }
}

function bridge_line(line,    name) {
    if (line ~ /^\[window\] lamp /) {
        name = line
        sub(/^\[window\] lamp /, "", name)
        sub(/:.*/, "", name)
        say("app", "window: " (name in lamp_name ? lamp_name[name] : name) " lamp " substr(line, index(line, ": ") + 2))
    } else if (line ~ /^\[window\] (page|closed)/ || line ~ /: selected$/) {
        sub(/^\[window\] /, "", line)
        say("app", "window: " line)
    } else if (line ~ /^\[prompt\]/) {
        say("app", line)
    } else if (line == "WASM found") {
        say("app", "module found in the Community folder: straight to the operating page")
    } else if (line ~ /^Error/) {
        say("app", line)
    }
}

function log_line(line) {
    if (line == "" || line ~ /^------/) return
    # The profile's own line names it ("INIBUILDS", "FENIX", ...).
    if (line ~ /^[A-Z][A-Z\/]*$/) profile = line
    say("app", "log: " line)
}

/^==> .* <==$/ {
    source = base_name(substr($0, 5, length($0) - 8))
    next
}

# tail sets a blank line before each header: it ends no pass of the record
# and no change of the panel's display.
$0 == "" { next }

{
    if (source ~ /^panel/) {
        panel_line($0)
        next
    }
    settle_change(0)
    if (source ~ /^record/) record_line($0)
    else if (source ~ /^bridge/) bridge_line($0)
    else if (source ~ /^window/ && $0 ~ /^Windows program: /) say("app", $0)
    else if (source ~ /_log\.txt$/) log_line($0)
}

END {
    flush_events()
    tell_steps()
    tell_repeats()
    refresh_cycles += turn_wait + 1
    expire_turns()
    settle_change(0)
}
