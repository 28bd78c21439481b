#!/bin/sh
# Makes the pictures of README.md on a virtual X display (xvfb-run), captured
# with ImageMagick's import:
#
#   tools/screenshot.sh [OUTPUT.png]   docs/main-window.png: the main window
#                                      with a few files listed
#   tools/screenshot.sh --batch        docs/progress-window.png and
#                                      docs/summary.png: a batch of six files
#                                      made with ffmpeg, one of them broken,
#                                      converted two at once; the summary
#                                      with its details shown
#
# (after 'make build'; BUILD_DIR=build). Needs the Debian packages xvfb,
# imagemagick and x11-utils; --batch also ffmpeg, openbox (a window manager
# places the dialogs and gives them the keyboard) and xdotool. The pictures
# are made smaller with pngquant or optipng when there is one. The user's
# own settings are not touched: the window runs with settings of its own.
set -eu

cd "$(dirname "$0")/.."
build="${BUILD_DIR:-build}"
case "$build" in
    /*) program="$build/corvantis" ;;
    *) program="$(pwd)/$build/corvantis" ;;
esac
batch=""
if [ "${1:-}" = "--batch" ]; then
    batch=1
    shift
fi
output="${1:-docs/main-window.png}"

if [ ! -x "$program" ]; then
    echo "screenshot.sh: $program is missing; run 'make build' first" >&2
    exit 1
fi
tools="xvfb-run import xwininfo"
[ -z "$batch" ] || tools="$tools ffmpeg openbox xdotool"
for tool in $tools; do
    if ! command -v "$tool" >/dev/null 2>&1; then
        echo "screenshot.sh: '$tool' is missing; apt-get install xvfb imagemagick x11-utils ffmpeg openbox xdotool" >&2
        exit 1
    fi
done

work=$(mktemp -d)
trap '[ -n "${KEEP_WORK:-}" ] || rm -rf "$work"' EXIT INT TERM

# Settings of its own: MP3 files into another folder.
mkdir -p "$work/config/Veltrane"
cat >"$work/config/Veltrane/Corvantis.conf" <<'EOF'
[General]
SameFolder=0
OutputFolder=/home/sam/Music/MP3/
EOF

# Makes a PNG file small (pngquant keeps its look with 256 colours).
shrink() {
    if command -v pngquant >/dev/null 2>&1; then
        pngquant --force --skip-if-larger --output "$1" -- "$1" || true
    elif command -v optipng >/dev/null 2>&1; then
        optipng -quiet -o5 "$1" || true
    fi
}

if [ -n "$batch" ]; then
    # Six files of a few minutes, long enough to be seen converting two at
    # once, and one that is no audio at all; the MP3 files go into the
    # session's own folder.
    # (A folder of a short name of its own: the summary names its files.)
    rm -rf "$work"
    work=${TMPDIR:-/tmp}/corvantis-screenshots
    if ! mkdir "$work"; then
        echo "screenshot.sh: $work is there already; remove it first" >&2
        exit 1
    fi
    trap '[ -n "${KEEP_WORK:-}" ] || rm -rf "$work"' EXIT INT TERM
    mkdir -p "$work/config/Veltrane"
    music="$work/Music"
    mkdir -p "$music" "$work/MP3"
    for name in "01 - Morning Tide" "02 - The Pier" "03 - Lanterns" "04 - Harbour Lights"; do
        ffmpeg -v error -y -f lavfi -i "sine=frequency=330:duration=240" -ac 2 "$music/$name.flac"
    done
    ffmpeg -v error -y -f lavfi -i "sine=frequency=220:duration=400" -ac 2 "$music/Concert, live.flac"
    head -c 200000 /dev/urandom >"$music/05 - Broken Record.flac"
    printf '[General]\nSameFolder=0\nOutputFolder=%s/MP3/\nJobs=2\nSplitLongFiles=0\n' "$work" \
        >"$work/config/Veltrane/Corvantis.conf"

    # Runs on the virtual display: the window with the files, Convert to
    # MP3, the progress window captured a few seconds in, then the summary
    # with Show Details (Alt+D).
    cat >"$work/capture-batch.sh" <<'EOF'
#!/bin/sh
set -eu
work=$1
program=$2
shift 2
openbox >/dev/null 2>&1 &
wm=$!
"$program" "$@" &
pid=$!
# Prints a visible window of the program named $1 (other than $2) once there is one.
wait_window() {
    tries=0
    while [ $tries -lt 600 ]; do
        for id in $(xdotool search --all --onlyvisible --pid "$pid" --name "^$1\$" 2>/dev/null || true); do
            if [ "$id" != "${2:-}" ]; then
                echo "$id"
                return 0
            fi
        done
        sleep 0.1
        tries=$((tries + 1))
    done
    echo "screenshot.sh: no window '$1' appeared" >&2
    kill "$pid" "$wm"
    return 1
}
main=$(wait_window Corvantis)
sleep 1
xdotool windowactivate --sync "$main"
xdotool key --clearmodifiers ctrl+Return
progress=$(wait_window Converting)
sleep 3  # a few seconds in, the time left is known
import -window "$progress" "$work/progress-window.png"
summary=$(wait_window Corvantis "$main")
sleep 0.5
xdotool windowactivate --sync "$summary"
xdotool key --clearmodifiers alt+d
sleep 1
import -window "$summary" "$work/summary.png"
kill "$pid" "$wm"
wait "$pid" 2>/dev/null || true
EOF
    (cd "$music" && XDG_CONFIG_HOME="$work/config" HOME="$work" \
        xvfb-run -a -s "-screen 0 1280x800x24" sh ${SCREENSHOT_TRACE:+-x} "$work/capture-batch.sh" "$work" "$program" \
        "01 - Morning Tide.flac" "02 - The Pier.flac" "03 - Lanterns.flac" "04 - Harbour Lights.flac" \
        "05 - Broken Record.flac" "Concert, live.flac")
    for picture in progress-window summary; do
        cp "$work/$picture.png" "docs/$picture.png"
        shrink "docs/$picture.png"
        echo "screenshot.sh: wrote docs/$picture.png"
    done
    exit 0
fi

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
shrink "$output"
echo "screenshot.sh: wrote $output"
