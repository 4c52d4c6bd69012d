#!/bin/sh
# Prints the resident memory of the desktop app after it has run for a while under a virtual
# display. Usage: measure-demo-memory.sh [seconds (default 600)] [app binary] [app arguments...]
# The app binary defaults to build/src/app/lexavo under the repository root.
set -eu
seconds=${1:-600}
[ $# -gt 0 ] && shift
root=$(cd "$(dirname "$0")/.." && pwd)
app=${1:-"$root/build/src/app/lexavo"}
[ $# -gt 0 ] && shift
[ -x "$app" ] || { echo "no executable at $app" >&2; exit 1; }

# xvfb-run runs the app as its own child: read and end only that process.
xvfb-run -a "$app" "$@" >/dev/null 2>&1 &
runner=$!
trap 'kill "$runner" 2>/dev/null || true' EXIT
sleep "$seconds"
pid=$(pgrep -n -P "$runner" -x "$(basename "$app" | cut -c1-15)" || true)
[ -n "$pid" ] || { echo "the app is no longer running" >&2; exit 1; }
rss=$(awk '/^VmRSS:/ {print $2, $3}' "/proc/$pid/status")
echo "VmRSS after ${seconds} s: $rss"
kill "$pid" 2>/dev/null || true
