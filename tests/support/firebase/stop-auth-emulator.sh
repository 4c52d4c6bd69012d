#!/usr/bin/env bash
# Stops the Auth emulator started by start-auth-emulator.sh with the same state directory.
set -uo pipefail
state="${1:?state directory}"
[[ -f "$state/pid" ]] || exit 0
pid="$(cat "$state/pid")"
kill -TERM -- "-$pid" 2>/dev/null || kill -TERM "$pid" 2>/dev/null
for _ in $(seq 1 20); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.25
done
kill -KILL -- "-$pid" 2>/dev/null || true
rm -f "$state/pid" "$state/host"
exit 0
