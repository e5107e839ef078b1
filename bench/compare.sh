#!/bin/bash
# Side-by-side speed of rochadix-uci, hoichess and stockfish on one machine, in one run:
# search nodes per second (5 s searches, median of RUNS, one core each), perft leaves per
# second, resident size during bench and the time from start to uciok.
#   bench/compare.sh [path/to/rochadix-uci]      RUNS=3 SECONDS_PER_SEARCH=5 by default
#   ONLY=search or ONLY=perft runs just that table.
# hoichess and stockfish are measuring instruments only; a missing one is left out.
set -uo pipefail

ours=${1:-build/rochadix-uci}
runs=${RUNS:-3}
seconds=${SECONDS_PER_SEARCH:-5}
hoichess=$(command -v hoichess || echo /usr/games/hoichess)
stockfish=$(command -v stockfish || echo /usr/games/stockfish)
[ -x "$hoichess" ] || hoichess=
[ -x "$stockfish" ] || stockfish=
[ -x "$ours" ] || { echo "compare: no engine at $ours" >&2; exit 1; }

names=(start middlegame endgame)
fens=("rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1"
    "r1bq1rk1/pp2bppp/2n1pn2/3p4/2PP4/2N2N2/PP2BPPP/R2QKB1R w KQ - 0 8"
    "8/2p5/3p4/KP5r/1R3p1k/8/4P1P1/8 w - - 0 1")
perft_fens=("${fens[0]}" "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1"
    "${fens[2]}")
perft_depths=(6 5 7)
core=${CORE:-$(($(nproc) - 1))}
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# Feeds the commands, then waits for the line matching $3 before sending quit.
converse() {
    local engine=$1 commands=$2 done=$3 out=$scratch/out
    : >"$out"
    {
        printf '%b' "$commands"
        while ! grep -q -- "$done" "$out"; do sleep 0.05; done
        printf 'quit\n'
    } | taskset -c "$core" "$engine" "${@:4}" >"$out" 2>&1
    cat "$out"
}

ours_nps() {
    converse "$ours" "uci\nsetoption name OwnBook value false\nposition fen $1\ngo movetime $((seconds * 1000))\n" \
        bestmove | awk '/^info depth/ { for (i = 1; i < NF; i++) if ($i == "nps") nps = $(i + 1) }
                        END { print nps + 0 }'
}

# The last completed iteration's thinking line: depth, score, centiseconds, nodes, line.
hoichess_nps() {
    converse "$hoichess" "xboard\nprotover 2\nhash size 1M\npost\nsetboard $1\nst $seconds\ngo\n" \
        '^move ' -x --norc | awk '$1 ~ /^[0-9]+$/ && $4 ~ /^[0-9]+$/ && $3 > 0 { t = $3; n = $4 }
                                  END { if (t > 0) print int(n * 100 / t); else print 0 }'
}

median() {
    sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'
}

# Milliseconds of a start, "uci", "isready" and quit: taken off the perft time below.
startup_ms() {
    local start
    start=$(date +%s%N)
    converse "$1" "uci\nisready\n" readyok >/dev/null
    echo $((($(date +%s%N) - start) / 1000000))
}

# Leaves per second of "go perft" (both engines print "Nodes searched: N" last), the engine's
# start-up taken off.
perft_rate() {
    local engine=$1 fen=$2 depth=$3 start end nodes
    start=$(date +%s%N)
    nodes=$(converse "$engine" "uci\nisready\nposition fen $fen\ngo perft $depth\n" 'Nodes searched' |
        awk '/Nodes searched/ { print $3 }')
    end=$(date +%s%N)
    echo $((nodes * 1000 / ((end - start) / 1000000 - $(startup_ms "$engine"))))
}

ratio() {
    awk -v a="$1" -v b="$2" 'BEGIN { if (b > 0) printf "%.2f", a / b; else print "-" }'
}

echo "machine: $(nproc) cores, load average $(cut -d' ' -f1-3 /proc/loadavg), engines on core $core"
only=${ONLY:-}
if [ "$only" != perft ]; then
    echo
    echo "search, nodes per second (${seconds} s, median of $runs)"
    printf '%-11s %12s %12s %7s\n' position rochadix hoichess ratio
    for k in 0 1 2; do
        o=$(for _ in $(seq "$runs"); do ours_nps "${fens[k]}"; done | median)
        h=0
        if [ -n "$hoichess" ]; then
            h=$(for _ in $(seq "$runs"); do hoichess_nps "${fens[k]}"; done | median)
        fi
        printf '%-11s %12s %12s %7s\n' "${names[k]}" "$o" "$h" "$(ratio "$o" "$h")"
    done
fi
[ "$only" = search ] && exit 0

echo
echo "perft, leaves per second (best of $runs)"
printf '%-11s %5s %12s %12s %7s\n' position depth rochadix stockfish ratio
for k in 0 1 2; do
    o=$(for _ in $(seq "$runs"); do perft_rate "$ours" "${perft_fens[k]}" "${perft_depths[k]}"; done |
        sort -n | tail -1)
    s=0
    if [ -n "$stockfish" ]; then
        s=$(for _ in $(seq "$runs"); do
            perft_rate "$stockfish" "${perft_fens[k]}" "${perft_depths[k]}"
        done | sort -n | tail -1)
    fi
    name=${names[k]}
    [ "$k" = 1 ] && name=kiwipete
    printf '%-11s %5s %12s %12s %7s\n' "$name" "${perft_depths[k]}" "$o" "$s" "$(ratio "$o" "$s")"
done
[ "$only" = perft ] && exit 0

echo
rss=$(echo bench | /usr/bin/time -f %M taskset -c "$core" "$ours" 2>&1 >/dev/null | tail -1)
echo "resident size during bench: $((rss / 1024)).$(((rss % 1024) * 10 / 1024)) MB"
best=
for _ in $(seq 20); do
    start=$(date +%s%N)
    printf 'uci\n' | "$ours" >/dev/null
    t=$((($(date +%s%N) - start) / 1000))
    if [ -z "$best" ] || [ "$t" -lt "$best" ]; then best=$t; fi
done
echo "start to uciok: $((best / 1000)).$(((best % 1000) / 100)) ms (best of 20, start to exit)"
