#!/bin/bash
# The strong search against the classic one and against Fairy-Max:
#   bench/strong_search.sh [path/to/rochadix-uci]
# 1. nodes per second of both searches on three positions: ROUNDS pairs (default 3) of searches
#    of SECONDS_PER_SEARCH (default 5) each, the two searches taking turns in one engine on core
#    CORE, so that the load of the machine falls on both alike; each a new game; 2. a match of the strong search (UCI_LimitStrength, UCI_Elo at the top) against
#    fairymax at 40 moves in 8 seconds, every line of bench/openings.txt with both colours
#    (100 games; OPENINGS=n plays the first n lines), CONCURRENCY games at a time (default 3);
#    MATCH=0 leaves it out.
# fairymax and chess.js (the arbiter) are measuring instruments installed here, never a
# dependency of the program.
set -uo pipefail

here=$(cd "$(dirname "$0")" && pwd)
ours=$(realpath "${1:-build/rochadix-uci}")
seconds=${SECONDS_PER_SEARCH:-5}
concurrency=${CONCURRENCY:-3}
modules=${NODE_MODULES_DIR:-$here/../build/bench-node}
# shellcheck source=../.ci/packages.sh
source "$here/../.ci/packages.sh"
install_missing_packages fairymax
command -v node >/dev/null || { echo "${0##*/}: node is missing (the match runner)" >&2; exit 1; }
install_npm_packages "$modules" chess.js@1.4.0
[ -x "$ours" ] || { echo "strong_search: no engine at $ours" >&2; exit 1; }
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

fens=("rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1"
    "r1bq1rk1/pp2bppp/2n1pn2/3p4/2PP4/2N2N2/PP2BPPP/R2QKB1R w KQ - 0 8"
    "8/2p5/3p4/KP5r/1R3p1k/8/4P1P1/8 w - - 0 1")
core=${CORE:-$(($(nproc) - 1))}

coproc ENGINE { taskset -c "$core" "$ours"; }
send() { printf '%s\n' "$1" >&"${ENGINE[1]}"; }

# One search of the position, strong 1 for the strong search: adds its nodes and milliseconds
# (from its last info line) to those of its kind in nodes and millis.
search() {
    local fen=$1 strong=$2 line last=""
    send "setoption name UCI_LimitStrength value $([ "$strong" = 1 ] && echo true || echo false)"
    send "ucinewgame"
    send "position fen $fen"
    send "go movetime $((seconds * 1000))"
    while read -r line <&"${ENGINE[0]}"; do
        case $line in
            "info depth"*" nps "*) last=$line ;;
            bestmove*) break ;;
        esac
    done
    nodes[$strong]=$((nodes[$strong] + $(sed 's/.* nodes \([0-9]*\).*/\1/' <<<"$last")))
    millis[$strong]=$((millis[$strong] + $(sed 's/.* time \([0-9]*\).*/\1/' <<<"$last")))
}

send uci
send "setoption name OwnBook value false"
echo "nodes per second, ${ROUNDS:-3} pairs of ${seconds} s searches taking turns"
printf '%-10s %12s %12s %6s\n' position classic strong ratio
for k in "${!fens[@]}"; do
    nodes=(0 0)
    millis=(0 0)
    for ((r = 0; r < ${ROUNDS:-3}; ++r)); do
        # Who goes first alternates, so that neither always meets a fresh machine.
        search "${fens[$k]}" $((r % 2))
        search "${fens[$k]}" $((1 - r % 2))
    done
    a=$((nodes[0] * 1000 / millis[0]))
    b=$((nodes[1] * 1000 / millis[1]))
    printf '%-10s %12s %12s %6s\n' "$k" "$a" "$b" "$(awk -v a="$a" -v b="$b" 'BEGIN{printf "%.2f", b/a}')"
done
send quit

[ "${MATCH:-1}" = 1 ] || exit 0
openings=$scratch/openings.txt
grep -v '^#' "$here/openings.txt" | head -n "${OPENINGS:-1000}" >"$openings"
echo "match against fairymax, 40 moves in 8 s"
node "$here/match.mjs" "$modules" "$concurrency" 40 8 "$openings" "${PGN:-$scratch/games.pgn}" \
    "uci:$ours:OwnBook=false,UCI_LimitStrength=true,UCI_Elo=2400" "xboard:/usr/games/fairymax" |
    tail -1
