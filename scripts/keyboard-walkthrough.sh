#!/usr/bin/env bash
# Edits a two-page mail in the real program under Xvfb with real key and mouse events
# (xdotool): a picture is moved with the arrow keys, removed with Delete, brought back and
# moved again with Ctrl+Z / Ctrl+Y, saved, undone once more and saved again; the program is
# closed and the mail opened again. Then keys are typed into a message (Ctrl+A, Ctrl+B,
# Ctrl+Shift+Left/Right, Ctrl+I, Ctrl+Z, Ctrl+Y) and must leave the package alone until
# Ctrl+S. Screenshots go to the output folder for a person to look at.
#   scripts/keyboard-walkthrough.sh [build folder] [display] [output folder]
set -euo pipefail
build=$(cd "${1:-build}" && pwd)
display=${2:-:84}
here=$(cd "$(dirname "$0")/.." && pwd)
root=$(mktemp -d)
out=${3:-$root/out}
mkdir -p "$out" "$root/home" "$root/stage" "$root/mine" "$root/tmp" "$root/user"
export DISPLAY=$display

Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
program=
cleanup() {
    [ -n "$program" ] && kill "$program" 2>/dev/null || true
    kill "$xvfb" 2>/dev/null || true
    rm -rf "$root/home" "$root/stage" "$root/tmp" "$root/user"
}
trap cleanup EXIT
sleep 2

fail() {
    echo "FAIL: $*" >&2
    exit 1
}
# The program folder: the shipped data, the interface pictures, no splash and no wizard.
cp -r "$here"/resources/* "$root/home/"
find "$build/bin" -maxdepth 1 -type f \( -name '*.bmp' -o -name '*.gif' -o -name '*.ico' \
    -o -name '*.cur' \) -exec cp {} "$root/home/" \;
mkdir -p "$root/home/User/Mail/Inbox" "$root/home/User/Mail/Outbox" \
    "$root/home/User/Mail/Sent Items" "$root/home/User/Mail/Template"
printf '[Startup]\nHideSplash=1\nHideWizard=1\n' >"$root/home/User/User.INI"

# Two pages, a red picture on the first and a blue one on the second (3000, 2000 twips).
convert -size 120x90 xc:red "$root/stage/rose.png"
convert -size 120x90 xc:blue "$root/stage/sky.png"
printf '[Mail]\nProduct=QLO\nVersion=1.04\nSubject=Walk\n[Page]\nCount=2\nPage_0=$QLO$_PG1.INI\nPage_1=$QLO$_PG2.INI\n' \
    >"$root/stage/\$QLO\$_Mail.ini"
page() { # name picture left top
    printf '[Page]\nProduct=QLO\nVersion=1.01\nText=%s\nCount=1\n[Control_0]\nObjType=pic_ObjPicture\nObject=%s`~%s`~1800`~1350\nPicture=%s\nAction=-1`~0`~-1`~-1\n' \
        "$1" "$3" "$4" "$2"
}
page One rose.png 1500 1500 >"$root/stage/\$QLO\$_PG1.INI"
page Two sky.png 3000 2000 >"$root/stage/\$QLO\$_PG2.INI"
"$build/bin/qlotool" pack "$root/stage" "$root/mine/Walk.qlo" >/dev/null

start() {
    QUILLO_HOME="$root/home/" QUILLO_AUDIO=null TMPDIR="$root/tmp" HOME="$root/user" \
        "$build/bin/Quillo" "$1" >>"$out/program.log" 2>&1 &
    program=$!
    sleep 7
}
window() { xdotool search --onlyvisible --name "^$1\$" | head -1; }
click() {
    xdotool mousemove "$1" "$2"
    sleep 0.2
    xdotool mousedown 1
    sleep 0.1
    xdotool mouseup 1
    sleep 0.5
}
keys() {
    for key in "$@"; do
        xdotool key --delay 120 "$key"
        sleep 0.4
    done
}
shot() { import -window root "$out/$1.png"; }
# Where the blue picture shows on the screen: "WxH+X+Y".
blue() {
    convert "$out/$1.png" -fill black +opaque '#0000ff' -format '%@' info: 2>/dev/null |
        grep -v '^0x0' || true
}
left_twips() { # package, page file: the first control's left edge
    rm -rf "$root/unpacked"
    "$build/bin/qlotool" unpack "$1" "$root/unpacked" >/dev/null
    sed -n '/^\[Control_0\]/,/^\[/s/^Object=\([0-9]*\).*/\1/p' "$root/unpacked/$2"
}

# A mail opened from the command line plays; "Edit a Copy" opens the copy for editing.
start "$root/mine/Walk.qlo"
shot 01-player
eval "$(xdotool getwindowgeometry --shell "$(xdotool search --onlyvisible --name 'RunQlo' | head -1)")"
click $((X + 465)) $((Y + 110)) # Edit a Copy
two=$(window Two)
[ -n "$two" ] || fail "no page window Two"
eval "$(xdotool getwindowgeometry --shell "$two")"
px=$X
py=$Y
shot 02-editor
home=$(blue 02-editor)
echo "blue picture at home: $home (page at $px,$py)"

