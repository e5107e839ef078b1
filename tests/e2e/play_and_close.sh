#!/bin/bash
# A short game in the real window: depth 2 through the dialog, e2 and e4 clicked, the
# computer's answer in the move list, the close box quits with exit code 0.
set -u
. "$(dirname "$0")/lib.sh"
e2e_start_at_title "$1" || exit $?
xdotool search --name "Rochadix" >/dev/null || e2e_fail "no window titled Rochadix"
e2e_leave_title
e2e_type st
e2e_key Return
e2e_type 2
e2e_key Return
e2e_click 201 308                               # e2
e2e_click 201 226                               # e4
shot="$E2E_SHOT_DIR/e2e-answer.png"
answered=
for _ in $(seq 1 100); do
    e2e_screenshot "$shot"
    if e2e_has_black "$shot" 556 63 70 10; then answered=yes; break; fi   # black's first move
    e2e_running || e2e_fail "the program ended before the computer answered"
    sleep 0.1
done
[ -n "$answered" ] || e2e_fail "the computer did not answer e2-e4"
e2e_has_black "$shot" 450 63 70 10 || e2e_fail "white's move is not in the move list"
[ "$(e2e_pixel "$shot" 201 226)" != "$(e2e_pixel "$shot" 201 308)" ] ||
    e2e_fail "the pawn did not move from e2 to e4"
e2e_click 627 10                                # the close box
e2e_wait_exit 10
[ "$E2E_EXIT" = 0 ] || e2e_fail "exit code $E2E_EXIT"
echo "PASS: depth dialog, e2 and e4 clicked, the computer answered, the close box quit"
