#!/bin/bash
# The real program in a window: the title, a key, the game's screen, "en" Enter, exit code 0.
set -u
. "$(dirname "$0")/lib.sh"
program=$1
e2e_start_xvfb || exit $?
cd "$(dirname "$program")" || e2e_fail "no build directory"

e2e_start_program "$program"
e2e_wait_pixel 10 240 0000aa 10                 # the title's blue
e2e_screenshot "$E2E_SHOT_DIR/e2e-title.png"
[ "$(e2e_pixel "$E2E_SHOT_DIR/e2e-title.png" 0 0)" = 0000aa ] || e2e_fail "title corner not blue"
e2e_key space
e2e_wait_pixel 400 15 aaaaaa 10                 # the title bar of the game's screen
e2e_screenshot "$E2E_SHOT_DIR/e2e-game.png"
e2e_type en
e2e_key Return
e2e_wait_exit 10
[ "$E2E_EXIT" = 0 ] || e2e_fail "exit code $E2E_EXIT"
echo "PASS: title, key, game screen, en Enter, exit code 0"
