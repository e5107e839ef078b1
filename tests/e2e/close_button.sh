#!/bin/bash
# The window's own close button ends the program with exit code 0, also while it thinks.
set -u
. "$(dirname "$0")/lib.sh"
program=$1
close_window=$2
e2e_start_at_title "$program" || exit $?
e2e_leave_title
"$close_window" "$E2E_WINDOW" || e2e_fail "close request not sent"
e2e_wait_exit 10
[ "$E2E_EXIT" = 0 ] || e2e_fail "exit code $E2E_EXIT after closing"

e2e_start_program "$program"
e2e_wait_title
e2e_leave_title
e2e_type e2e4
e2e_key Return
sleep 1                                         # the computer thinks for 15 s
"$close_window" "$E2E_WINDOW" || e2e_fail "close request not sent"
e2e_wait_exit 10
[ "$E2E_EXIT" = 0 ] || e2e_fail "exit code $E2E_EXIT after closing while thinking"
echo "PASS: the close button ends the program with 0, also while it thinks"
