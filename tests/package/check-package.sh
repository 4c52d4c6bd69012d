#!/usr/bin/env bash
# Builds the Debian package from a built tree and checks it the way a user's machine would meet
# it: what it installs and where, its desktop entry and AppStream metadata, lintian, and the
# programs started from the unpacked files rather than from the build tree.
# Usage: check-package.sh <cpack> <build dir> <version> <translations dir>
set -euo pipefail

cpack="$1"
build="$2"
version="$3"
translations="$4"
work="$(mktemp -d "${TMPDIR:-/tmp}/lexavo-package.XXXXXX")"
trap 'rm -rf "$work"' EXIT

failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

for tool in "$cpack" dpkg-deb dpkg-shlibdeps desktop-file-validate appstreamcli lintian; do
    command -v "$tool" >/dev/null || { echo "FAIL: $tool is missing (scripts/debian-packages.txt)" >&2; exit 1; }
done

# The package, made outside the build tree so a developer's own cpack runs never collide with it.
if ! (cd "$build" && "$cpack" -G DEB -B "$work/out") >"$work/cpack.log" 2>&1; then
    cat "$work/cpack.log" >&2
    echo "FAIL: cpack could not build the package (build the default target first)" >&2
    exit 1
fi
deb="$work/out/lexavo-desktop_${version}_$(dpkg --print-architecture).deb"
[[ -f "$deb" ]] || { ls "$work/out" >&2; echo "FAIL: $deb was not made" >&2; exit 1; }
echo "package: $(basename "$deb"), $(stat -c %s "$deb") bytes"

# Files: only standard places, everything a desktop expects present, owned by root.
dpkg-deb -c "$deb" >"$work/contents"
while read -r mode owner _size _date _time path _rest; do
    path="${path#./}"
    [[ "$owner" == root/root ]] || fail "$path is owned by $owner"
    [[ "$mode" == d* ]] && continue
    case "$path" in
    usr/bin/* | usr/libexec/lexavo/* | usr/share/applications/* | usr/share/metainfo/* | \
        usr/share/icons/hicolor/* | \
        usr/share/man/man1/* | usr/share/doc/lexavo-desktop/*) ;;
    *) fail "$path lies outside the standard places" ;;
    esac
done <"$work/contents"
app_id=app.lexavo.Desktop
required=(usr/bin/lexavo usr/bin/lexavo-server
    "usr/share/applications/$app_id.desktop" "usr/share/metainfo/$app_id.metainfo.xml"
    "usr/share/icons/hicolor/scalable/apps/$app_id.svg"
    usr/share/man/man1/lexavo.1.gz usr/share/man/man1/lexavo-server.1.gz
    usr/share/doc/lexavo-desktop/copyright usr/share/doc/lexavo-desktop/changelog.gz)
for size in 16 22 24 32 48 64 128 256 512; do
    required+=("usr/share/icons/hicolor/${size}x${size}/apps/$app_id.png")
done
for path in "${required[@]}"; do
    grep -qE " \./${path//./\\.}\$" "$work/contents" || fail "the package lacks $path"
done
for path in usr/bin/lexavo usr/bin/lexavo-server; do
    grep -qE "^-rwxr-xr-x .* \./${path//./\\.}\$" "$work/contents" || fail "$path is not executable"
done

lintian --fail-on error "$deb" >"$work/lintian.log" 2>&1 ||
    fail "lintian reports errors"
sed -e '/^running with root privileges/d' "$work/lintian.log"

root="$work/root"
dpkg-deb -x "$deb" "$root"
desktop-file-validate "$root/usr/share/applications/$app_id.desktop" || fail "the desktop entry is not valid"
appstreamcli validate-tree --no-net "$root" || fail "the AppStream metadata is not valid"
# Every interface language the program carries names the app in the menus and software centres.
desktop_entry="$root/usr/share/applications/$app_id.desktop"
metainfo="$root/usr/share/metainfo/$app_id.metainfo.xml"
codes=()
for source in "$translations"/lexavo_*.ts; do
    code="${source##*/lexavo_}"
    codes+=("${code%.ts}")
