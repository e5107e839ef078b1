#!/bin/bash
# The mouse reset puts the pointer at (320, 240): the drawn hand and the system pointer both,
# so the hand follows the first movement from there instead of jumping.
set -u
. "$(dirname "$0")/lib.sh"
e2e_start_at_title "$1" || exit $?
xdotool mousemove 3 3                           # outside the window
e2e_key space
e2e_wait_pixel 320 240 ffffff 10                # the hand's hot spot, white
[ "$(e2e_pointer)" = "320 240" ] || e2e_fail "system pointer at $(e2e_pointer), not 320 240"
xdotool mousemove_relative -- "$(e2e_at 8)" 0
e2e_wait_pixel 328 240 ffffff 10
[ "$(e2e_pointer)" = "328 240" ] || e2e_fail "after the move at $(e2e_pointer), not 328 240"
[ "$(e2e_pixel "$E2E_SHOT_DIR/e2e-last.png" 320 240)" != ffffff ] || e2e_fail "hand left behind"
e2e_type en
e2e_key Return
e2e_wait_exit 10
[ "$E2E_EXIT" = 0 ] || e2e_fail "exit code $E2E_EXIT"
echo "PASS: hand and system pointer start at 320 240 and move together"
