#!/usr/bin/env bash
# What touching one header rebuilds, read from Ninja's dependency log: for
# each header under PREFIX (shell/ unless told), how many of the game's own
# sources have it among the headers their object read, worst first. The
# game's own sources are those outside tests/, bench/ and content/assetgen/;
# a unity batch's object stands for every source its batch includes.
# Needs a complete build: the log holds an object's headers only once it
# compiled. Exits 1 when any header reaches more than LIMIT percent (30: most
# readers of the shell include shell/game_manager.h, a quarter of the game).
# With --objects, what touching each HEADER (a path from the source root)
# makes the build compile again, as docs/build.md tabulates it: every object
# that read it, the game's own among them (as scripts/build-counts.sh sorts
# objects), and the unity batches among those. The first line names the
# commit counted at.
# Usage: scripts/rebuild-counts.sh [BUILD_DIR] [PREFIX]
#        scripts/rebuild-counts.sh --objects BUILD_DIR HEADER...
set -euo pipefail
objects_of=()
if [ "${1:-}" = --objects ]; then
  [ $# -ge 3 ] || { echo "usage: $0 --objects BUILD_DIR HEADER..." >&2; exit 2; }
  objects_of=("${@:3}")
  set -- "$2"
fi
build="${1:-build}"
prefix="${2:-shell/}"
limit="${LIMIT:-30}"

root=$(sed -n 's/^CMAKE_HOME_DIRECTORY:INTERNAL=//p' "$build/CMakeCache.txt")
[ -n "$root" ] || { echo "$build: no CMakeCache.txt with a source folder" >&2; exit 2; }
build_abs=$(cd "$build" && pwd)
up=$(realpath -m --relative-to="$build_abs" "$root")/  # the source root as the log writes it

commit=$(git -C "$root" rev-parse --short HEAD 2> /dev/null) || commit="(not a git checkout)"
dirty=$(git -C "$root" status --porcelain --untracked-files=no 2> /dev/null | head -1)
echo "tree: commit $commit${dirty:+ with changes not committed}"

if [ ${#objects_of[@]} -gt 0 ]; then
  printf 'touched\tobjects rebuilt\tthe game'"'"'s own\tunity batches among those\n'
  ninja -C "$build" -t deps 2> /dev/null | awk -v root="$root/" -v up="$up" -v headers="${objects_of[*]}" '
    function rel(p) {
      if (index(p, up) == 1) return substr(p, length(up) + 1)
      if (index(p, root) == 1) return substr(p, length(root) + 1)
      return ""
    }
    # The kinds of scripts/build-counts.sh: a test binary that compiles a game
    # source is a test object, a link check a kind of its own.
    function own(obj) { return obj !~ /_link_check\.dir\// && obj !~ /^(tests|bench|content\/assetgen)\// }
    BEGIN { n = split(headers, wanted, " "); for (i = 1; i <= n; i++) want[wanted[i]] = 1 }
    /^[^ ].*: #deps/ { obj = $1; sub(/:$/, "", obj); next }
    /^    / {
      h = rel($1)
      if (!(h in want) || (h SUBSEP obj) in seen) next
      seen[h SUBSEP obj] = 1
      all[h]++
      if (own(obj)) { mine[h]++; if (obj ~ /\/Unity\/unity_[0-9]+_cxx\.cxx\.o$/) batches[h]++ }
    }
    END { for (i = 1; i <= n; i++) printf "%s\t%d\t%d\t%d\n", wanted[i], all[wanted[i]], mine[wanted[i]], batches[wanted[i]] }'
  exit 0
fi

# One "object<TAB>source" line per source of a unity batch.
unity=$(find "$build_abs" -path '*/Unity/unity_*.cxx' -print0 |
  xargs -0 -r awk '/^#include "/ { p = $2; gsub(/"/, "", p); f = FILENAME; print f ".o\t" p }')

status=0
out=$(ninja -C "$build" -t deps 2> /dev/null | awk -v root="$root/" -v up="$up" -v bld="$build_abs/" \
  -v prefix="$prefix" -v limit="$limit" -v unity="$unity" '
  function rel(p) {  # a path of the log, relative to the source root ("" when outside it)
    if (index(p, up) == 1) return substr(p, length(up) + 1)
    if (index(p, root) == 1) return substr(p, length(root) + 1)
    return ""
  }
  function own(src) { return src != "" && src !~ /^(tests|bench|content\/assetgen)\// }
  BEGIN {
    n = split(unity, lines, "\n")
    for (i = 1; i <= n; i++) {
      split(lines[i], f, "\t")
      if (f[1] == "") continue
      obj = substr(f[1], length(bld) + 1)
      batch[obj] = batch[obj] SUBSEP rel(f[2])
    }
  }
  /^[^ ].*: #deps/ {
    obj = $1; sub(/:$/, "", obj)
    delete srcs; ns = 0
    if (obj in batch) {
      m = split(substr(batch[obj], 2), parts, SUBSEP)
      for (i = 1; i <= m; i++) if (own(parts[i])) srcs[++ns] = parts[i]
    } else if (match(obj, /\.dir\/.*\.(cpp|cc|c)\.o$/)) {
      # <dir>/CMakeFiles/<target>.dir/<source>.o
      dir = obj; sub(/\/?CMakeFiles\/.*$/, "", dir)
      src = substr(obj, RSTART + 5, RLENGTH - 7)
      if (dir != "") src = dir "/" src
      if (own(src)) srcs[++ns] = src
    }
    for (i = 1; i <= ns; i++) sources[srcs[i]] = 1
    next
  }
  /^    / {
    if (ns == 0) next
    h = rel($1)
    if (h == "" || index(h, prefix) != 1 || h !~ /\.h$/) next
    for (i = 1; i <= ns; i++) {
      key = h SUBSEP srcs[i]
      if (!(key in hit)) { hit[key] = 1; count[h]++ }
    }
  }
  END {
    total = 0
    for (s in sources) total++
    bad = 0
    for (h in count) {
      share = 100 * count[h] / total
      if (share > limit) bad = 1
      printf "%d\t%.1f %%\t%s\n", count[h], share, h
    }
    printf "%d\t100 %%\t(the game'"'"'s own sources)\n", total
    exit bad
  }') || status=$?
sort -t$'\t' -k1,1nr <<< "$out"
exit "$status"
