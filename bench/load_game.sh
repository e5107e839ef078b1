#!/bin/bash
# Loading one game from a big game file: writes a file of MEGABYTES of games (as the program
# writes them, each with its clock comments and a variation), then starts the program headless
# with its first game, a middle one and the last one, and prints the peak resident size and the
# time of each beside the time that reading the file alone takes.
#   bench/load_game.sh [path/to/rochadix] [MEGABYTES]
set -euo pipefail
rochadix=$(realpath "${1:-build/rochadix}")
megabytes=${2:-330}
data=$(dirname "$rochadix")
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cd "$scratch"

# Games of 8 to 56 half-moves; the k-th takes k % 7 + 1 rounds of the same eight moves.
awk -v bytes=$((megabytes * 1024 * 1024)) 'BEGIN {
    split("Nf3 Nf6 Ng1 Ng8 Nc3 Nc6 Nb1 Nb8", moves, " ")
    for (n = 1; size < bytes; ++n) {
        game = "[Event \"Rochadix\"]\n[Site \"?\"]\n[Date \"2026.12.25\"]\n[Round \"" n "\"]\n" \
               "[White \"Spieler\"]\n[Black \"Rochadix\"]\n[Result \"*\"]\n\n"
        half = 0
        for (round = 0; round <= n % 7; ++round) {
            for (i = 1; i <= 8; ++i) {
                number = int(half / 2) + 1
                game = game (half % 2 == 0 ? number ". " : number "... ") moves[i] \
                       " {[%emt 0:00:0" (i % 10) "]} "
                ++half
            }
            game = game "(" number "... e5 {eine Variante}) "
        }
        game = game "*\n\n"
        printf "%s", game
        size += length(game)
        count = n
    }
    print count > "count.txt"
}' >games.pgn
games=$(cat count.txt)
echo "games.pgn: $(du -m games.pgn | cut -f1) MB, $games games;" \
    "machine: $(nproc) cores, load average $(cut -d' ' -f1-3 /proc/loadavg)"

start=$(date +%s%N)
cat games.pgn >/dev/null
echo "reading the file alone: $((($(date +%s%N) - start) / 1000000)) ms"

printf 'key space\ntype en\\r\n' >script.txt
printf '%10s %12s %10s\n' game "peak RSS MB" seconds
for number in 1 $((games / 2)) ""; do
    ROCHADIX_VIDEO=headless ROCHADIX_INPUT=script.txt ROCHADIX_DATA="$data" \
        ROCHADIX_GAMES="$scratch/kept.pgn" /usr/bin/time -v -o time.txt \
        "$rochadix" games.pgn $number 2>stderr.txt
    if [ -s stderr.txt ]; then
        echo "load_game: game ${number:-last} refused: $(cat stderr.txt)" >&2
        exit 1
    fi
    printf '%10s %12s %10s\n' "${number:-last}" \
        "$(awk '/Maximum resident/ { printf "%.1f", $NF / 1024 }' time.txt)" \
        "$(awk '/Elapsed/ { print $NF }' time.txt)"
done
