#!/bin/sh
# Ends what start-pulse.sh started: the silent streams and the tests' own server.
set -u
. "$(dirname "$0")/pulse-env.sh"

for pidfile in "$LEXAVO_PULSE_DIR"/silence-*.pid; do
    [ -f "$pidfile" ] || continue
    kill "$(cat "$pidfile")" 2>/dev/null
    rm -f "$pidfile"
done
pactl exit 2>/dev/null || true
exit 0
