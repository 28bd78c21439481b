#!/bin/sh
# Installs the Debian packages that building, running and testing Corvantis need.
# Quick when everything is already there: apt is only asked when a package is missing.
# With --bench also the material of the benchmarks (game music, about 64 MB).
set -eu

PACKAGES="
build-essential cmake pkg-config
qt6-base-dev qt6-base-dev-tools libgl-dev qt6-wayland
qt6-tools-dev qt6-l10n-tools qt6-translations-l10n
libavformat-dev libavcodec-dev libswresample-dev libavutil-dev
libfluidsynth-dev timgm6mb-soundfont
libtag1-dev
libvorbis-dev
libgtest-dev libgmock-dev
lame ffmpeg
xvfb xauth dbus time
fusefat dosfstools
dpkg-dev desktop-file-utils appstream man-db bash-completion
clang libclang-rt-14-dev
"
if [ "${1:-}" = "--bench" ]; then
    PACKAGES="$PACKAGES hyperrogue-music"
fi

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
apt-get update
# shellcheck disable=SC2086
apt-get install -y --no-install-recommends $missing
