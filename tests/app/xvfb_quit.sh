#!/usr/bin/env bash
# The game in a real X window: it opens with a scrolling title; a game is started, paused and
# abandoned with Escape; Escape on the title screen then ends the program with status 0.
set -u
game=$1
command -v Xvfb >/dev/null && command -v xdotool >/dev/null || { echo "needs Xvfb and xdotool"; exit 77; }
work=$(mktemp -d); trap 'kill $xvfb 2>/dev/null; rm -rf "$work"' EXIT
# Xvfb picks a free display itself and tells its number, so parallel tests never collide.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" >/dev/null 2>&1 & xvfb=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=:$(cat "$work/display")

# Leak checks stay on everywhere else; here the X and GL drivers SDL loads keep their own caches.
ASAN_OPTIONS=${ASAN_OPTIONS:-}:detect_leaks=0 HOME=$work SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=x11 "$game" --skala 1 >"$work/out" 2>&1 & pid=$!
window=$(timeout 20 xdotool search --sync --pid "$pid" 2>/dev/null | head -n 1)
[ -n "$window" ] || { echo "no window appeared"; cat "$work/out"; kill $pid; exit 1; }
sleep 1
# The title is wider than the window's title bar, so it scrolls like a ticker.
name1=$(xdotool getwindowname "$window"); name2=$name1
for _ in $(seq 50); do sleep 0.2; name2=$(xdotool getwindowname "$window"); [ "$name1" != "$name2" ] && break; done
[ -n "$name1" ] && [ "$name1" != "$name2" ] || { echo "the window title does not scroll: '$name1' '$name2'"; kill $pid; exit 1; }
# Start a game, pause it, abandon it (back to the title), then quit from the title.
xdotool mousemove 640 512
xdotool key Return; sleep 1
xdotool key p; sleep 1
xdotool key Escape; sleep 1
kill -0 $pid 2>/dev/null || { echo "Escape during play ended the program"; exit 1; }
xdotool key Escape
for _ in $(seq 200); do kill -0 $pid 2>/dev/null || break; sleep 0.1; done
if kill -0 $pid 2>/dev/null; then echo "still running after Escape"; kill $pid; exit 1; fi
wait $pid; status=$?
[ $status -eq 0 ] || { echo "exit status $status"; cat "$work/out"; exit 1; }
[ -d "$work/.local/share/pimbo-miss-lumi" ] || { echo "no data directory made"; exit 1; }
echo "window $window closed with Escape, status 0"
