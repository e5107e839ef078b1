#!/bin/bash
# The break key ends the program while the title waits, with exit code 255.
set -u
. "$(dirname "$0")/lib.sh"
program=$1
e2e_start_xvfb || exit $?
cd "$(dirname "$program")" || e2e_fail "no build directory"

e2e_start_program "$program"
e2e_wait_pixel 10 240 0000aa 10
kill -INT "$E2E_PID"
e2e_wait_exit 10
[ "$E2E_EXIT" = 255 ] || e2e_fail "exit code $E2E_EXIT"
echo "PASS: Ctrl+C at the title ends with 255"
