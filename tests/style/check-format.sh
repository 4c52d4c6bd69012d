#!/bin/sh
# Every C++ file of ours is formatted as the repository's .clang-format says; prints the files
# that are not and fails. Run `clang-format -i <file>` to fix one.
set -eu
root="$(cd "$(dirname "$0")/../.." && pwd)"
cd "$root"
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    files=$(git ls-files '*.cpp' '*.h')
else
    files=$(find src server tests bench fuzz -name '*.cpp' -o -name '*.h')
fi
# shellcheck disable=SC2086 # one word per file name: our names hold no spaces
clang-format --dry-run --Werror $files
