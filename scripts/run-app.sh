#!/usr/bin/env bash
# Installs what is needed, builds, and starts Lexavo Desktop.
# Without a display it runs a headless preview instead: the app captions a spoken sentence on
# this computer under Xvfb and writes a picture of its window.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${LEXAVO_BUILD_DIR:-$root/build}"
"$root/scripts/setup.sh"

app="$build/src/app/lexavo"
if [[ -n "${DISPLAY:-}" || -n "${WAYLAND_DISPLAY:-}" ]]; then
    exec "$app" "$@"
fi

shot="${LEXAVO_PREVIEW:-$build/lexavo-preview.png}"
sentence="${LEXAVO_PREVIEW_SENTENCE:-The weather is nice today and we are going to the park.}"
echo "No display is available (neither DISPLAY nor WAYLAND_DISPLAY is set), so the window cannot be shown."
echo "Headless preview: Lexavo runs \"On this computer\" under Xvfb, hears a spoken sentence"
echo "through a virtual microphone and writes a picture of its window to:"
echo "  $shot"

# A PulseAudio server of the preview's own, with a virtual microphone fed by the sink `micfeed`:
# the desktop's own sound devices, if any, are left alone.
work="$(mktemp -d /tmp/lexavo-preview.XXXXXX)"
export LEXAVO_PULSE_DIR="$work/pulse"
pulse="$root/tests/support/pulse"
cleanup() {
    sh "$pulse/stop-pulse.sh" >/dev/null 2>&1 || true
    rm -rf "$work"
}
trap cleanup EXIT
sh "$pulse/start-pulse.sh" >/dev/null
export XDG_RUNTIME_DIR="$LEXAVO_PULSE_DIR" PULSE_SERVER="unix:$LEXAVO_PULSE_DIR/pulse/native"

# The American voice, a little slower than its default, as the speech model is American English.
espeak-ng -v en-us -s 140 -w "$work/sentence.wav" "$sentence"

# A first launch: nothing remembered, the languages this computer serves (English to Spanish).
# The app starts its own lexavo-server, starts a session at once and takes the picture after
# the sentence has been said and translated.
XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data" QT_QPA_PLATFORM=xcb \
    xvfb-run -a -s "-screen 0 1600x1000x24" \
    "$app" --on-this-computer --start --screenshot "$shot" --screenshot-after 16 "$@" &
running=$!
# The engine loads its model and the session is acknowledged within a few seconds.
sleep 7
paplay --device=micfeed "$work/sentence.wav"
wait "$running"
echo "Preview written: $shot"
echo "It shows the workspace with the sentence as the engine heard it in the transcription pane"
echo "and its Spanish translation beside it."
