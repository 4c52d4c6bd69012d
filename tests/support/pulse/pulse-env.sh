# Sourced by the fixture scripts. The tests get a PulseAudio server of their own, so they never
# touch the default devices of a desktop session that may be running.
: "${LEXAVO_PULSE_DIR:=/tmp/lexavo-pulse}"
export XDG_RUNTIME_DIR="$LEXAVO_PULSE_DIR"
export PULSE_SERVER="unix:$LEXAVO_PULSE_DIR/pulse/native"
