#!/bin/sh
# Runs the real `lexavo` on its own X display and D-Bus session with the accessibility bus of
# at-spi2-core, and walks it with atspi_walk.py: first the workspace of the demo, then the
# sign-in screen of a start without an account. Started by CTest under xvfb-run and
# dbus-run-session (see CMakeLists.txt); arguments: lexavo, the walker, a scratch folder and
# the identity settings that make the sign-in screen offer Google (nothing is signed in).
set -u
lexavo=$1
walker=$2
scratch=$3
identity=$4
rm -rf "$scratch" && mkdir -p "$scratch"

/usr/libexec/at-spi-bus-launcher --launch-immediately &
launcher=$!
sleep 1

status=0
run() {
    mode=$1
    shift
    XDG_CONFIG_HOME="$scratch/$mode-config" XDG_DATA_HOME="$scratch/$mode-data" \
        QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_QPA_PLATFORM=xcb \
        "$lexavo" "$@" >"$scratch/$mode.log" 2>&1 &
    app=$!
    /usr/bin/python3 "$walker" "$mode" || status=1
    kill "$app" 2>/dev/null
    wait "$app" 2>/dev/null
}
# Tall enough that the sidebar's last rows (Support, Log out) are on screen without scrolling.
run workspace --demo -qwindowgeometry 1440x980+0+0
export LEXAVO_GOOGLE_SERVICE_INFO="$identity"
run signin
kill "$launcher" 2>/dev/null
exit $status
