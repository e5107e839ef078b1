#!/bin/bash
# Runs the page's link (the arguments after the first) and fails it where Asyncify's only-list
# was not found for this very program: where the list names a procedure the program lacks, or
# where the program's procedures (Asyncify names each, ASYNCIFY_ADVISE) differ from those of
# the program linked without Asyncify (UNPAUSED.wat, the first argument), but for the helpers
# that Asyncify brings.   web_link.sh UNPAUSED.wat COMMAND...
set -uo pipefail
unpaused=$1
shift
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
# One thread: the names come one a line.
BINARYEN_CORES=1 "$@" -sASYNCIFY_ADVISE=1 >"$scratch/log" 2>&1
status=$?
grep -v '^\[asyncify\]' "$scratch/log" >&2
[ $status = 0 ] || exit $status
if grep -q 'onlylist contained a non-existing function name' "$scratch/log"; then
    echo "web_link.sh: the Asyncify only-list names procedures the program lacks" >&2
    exit 1
fi
helpers='^(legalstub\$)?dynCall_|^stackSave$|^stackRestore$|^emscripten_stack_'
sed -n "s/^\[asyncify\] \(.*\)'s state is set based on the only-list to [01]$/\1/p" \
    "$scratch/log" | grep -Ev "$helpers" | sort >"$scratch/linked"
sed -En 's/^ \(func \$([^ )]+).*/\1/p' "$unpaused" | grep -Ev "$helpers" | sort >"$scratch/unpaused"
if ! cmp -s "$scratch/linked" "$scratch/unpaused"; then
    echo "web_link.sh: the program differs from the one its Asyncify only-list was found for:" >&2
    diff "$scratch/unpaused" "$scratch/linked" | head -20 >&2
    exit 1
fi
