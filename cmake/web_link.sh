#!/bin/bash
# Runs the page's link (the arguments) and fails it where Asyncify's only-list names a
# procedure the program lacks: the list was found for another program.
set -uo pipefail
log=$(mktemp)
trap 'rm -f "$log"' EXIT
"$@" 2> >(tee "$log" >&2)
status=$?
wait
if grep -q 'onlylist contained a non-existing function name' "$log"; then
    echo "web_link.sh: the Asyncify only-list does not fit the program" >&2
    exit 1
fi
exit $status
