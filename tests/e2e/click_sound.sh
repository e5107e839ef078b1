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

# Half-move $1 (0 = white's first) in the move list: cell_has_move succeeds when its 70 x 10
# cell shows a move. Commands wait for the one before: the main loop throws away keys that
# come while it is busy, and the computer's search reads and drops those typed while it thinks.
cell_has_move() {
    local shot="$E2E_SHOT_DIR/e2e-click-sound.png" s=$E2E_SCALE
    local x=$((450 + 106 * ($1 % 2))) y=$((63 + 10 * ($1 / 2)))
    e2e_screenshot "$shot"
    [ "$(convert "$shot" -crop "$((70 * s))x$((10 * s))+$((x * s))+$((y * s))" \
        -colorspace gray -format "%[fx:minima]" info:)" = 0 ]
}

# Types the command $1 and waits until half-move $2 is shown ($3 = yes) or gone ($3 = no).
command_until() {
    e2e_type "$1"
    e2e_key Return
    for _ in $(seq 1 100); do
        if cell_has_move "$2"; then [ "$3" = yes ] && return 0; else [ "$3" = no ] && return 0; fi
        sleep 0.1
    done
    e2e_fail "after \"$1\" half-move $2 is not as expected"
}

e2e_start_program "$program"
e2e_wait_title
e2e_leave_title
e2e_type st
e2e_key Return
e2e_type 1
e2e_key Return
sleep 0.5
for half in $(seq 0 7); do
    command_until sp "$half" yes
done
command_until zu 7 no
command_until zu 6 no
e2e_type en
e2e_key Return
e2e_wait_exit 20
[ "$E2E_EXIT" = 0 ] || e2e_fail "exit code $E2E_EXIT"
"$checker" "$samples" 22050 10 || e2e_fail "the clicks are not as asked"
echo "PASS: ten clicks of 800 Hz for 30 ms and 25 Hz for 10 ms, to the sample"
