#!/bin/sh
# Starts the audio tests' PulseAudio server unless it already answers, then gives it a
# null sink `virt` as the default output (its monitor is "the computer's audio"), a virtual
# microphone `virtmic` fed by the null sink `micfeed`, and keeps silent streams playing into
# both so neither monitor ever idles (an idle null sink's monitor delivers nothing and a new
# recording then waits 1-2 s).
set -eu
. "$(dirname "$0")/pulse-env.sh"

if ! pactl info >/dev/null 2>&1; then
    mkdir -p "$LEXAVO_PULSE_DIR"
    chmod 700 "$LEXAVO_PULSE_DIR"
    # -n: no default script, so no hardware probing. As root it warns that it is not meant to
    # run as root; a runtime dir of its own is all it needs.
    pulseaudio --daemonize=yes --exit-idle-time=-1 -n \
        --load=module-native-protocol-unix --log-target=file:"$LEXAVO_PULSE_DIR/log" \
        2>/dev/null
    i=0
    until pactl info >/dev/null 2>&1; do
        i=$((i + 1))
        [ "$i" -le 50 ] || { echo "PulseAudio did not start" >&2; exit 1; }
        sleep 0.1
    done
fi

has_sink() { pactl list short sinks | awk '{print $2}' | grep -qx "$1"; }
has_source() { pactl list short sources | awk '{print $2}' | grep -qx "$1"; }

has_sink virt || pactl load-module module-null-sink sink_name=virt \
    sink_properties=device.description=virt >/dev/null
has_sink micfeed || pactl load-module module-null-sink sink_name=micfeed \
    sink_properties=device.description=micfeed >/dev/null
has_source virtmic || pactl load-module module-remap-source source_name=virtmic \
    master=micfeed.monitor source_properties=device.description=virtmic >/dev/null
pactl set-default-sink virt
pactl set-default-source virtmic

for sink in virt micfeed; do
    pidfile="$LEXAVO_PULSE_DIR/silence-$sink.pid"
    if [ -f "$pidfile" ] && kill -0 "$(cat "$pidfile")" 2>/dev/null; then
        continue
    fi
    mkdir -p "$LEXAVO_PULSE_DIR"
    # A short latency keeps the null sink rendering in small blocks, so its monitor delivers
    # promptly instead of in bursts up to two seconds apart.
    pacat --playback --device="$sink" --raw --format=s16le --rate=48000 --channels=2 \
        --latency-msec=20 \
        --client-name="lexavo-silence" </dev/zero >/dev/null 2>&1 &
    echo $! >"$pidfile"
done
echo "PulseAudio ready: $(pactl info | grep -E 'Server String' )"
