#!/bin/bash
# The strong search against the classic one and against Fairy-Max:
#   bench/strong_search.sh [path/to/rochadix-uci]
# 1. nodes per second of both searches on three positions (SECONDS_PER_SEARCH, default 5, one
#    core each); 2. a match of the strong search (UCI_LimitStrength, UCI_Elo at the top) against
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

# The nps of the last info line of a search of the position; strong: 1 for the strong search.
nps() {
    local fen=$1 strong=$2
    {
        printf 'uci\nsetoption name OwnBook value false\n'
        [ "$strong" = 1 ] && printf 'setoption name UCI_LimitStrength value true\n'
        printf 'position fen %s\ngo movetime %d\n' "$fen" $((seconds * 1000))
        sleep $((seconds + 1))
        printf 'quit\n'
    } | taskset -c "$core" "$ours" | grep '^info depth' | grep ' nps ' | tail -1 |
        sed 's/.* nps \([0-9]*\).*/\1/'
}

echo "nodes per second, ${seconds} s searches"
printf '%-10s %12s %12s %6s\n' position classic strong ratio
for k in "${!fens[@]}"; do
    a=$(nps "${fens[$k]}" 0)
    b=$(nps "${fens[$k]}" 1)
    printf '%-10s %12s %12s %6s\n' "$k" "$a" "$b" "$(awk -v a="$a" -v b="$b" 'BEGIN{printf "%.2f", b/a}')"
done

[ "${MATCH:-1}" = 1 ] || exit 0
openings=$scratch/openings.txt
grep -v '^#' "$here/openings.txt" | head -n "${OPENINGS:-1000}" >"$openings"
echo "match against fairymax, 40 moves in 8 s"
node "$here/match.mjs" "$modules" "$concurrency" 40 8 "$openings" "${PGN:-$scratch/games.pgn}" \
    "uci:$ours:OwnBook=false,UCI_LimitStrength=true,UCI_Elo=2400" "xboard:/usr/games/fairymax" |
    tail -1
