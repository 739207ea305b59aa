#!/bin/sh
# Soak run: the autopilot plays one start level for 20000 ticks (5.5 minutes of game time) twice,
# head-less. Passes when both runs exit with 0, print no sanitizer report, dump only the last frame,
# and give the same status line, frame and sound.
# Usage: soak.sh PIMBO LEVEL [TICKS]
set -u
pimbo=$1
level=$2
ticks=${3:-20000}
last=$(printf 'f%05d.bmp' $((ticks - 1)))

work=$(mktemp -d "${TMPDIR:-/tmp}/pimbo-soak-$level-XXXXXX") || exit 1
trap 'rm -rf "$work"' EXIT

# A private HOME keeps the run away from the user's records and settings; without FESTER_HVER and
# ALLE_BILLEDER only the last tick is dumped.
unset FESTER_HVER ALLE_BILLEDER JULEN_LYDPROEVE
export HOME="$work/home"
mkdir -p "$HOME"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1${UBSAN_OPTIONS:+:$UBSAN_OPTIONS}"

play() {
    out="$work/run$1"
    mkdir -p "$out"
    "$pimbo" --test "$ticks" --bot --bane "$level" --ud "$out" >"$out/status.txt" 2>"$out/stderr.txt"
    status=$?
    cat "$out/status.txt"
    if [ $status -ne 0 ]; then
        echo "FAIL: run $1 of level $level exited with status $status"
        cat "$out/stderr.txt"
        exit 1
    fi
    if grep -E -q 'Sanitizer|runtime error' "$out/stderr.txt"; then
        echo "FAIL: sanitizer report in run $1 of level $level"
        cat "$out/stderr.txt"
        exit 1
    fi
    frames=$(ls "$out" | grep -c '\.bmp$')
    if [ "$frames" -ne 1 ] || [ ! -s "$out/$last" ]; then
        echo "FAIL: run $1 of level $level dumped $frames frames; expected only $last"
        ls "$out"
        exit 1
    fi
    if ! grep -q '^tilstand [0-9]*, bane [0-9]*, point -*[0-9]*, liv -*[0-9]*, bonus -*[0-9]*, hjerter [0-9]*/[0-9]*$' "$out/status.txt"; then
        echo "FAIL: run $1 of level $level printed no status line"
        exit 1
    fi
}

play 1
play 2
for f in status.txt "$last" lyd.raw; do
    if ! cmp -s "$work/run1/$f" "$work/run2/$f"; then
        echo "FAIL: level $level is not repeatable: $f differs between two runs"
        diff "$work/run1/status.txt" "$work/run2/status.txt"
        exit 1
    fi
done
echo "level $level: two runs of $ticks ticks agree"
