#!/usr/bin/env bash
# The 64-bit program file under Wine, each check in its own X server (Xvfb on
# a free display, with openbox as its window manager) and all in one private
# Wine prefix.
#
#   under_wine.sh prefix  <work>
#       makes the Wine prefix: a Windows whose fonts folder holds Wine's fonts
#       and whose "MS Sans Serif" is the Central European one, as on the Czech
#       Windows the window was made for
#   under_wine.sh window  <work> <build> <expected report>
#       the window as Windows reports it, through the probe, against the
#       expected report
#   under_wine.sh step    <work> <build>
#       step 5 played by its own timers to its end, through the probe: alone,
#       with step 1 started halfway, and with the window menu open: no tick's
#       paint decodes its frame, and at the end only the frames on screen and
#       those that wait for their steps stay decoded
#   under_wine.sh program <work> <build>
#       the program file itself: its window shows the opening picture, a
#       click on Command1 with the mouse plays step 1, Space on the focused
#       button pauses it, and closing the window while it plays ends the
#       program with exit status 0
#
# <work> holds the prefix and the screenshots; <build> is the 64-bit cross
# build.
set -euo pipefail

mode=$1
work=$2
build=${3:-}

export WINEPREFIX=$work/prefix WINEARCH=win64 WINEDEBUG=-all
# No prompts to install Wine's .NET and HTML engines, which nothing here uses.
export WINEDLLOVERRIDES="mscoree,mshtml="
wine=$(command -v wine64 || echo /usr/lib/wine/wine64)
[[ -x $wine ]] || { echo "wine64 is missing: scripts/setup --tests installs it" >&2; exit 1; }
for tool in wineserver Xvfb openbox xdotool xprop import wmctrl; do
    command -v "$tool" > /dev/null || { echo "$tool is missing: scripts/setup --tests installs it" >&2; exit 1; }
done

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

started=()
cleanup() {
    wineserver -k 2> /dev/null || true
    for pid in "${started[@]}"; do
        kill "$pid" 2> /dev/null || true
    done
}
trap cleanup EXIT

# Xvfb picks a free display and writes its number once it accepts clients.
start_display() {
    local number=$work/display.$mode
    rm -f "$number"
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3> "$number" 2> "$work/xvfb.$mode.log" &
    started+=($!)
    for _ in $(seq 100); do
        [[ -s $number ]] && break
        sleep 0.1
    done
    [[ -s $number ]] || fail "Xvfb did not start"
    export DISPLAY=:$(< "$number")
    openbox > "$work/openbox.$mode.log" 2>&1 &
    started+=($!)
    for _ in $(seq 100); do
        xprop -root _NET_SUPPORTING_WM_CHECK 2> /dev/null | grep -q 'window id' && return
        sleep 0.1
    done
    fail "openbox did not start"
}

