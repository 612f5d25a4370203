#!/usr/bin/env bash
# under_xvfb.sh [--no-leak-check] COMMAND [ARGS...]: runs a command whose tests
# need a display under a virtual one (Xvfb, which make deps installs), with no
# sound device. --no-leak-check turns the sanitizer's leak checker off for GL
# drivers that keep allocations until the process is gone. XVFB_ARGS adds
# server arguments after the screen's (a font path, say).
set -euo pipefail
if [ "${1:-}" = "--no-leak-check" ]; then
  shift
  export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
fi
command -v xvfb-run >/dev/null || { echo "xvfb-run missing: run make deps"; exit 1; }
SDL_AUDIODRIVER=dummy exec xvfb-run -a -s "-screen 0 1280x800x24${XVFB_ARGS:+ $XVFB_ARGS}" "$@"
