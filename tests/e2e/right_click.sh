#!/bin/bash
# A quick right click in the real window clears a started command: the main loop asks for the
# left button and then for the right, and the second query must still see the press.
set -u
. "$(dirname "$0")/lib.sh"
e2e_start_at_title "$1" || exit $?
e2e_leave_title
shot="$E2E_SHOT_DIR/e2e-right-click.png"
for round in 1 2 3; do
    e2e_type ab
    typed=
    for _ in $(seq 1 50); do
        e2e_screenshot "$shot"
        if e2e_has_black "$shot" 458 371 24 11; then typed=yes; break; fi
        sleep 0.1
    done
    [ -n "$typed" ] || e2e_fail "round $round: the typed command does not show"
    xdotool mousemove --window "$E2E_WINDOW" "$(e2e_at 300)" "$(e2e_at 440)" click 3
    cleared=
    for _ in $(seq 1 50); do
        e2e_screenshot "$shot"
        if ! e2e_has_black "$shot" 458 371 24 11; then cleared=yes; break; fi
        sleep 0.1
    done
    [ -n "$cleared" ] || e2e_fail "round $round: the right click did not clear the command"
done
e2e_click 627 10                                # the close box
e2e_wait_exit 10
[ "$E2E_EXIT" = 0 ] || e2e_fail "exit code $E2E_EXIT"
echo "PASS: three quick right clicks each cleared a typed command"
