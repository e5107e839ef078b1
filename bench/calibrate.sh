#!/bin/bash
# Measures the Elo ladder: each level plays a gauntlet against an anchor and its number is the
# anchor's plus the measured difference.
#   bench/calibrate.sh [path/to/rochadix-uci] [LEVEL ...]
# Levels from 1400 up meet Debian's stockfish at UCI_LimitStrength with UCI_Elo set to the
# level (its floor is 1350); below that each level meets the level 200 above it, whose number
# this run measured first (so list the levels from the top down). The last column is the share
# of the level's moves that a deeper look (bench/hanging.mjs: stockfish at HANGING_DEPTH,
# default 10) finds losing three pawns or more. TOP=1 adds the top of the ladder against
# fairymax and phalanx, which have no number of their own here: their results are printed as
# they are. OPENINGS=n lines of bench/openings.txt with both colours per gauntlet (default 10:
# 20 games), MOVES/TC_SECONDS the time control (default 40 in 8 s), CONCURRENCY games at a
# time (default 3). The PGN files stay in PGN_DIR (default a temporary directory). The anchors
# and chess.js are measuring instruments installed here, never a dependency of the program.
set -uo pipefail

here=$(cd "$(dirname "$0")" && pwd)
ours=$(realpath "${1:-build/rochadix-uci}")
shift || true
levels=("$@")
[ ${#levels[@]} -gt 0 ] || levels=(2000 1800 1600 1400 1200 1000 800)
depth=${HANGING_DEPTH:-10}
modules=${NODE_MODULES_DIR:-$here/../build/bench-node}
concurrency=${CONCURRENCY:-3}
moves=${MOVES:-40}
seconds=${TC_SECONDS:-8}
# shellcheck source=../.ci/packages.sh
source "$here/../.ci/packages.sh"
install_missing_packages stockfish fairymax phalanx
command -v node >/dev/null || { echo "${0##*/}: node is missing (the match runner)" >&2; exit 1; }
install_npm_packages "$modules" chess.js@1.4.0
[ -x "$ours" ] || { echo "calibrate: no engine at $ours" >&2; exit 1; }
pgns=${PGN_DIR:-$(mktemp -d)}
mkdir -p "$pgns"
openings=$pgns/openings.txt
grep -v '^#' "$here/openings.txt" | head -n "${OPENINGS:-10}" >"$openings"
stockfish=/usr/games/stockfish
ladder() {
    echo "uci:$ours:OwnBook=false,UCI_LimitStrength=true,UCI_Elo=$1"
}

# "elo error games result" of engine A against engine B from the match runner's last line;
# result: A's wins-losses-draws.
gauntlet() {
    local a=$1 b=$2 pgn=$3
    node "$here/match.mjs" "$modules" "$concurrency" "$moves" "$seconds" "$openings" "$pgn" "$a" \
        "$b" | tail -1 |
        sed 's/.*result: \([0-9-]*\) .* elo \(-*[0-9]*\) +- \([0-9]*\) games \([0-9]*\)/\2 \3 \4 \1/'
}

# The share of the level's moves in the games that a deeper look finds losing three pawns.
hanging() {
    node "$here/hanging.mjs" "$modules" "$stockfish" "$depth" \
        "OwnBook=false,UCI_LimitStrength=true,UCI_Elo=$1" "$2" | sed 's/.* share \([0-9.]*\) %/\1/'
}

declare -A measured
printf '%-6s %-22s %8s %6s %6s %-9s %8s\n' level anchor measured error games result hanging%
for level in "${levels[@]}"; do
    if [ "$level" -ge 1400 ]; then
        anchor="stockfish UCI_Elo $level"
        base=$level
        opponent="uci:$stockfish:UCI_LimitStrength=true,UCI_Elo=$level,Threads=1,Hash=16"
    else
        up=$((level + 200))
        [ -n "${measured[$up]:-}" ] || { echo "calibrate: measure $up before $level" >&2; exit 1; }
        anchor="ladder $up"
        base=${measured[$up]}
        opponent=$(ladder "$up")
    fi
    read -r diff error games result < <(gauntlet "$(ladder "$level")" "$opponent" "$pgns/elo$level.pgn")
    measured[$level]=$((base + diff))
    printf '%-6s %-22s %8s %6s %6s %-9s %8s\n' "$level" "$anchor" "${measured[$level]}" "$error" \
        "$games" "$result" "$(hanging "$level" "$pgns/elo$level.pgn")"
done
if [ "${TOP:-0}" = 1 ]; then
    for anchor in "xboard:/usr/games/fairymax" "xboard:/usr/games/phalanx"; do
        read -r diff error games result < <(gauntlet "$(ladder 2000)" "$anchor" "$pgns/top-${anchor##*/}.pgn")
        printf '%-6s %-22s %8s %6s %6s %-9s\n' 2000 "${anchor##*/}" "${diff:+$diff vs it}" "$error" \
            "$games" "$result"
    done
fi
