#!/usr/bin/env bash
# under_xvfb.sh [--no-leak-check] COMMAND [ARGS...]: runs a command whose tests
# need a display under a virtual one (Xvfb, which make deps installs), with no
# sound device. --no-leak-check turns the sanitizer's leak checker off for GL
# drivers that keep allocations until the process is gone. XVFB_ARGS adds
# server arguments after the screen's (a font path, say).
#
# Each run starts a server of its own: Xvfb picks a free display number itself
# and writes it to -displayfd once it takes connections, so two runs started
# at once never share one (as xvfb-run -a's guess can). Nothing is timed: the
# display number comes when the server is ready, or the read ends with it.
set -euo pipefail
if [ "${1:-}" = "--no-leak-check" ]; then
  shift
  export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
fi
[ $# -gt 0 ] || { echo "usage: under_xvfb.sh [--no-leak-check] COMMAND [ARGS...]"; exit 2; }
command -v Xvfb >/dev/null || { echo "Xvfb missing: run make deps"; exit 1; }

dir=$(mktemp -d)
server=
stop_server() {
  if [ -n "$server" ]; then
    kill "$server" 2>/dev/null || true
    wait "$server" 2>/dev/null || true
  fi
  rm -rf "$dir"
}
trap stop_server EXIT
trap 'exit 143' TERM
trap 'exit 130' INT

read -ra extra <<< "${XVFB_ARGS:-}"
mkfifo "$dir/display"
Xvfb -displayfd 3 -nolisten tcp -screen 0 1280x800x24 "${extra[@]}" \
  3> "$dir/display" > "$dir/server.log" 2>&1 < /dev/null &
server=$!
display=
read -r display < "$dir/display" || true
[ -n "$display" ] || { echo "Xvfb did not start:"; tail -5 "$dir/server.log"; exit 1; }

status=0
DISPLAY=":$display" SDL_AUDIODRIVER=dummy "$@" || status=$?
exit "$status"
