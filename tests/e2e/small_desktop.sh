#!/bin/bash
# On a 1024 x 768 desktop the window opens as large as fits, not at 1x; clicks still land on
# the screen pixel shown under the pointer, also after the window is resized.
set -u
E2E_SCREEN=1024x768
. "$(dirname "$0")/lib.sh"

geometry() {
    xdotool getwindowgeometry "$E2E_WINDOW" | sed -n 's/.*Geometry: \([0-9]*\)x\([0-9]*\).*/\1 \2/p'
}

e2e_start_at_title "$1" || exit $?
read -r width height <<<"$(geometry)"
[ "$width" -gt 900 ] && [ "$width" -le 1024 ] && [ "$height" -le 728 ] ||
    e2e_fail "window ${width}x${height} does not fill the desktop"
[ $((width * 3 - height * 4)) -le 4 ] && [ $((height * 4 - width * 3)) -le 4 ] ||
    e2e_fail "window ${width}x${height} is not 4:3"
e2e_leave_title
[ "$(e2e_pointer)" = "320 240" ] || e2e_fail "system pointer at $(e2e_pointer), not 320 240"
empty=$(e2e_pixel "$E2E_SHOT_DIR/e2e-last.png" 201 226)
e2e_click 201 308                               # e2
e2e_click 201 226                               # e4
e2e_wait_pixel 201 308 "$empty" 10              # the pawn has left e2
xdotool windowsize "$E2E_WINDOW" 800 600        # as the user drags its corner
for _ in $(seq 1 100); do
    [ "$(geometry)" = "800 600" ] && break
    sleep 0.05
done
[ "$(geometry)" = "800 600" ] || e2e_fail "resized to $(geometry)"
E2E_ZOOM=1.25
e2e_wait_pixel 400 15 aaaaaa 10
e2e_wait_pixel 201 308 "$empty" 10
e2e_click 627 10                                # the close box
e2e_wait_exit 10
[ "$E2E_EXIT" = 0 ] || e2e_fail "exit code $E2E_EXIT"
echo "PASS: ${width}x${height} on 1024x768, e2-e4 clicked, resized, the close box quit"
