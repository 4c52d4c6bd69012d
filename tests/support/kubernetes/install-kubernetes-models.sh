#!/usr/bin/env bash
# Installs the pinned Kubernetes object models (their JSON schemas and validators) and a YAML
# reader into a cache folder that git ignores, for the test that checks deploy/kubernetes/.
# Install scripts never run (--ignore-scripts).
# Usage: install-kubernetes-models.sh [cache-dir]   (default: <repo>/.cache/kubernetes-models)
set -euo pipefail

# 4.5.x is the newest line that runs on Node.js 18, the version Debian 12 ships (5.x needs 22).
models="kubernetes-models@4.5.1"
yaml="js-yaml@4.1.0"
repo_root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../../.." && pwd)"
cache_dir="${1:-${LEXAVO_KUBERNETES_MODELS_DIR:-$repo_root/.cache/kubernetes-models}}"
stamp="$cache_dir/.installed-4.5.1-4.1.0"

if [[ -f "$stamp" && -d "$cache_dir/node_modules/kubernetes-models" ]]; then
  exit 0
fi

mkdir -p "$cache_dir"
cd "$cache_dir"
[[ -f package.json ]] || echo '{"name":"lexavo-kubernetes-models","private":true}' > package.json
npm install --ignore-scripts --no-audit --no-fund --loglevel=error "$models" "$yaml"
touch "$stamp"
echo "$models and $yaml installed in $cache_dir"
