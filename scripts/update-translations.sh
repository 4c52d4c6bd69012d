#!/usr/bin/env bash
# Refreshes the translation sources, translations/lexavo_<code>.ts, from the texts marked for
# translation in the code (tr() and QCoreApplication::translate in C++, qsTr in QML). Run it
# after changing marked texts, then hand the catalogues to the translators; the build only
# reads them. Texts no longer in the code are dropped; a changed text keeps its old translation
# marked unfinished, for the translator to check.
# Usage: update-translations.sh [code...]   codes (fr, pt_BR) start catalogues for new languages
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
lupdate="${LUPDATE:-$(qtpaths6 --query QT_INSTALL_BINS)/lupdate}"
cd "$root"
catalogues=(translations/lexavo_*.ts)
for code in "$@"; do
    [[ "$code" =~ ^[a-z]{2,3}(_[A-Z]{2})?$ ]] || { echo "not a language code: $code" >&2; exit 2; }
    catalogues+=("translations/lexavo_${code}.ts")
done
"$lupdate" -no-obsolete -locations absolute src -ts "${catalogues[@]}"
