#!/bin/bash
# What the README's scale table for books in shards is made from: the time per record of
# "BEWERTE" at depths 6 to 9 (makebook -e DEPTH -j WORKERS over every STEP-th line of a book
# text; the processor time per record is what one core takes), then for books of about 10 000
# and 100 000 records (copies of the whole text's book, WORKERS shards at depth 1) the size of
# the result files and of gesamt.txt and the time of the merge.
#   bench/evaluate_depths.sh [path/to/makebook] [LINES.txt] [STEP] [DEPTHS] [WORKERS]
set -euo pipefail
makebook=$(realpath "${1:-build/tools/makebook}")
lines=$(realpath "${2:-data/books/tunier.txt}")
step=${3:-14}
depths=${4:-6 7 8 9}
workers=${5:-$(nproc)}
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
export ROCHADIX_VIDEO=headless
cd "$scratch"
TIMEFORMAT='%R %U %S'
record_size=258

awk -v step="$step" 'NR % step == 1 { print $1 " 9999" }' "$lines" >sample.txt
"$makebook" sample.txt sample.fbk >/dev/null
records=$(($(stat -c %s sample.fbk) / record_size))
echo "machine: $(nproc) cores, load average $(cut -d' ' -f1-3 /proc/loadavg)"
echo "every ${step}th line of $(basename "$lines"): $records records, $workers workers"
printf '%6s %16s %12s %16s\n' depth 'cpu s / record' 'wall s' "records / s"
for depth in $depths; do
    cp sample.fbk gesamt.fbk
    rm -f gesamt.txt
    { time "$makebook" -e "$depth" -j "$workers" 2>/dev/null; } 2>times.txt
    read -r wall user sys <times.txt
    awk -v d="$depth" -v n="$records" -v w="$wall" -v u="$user" -v s="$sys" \
        'BEGIN { printf "%6d %16.3f %12.1f %16.2f\n", d, (u + s) / n, w, n / w }'
done

awk '{ print $1 " 9999" }' "$lines" >all.txt
"$makebook" all.txt all.fbk >/dev/null
printf '\n%8s %8s %14s %14s %10s\n' records shards 'result bytes' 'text bytes' 'merge s'
for copies in 24 238; do
    for _ in $(seq "$copies"); do cat all.fbk; done >gesamt.fbk
    rm -f gesamt.txt ./*.res
    count=$workers
    for k in $(seq "$count"); do
        "$makebook" -e 1 --shard "$k/$count" -j 1 -o "$k.res" &
    done
    wait
    { time "$makebook" --merge $(seq -f '%g.res' "$count"); } 2>times.txt
    read -r wall user sys <times.txt
    printf '%8d %8d %14d %14d %10.1f\n' $(($(stat -c %s gesamt.fbk) / record_size)) "$count" \
        "$(cat ./*.res | wc -c)" "$(stat -c %s gesamt.txt)" "$wall"
done
