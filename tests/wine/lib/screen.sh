# Helpers of the Wine tests that look at windows: a private X server
# (Xvfb), finding windows by name, screenshots, pixels, mouse and keys.
# Sourced, not run; needs xvfb, x11-apps (xwd), imagemagick and xdotool.

screen_pid=

# Starts Xvfb on a display number it picks itself (-displayfd), so that
# X servers started side by side never take the same one, and points
# DISPLAY at it. The X server runs no window manager, and the test prefixes
# tell Wine so.
start_screen() {
    local number_file i
    number_file=$(mktemp)
    Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp 3>"$number_file" >/dev/null 2>&1 &
    screen_pid=$!
    for ((i = 0; i < 300; i++)); do
        [[ -s $number_file ]] && break
        sleep 0.1
    done
    DISPLAY=:$(head -n 1 "$number_file")
    rm -f "$number_file"
    export DISPLAY
    [[ $DISPLAY != : && -S /tmp/.X11-unix/X${DISPLAY#:} ]]
}

stop_screen() {
    if [[ -n $screen_pid ]]; then
        kill -TERM "$screen_pid" 2>/dev/null
        wait "$screen_pid" 2>/dev/null
        screen_pid=
    fi
}

# wait_for SECONDS COMMAND...: runs the command again until it succeeds, or
# false after SECONDS. Its arguments are fixed when wait_for is called: what
# must be looked at anew goes in a function.
wait_for() {
    local limit=$1 deadline
    shift
    deadline=$((SECONDS + limit))
    until "$@"; do
        ((SECONDS >= deadline)) && return 1
        sleep 0.25
    done
}

window_id() {
    xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1
}

window_present() {
    [[ -n $(window_id "$1") ]]
}

window_gone() {
    [[ -z $(window_id "$1") ]]
}

# window_appears NAME SECONDS: a visible window whose title matches NAME.
window_appears() {
    wait_for "$2" window_present "$1"
}

# Prints "X Y WIDTH HEIGHT" of the window whose title matches NAME; false
# when there is none.
window_origin() {
    local X Y WIDTH HEIGHT WINDOW SCREEN id
    id=$(window_id "$1")
    [[ -n $id ]] || return 1
    eval "$(xdotool getwindowgeometry --shell "$id")"
    echo "$X $Y $WIDTH $HEIGHT"
}

# window_settled NAME DX DY KIND: the window stands where it stood a moment
# ago and its pixel at DX DY shows KIND (see pixel_is): it has been placed
# and painted, so its origin can be taken and its pixels read. With wait_for.
window_settled() {
    local before after x y
    before=$(window_origin "$1") || return 1
    read -r x y _ _ <<<"$before"
    pixel_is "$4" $((x + $2)) $((y + $3)) || return 1
    after=$(window_origin "$1")
    [[ $before == "$after" ]]
}

# The window shows an icon (on its title bar and taskbar button).
window_has_icon() {
    xprop -id "$(window_id "$1")" _NET_WM_ICON 2>/dev/null | grep -q '^_NET_WM_ICON(CARDINAL) ='
}

# window_at NAME X Y: the window's origin is X Y.
window_at() {
    local x y
    read -r x y _ _ < <(window_origin "$1") || return 1
    [[ $x == "$2" && $y == "$3" ]]
}

# holds_for SECONDS COMMAND...: the command succeeds at every look for
# SECONDS: what must not change does not.
holds_for() {
    local deadline=$((SECONDS + $1))
    shift
    while ((SECONDS < deadline)); do
        "$@" || return 1
        sleep 0.25
    done
}

now_ms() { echo $(($(date +%s%N) / 1000000)); }

# timed_wait LIMIT_MS COMMAND...: as wait_for, in milliseconds, polling
# often; prints how long the condition took (or "over LIMIT_MS ms") on
# standard error, for the run's log.
timed_wait() {
    local limit=$1 start elapsed
    shift
    start=$(now_ms)
    until "$@"; do
        elapsed=$(($(now_ms) - start))
        if ((elapsed > limit)); then
            echo "  $* : over $limit ms" >&2
            return 1
        fi
        sleep 0.02
    done
    echo "  $* : $(($(now_ms) - start)) ms" >&2
}

# take_screenshot FILE X Y [WIDTH HEIGHT]: the screen around a window
# (the main window's size by default), with a margin of 10 pixels.
take_screenshot() {
    local file=$1 x=$2 y=$3 width=${4:-597} height=${5:-335}
    mkdir -p "$(dirname "$file")"
    xwd -root -silent | convert xwd:- -crop "$((width + 20))x$((height + 20))+$((x - 10))+$((y - 10))" +repage "$file"
}

# Prints "R G B" of the screen's pixel at X Y.
pixel_rgb() {
    xwd -root -silent | convert xwd:- -format \
        "%[fx:int(255*p{$1,$2}.r)] %[fx:int(255*p{$1,$2}.g)] %[fx:int(255*p{$1,$2}.b)]" info:
}

# pixel_is green|red|cyan|dark|light X Y
pixel_is() {
    local r g b
    read -r r g b < <(pixel_rgb "$2" "$3")
    case $1 in
        green) ((g > 110 && g >= r + 25 && g >= b + 20)) ;;
        red) ((r > 90 && r >= g + 40 && r >= b + 40)) ;;
        cyan) ((b > 150 && g > 120 && r < g - 40)) ;;
        dark) ((r < 70 && g < 70 && b < 70)) ;;
        light) ((r > 180 && g > 180 && b > 180)) ;;
        *) return 1 ;;
    esac
}

click() {
    xdotool mousemove --sync "$1" "$2" click 1
    sleep 0.3
}

# press_keys NAME KEY...: the keys, one by one, to the window whose title
# matches NAME.
press_keys() {
    local id
    id=$(window_id "$1")
    shift
    [[ -n $id ]] || return 1
    xdotool windowfocus --sync "$id" 2>/dev/null
    xdotool key --delay 150 "$@"
    sleep 0.3
}

# drag X Y DX DY: press at X Y, move by DX DY in two steps, release.
drag() {
    xdotool mousemove --sync "$1" "$2" mousedown 1
    sleep 0.3
    xdotool mousemove --sync $(($1 + $3 / 2)) $(($2 + $4 / 2))
    sleep 0.3
    xdotool mousemove --sync $(($1 + $3)) $(($2 + $4))
    sleep 0.3
    xdotool mouseup 1
    sleep 0.3
}

# Answers a message box with its default button: Enter, or a click on the
# button at the middle of its lower edge when the box keeps its focus away.
dismiss_window() {
    local id x y width height
    id=$(window_id "$1")
    [[ -n $id ]] || return 1
    # A box takes keys once it is placed and drawn.
    wait_for 10 window_settled "$1" 12 50 light || return 1
    xdotool windowfocus --sync "$id" key Return 2>/dev/null
    wait_for 3 window_gone "$1" && return 0
    read -r x y width height < <(window_origin "$1")
    click $((x + width / 2)) $((y + height - 22))
    wait_for 3 window_gone "$1"
}

# file_is FILE TEXT: the file holds exactly TEXT (a final line end aside).
file_is() {
    [[ $(cat "$1" 2>/dev/null) == "$2" ]]
}

process_ended() {
    ! kill -0 "$1" 2>/dev/null
}
