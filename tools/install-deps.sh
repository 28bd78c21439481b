#!/bin/sh
# Installs the Debian packages that Corvantis needs, for one of:
#   run    building and running the programs (make run, make build)
#   test   that, and running every test (make test, make sanitize, make package): the default
#   fuzz   that, and clang for the fuzz targets (make fuzz)
#   bench  that, and the material of the benchmarks (game music, about 64 MB; make bench)
# Quick when everything is already there: apt is only asked when a package is missing.
set -eu

RUN_PACKAGES="
build-essential cmake pkg-config
qt6-base-dev qt6-base-dev-tools libgl-dev qt6-wayland qt6-svg-dev
qt6-tools-dev qt6-l10n-tools qt6-translations-l10n
libavformat-dev libavcodec-dev libswresample-dev libavutil-dev
libfluidsynth-dev timgm6mb-soundfont
libtag1-dev libvorbis-dev libebur128-dev libcue-dev
lame ffmpeg
"
TEST_PACKAGES="
libgtest-dev libgmock-dev
xvfb xauth dbus time at-spi2-core python3-pyatspi
fusefat dosfstools ntfs-3g strace
dpkg-dev desktop-file-utils appstream man-db bash-completion
"

case "${1:-test}" in
    run) PACKAGES=$RUN_PACKAGES ;;
    test) PACKAGES="$RUN_PACKAGES $TEST_PACKAGES" ;;
    fuzz) PACKAGES="$RUN_PACKAGES $TEST_PACKAGES clang libclang-rt-14-dev" ;;
    bench|--bench) PACKAGES="$RUN_PACKAGES $TEST_PACKAGES hyperrogue-music" ;;
    *) echo "usage: install-deps.sh [run|test|fuzz|bench]" >&2; exit 2 ;;
esac

missing=""
for p in $PACKAGES; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
        missing="$missing $p"
    fi
done

[ -z "$missing" ] && exit 0

if [ "$(id -u)" -ne 0 ]; then
    echo "Missing Debian packages:$missing" >&2
    echo "Run 'make deps' as root, or install them with apt-get." >&2
    exit 1
fi

export DEBIAN_FRONTEND=noninteractive

# Runs apt-get with its arguments. Another apt (unattended upgrades, a software
# centre) may hold a lock for a while: apt waits for dpkg's lock itself, and a
# refusal over the lists' or archives' lock is tried again, for ten minutes.
apt_get() {
    tries=0
    while :; do
        log=$(mktemp)
        if apt-get -o DPkg::Lock::Timeout=600 "$@" 2>"$log"; then
            cat "$log" >&2; rm -f "$log"; return 0
        fi
        cat "$log" >&2
        if ! grep -q 'Could not get lock\|Unable to lock' "$log" || [ $tries -ge 60 ]; then
            rm -f "$log"; return 1
        fi
        rm -f "$log"
        tries=$((tries + 1))
        echo "install-deps: another apt holds the lock; waiting" >&2
        sleep 10
    done
}

apt_get update
# shellcheck disable=SC2086
apt_get install -y --no-install-recommends $missing
