#!/usr/bin/env bash
# Takes the window pictures of the game's 2D screens (under Xvfb) into
# docs/screens/ and puts them on one contact sheet, docs/screens/contact-sheet.png,
# with the checksums of the sheet and its pictures beside it (contact-sheet.sha256):
#   states/<SCREEN>[_<state>].png   every case of the layout check (pictures_screen_states)
#   match-*.png                     the quick-match set-up, toss, target, HUD and result panels (pictures_match)
#   pause-menu.png, scoreboard-*.png, ...  the in-match screens (pictures_match_screens)
#   spin-to-win-*.png, weekly-*.png, league-*.png  the front-end modes (pictures_frontend_modes)
#   consent.png, main-menu.png, settings.png, play-mode-cards.png, carousel-leagues.png,
#   carousel-rounds.png, store.png, spin-to-win-machine-in-play.png  the game itself, driven by
#                                   input scripts (the stadium, the cards and the machine are 3D)
# The picture makers draw no 3D and draw the same every run (fixed inputs, seeded
# draws), so their pictures change in docs/screens only when a screen changed.
# The game's own pictures show the 3D scene on the wall clock, which moves a
# little from run to run: they go into BUILD_DIR/screens/ with every other
# picture of the run, and into docs/screens only with GAME_PICTURES=1 (or when
# docs/screens has no such picture yet).
# The 3D pictures (ball phases, grounds, figures) are made elsewhere and left alone.
# Every picture is taken into a scratch folder first: when a picture maker fails
# (a window that does not open fails it) or the game saves no picture, the script
# says which, exits with an error and leaves docs/screens as it was.
# Usage: [GAME_PICTURES=1] scripts/screens.sh [BUILD_DIR]   (default: build)
set -euo pipefail
export LC_ALL=C  # one order of the pictures on the sheet, whatever the machine's language
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
out=$root/docs/screens
xvfb=$root/tests/harness/under_xvfb.sh  # a virtual display of each run's own, no sound device
run=$build/screens
cmake --build "$build" --target cricket pictures_screen_states pictures_match pictures_match_screens \
  pictures_frontend_modes

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
mkdir -p "$tmp/match" "$tmp/sheet" "$tmp/game" "$tmp/states"

fail() {  # WHAT LOG
  cat "$2" >&2
  echo "screens: $1; docs/screens is left as it was" >&2
  exit 1
}

# A picture maker with its folder variable: VARIABLE FOLDER BINARY
shoot() {
  env "$1=$2" bash "$xvfb" "$build/$3" > "$tmp/log" 2>&1 ||
    fail "$3 failed" "$tmp/log"
  echo "$3: $(ls "$2" | wc -l) pictures"
}
shoot M_SCREENSHOT_DIR "$tmp/match" tests/match/pictures_match
shoot M2_SCREENSHOT_DIR "$tmp/sheet" tests/match_screens/pictures_match_screens
shoot FE_SCREENSHOT_DIR "$tmp/sheet" tests/frontend_modes/pictures_frontend_modes
shoot SCREENS_DIR "$tmp/states" tests/layout_check/pictures_screen_states

# The game itself from a fresh profile: NAME SECONDS, then the input script on stdin.
appshot() {
  cat > "$tmp/$1.txt"
  bash "$xvfb" "$build/app/cricket" --data-dir "$tmp/data-$1" \
    --seed 3 --input "$tmp/$1.txt" --seconds "$(($2 + 1))" --screenshot-at "$2" "$tmp/game/$1.png" \
    > "$tmp/log" 2>&1 || fail "the game failed to take $1.png" "$tmp/log"
  [ -s "$tmp/game/$1.png" ] || fail "the game saved no $1.png" "$tmp/log"
}
appshot consent 3 < /dev/null
echo "at 1 tap 480 470" | appshot main-menu 14
printf 'at 1 tap 480 470\nat 9 tap 888 222\n' | appshot settings 11
# Quick Match, the team screen's continue (twice: the first tap after the menu may be refused), the ground's.
printf 'at 1 tap 480 470\nat 9 tap 289 279\nat 10 tap 775 615\nat 11 tap 775 615\nat 12 tap 775 540\n' |
  appshot play-mode-cards 15
# Quick Challenge: the team's continue, then the league cards; the league's continue, then its round cards.
printf 'at 1 tap 480 470\nat 9 tap 289 360\nat 11 tap 775 565\n' | appshot carousel-leagues 14
printf 'at 1 tap 480 470\nat 9 tap 289 360\nat 11 tap 775 565\nat 13 tap 775 564\n' | appshot carousel-rounds 16
# The store from the main menu, its cards in 3D.
printf 'at 1 tap 480 470\nat 9 tap 885 370\n' | appshot store 12
# Fun N Earn, Spin To Win, the first pack, continue: the machine, then one spin and its outcome.
printf 'at 1 tap 480 470\nat 9 tap 289 440\nat 11 tap 310 310\nat 13 tap 240 259\nat 14 tap 775 583\nat 18 tap 484 532\n' |
  appshot spin-to-win-machine-in-play 24

# Every picture was taken. All of them into BUILD_DIR/screens, for review.
for f in "$tmp"/match/*.png; do mv "$f" "$tmp/sheet/match-$(basename "$f")"; done
rm -rf "$run"
mkdir -p "$run"
cp -r "$tmp/states" "$run/states"
cp "$tmp"/sheet/*.png "$tmp"/game/*.png "$run/"

# Into docs/screens: the picture makers' pictures (the states as a whole, so a
# case no longer checked takes its picture with it), and the game's own with
# GAME_PICTURES=1 or when docs/screens has none of that name.
cp "$tmp"/sheet/*.png "$out/"
rm -rf "$out/states"
cp -r "$tmp/states" "$out/states"
kept=()
for f in "$tmp"/game/*.png; do
  if [ "${GAME_PICTURES:-}" = 1 ] || [ ! -e "$out/$(basename "$f")" ]; then
    cp "$f" "$out/"
  else
    kept+=("$(basename "$f")")
  fi
done
[ ${#kept[@]} -eq 0 ] ||
  echo "the game's pictures of this run are in $run; docs/screens keeps its own (GAME_PICTURES=1 replaces them): ${kept[*]}"

# Each picture under its name, broken at underscores into lines that fit under it
# (a long name ran into its neighbours').
sheet=()
names=$(cd "$tmp" && ls sheet game | grep '\.png$' | sort)
inputs=("$out"/states/*.png $(printf "$out/%s\n" $names))
for f in "${inputs[@]}"; do
  label=$(basename "$f" .png | awk -v max=36 '{
    n = split($0, part, "_"); line = part[1]; out = ""
    for (i = 2; i <= n; i++)
      if (length(line) + 1 + length(part[i]) > max) { out = out line "_\\n"; line = part[i] } else line = line "_" part[i]
    print out line }')
  sheet+=(-label "$label" "$f")
done
# No time stamps in the sheet, so the same pictures give the same file.
montage -depth 8 -font DejaVu-Sans -pointsize 11 -geometry 240x160+4+4 -tile 8x -background '#20232a' -fill white \
  "${sheet[@]}" -define png:exclude-chunk=date,time "$out/contact-sheet.png"
# The checksums of the sheet and of every picture on it, in its order: the
# suite's layout_check.contact_sheet fails when a picture was retaken without
# its sheet, or the sheet remade without its pictures.
(cd "$out" && sha256sum "${inputs[@]#"$out"/}" contact-sheet.png) > "$out/contact-sheet.sha256"
echo "$((${#sheet[@]} / 3)) pictures on $out/contact-sheet.png"
