# Helpers for end-to-end tests: the real binary in a window under Xvfb, driven by xdotool.
# Source this file, then: e2e_start_at_title BINARY || exit $?; ... (or its steps one by one).
# Coordinates are the program's logical pixels (640 x 480); the helpers scale them.
# E2E_SCREEN (default 1920x1200) is the size of the virtual desktop.

E2E_SKIP=77
E2E_XVFB_PID=
E2E_PID=
E2E_WINDOW=
E2E_SCALE=1  # the whole part of the window's scale
E2E_ZOOM=1   # window pixels per logical pixel, maybe fractional
E2E_EXIT=
E2E_SHOT_DIR=${E2E_SHOT_DIR:-${TMPDIR:-/tmp}}

e2e_fail() {
    echo "FAIL: $*" >&2
    exit 1
}

e2e_cleanup() {
    if [ -n "$E2E_PID" ] && [ -e "/proc/$E2E_PID" ]; then kill "$E2E_PID" 2>/dev/null; fi
    if [ -n "$E2E_XVFB_PID" ]; then kill "$E2E_XVFB_PID" 2>/dev/null; fi
    if [ -n "$E2E_FD_FILE" ]; then rm -f "$E2E_FD_FILE"; fi
    if [ -n "${E2E_GAMES:-}" ]; then rm -f "$E2E_GAMES"; fi
}

# Starts Xvfb on a free display and exports DISPLAY; returns E2E_SKIP where it cannot run.
e2e_start_xvfb() {
    for tool in Xvfb xdotool xwd convert; do
        if ! command -v "$tool" >/dev/null 2>&1; then
            echo "SKIP: $tool is not installed" >&2
            return $E2E_SKIP
        fi
    done
    E2E_FD_FILE=$(mktemp)
    trap e2e_cleanup EXIT
    Xvfb -noreset -nolisten tcp -displayfd 3 -screen 0 "${E2E_SCREEN:-1920x1200}x24" \
        3>"$E2E_FD_FILE" >/dev/null 2>&1 &
    E2E_XVFB_PID=$!
    for _ in $(seq 1 250); do
        if [ -s "$E2E_FD_FILE" ]; then break; fi
        if ! kill -0 "$E2E_XVFB_PID" 2>/dev/null; then break; fi
        sleep 0.02
    done
    if [ ! -s "$E2E_FD_FILE" ]; then
        echo "SKIP: Xvfb could not start here" >&2
        return $E2E_SKIP
    fi
    export DISPLAY=":$(head -n1 "$E2E_FD_FILE")"
    unset WAYLAND_DISPLAY SDL_VIDEODRIVER ROCHADIX_VIDEO
    export SDL_AUDIODRIVER=dummy
}

# The program's visible window, the newest where there are two.
e2e_find_window() {
    E2E_WINDOW=$(xdotool search --onlyvisible --pid "$E2E_PID" 2>/dev/null | tail -n1)
}

# Starts the program in the background and waits for its window.
e2e_start_program() {
    if [ -z "${ROCHADIX_GAMES:-}" ]; then
        E2E_GAMES="${TMPDIR:-/tmp}/rochadix-e2e-games-$$.pgn"
        export ROCHADIX_GAMES="$E2E_GAMES"
    fi
    "$@" &
    E2E_PID=$!
    for _ in $(seq 1 500); do
        e2e_find_window
        if [ -n "$E2E_WINDOW" ]; then break; fi
        e2e_running || e2e_fail "the program ended before its window appeared"
        sleep 0.02
    done
    [ -n "$E2E_WINDOW" ] || e2e_fail "no window appeared"
    local width
    width=$(xdotool getwindowgeometry "$E2E_WINDOW" | sed -n 's/.*Geometry: \([0-9]*\)x.*/\1/p')
    E2E_SCALE=$((width / 640))
    [ "$E2E_SCALE" -ge 1 ] || E2E_SCALE=1
    E2E_ZOOM=$(awk -v w="$width" 'BEGIN { printf "%.6f", w / 640 }')
}

# Waits for the title's blue, shown until the first key.
e2e_wait_title() {
    e2e_wait_pixel 10 240 0000aa 10
}

# The title's key, then waits for the grey title bar of the game's screen.
e2e_leave_title() {
    e2e_key space
    e2e_wait_pixel 400 15 aaaaaa 10
}