done
((${#codes[@]})) || fail "no catalogue in $translations"
for code in "${codes[@]}"; do
    for key in Name GenericName Comment; do
        grep -q "^$key\[$code\]=." "$desktop_entry" || fail "the desktop entry has no $key[$code]"
    done
    for element in name summary; do
        grep -q "<$element xml:lang=\"$code\">" "$metainfo" || fail "the metainfo has no <$element> in $code"
    done
    grep -q "<lang>$code</lang>" "$metainfo" || fail "the metainfo does not list $code among the languages"
done
recommends=",$(dpkg-deb -f "$deb" Recommends | tr -d ' '),"
for font_or_texts in fonts-noto-cjk qt6-translations-l10n; do
    [[ "$recommends" == *",$font_or_texts,"* ]] || fail "the package does not recommend $font_or_texts"
done

newest_release="$(grep -oE '<release version="[^"]+"' "$root/usr/share/metainfo/$app_id.metainfo.xml" |
    head -n 1 | cut -d'"' -f2)"
[[ "$newest_release" == "$version" ]] ||
    fail "the newest release notes are for '$newest_release', the package is $version"

# The unpacked programs run on their own: nothing of the build tree is on their way.
export QT_QPA_PLATFORM=offscreen HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" \
    XDG_RUNTIME_DIR="$work/runtime"
mkdir -p "$XDG_CONFIG_HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
cd "$work"
if out="$("$root/usr/bin/lexavo" --version 2>&1)"; then
    [[ "$out" == *"$version"* ]] || fail "lexavo --version says '$out'"
else
    fail "lexavo --version failed: $out"
fi
# The program carries its catalogues: where a catalogue translates one of the app's own --help
# lines, --help in that language no longer says it in English. (Qt's own lines change anyway.)
own_line="Start a session as soon as the workspace opens."
for code in "${codes[@]}"; do
    entry="$(grep -A1 "<source>$own_line</source>" "$translations/lexavo_$code.ts" || true)"
    [[ "$entry" =~ \<translation\>[^\<] ]] || continue
    [[ "$(LANGUAGE=$code "$root/usr/bin/lexavo" --help 2>&1)" != *"$own_line"* ]] ||
        fail "lexavo --help under LANGUAGE=$code says \"$own_line\" in English"
done
if out="$("$root/usr/bin/lexavo-server" --help 2>&1)"; then
    [[ "$out" == *"--port"* ]] || fail "lexavo-server --help says '$out'"
else
    fail "lexavo-server --help failed: $out"
fi

# The window draws from the unpacked program with its compiled-in fonts and icons, and every Qt
# Quick module it loads from the system comes from a package the package depends on.
if QML_IMPORT_TRACE=1 "$root/usr/bin/lexavo" --demo --screenshot "$work/window.png" >"$work/app.log" 2>&1 &&
    [[ -s "$work/window.png" ]]; then
    depends=",$(dpkg-deb -f "$deb" Depends | tr -d ' '),"
    grep -oE 'loaded "/[^"]+/qmldir"' "$work/app.log" | cut -d'"' -f2 | sort -u >"$work/qmldirs"
    [[ -s "$work/qmldirs" ]] || fail "no Qt Quick module was loaded from the system"
    while read -r qmldir; do
        owner="$(dpkg-query -S "$qmldir" 2>/dev/null | head -n 1 | cut -d: -f1)"
        if [[ -z "$owner" ]]; then
            fail "the window loads $qmldir, which belongs to no package"
        elif [[ "$depends" != *",$owner,"* && "$depends" != *",$owner("* ]]; then
            fail "the window loads $qmldir from $owner, which Depends lacks"
        fi
    done <"$work/qmldirs"
else
    grep -v '^qt\.qml\.import' "$work/app.log" >&2 || true
    fail "the unpacked lexavo could not draw its window"
fi

if ((failures)); then
    echo "$failures check(s) failed" >&2
    exit 1
fi
echo "package checks passed"
