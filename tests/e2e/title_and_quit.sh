#!/bin/bash
# The real program in a window: the title, a key, the game's screen, "en" Enter, exit code 0.
set -u
. "$(dirname "$0")/lib.sh"
e2e_start_at_title "$1" || exit $?
e2e_screenshot "$E2E_SHOT_DIR/e2e-title.png"
[ "$(e2e_pixel "$E2E_SHOT_DIR/e2e-title.png" 0 0)" = 0000aa ] || e2e_fail "title corner not blue"
e2e_leave_title
e2e_screenshot "$E2E_SHOT_DIR/e2e-game.png"
e2e_type en
e2e_key Return
e2e_wait_exit 10
[ "$E2E_EXIT" = 0 ] || e2e_fail "exit code $E2E_EXIT"
echo "PASS: title, key, game screen, en Enter, exit code 0"
