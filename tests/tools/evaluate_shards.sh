#!/bin/bash
# tools/evaluate_shards.sh over two local slots: a shard killed midway is tried again, a run
# that gave up on it takes up only that shard the next time, and the merged files are those
# of one serial run. Skipped (exit 77) without GNU parallel.
#   evaluate_shards.sh MAKEBOOK SOURCE_DIR
set -euo pipefail
makebook=$1
script=$2/tools/evaluate_shards.sh
if ! command -v parallel >/dev/null 2>&1; then
    echo "SKIP: GNU parallel is not installed"
    exit 77
fi
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cd "$scratch"
export ROCHADIX_VIDEO=headless
fail() {
    echo "FAIL: $*"
    exit 1
}

head -n 14 "$2/data/books/tunier.txt" | awk '{ print $1 " 9999" }' >lines.txt
"$makebook" lines.txt fresh.fbk >/dev/null
cp fresh.fbk gesamt.fbk
"$makebook" -e 5 -j 1
mv gesamt.fbk serial.fbk
mv gesamt.txt serial.txt

# A makebook whose first run of shard 2 is killed midway, as on a host that went down.
cat >flaky.sh <<FLAKY
#!/bin/bash
echo "\$*" >>calls.log
if [[ " \$* " == *" --shard 2/3 "* ]] && mkdir killed 2>/dev/null; then
    "$makebook" "\$@" &
    until ! kill -0 \$! || grep -qs "^PPid:.\$!\\\$" /proc/[0-9]*/status; do sleep 0.01; done
    kill -TERM \$!
    wait \$! && echo "shard 2 was not killed" >>calls.log
    exit 1
fi
exec "$makebook" "\$@"
FLAKY
chmod +x flaky.sh

cp fresh.fbk gesamt.fbk
MAKEBOOK=$PWD/flaky.sh "$script" 5 3 2/: 2 || fail "the script gave up on a shard tried again"
[ -d killed ] || fail "no shard was killed"
grep -q "not killed" calls.log && fail "shard 2 ended before it was killed"
[ "$(grep -c -- '--shard 2/3' calls.log)" = 2 ] || fail "shard 2 not run twice: $(cat calls.log)"
cmp serial.fbk gesamt.fbk && cmp serial.txt gesamt.txt || fail "not the serial run's files"
[ ! -e shards-d5-of-3 ] || fail "the results were left behind"

rm -r killed calls.log
cp fresh.fbk gesamt.fbk
rm gesamt.txt
if RETRIES=1 MAKEBOOK=$PWD/flaky.sh "$script" 5 3 2/:; then
    fail "a failed shard was not reported"
fi
cmp fresh.fbk gesamt.fbk && [ ! -e gesamt.txt ] || fail "a merge without every shard"
: >calls.log
MAKEBOOK=$PWD/flaky.sh "$script" 5 3 2/: || fail "the second run did not finish"
[ "$(cat calls.log)" = "-e 5 --shard 2/3 -o shards-d5-of-3/2.res
--merge shards-d5-of-3/1.res shards-d5-of-3/2.res shards-d5-of-3/3.res" ] ||
    fail "the second run ran more than shard 2: $(cat calls.log)"
cmp serial.fbk gesamt.fbk && cmp serial.txt gesamt.txt || fail "not the serial run's files"
echo "PASS"
