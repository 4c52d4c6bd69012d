#!/usr/bin/env bash
# Installs the pinned Firebase CLI (for its Auth emulator) into a cache folder that git ignores.
# Install scripts of the package and its dependencies never run (--ignore-scripts).
# Usage: install-firebase-tools.sh [cache-dir]   (default: <repo>/.cache/firebase-tools)
set -euo pipefail

# 13.x is the newest line that still runs on Node.js 18, the version Debian 12 ships; later
# lines refuse to start there.
version="13.35.1"
repo_root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../../.." && pwd)"
cache_dir="${1:-${LEXAVO_FIREBASE_TOOLS_DIR:-$repo_root/.cache/firebase-tools}}"
stamp="$cache_dir/.installed-$version"

if [[ -f "$stamp" && -x "$cache_dir/node_modules/.bin/firebase" ]]; then
  exit 0
fi

mkdir -p "$cache_dir"
cd "$cache_dir"
[[ -f package.json ]] || echo '{"name":"lexavo-firebase-tools","private":true}' > package.json
npm install --ignore-scripts --no-audit --no-fund --loglevel=error "firebase-tools@$version"
touch "$stamp"
echo "firebase-tools $version installed in $cache_dir"
