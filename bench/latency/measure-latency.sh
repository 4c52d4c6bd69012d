#!/usr/bin/env bash
# End of speech to final words drawn, "On this computer", over ten spoken sentences: a
# PulseAudio server of its own with a virtual microphone, the real app offscreen with its own
# lexavo-server.   bench/latency/measure-latency.sh [build dir] [sentences]
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
build="${1:-$root/build}"
count="${2:-10}"
export LEXAVO_PULSE_DIR
LEXAVO_PULSE_DIR="$(mktemp -d /tmp/lexavo-latency.XXXXXX)"
trap 'sh "$root/tests/support/pulse/stop-pulse.sh" >/dev/null 2>&1; rm -rf "$LEXAVO_PULSE_DIR"' EXIT
sh "$root/tests/support/pulse/start-pulse.sh" >/dev/null
export XDG_RUNTIME_DIR="$LEXAVO_PULSE_DIR" PULSE_SERVER="unix:$LEXAVO_PULSE_DIR/pulse/native"
"$build/bench/caption-latency" "$build/server/lexavo-server" "$root/bench/engine_sentences.txt" \
    "$count"
