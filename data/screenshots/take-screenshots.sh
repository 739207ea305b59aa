#!/bin/sh
# take-screenshots.sh: takes the software centre's screenshots from the game's own head-less modes.
# Usage: data/screenshots/take-screenshots.sh path/to/pimbo   (needs ImageMagick's convert)
#
# Every picture is a frame the game itself draws: the title export, or the last tick of a test run
# played by the autopilot, always in English. A game is fully determined by its start level and its
# input, so a rerun gives the same pictures; -strip drops the PNG time stamps for the same reason.
set -eu

exe=${1:?usage: take-screenshots.sh path/to/pimbo}
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# A fresh home: the built-in top ten, and nothing written into the real one.
HOME=$work/home
export HOME
mkdir -p "$HOME"

to_png() {
    convert "$1" -strip -define png:compression-level=9 "$here/$2.png"
}

# The story page of the title screen.
"$exe" --sprog en --titelbillede "$work/title.bmp" > /dev/null
to_png "$work/title.bmp" title

# play NAME LEVEL TICK: the frame of that tick (counted from 0) of the autopilot's game on LEVEL.
play() {
    mkdir -p "$work/$1"
    "$exe" --sprog en --bot --bane "$2" --test "$(($3 + 1))" --ud "$work/$1" > /dev/null
    to_png "$work/$1/$(printf 'f%05d.bmp' "$3")" "$1"
}
play icebergs 1 600
play sea 7 900
play fjord 12 600
