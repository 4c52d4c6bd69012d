#!/usr/bin/env bash
# Kubernetes object schemas (npm, pinned) for the test that validates deploy/kubernetes/.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
exec bash "$here/../../tests/support/kubernetes/install-kubernetes-models.sh"
