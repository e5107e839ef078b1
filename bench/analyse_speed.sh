#!/bin/bash
# Speed of rochadix-analyse: GAMES opening lines of the tournament book as games, analysed at a
# second a position with one worker and with WORKERS (every processor by default); prints
# positions per second of each and checks that both wrote the same bytes.
#   bench/analyse_speed.sh [path/to/rochadix-analyse] [GAMES] [WORKERS]
set -euo pipefail
tool=$(realpath "${1:-build/tools/rochadix-analyse}")
games=${2:-40}
lines=$(realpath "$(dirname "$0")/../data/books/tunier.txt")
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cd "$scratch"

# A book line "e2e4e7e5... 9999" becomes the game "e2e4 e7e5 ... *".
awk -v n="$games" 'NF == 2 && count < n {
    printf "[Event \"%d\"]\n\n", ++count
    for (i = 1; i <= length($1); i += 4) printf "%s ", substr($1, i, 4)
    print "*\n"
}' "$lines" >games.pgn

run() {
    local start end positions
    start=$(date +%s.%N)
    ROCHADIX_VIDEO=headless "$tool" games.pgn -j "$1" -o "out-$1.pgn" 2>err.txt || true
    end=$(date +%s.%N)
    positions=$(tr '\r' '\n' <err.txt | grep -o '[0-9]*/[0-9]* positions' | tail -1 | cut -d/ -f1)
    awk -v p="$positions" -v s="$start" -v e="$end" -v j="$1" \
        'BEGIN { printf "-j %-3d %5d positions in %6.2f s: %7.1f positions/s\n", j, p, e - s, p / (e - s) }'
}

run 1
all=${3:-$(nproc)}
run "$all"
cmp -s out-1.pgn "out-$all.pgn" && echo "same bytes with -j 1 and -j $all" || echo "DIFFERENT bytes"
