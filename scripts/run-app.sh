#!/usr/bin/env bash
# Installs what is needed, builds, and starts Lexavo Desktop.
# Without a display it says so and offers a headless preview that writes a screenshot.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${LEXAVO_BUILD_DIR:-$root/build}"
"$root/scripts/setup.sh"

app="$build/src/app/lexavo"
if [[ -n "${DISPLAY:-}" || -n "${WAYLAND_DISPLAY:-}" ]]; then
    exec "$app" "$@"
fi

shot="${LEXAVO_PREVIEW:-$build/lexavo-preview.png}"
echo "No display is available (neither DISPLAY nor WAYLAND_DISPLAY is set), so the window cannot be shown."
echo "Headless preview: starting Lexavo under Xvfb and writing a screenshot of its window to:"
echo "  $shot"
QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1600x1000x24" "$app" --screenshot "$shot" "$@"
echo "Preview written: $shot"
