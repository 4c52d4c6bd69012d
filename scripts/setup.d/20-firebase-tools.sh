#!/usr/bin/env bash
# The Firebase CLI, pinned, for the Auth emulator that the identity tests run against.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
exec bash "$here/../../tests/support/firebase/install-firebase-tools.sh"
