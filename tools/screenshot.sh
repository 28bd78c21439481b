#!/bin/sh
# Makes docs/main-window.png, the picture of the main window in README.md:
# the window with a few files listed, shown on a virtual X display (xvfb-run)
# and captured with ImageMagick's import.
#
#   tools/screenshot.sh [OUTPUT.png]     (after 'make build'; BUILD_DIR=build)
#
# Needs the Debian packages xvfb, imagemagick and x11-utils. The user's own
# settings are not touched: the window runs with settings of its own.
set -eu

cd "$(dirname "$0")/.."
program="${BUILD_DIR:-build}/corvantis"
output="${1:-docs/main-window.png}"

if [ ! -x "$program" ]; then
    echo "screenshot.sh: $program is missing; run 'make build' first" >&2
    exit 1
fi
for tool in xvfb-run import xwininfo; do
    if ! command -v "$tool" >/dev/null 2>&1; then
        echo "screenshot.sh: '$tool' is missing; apt-get install xvfb imagemagick x11-utils" >&2
        exit 1
    fi
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT INT TERM

# Settings of its own: MP3 files into another folder.
mkdir -p "$work/config/Veltrane"
cat >"$work/config/Veltrane/Corvantis.conf" <<'EOF'
[General]
SameFolder=0
OutputFolder=/home/sam/Music/MP3/
EOF

# Runs on the virtual display: starts the window with the files, waits until
# it is mapped, captures it and ends it.
cat >"$work/capture.sh" <<'EOF'
#!/bin/sh
set -eu
output=$1
program=$2
shift 2
"$program" "$@" &
pid=$!
window=""
tries=0
while [ -z "$window" ] && [ $tries -lt 100 ]; do
    sleep 0.1
    tries=$((tries + 1))
    # The main window, not Qt's 1x1 helper windows of the same name.
    window=$(xwininfo -root -tree | grep '"Corvantis": ("corvantis"' | awk '{print $1}' | head -n 1)
done
if [ -z "$window" ]; then
    echo "screenshot.sh: the window did not appear" >&2
    kill "$pid"
    exit 1
fi
sleep 1  # let it paint
import -window "$window" "$output"
kill "$pid"
wait "$pid" 2>/dev/null || true
EOF

# The files need not exist to be listed; these names only show what the list
# looks like.
music=/home/sam/Music
XDG_CONFIG_HOME="$work/config" HOME="$work" \
    xvfb-run -a -s "-screen 0 1024x768x24" sh "$work/capture.sh" "$work/window.png" "$program" \
    "$music/Harbour/01 - Morning Tide.flac" \
    "$music/Harbour/02 - The Pier.flac" \
    "$music/Harbour/03 - Lanterns.ogg" \
    "$music/Voice/Interview.wma" \
    "$music/Voice/Rehearsal, take 4.wav" \
    "/home/sam/Videos/Concert.mkv" \
    "/home/sam/Videos/Birthday.mp4" \
    "$music/Night Train.mp3"

mkdir -p "$(dirname "$output")"
cp "$work/window.png" "$output"
echo "screenshot.sh: wrote $output"
