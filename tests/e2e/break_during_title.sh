#!/bin/bash
# The break key ends the program while the title waits, with exit code 255.
set -u
. "$(dirname "$0")/lib.sh"
e2e_start_at_title "$1" || exit $?
kill -INT "$E2E_PID"
e2e_wait_exit 10
[ "$E2E_EXIT" = 255 ] || e2e_fail "exit code $E2E_EXIT"
echo "PASS: Ctrl+C at the title ends with 255"
