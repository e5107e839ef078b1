#!/bin/bash
# "BEWERTE" on every core: makebook -e DEPTH with 1, 2, 4 and all workers over the lines of a
# book text, each from the same unevaluated gesamt.fbk; prints the times and checks that every
# run wrote the same gesamt.fbk and gesamt.txt as the serial one.
#   bench/evaluate_book.sh [path/to/makebook] [LINES.txt] [DEPTH]
set -euo pipefail
makebook=$(realpath "${1:-build/tools/makebook}")
lines=$(realpath "${2:-data/books/tunier.txt}")
depth=${3:-6}
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
export ROCHADIX_VIDEO=headless
cd "$scratch"
awk '{ print $1 " 9999" }' "$lines" >lines.txt
"$makebook" lines.txt base.fbk
echo "machine: $(nproc) cores, load average $(cut -d' ' -f1-3 /proc/loadavg)"
printf '%8s %10s %8s\n' workers seconds speed-up
serial=
for j in 1 2 4 "$(nproc)"; do
    mkdir "j$j"
    cp base.fbk "j$j/gesamt.fbk"
    start=$(date +%s%N)
    (cd "j$j" && "$makebook" -e "$depth" -j "$j")
    ms=$((($(date +%s%N) - start) / 1000000))
    [ -n "$serial" ] || serial=$ms
    printf '%8s %10s %8s\n' "$j" "$((ms / 1000)).$(((ms % 1000) / 100))" \
        "$(awk -v a="$serial" -v b="$ms" 'BEGIN { printf "%.1f", a / b }')"
    if [ "$j" != 1 ]; then
        cmp -s j1/gesamt.fbk "j$j/gesamt.fbk" && cmp -s j1/gesamt.txt "j$j/gesamt.txt" ||
            { echo "evaluate_book: $j workers wrote other files than one" >&2; exit 1; }
    fi
done
