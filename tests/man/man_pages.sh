#!/bin/bash
# The manual pages render without a warning and cmake --install puts them into man6.
# Usage: man_pages.sh BUILD_DIR PAGE...   (skipped, exit 77, where groff is missing)
set -u
build=$1
shift
if ! command -v groff >/dev/null 2>&1; then
    echo "SKIP: groff is not installed"
    exit 77
fi
status=0
for page in "$@"; do
    warnings=$(groff -man -Tutf8 -ww -z "$page" 2>&1)
    if [ -n "$warnings" ]; then
        echo "FAIL: $page: $warnings"
        status=1
    fi
done
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null || { echo "FAIL: cmake --install"; exit 1; }
for page in "$@"; do
    [ -f "$prefix/share/man/man6/$(basename "$page")" ] ||
        { echo "FAIL: $(basename "$page") is not installed in share/man/man6"; status=1; }
done
[ "$status" = 0 ] && echo "PASS: $# pages render without warnings and are installed"
exit $status
