#!/usr/bin/env bash
# Fetches the font and icon packages the views compile into their resources.
# Pinned versions, no install scripts; does nothing when the cache already holds them.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cache="${LEXAVO_ASSET_CACHE:-$root/.cache/npm-assets}"
packages=("@ibm/plex@4.0.2" "@phosphor-icons/core@2.1.1")

installed_version() {
    local manifest="$cache/node_modules/$1/package.json"
    [[ -f "$manifest" ]] || return 0
    node -e 'process.stdout.write(require(process.argv[1]).version)' "$manifest"
}

missing=()
for spec in "${packages[@]}"; do
    name="${spec%@*}"
    want="${spec##*@}"
    [[ "$(installed_version "$name")" == "$want" ]] || missing+=("$spec")
done

if ((${#missing[@]} == 0)); then
    echo "fetch-assets: fonts and icons already present in $cache"
    exit 0
fi

command -v npm >/dev/null || { echo "fetch-assets: npm is required (Debian package npm)" >&2; exit 1; }
mkdir -p "$cache"
[[ -f "$cache/package.json" ]] || echo '{"name":"lexavo-assets","private":true}' >"$cache/package.json"
# All pinned packages at once, so npm does not prune the ones already there.
npm install --prefix "$cache" --ignore-scripts --no-audit --no-fund --save-exact "${packages[@]}"

font="$cache/node_modules/@ibm/plex/IBM-Plex-Sans/fonts/complete/ttf/IBMPlexSans-Regular.ttf"
icon="$cache/node_modules/@phosphor-icons/core/assets/regular/microphone.svg"
for f in "$font" "$icon"; do
    [[ -f "$f" ]] || { echo "fetch-assets: expected file missing after install: $f" >&2; exit 1; }
done
echo "fetch-assets: installed ${missing[*]} into $cache"
