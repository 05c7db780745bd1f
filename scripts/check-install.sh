#!/usr/bin/env bash
# Installs a build into a temporary DESTDIR and runs there what a user runs; checks the
# desktop files; builds the Debian package and checks it with lintian (errors only).
#   scripts/check-install.sh [build folder]
set -euo pipefail
build=$(cd "${1:-build}" && pwd)
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT

DESTDIR="$root" cmake --install "$build" --prefix /usr >/dev/null
usr="$root/usr"
"$usr/bin/qlotool" --help >/dev/null
"$usr/bin/qlotool" info "$usr/share/quillo/Starter/Mail/Template/Birthday.qlo" >/dev/null
mkdir -p "$root/home"
HOME="$root/home" XDG_DATA_HOME="$root/home/.local/share" XDG_CONFIG_HOME="$root/home/.config" \
    TMPDIR="$root/home" QT_QPA_PLATFORM=offscreen QUILLO_AUDIO=null QUILLO_QUIT_WHEN_SHOWN=1 \
    timeout 60 "$usr/bin/Quillo" | grep -q "main window shown"
desktop-file-validate "$usr"/share/applications/*.desktop
appstreamcli validate --no-net --explain "$usr"/share/metainfo/*.xml >/dev/null

(cd "$build" && rm -f quillo_*.deb && cpack -G DEB >/dev/null)
deb=$(ls "$build"/quillo_*.deb)
lintian --fail-on error --tag-display-limit 0 "$deb"
echo "install check passed: $(basename "$deb") ($(du -k "$deb" | cut -f1) KiB)"
