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
# The help pages of both languages and their stylesheet, the pictures of the windows and
# the contact page the build makes, and no template of a page.
for page in help/help.css help/en/Index.htm help/en/frm_Quillo.htm help/ja/Index.htm \
    help/en/pictures/frm_Quillo.png help/ja/pictures/frm_Quillo.png \
    help/en/frm_TechSupport.htm help/ja/frm_TechSupport.htm; do
    test -s "$usr/share/quillo/$page"
done
if ls "$usr"/share/quillo/help/*/*.in >/dev/null 2>&1; then
    echo "a help page template was installed" >&2
    exit 1
fi
# The installed program opens the sample mail, shows it (in the player: it came with the
# program, not from the user) and quits; the picture of
# its screen is the metainfo's screenshot.
mkdir -p "$root/home" "$build/screenshots"
cp "$usr/share/quillo/Starter/Mail/Template/Birthday.qlo" "$root/home/"
here=$(cd "$(dirname "$0")/.." && pwd)
HOME="$root/home" XDG_DATA_HOME="$root/home/.local/share" XDG_CONFIG_HOME="$root/home/.config" \
    TMPDIR="$root/home" QUILLO_AUDIO=null QUILLO_QUIT_WHEN_SHOWN=1 \
    QT_QPA_PLATFORM="offscreen:configfile=$here/packaging/screenshot-screen.json" \
    QUILLO_SCREENSHOT="$build/screenshots/main-window.png" \
    timeout 60 "$usr/bin/Quillo" "$root/home/Birthday.qlo" 2>/dev/null | grep -q "window shown"
test -s "$build/screenshots/main-window.png"
desktop-file-validate "$usr"/share/applications/*.desktop
appstreamcli validate --no-net --explain "$usr"/share/metainfo/*.xml >/dev/null

(cd "$build" && rm -f quillo_*.deb && cpack -G DEB >/dev/null)
deb=$(ls "$build"/quillo_*.deb)
lintian --fail-on error --tag-display-limit 0 "$deb"
echo "install check passed: $(basename "$deb") ($(du -k "$deb" | cut -f1) KiB)"
