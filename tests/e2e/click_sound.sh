#!/bin/bash
# The move click as the sound device receives it: SDL's disk audio driver writes every sample
# to a file. Eight moves the computer plays ("sp") and two take-backs ("zu") must give ten
# clicks, each 800 Hz for 30 ms and then 25 Hz for 10 ms to the sample, and no other sound.
set -u
. "$(dirname "$0")/lib.sh"
program=$1
checker=$3
e2e_start_xvfb || exit $?
cd "$(dirname "$program")" || e2e_fail "no build directory"
samples=$(mktemp)
trap 'rm -f "$samples"; e2e_cleanup' EXIT
export SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=$samples

# Waits until the move list's cell at logical ($1, $2), 70 x 10 pixels, shows a move: keys
# typed while the computer thinks would be read and thrown away by its search.
wait_for_move() {
    local shot="$E2E_SHOT_DIR/e2e-click-sound.png" s
    for _ in $(seq 1 100); do
        e2e_screenshot "$shot"
        s=$E2E_SCALE
        [ "$(convert "$shot" -crop "$((70 * s))x$((10 * s))+$(($1 * s))+$(($2 * s))" \
            -colorspace gray -format "%[fx:minima]" info:)" = 0 ] && return 0
        sleep 0.1
    done
    e2e_fail "no move at ($1, $2) in the move list"
}

e2e_start_program "$program"
e2e_wait_pixel 10 240 0000aa 10
e2e_key space
e2e_wait_pixel 400 15 aaaaaa 10
e2e_type st
e2e_key Return
e2e_type 1
e2e_key Return
for half in $(seq 0 7); do
    e2e_type sp
    e2e_key Return
    wait_for_move $((450 + 106 * (half % 2))) $((63 + 10 * (half / 2)))
done
for _ in 1 2; do
    e2e_type zu
    e2e_key Return
done
e2e_type en
e2e_key Return
e2e_wait_exit 20
[ "$E2E_EXIT" = 0 ] || e2e_fail "exit code $E2E_EXIT"
"$checker" "$samples" 22050 10 || e2e_fail "the clicks are not as asked"
echo "PASS: ten clicks of 800 Hz for 30 ms and 25 Hz for 10 ms, to the sample"
