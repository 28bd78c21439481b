#!/bin/sh
# Runs a test program in a desktop session of its own, as a screen reader
# meets it: a virtual X display (Xvfb, on the first free display number), a
# session D-Bus (dbus-run-session), the accessibility bus of at-spi2-core
# started on it, and Qt's AT-SPI bridge switched on. The program finds the
# Python that reads the tree (with pyatspi) in CORVANTIS_ATSPI_PYTHON.
#
#   atspi-session.sh PROGRAM [ARGUMENTS...]
#
# Exits with 77 (the test is skipped) when any of it is missing or does not
# start; else with the program's status. Sessions run side by side share
# nothing: each has its own runtime folder, bus and display.
set -u

skip() {
    echo "atspi-session: $*; skipped" >&2
    exit 77
}

if [ -z "${CORVANTIS_ATSPI_INNER:-}" ]; then
    for tool in Xvfb dbus-run-session dbus-send; do
        command -v "$tool" >/dev/null 2>&1 || skip "'$tool' is missing (apt-get install xvfb dbus)"
    done
    python=""
    for candidate in python3 /usr/bin/python3; do
        if "$candidate" -c 'import pyatspi' >/dev/null 2>&1; then
            python=$(command -v "$candidate")
            break
        fi
    done
    [ -n "$python" ] || skip "no Python with pyatspi (apt-get install python3-pyatspi at-spi2-core)"
    # The accessibility bus puts its socket into the runtime folder: one of
    # our own, so that sessions run at once do not meet.
    runtime=$(mktemp -d) || skip "no temporary folder"
    chmod 700 "$runtime"
    CORVANTIS_ATSPI_INNER=1 CORVANTIS_ATSPI_PYTHON=$python XDG_RUNTIME_DIR=$runtime \
        dbus-run-session -- "$0" "$@"
    status=$?
    rm -rf "$runtime"
    exit $status
fi

# Inside the session bus.
fifo=$XDG_RUNTIME_DIR/display
mkfifo "$fifo" || skip "no fifo"
Xvfb -displayfd 5 -screen 0 1280x800x24 -nolisten tcp 5>"$fifo" 2>"$XDG_RUNTIME_DIR/xvfb.log" &
xvfb=$!
display=""
read -r display <"$fifo"  # Xvfb writes its number once it takes connections (or ends: nothing)
if [ -z "$display" ]; then
    cat "$XDG_RUNTIME_DIR/xvfb.log" >&2
    skip "Xvfb did not start"
fi
trap 'kill "$xvfb" 2>/dev/null' EXIT
export DISPLAY=":$display"

# Asking for the bus's address starts at-spi2-core's bus launcher, whose bus
# starts the registry when it is first asked.
dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress >/dev/null 2>&1 ||
    skip "the accessibility bus did not start (apt-get install at-spi2-core)"

export QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
"$@"
status=$?
exit $status
