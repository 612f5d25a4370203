#!/usr/bin/env bash
# The counts docs/build.md gives for a whole build: the game's own sources,
# and the objects a build compiles by kind (the game's own, unity batches
# among them, the asset generator, the tests, the benchmarks, the link
# checks), and how many of them the game alone (make play: the targets
# cricket and assets) compiles. Read from a configured Ninja build folder
# (built or not) and the tree's commit, which the first line names.
# Usage: scripts/build-counts.sh [BUILD_DIR]   (default: build)
set -euo pipefail
build="${1:-build}"
[ -f "$build/build.ninja" ] || { echo "$build: no build.ninja (configure it first: make configure)" >&2; exit 2; }
root=$(sed -n 's/^CMAKE_HOME_DIRECTORY:INTERNAL=//p' "$build/CMakeCache.txt")
[ -n "$root" ] || { echo "$build: no CMakeCache.txt with a source folder" >&2; exit 2; }

if commit=$(git -C "$root" rev-parse --short HEAD 2> /dev/null); then
  dirty=$(git -C "$root" status --porcelain --untracked-files=no | head -1)
  echo "tree: commit $commit${dirty:+ with changes not committed}"
else
  echo "tree: $root, not a git checkout"
fi

# One "object<TAB>source" line per compile of the build.
objects=$(sed -nE 's/^build ([^ ]+\.o): CXX_COMPILER__[^ ]+ ([^ ]+).*/\1\t\2/p' "$build/build.ninja")
game_alone=$(ninja -C "$build" -t inputs cricket assets 2> /dev/null | grep -c '\.o$' || true)

awk -F'\t' -v game_alone="$game_alone" '
  # An object is of the folder its target is made in (a test binary that
  # compiles a game source is a test object), a link check of its own kind.
  function kind(obj) {
    if (obj ~ /_link_check\.dir\//) return "link"
    if (obj ~ /^tests\//) return "tests"
    if (obj ~ /^bench\//) return "bench"
    if (obj ~ /^content\/assetgen\//) return "assetgen"
    return "game"
  }
  {
    obj = $1; src = $2; k = kind(obj)
    if (src ~ /\/Unity\/unity_[0-9]+_cxx\.cxx$/) {
      # A unity batch stands for the sources it includes.
      while ((getline line < src) > 0) if (line ~ /^#include "/) batchSources[k]++
      close(src)
      batches[k]++
    } else {
      single[k]++
    }
    count[k]++; total++
  }
  END {
    printf "objects: %d in all\n", total
    printf "  the game'"'"'s own: %d (%d unity batches standing for %d sources, and %d sources an object each)\n",
      count["game"], batches["game"], batchSources["game"], single["game"]
    printf "  the asset generator: %d\n", count["assetgen"]
    printf "  the tests: %d\n", count["tests"]
    printf "  the benchmarks: %d\n", count["bench"]
    printf "  the link checks: %d\n", count["link"]
    printf "the game'"'"'s own sources: %d\n", batchSources["game"] + single["game"]
    printf "the game alone (make play: the targets cricket and assets): %d objects\n", game_alone
  }' <<< "$objects"