# Select the picture (the first click activates the window), move it 5 + 2 x 10 pixels.
click $((px + 220)) $((py + 150))
click $((px + 220)) $((py + 150))
windows=$(xdotool search --onlyvisible --name '' | wc -l)
keys Right Right Right Right Right shift+Right shift+Right
shot 03-moved
echo "moved: $(blue 03-moved)"
keys Delete
box=
for w in $(xdotool search --onlyvisible --name '^Quillo$'); do
    eval "$(xdotool getwindowgeometry --shell "$w")"
    [ "$HEIGHT" -lt 150 ] && box=$w
done
[ -n "$box" ] || fail "Delete asked nothing"
shot 04-question
xdotool windowfocus --sync "$box"
keys alt+y
shot 05-removed
[ -z "$(blue 05-removed)" ] || fail "Delete left the picture"
xdotool mousemove $((px + 600)) $((py + 500))
keys ctrl+z
shot 06-undo-remove
[ "$(blue 06-undo-remove)" = "$(blue 03-moved)" ] || fail "Ctrl+Z did not bring the picture back"
keys ctrl+y
shot 07-redo-remove
[ -z "$(blue 07-redo-remove)" ] || fail "Ctrl+Y did not remove it again"
keys ctrl+z ctrl+z ctrl+z ctrl+y
shot 08-before-save
echo "before save: $(blue 08-before-save)"
[ "$(xdotool search --onlyvisible --name '' | wc -l)" = "$windows" ] || fail "a key opened a window"

# Save under a name of our own, undo once more, save again.
keys ctrl+s
dialog=$(xdotool search --onlyvisible --name 'Specify a Mail File Name' | head -1)
[ -n "$dialog" ] || fail "no save dialog"
xdotool windowfocus --sync "$dialog"
xdotool type --delay 40 "$root/mine/Edited.qlo"
keys Return
sleep 2
[ -f "$root/mine/Edited.qlo" ] || fail "not saved"
first=$(left_twips "$root/mine/Edited.qlo" '$QLO$_PG2.INI')
echo "saved once: left $first twips"
xdotool mousemove $((px + 600)) $((py + 500))
keys ctrl+z ctrl+s
sleep 2
shot 09-saved
second=$(left_twips "$root/mine/Edited.qlo" '$QLO$_PG2.INI')
echo "saved twice: left $second twips"
[ "$first" = 3225 ] && [ "$second" = 3075 ] || fail "the package does not hold the places shown"

# Close the program and open the mail again: the page shows what it showed before.
eval "$(xdotool getwindowgeometry --shell "$(xdotool search --onlyvisible --name '^Quillo$' | head -1)")"
click $((X + WIDTH - 16)) $((Y + 10))
sleep 2
kill -0 "$program" 2>/dev/null && fail "the program did not close"
start "$root/mine/Edited.qlo"
shot 10-reopened
convert "$out/09-saved.png" -crop 793x634+"$px"+"$py" +repage "$out/page-before.png"
convert "$out/10-reopened.png" -crop 793x634+"$px"+"$py" +repage "$out/page-after.png"
differ=$(compare -metric AE "$out/page-before.png" "$out/page-after.png" null: 2>&1 || true)
echo "pixels differing between the saved and the reopened page: $differ"
[ "$differ" = 0 ] || fail "the reopened page differs"

# A message on page Two: keys typed into it stay in the text until Ctrl+S.
eval "$(xdotool getwindowgeometry --shell "$(xdotool search --onlyvisible --name '^Quillo$' | head -1)")"
click $((X + 185)) $((Y + 99)) # Message, placed at random in the middle of the page
shot 11-message
# The new message is the selected object: its handles (navy) frame it; click into its text.
frame=$(convert "$out/11-message.png" -crop 793x634+"$px"+"$py" +repage -fill black \
    +opaque '#000080' -format '%@' info: 2>/dev/null)
[[ $frame =~ ^([0-9]+)x([0-9]+)\+([0-9]+)\+([0-9]+)$ ]] || fail "no new message: $frame"
mx=$((px + BASH_REMATCH[3] + BASH_REMATCH[1] / 2))
my=$((py + BASH_REMATCH[4] + BASH_REMATCH[2] / 2))
click "$mx" "$my"
click "$mx" "$my"
xdotool type --delay 80 "Hello world"
sleep 0.5
package=$(md5sum <"$root/mine/Edited.qlo")
windows=$(xdotool search --onlyvisible --name '' | wc -l)
n=0
for key in ctrl+a ctrl+b End ctrl+shift+Left ctrl+i Home ctrl+shift+Right ctrl+shift+Left ctrl+z ctrl+y; do
    keys "$key"
    n=$((n + 1))
    shot "key-$n"
    [ "$(md5sum <"$root/mine/Edited.qlo")" = "$package" ] || fail "$key changed the package"
    [ "$(xdotool search --onlyvisible --name '' | wc -l)" = "$windows" ] || fail "$key opened a window"
done
keys ctrl+s
sleep 2
rm -rf "$root/unpacked"
"$build/bin/qlotool" unpack "$root/mine/Edited.qlo" "$root/unpacked" >/dev/null
grep -q 'Hello' "$root/unpacked/\$QLO\$_ExtData.dat" || fail "Ctrl+S did not save the text"
echo "walk-through passed; screenshots in $out"
