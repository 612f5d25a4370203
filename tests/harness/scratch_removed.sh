#!/usr/bin/env bash
# scratch_removed.sh PROBE: runs the probe's failing test, which makes a
# scratch folder and fails without removing it, and checks that the folder is
# gone once the binary has ended.
set -uo pipefail
out=$("$1" --gtest_filter=HomeGuardProbe.FailsWithAScratchFolder 2>&1)
dir=$(sed -n 's/^scratch: //p' <<< "$out")
if [ -z "$dir" ] || ! grep -q "FAILED  \] HomeGuardProbe.FailsWithAScratchFolder" <<< "$out"; then
  echo "the probe did not run as expected: $(head -c 500 <<< "$out")"; exit 1
fi
case "$dir" in
  "${TMPDIR:-/tmp}"/*) ;;
  *) echo "the scratch folder $dir is not under the temporary folder"; exit 1 ;;
esac
if [ -e "$dir" ]; then
  rm -rf "$dir"
  echo "the failed test's scratch folder was left behind: $dir"; exit 1
fi
echo "scratch removed"
