#!/usr/bin/env bash
# Runs a test program on a display of its own: a fresh Xvfb, no window
# manager. tests/x11/on_xvfb.sh [--without-extension NAME] <program> [arguments...]
set -euo pipefail
work=$(mktemp -d)
server=
cleanup() {
    [[ -n $server ]] && kill "$server" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
server_options=()
if [[ ${1:-} == --without-extension ]]; then
    server_options=(-extension "$2")
    shift 2
fi
exec 3>"$work/display"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp "${server_options[@]}" >/dev/null 2>&1 &
server=$!
for _ in $(seq 100); do [[ -s "$work/display" ]] && break; sleep 0.05; done
[[ -s "$work/display" ]] || { echo "Xvfb did not start" >&2; exit 1; }
mkdir -m 700 "$work/runtime"
DISPLAY=":$(cat "$work/display")" XDG_RUNTIME_DIR="$work/runtime" QT_QPA_PLATFORM=xcb "$@"
