#!/bin/bash
# "BEWERTE" of the gesamt.fbk in this directory spread over hosts by GNU parallel: one job per
# shard (makebook -e DEPTH --shard K/N), a failed one tried again, the result files brought
# back here, then checked and merged into gesamt.fbk and gesamt.txt. Run again after a
# failure, it runs only the shards that have not succeeded, then merges.
#   tools/evaluate_shards.sh DEPTH SHARDS [HOSTS [WORKERS]]
#     HOSTS    parallel's --sshlogin list: "8/alpha,8/beta" runs up to 8 shards at a time on
#              each of two hosts over ssh, "2/:" two at a time on this machine (default ":")
#     WORKERS  makebook -j for each shard (default: every processor of its host)
# MAKEBOOK names the makebook to run, the same build at the same path on every host (default:
# the one on PATH); RETRIES the attempts per shard (default 3). Remote hosts need rsync.
set -euo pipefail
depth=${1:-} count=${2:-} hosts=${3:-:} workers=${4:-}
if [ $# -gt 4 ] || ! [[ $depth =~ ^[0-9]+$ && $count =~ ^[1-9][0-9]*$ && $workers =~ ^[0-9]*$ ]]; then
    sed -n '2,12s/^# \{0,1\}//p' "$0" >&2
    exit 2
fi
makebook=${MAKEBOOK:-makebook}
retries=${RETRIES:-3}
if ! command -v parallel >/dev/null 2>&1; then
    echo "evaluate_shards: GNU parallel is missing (Debian package parallel)" >&2
    exit 1
fi
if [ ! -f gesamt.fbk ]; then
    echo "evaluate_shards: no gesamt.fbk in $PWD" >&2
    exit 1
fi
results="shards-d$depth-of-$count"
job="mkdir -p $results && $(printf %q "$makebook") -e $depth --shard {}/$count"
job+="${workers:+ -j $workers} -o $results/{}.res"
# Local slots (":" or "N/:") share this directory; a remote host gets the book once into a
# directory of its own and sends each result back. A job on a local slot would run in that
# directory too, so the two are not mixed.
logins=$(tr ',' '\n' <<<"$hosts" | sed 's|^[0-9]*/||')
transfer=()
if grep -qvx ':' <<<"$logins"; then
    if grep -qx ':' <<<"$logins"; then
        echo "evaluate_shards: name this machine as a host too (15/localhost), or use local" \
            "slots alone" >&2
        exit 2
    fi
    transfer=(--basefile gesamt.fbk --return "$results/{}.res" --cleanup
        --workdir rochadix-shards)
fi
mkdir -p "$results"
if ! parallel --will-cite --sshlogin "$hosts" --retries "$retries" \
    --joblog "$results/joblog" --resume-failed "${transfer[@]}" "$job" \
    ::: $(seq 1 "$count"); then
    echo "evaluate_shards: not every shard succeeded (see $results/joblog); run again for the" \
        "rest" >&2
    exit 1
fi
shards=()
for k in $(seq 1 "$count"); do
    shards+=("$results/$k.res")
done
if ! "$makebook" --merge "${shards[@]}"; then
    echo "evaluate_shards: the results stay in $results (remove it when they are of another" \
        "book)" >&2
    exit 1
fi
rm -rf "$results"
