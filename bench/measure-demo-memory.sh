#!/bin/sh
# Prints the resident memory of the desktop app while it plays the demo session under a virtual
# display: once a minute, then the figure after the whole run.
# Usage: measure-demo-memory.sh [seconds (default 600)] [app binary] [app arguments...]
# The app binary defaults to build/src/app/lexavo under the repository root, started with --demo.
#
# The window draws with Qt Quick's software renderer and no OpenGL library loaded, so the figure
# is the app's own memory. Under Xvfb the only OpenGL is Mesa's software rasteriser (llvmpipe),
# whose LLVM code and buffers alone add about 65 MB and say nothing about the app; a real
# display's driver differs from machine to machine. LEXAVO_MEMORY_RENDERER=opengl measures with
# the OpenGL renderer instead.
set -eu
seconds=${1:-600}
[ $# -gt 0 ] && shift
root=$(cd "$(dirname "$0")/.." && pwd)
app=${1:-"$root/build/src/app/lexavo"}
[ $# -gt 0 ] && shift
[ $# -gt 0 ] || set -- --demo
[ -x "$app" ] || { echo "no executable at $app" >&2; exit 1; }

if [ "${LEXAVO_MEMORY_RENDERER:-software}" = software ]; then
    export QT_QUICK_BACKEND=software QT_XCB_GL_INTEGRATION=none
fi

# xvfb-run runs the app as its own child: read and end only that process.
xvfb-run -a "$app" "$@" >/dev/null 2>&1 &
runner=$!
trap 'kill "$runner" 2>/dev/null || true' EXIT

resident() {
    awk '/^VmRSS:/ {printf "%.1f MB", $2 / 1024}' "/proc/$1/status"
}
elapsed=0
pid=
while [ "$elapsed" -lt "$seconds" ]; do
    step=$((seconds - elapsed < 60 ? seconds - elapsed : 60))
    sleep "$step"
    elapsed=$((elapsed + step))
    pid=$(pgrep -n -P "$runner" -x "$(basename "$app" | cut -c1-15)" || true)
    [ -n "$pid" ] || { echo "the app is no longer running" >&2; exit 1; }
    [ "$elapsed" -lt "$seconds" ] && echo "after ${elapsed} s: $(resident "$pid")"
done
echo "VmRSS after ${seconds} s: $(resident "$pid")"
# Ending the app lets xvfb-run end its X server itself.
kill "$pid" 2>/dev/null || true
wait "$runner" 2>/dev/null || true
