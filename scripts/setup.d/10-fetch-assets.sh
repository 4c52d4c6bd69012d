#!/usr/bin/env bash
# Fonts and icons from npm, pinned, no install scripts.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
exec bash "$here/../fetch-assets.sh"