# The usual start: Xvfb, program $1's build directory (its pictures and books) as the current
# directory, the program started and its title shown; returns E2E_SKIP where Xvfb cannot run.
e2e_start_at_title() {
    e2e_start_xvfb || return $?
    cd "$(dirname "$1")" || e2e_fail "no build directory"
    e2e_start_program "$1"
    e2e_wait_title
}

# The window pixel in the middle of logical coordinate $1's span.
e2e_at() {
    awk -v v="$1" -v z="$E2E_ZOOM" 'BEGIN { print int((v + 0.5) * z) }'
}

# The system pointer's position in logical pixels, as "X Y".
e2e_pointer() {
    local pointer window
    pointer=$(xdotool getmouselocation | sed -n 's/^x:\([0-9]*\) y:\([0-9]*\).*/\1 \2/p')
    window=$(xdotool getwindowgeometry "$E2E_WINDOW" | sed -n 's/.*Position: \([0-9]*\),\([0-9]*\).*/\1 \2/p')
    awk -v p="$pointer" -v w="$window" -v z="$E2E_ZOOM" 'BEGIN {
        split(p, a, " "); split(w, b, " ")
        print int((a[1] - b[1]) / z), int((a[2] - b[2]) / z) }'
}

# True while the program runs (an exited but unreaped process counts as ended).
e2e_running() {
    [ -r "/proc/$E2E_PID/stat" ] || return 1
    local state
    state=$(sed 's/.*) \(.\).*/\1/' "/proc/$E2E_PID/stat" 2>/dev/null)
    [ -n "$state" ] && [ "$state" != Z ] && [ "$state" != X ]
}

# Waits up to $1 seconds for the program to end; its exit code goes to E2E_EXIT.
e2e_wait_exit() {
    local steps=$(($1 * 50))
    for _ in $(seq 1 "$steps"); do
        e2e_running || break
        sleep 0.02
    done
    e2e_running && e2e_fail "the program did not end within $1 s"
    wait "$E2E_PID"
    E2E_EXIT=$?
    E2E_PID=
}

# The window as it was last presented, into a PNG file.
# While the program starts, its renderer may replace the first window by a new one: a window
# that has gone is looked for again.
e2e_screenshot() {
    xwd -silent -id "$E2E_WINDOW" 2>/dev/null | convert xwd:- "png:$1" 2>/dev/null && return 0
    e2e_find_window
    xwd -silent -id "$E2E_WINDOW" | convert xwd:- "png:$1"
}

# The colour of logical pixel (x, y) of a screenshot, as RRGGBB.
e2e_pixel() {
    local x y
    x=$(e2e_at "$2")
    y=$(e2e_at "$3")
    convert "$1" -format "%[hex:p{$x,$y}]" info: | cut -c1-6 | tr A-F a-f
}

# True when the logical rectangle ($2, $3) of size $4 x $5 of screenshot $1 holds a black pixel.
e2e_has_black() {
    local s=$E2E_SCALE
    local darkest
    darkest=$(convert "$1" -crop "$(($4 * s))x$(($5 * s))+$(($2 * s))+$(($3 * s))" \
        -colorspace gray -format "%[fx:minima]" info:)
    [ "$darkest" = 0 ]
}

# Waits up to $4 seconds until logical pixel ($1, $2) shows colour $3; the last screenshot
# stays in $E2E_SHOT_DIR/e2e-last.png.
e2e_wait_pixel() {
    local shot="$E2E_SHOT_DIR/e2e-last.png" steps=$(($4 * 10)) colour=
    for _ in $(seq 1 "$steps"); do
        e2e_screenshot "$shot" && colour=$(e2e_pixel "$shot" "$1" "$2")
        [ "$colour" = "$3" ] && return 0
        e2e_running || e2e_fail "the program ended while waiting for $3 at ($1, $2)"
        sleep 0.1
    done
    e2e_fail "pixel ($1, $2) is $colour, not $3"
}

e2e_type() {
    xdotool type --delay 60 "$1"
}

e2e_key() {
    xdotool key "$1"
}

# A left click at logical pixel (x, y).
e2e_click() {
    local x y
    x=$(e2e_at "$1")
    y=$(e2e_at "$2")
    xdotool mousemove --window "$E2E_WINDOW" "$x" "$y" sleep 0.05 click 1
    sleep 0.1
}
