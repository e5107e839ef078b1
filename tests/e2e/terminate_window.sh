#!/bin/bash
# SIGTERM while the computer thinks and SIGHUP while the board waits for a move end the window
# program with exit code 0, and the game in progress is in the game file.
set -u
. "$(dirname "$0")/lib.sh"
e2e_start_at_title "$1" || exit $?
e2e_leave_title
e2e_type buchaus
e2e_key Return
e2e_type e2e4
e2e_key Return
sleep 1                                         # the computer thinks for 15 s
kill -TERM "$E2E_PID"
e2e_wait_exit 10
[ "$E2E_EXIT" = 0 ] || e2e_fail "exit code $E2E_EXIT after SIGTERM while thinking"
grep -q "^1\. e4 " "$ROCHADIX_GAMES" || e2e_fail "the game is not kept after SIGTERM"

rm -f "$ROCHADIX_GAMES"
e2e_start_program "$1"
e2e_wait_title
e2e_leave_title
e2e_type mz
e2e_key Return
e2e_type d2d4
e2e_key Return
sleep 1                                         # the move is played and listed
kill -HUP "$E2E_PID"
e2e_wait_exit 10
[ "$E2E_EXIT" = 0 ] || e2e_fail "exit code $E2E_EXIT after SIGHUP"
grep -q "^1\. d4 " "$ROCHADIX_GAMES" || e2e_fail "the game is not kept after SIGHUP"
echo "PASS: SIGTERM while thinking and SIGHUP at the board keep the game and end with 0"
