#!/usr/bin/env bash
# Starts the Firebase Auth emulator for a demo project on free loopback ports and waits until
# it answers. Writes "<host>:<port>" to <state-dir>/host and the process group to <state-dir>/pid.
# Usage: start-auth-emulator.sh <state-dir>
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
state="${1:?state directory}"
"$here/install-firebase-tools.sh" >/dev/null
repo_root="$(cd "$here/../../.." && pwd)"
firebase="${LEXAVO_FIREBASE_TOOLS_DIR:-$repo_root/.cache/firebase-tools}/node_modules/.bin/firebase"

"$here/stop-auth-emulator.sh" "$state" || true
mkdir -p "$state"
free_port() {
    node -e 'const s=require("net").createServer();s.listen(0,"127.0.0.1",()=>{console.log(s.address().port);s.close()})'
}
cd "$state"
# A port found free may be taken by another process before the emulator binds it; then the
# emulator gives up at once, and a new set of ports is tried.
for attempt in 1 2 3; do
    auth_port="$(free_port)"
    hub_port="$(free_port)"
    logging_port="$(free_port)"
    if [[ "$auth_port" == "$hub_port" || "$auth_port" == "$logging_port" ||
          "$hub_port" == "$logging_port" ]]; then
        continue
    fi
    cat > "$state/firebase.json" <<JSON
{
  "emulators": {
    "auth": {"host": "127.0.0.1", "port": $auth_port},
    "hub": {"host": "127.0.0.1", "port": $hub_port},
    "logging": {"host": "127.0.0.1", "port": $logging_port},
    "ui": {"enabled": false},
    "singleProjectMode": true
  }
}
JSON

    # Its own process group, so that stopping it also ends whatever it spawned.
    CI=true setsid "$firebase" emulators:start --only auth --project demo-lexavo \
        >"$state/emulator.log" 2>&1 < /dev/null &
    echo $! > "$state/pid"

    for _ in $(seq 1 120); do
        if node -e 'require("http").get(process.argv[1],r=>process.exit(r.statusCode===200?0:1)).on("error",()=>process.exit(1))' \
            "http://127.0.0.1:$auth_port/" 2>/dev/null; then
            echo "127.0.0.1:$auth_port" > "$state/host"
            echo "Auth emulator on 127.0.0.1:$auth_port"
            exit 0
        fi
        if ! kill -0 "$(cat "$state/pid")" 2>/dev/null; then
            break
        fi
        sleep 0.5
    done
    grep -q "port taken" "$state/emulator.log" || break
    "$here/stop-auth-emulator.sh" "$state" || true
done
echo "The Auth emulator did not start; its log:" >&2
cat "$state/emulator.log" >&2
"$here/stop-auth-emulator.sh" "$state" || true
exit 1
