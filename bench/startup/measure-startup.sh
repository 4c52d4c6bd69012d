#!/usr/bin/env bash
# Start-up of the real app to the first drawn frame of its workspace, in demo mode, offscreen,
# with the user's settings read from a scratch folder. Prints each run and the median.
#   bench/startup/measure-startup.sh [build dir] [runs] [settings.json to start from]
set -euo pipefail
build="${1:-build}"
runs="${2:-5}"
settings="${3:-}"
probe="$build/bench/startup/liblexavo_startup_probe.so"
app="$build/src/app/lexavo"
home="$(mktemp -d)"
trap 'rm -rf "$home"' EXIT
mkdir -p "$home/config/Lexavo/Lexavo Desktop"
[[ -n "$settings" ]] && cp "$settings" "$home/config/Lexavo/Lexavo Desktop/settings.json"
times=()
for ((i = 0; i < runs; i++)); do
    line=$(LD_PRELOAD="$probe" QT_QPA_PLATFORM=offscreen XDG_CONFIG_HOME="$home/config" \
        XDG_DATA_HOME="$home/data" timeout 120 "$app" --demo 2>/dev/null | grep -m1 'first workspace frame')
    ms=$(sed -E 's/.* ([0-9.]+) ms/\1/' <<<"$line")
    echo "run $((i + 1)): $ms ms"
    times+=("$ms")
done
printf '%s\n' "${times[@]}" | sort -n | awk '{a[NR]=$1} END {print "median: " a[int((NR+1)/2)] " ms"}'
