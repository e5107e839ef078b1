#!/bin/bash
# 2000 random games written by chess.js, rewritten by pgn-extract in each of its PGN styles,
# every game of every file loaded and its final position compared with chess.js's:
#   pgn_styles.sh LOAD_GAMES WORK_DIR
# chess.js comes from WORK_DIR/node_modules (.ci/packages.sh, test.sh); exit 77 skips.
set -uo pipefail
load_games=$1
work=$2
here=$(dirname "$0")
games=2000
extract=$(command -v pgn-extract || echo /usr/games/pgn-extract)
if ! command -v node >/dev/null || [ ! -f "$work/node_modules/chess.js/package.json" ] ||
    [ ! -x "$extract" ]; then
    echo "skipped: needs node, chess.js in $work/node_modules and pgn-extract"
    exit 77
fi
# SAN with English and German letters and every long algebraic style; -Wepd (positions, no
# moves) and -Wcm (not PGN) are no game files.
styles=(san sanBSLTDK lalg halg elalg elalgBSLTDK xlalg xlalgBSLTDK xolalg uci)
mkdir -p "$work/styles"
# The games are the same every run; they are written again only when their script changed.
if [ ! -f "$work/games.pgn" ] || [ ! -f "$work/final.fen" ] ||
    [ "$here/random_games.mjs" -nt "$work/final.fen" ]; then
    rm -f "$work/final.fen"
    node "$here/random_games.mjs" "$work/node_modules" "$games" "$work/games.pgn" \
        "$work/final.fen.new" && mv "$work/final.fen.new" "$work/final.fen" || exit 1
fi
status=0
check() {
    local name=$1 file=$2 report
    report=$("$load_games" "$file" "$work/final.fen")
    local rc=$?
    echo "$name: $(tail -1 <<<"$report")"
    if [ $rc -ne 0 ]; then
        head -n -1 <<<"$report"
        status=1
    fi
}
check chess.js "$work/games.pgn"
for style in "${styles[@]}"; do
    "$extract" -s "-W$style" -o "$work/styles/$style.pgn" "$work/games.pgn" 2>/dev/null
    check "pgn-extract -W$style" "$work/styles/$style.pgn"
done
exit $status
