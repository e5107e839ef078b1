#!/bin/bash
# Games in the real window: two moves typed, Ctrl+C copies the game, "an" keeps it in the game
# file, Ctrl+V pastes it back onto the board, the close box keeps the pasted one too.
set -u
. "$(dirname "$0")/lib.sh"
program=$1
e2e_start_xvfb || exit $?
work=$(mktemp -d)
trap 'e2e_cleanup; rm -rf "$work"' EXIT
cd "$work" || e2e_fail "no scratch directory"
export ROCHADIX_GAMES="$work/games.pgn"
export ROCHADIX_DATA="$(dirname "$program")"

e2e_start_program "$program"
e2e_wait_title
e2e_leave_title
# A key that follows the one before within 50 ms is type-ahead, which the program drops.
enter() {
    e2e_type "$1"
    sleep 0.2
    e2e_key Return
    sleep 0.3
}

for text in mz e2e4 e7e5; do
    enter "$text"
done
e2e_key ctrl+c
sleep 0.3
enter an
for _ in $(seq 1 50); do [ -s "$ROCHADIX_GAMES" ] && break; sleep 0.1; done
[ -s "$ROCHADIX_GAMES" ] || e2e_fail "\"an\" did not keep the game in $ROCHADIX_GAMES"
e2e_key ctrl+v
sleep 0.5
e2e_click 627 10                                # the close box
e2e_wait_exit 10
[ "$E2E_EXIT" = 0 ] || e2e_fail "exit code $E2E_EXIT"
games=$(grep -c '^\[Event "Rochadix"\]' "$ROCHADIX_GAMES")
# The second game is the pasted one: an empty board would have left nothing to keep.
[ "$games" = 2 ] || e2e_fail "$games games in the file, not 2: $(cat "$ROCHADIX_GAMES")"
[ "$(grep -c '^1\. e4 {\[%emt [0-9:]*\]} 1\.\.\. e5 {' "$ROCHADIX_GAMES")" = 2 ] ||
    e2e_fail "the games are not 1. e4 e5: $(cat "$ROCHADIX_GAMES")"
echo "PASS: Ctrl+C copied the game, \"an\" kept it, Ctrl+V pasted it, the close box kept it"
