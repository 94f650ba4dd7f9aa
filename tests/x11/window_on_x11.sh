#!/usr/bin/env bash
# The program under a real X server and window manager: the hints it gives
# the window manager, where its window stands, and that closing the window
# while a step plays ends the program at once with status 0. Runs on the
# display that tests/x11/on_xvfb.sh gives it.
set -euo pipefail
program=$1
title="Skládání tulvičky"

cleanup() { kill "${pids[@]}" 2>/dev/null || true; }
pids=()
trap cleanup EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

openbox >/dev/null 2>&1 &
pids+=($!)
for _ in $(seq 100); do xprop -root _NET_SUPPORTED 2>/dev/null | grep -q _NET_REQUEST_FRAME_EXTENTS && break; sleep 0.05; done

"$program" &
app=$!
pids+=($app)
window=$(timeout 10 xdotool search --sync --name "$title" | head -n1) || fail "no window titled $title"
for _ in $(seq 100); do xprop -id "$window" _NET_FRAME_EXTENTS | grep -q = && break; sleep 0.05; done

# No taskbar or pager entry.
state=$(xprop -id "$window" _NET_WM_STATE)
[[ $state == *_NET_WM_STATE_SKIP_TASKBAR* ]] || fail "taskbar state: $state"

# Fixed size: the least and the greatest size are the client area's.
hints=$(xprop -id "$window" WM_NORMAL_HINTS)
grep -q "minimum size: 491 by 491" <<<"$hints" || fail "minimum size: $hints"
grep -q "maximum size: 491 by 491" <<<"$hints" || fail "maximum size: $hints"

# Motif hints: no minimise or maximise among the functions and decorations.
read -r flags functions decorations _ < <(xprop -id "$window" _MOTIF_WM_HINTS | sed 's/.*= //; s/,//g')
(( (functions & 0x18) == 0 )) || fail "functions $functions offer minimise or maximise"
(( (functions & 0x20) != 0 )) || fail "functions $functions lack close"
(( (decorations & 0x60) == 0 )) || fail "decorations $decorations show minimise or maximise buttons"

# Centred on the screen by the outer edges of its frame.
read -r left right top bottom < <(xprop -id "$window" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g')
x=$(xwininfo -id "$window" | awk '/Absolute upper-left X/ {print $4}')
y=$(xwininfo -id "$window" | awk '/Absolute upper-left Y/ {print $4}')
width=$(xwininfo -id "$window" | awk '/Width:/ {print $2}')
height=$(xwininfo -id "$window" | awk '/Height:/ {print $2}')
(( width == 491 && height == 491 )) || fail "client area ${width}x${height}"
frame_x=$((x - left)); frame_y=$((y - top))
frame_w=$((width + left + right)); frame_h=$((height + top + bottom))
(( ${frame_x#-} - (1280 - frame_w) / 2 <= 1 && (1280 - frame_w) / 2 - frame_x <= 1 )) || fail "frame left at $frame_x"
(( frame_y - (1024 - frame_h) / 2 <= 1 && (1024 - frame_h) / 2 - frame_y <= 1 )) || fail "frame top at $frame_y"

# Play step 5 (Command5 at 376..480, 344..472 in the client area) and close
# the window while it plays.
xdotool mousemove --window "$window" 420 400 click 1
sleep 0.5
kill -0 "$app" || fail "the program ended by itself"
start=$(date +%s%N)
wmctrl -c "$title"
status=0
wait "$app" || status=$?
elapsed_ms=$(( ($(date +%s%N) - start) / 1000000 ))
(( status == 0 )) || fail "exit status $status"
(( elapsed_ms < 3000 )) || fail "took ${elapsed_ms} ms to end"
echo "PASS: window hints, centring, close while playing (${elapsed_ms} ms, status 0)"
