#!/usr/bin/env bash
# Installs the Debian packages of a set, if missing:
#   scripts/install-deps.sh play   what building and playing the game need (make play)
#   scripts/install-deps.sh test   those and what the tests and tools need: the test
#                                  libraries, the virtual display, the picture tools
#                                  (make test, test-asan, bench, screens, window-lab)
# --dry-run lists what is missing and the command that would install it, and
# installs nothing; --list prints the set's packages.
# Installing needs root: run as root, or as a user who may use sudo. Anyone
# else is told what is missing and the one command to hand to an administrator.
set -euo pipefail

# The compiler and build tools, the libraries the game links, the font and the
# speech the asset generator bakes into the build.
PLAY_PACKAGES=(
  build-essential cmake ninja-build pkg-config lld
  libsdl2-dev libsdl2-mixer-dev libepoxy-dev libbullet-dev libstb-dev
  libsqlite3-dev libcurl4-openssl-dev libssl-dev nlohmann-json3-dev
  fonts-dejavu-core espeak-ng
)
# The test and benchmark libraries (and their peers), the sqlite3 shell the
# kill tests read profiles with, the virtual display and the picture tools,
# XTest for the window lab, the Ogg Vorbis encoder the sound tests make files with.
TEST_PACKAGES=(
  libgtest-dev libgmock-dev libbenchmark-dev libimgui-dev libcpp-httplib-dev
  sqlite3
  xvfb xauth xdotool imagemagick libxtst-dev
  libvorbis-dev libogg-dev
)

usage() {
  echo "usage: $0 play|test [--dry-run|--list]" >&2
  exit 2
}

set_name=${1:-}
mode=${2:-install}
case "$set_name" in
  play) PACKAGES=("${PLAY_PACKAGES[@]}") needed_by="the game needs" ;;
  test) PACKAGES=("${PLAY_PACKAGES[@]}" "${TEST_PACKAGES[@]}") needed_by="the game and the test tools need" ;;
  *) usage ;;
esac
case "$mode" in
  install | --dry-run) ;;
  --list)
    echo "${PACKAGES[*]}"
    exit 0
    ;;
  *) usage ;;
esac

missing=()
for p in "${PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done

if [ ${#missing[@]} -eq 0 ]; then
  [ "$mode" = --dry-run ] && echo "Every package of the $set_name set is installed."
  exit 0
fi

install_line="apt-get install -y --no-install-recommends ${missing[*]}"

if [ "$mode" = --dry-run ]; then
  echo "Missing from the $set_name set: ${missing[*]}"
  echo "make would run (as root, or through sudo): apt-get update && $install_line"
  exit 0
fi

# Why the packages cannot be installed from here, and what to do instead.
cannot_install() {
  {
    echo "error: $1, so these packages $needed_by cannot be installed:"
    echo "  ${missing[*]}"
    echo "Have someone with root rights run (or run it yourself as root, e.g. after 'su -'):"
    echo "  apt-get update && $install_line"
    echo "then run make again."
  } >&2
  exit 1
}

command -v apt-get > /dev/null 2>&1 || cannot_install "apt-get is not on this machine (the build expects Debian 12 or alike)"

# sudo resets the environment: the setting for apt goes on its command line.
as_root=(env DEBIAN_FRONTEND=noninteractive)
if [ "$(id -u)" -ne 0 ]; then
  command -v sudo > /dev/null 2>&1 || cannot_install "you are not root and sudo is not installed"
  echo "==> Installing packages needs root: asking sudo (your password, if it asks for one)"
  # -v checks the rights once (and asks for the password); it fails for a user sudo does not let in.
  sudo -v || cannot_install "sudo does not let $(id -un) install packages"
  as_root=(sudo DEBIAN_FRONTEND=noninteractive)
fi

echo "==> Installing missing Debian packages: ${missing[*]}"
if ! "${as_root[@]}" apt-get update -qq || ! "${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"; then
  echo "error: apt-get could not install the packages (see its messages above); to try again by hand:" >&2
  echo "  $install_line" >&2
  exit 1
fi
echo "==> Packages installed"
