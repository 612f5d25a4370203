#!/usr/bin/env bash
# fresh_home.sh COMMAND...: runs a test command the way test_main.cpp runs a
# test binary: HOME (with the XDG data, config and state folders) in a fresh
# empty folder, the cache and temporary folders beside it (removed with it),
# and a failure if the command left anything in that home.
set -uo pipefail
root=$(mktemp -d "${TMPDIR:-/tmp}/cricket-test-XXXXXX")
trap 'rm -rf "$root"' EXIT
mkdir "$root/home" "$root/tmp"
TMPDIR="$root/tmp" HOME="$root/home" XDG_DATA_HOME="$root/home/.local/share" XDG_CONFIG_HOME="$root/home/.config" \
  XDG_STATE_HOME="$root/home/.local/state" XDG_CACHE_HOME="$root/cache" "$@"
rc=$?
written=$(cd "$root/home" && find . -mindepth 1 | sed 's|^\.|~|' | head -5 | tr '\n' ' ')
if [ -n "$written" ]; then
  echo "wrote under the home folder (use a temporary data folder): $written"
  [ $rc -ne 0 ] || rc=1
fi
exit $rc