# Kept from one run to the next: making it takes a while, and Wine brings a
# prefix up to date itself when Wine changes.
make_prefix() {
    [[ -f $WINEPREFIX/made ]] && return
    rm -rf "$WINEPREFIX"
    "$wine" wineboot --init > "$work/wineboot.log" 2>&1
    wineserver -w
    # Wine looks for its bitmap fonts in the Windows fonts folder, which its
    # first start leaves empty here.
    ln -sf /usr/share/wine/fonts/*.fon "$WINEPREFIX/drive_c/windows/Fonts/"
    local fonts='HKLM\Software\Microsoft\Windows NT\CurrentVersion\Fonts'
    "$wine" reg delete "$fonts" /v "MS Sans Serif" /f > /dev/null
    "$wine" reg add "$fonts" /v "MS Sans Serif 8,10,12,14,18,24" /d sserifee.fon /f > /dev/null
    wineserver -w
    touch "$WINEPREFIX/made"
}

probe() {
    "$wine" "$build/tests/windows/probe/tulvicka_probe.exe" "$@"
}

# The picture area of the window as raw RGB: 483 × 296 pixels from the top of
# the picture area, 40 pixels below the top of the client area. Wine's X
# window is the client area.
picture_area() {
    import -window "$1" -crop 483x296+0+40 +repage -depth 8 "rgb:$2"
}

colours() {
    od -An -v -w3 -tx1 "$1" | sort -u | wc -l
}

run_program() {
    local program=$build/app/Tulvička.exe
    [[ -f $program ]] || fail "no program file at $program"
    "$wine" "$program" &
    local pid=$!
    started+=($pid)

    local window
    window=$(timeout 60 xdotool search --sync --onlyvisible --name '^Skládání tulvičky$' | head -n 1) \
        || fail "the window did not appear"
    xprop -id "$window" _NET_WM_STATE | grep -q _NET_WM_STATE_SKIP_TASKBAR \
        || fail "the window asks for a taskbar button"

    # The opening picture: a picture, not the bare background.
    local shown=false
    for _ in $(seq 100); do
        picture_area "$window" "$work/opening.rgb"
        if (($(colours "$work/opening.rgb") > 1)); then
            shown=true
            break
        fi
        sleep 0.2
    done
    $shown || fail "the picture area shows no opening picture"
    import -window root "$work/opening.png"

    # Command1 stands at 8,344 with 97 × 129 pixels; its first tick shows
    # frame 1 of step 1 in place of the opening picture.
    xdotool mousemove --window "$window" 56 408 click 1
    local played=false
    for _ in $(seq 50); do
        sleep 0.1
        picture_area "$window" "$work/frame.rgb"
        if (($(colours "$work/frame.rgb") > 1)) && ! cmp -s "$work/opening.rgb" "$work/frame.rgb"; then
            played=true
            break
        fi
    done
    $played || fail "no frame of step 1 appeared after the click"
    sleep 1
    picture_area "$window" "$work/later.rgb"
    cmp -s "$work/frame.rgb" "$work/later.rgb" && fail "step 1 did not move on after its first frame"
    import -window root "$work/playing.png"

    # Space clicks the button that holds the focus, the one just clicked:
    # step 1 pauses on its frame. Space again resumes it.
    xdotool key space
    sleep 0.3
    picture_area "$window" "$work/paused.rgb"
    sleep 0.5
    picture_area "$window" "$work/still.rgb"
    cmp -s "$work/paused.rgb" "$work/still.rgb" || fail "Space on Command1 did not pause step 1"
    xdotool key space

    # Closed while step 1 plays, by the window manager as by the close button.
    wmctrl -i -c "$window"
    for _ in $(seq 100); do
        kill -0 "$pid" 2> /dev/null || break
        sleep 0.1
    done
    kill -0 "$pid" 2> /dev/null && fail "the program still runs after its window was closed"
    local status=0
    wait "$pid" || status=$?
    ((status == 0)) || fail "the program ended with exit status $status"
    echo "the program showed its opening picture, played and paused step 1 and ended with exit status 0"
}

case $mode in
prefix)
    make_prefix
    ;;
window)
    start_display
    report=$(probe window)
    echo "$report"
    diff -u "$4" <(echo "$report") || fail "the window differs from the expected report"
    ;;
step)
    start_display
    # The probe's way of playing step 5, how many of its ticks came while the
    # window menu was open, and the frames held decoded at its end in stored
    # order: step 5's last frame and, after step 1 has played beside it, step
    # 1's, both on screen, and frame 1 of each other step, which that step's
    # first tick shows.
    plays=(
        "play|0|Image5(77) Image4(1) Image3(1) Image2(1) Image1(1)"
        "play-beside|0|Image5(77) Image4(1) Image3(1) Image2(1) Image1(39)"
        "play-in-menu|78|Image5(77) Image4(1) Image3(1) Image2(1) Image1(1)"
    )
    for play in "${plays[@]}"; do
        IFS='|' read -r how in_menu held <<< "$play"
        report=$(probe "$how")
        echo "$report"
        grep -qx 'ticks: 78' <<< "$report" || fail "step 5 did not end after 78 ticks"
        grep -qx 'step 5: counter 78, timer disabled, frames shown: 77' <<< "$report" \
            || fail "step 5 did not end on its last frame"
        grep -qx "ticks with the window menu open: $in_menu" <<< "$report" \
            || fail "not the ticks expected with the window menu open"
        grep -qx 'frames decoded while painting, from the first tick on: 0' <<< "$report" \
            || fail "a tick's paint decoded its frame: it was not decoded ahead"
        grep -qxF "frames held decoded: $held" <<< "$report" \
            || fail "after step 5, the frames held decoded are not those on screen and those next"
        grep -qx 'exit status: 0' <<< "$report" || fail "the window did not close cleanly"
    done
    ;;
program)
    start_display
    run_program
    ;;
*)
    fail "unknown mode $mode"
    ;;
esac
