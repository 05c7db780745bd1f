#!/usr/bin/env bash
# Makes a mail and sends it with the keyboard alone: the real program under Xvfb gets only
# key events (xdotool key/type, no pointer). A new mail with a page title, a title object,
# a message with text and a picture; the connection set to a local SMTP server (no
# encryption); recipient and subject in the mail parameters; Ctrl+E sends. The server must
# receive the mail with that subject, and the attached package must hold the three objects.
# There is no window manager under Xvfb, so when a window closes nothing takes the focus:
# the script gives it to the page window (xdotool windowfocus), as a window manager would.
# Screenshots go to the output folder for a person to look at.
#   scripts/keyboard-send-walkthrough.sh [build folder] [display] [output folder]
set -euo pipefail
build=$(cd "${1:-build}" && pwd)
display=${2:-:89}
here=$(cd "$(dirname "$0")/.." && pwd)
root=$(mktemp -d)
out=${3:-$root/out}
mkdir -p "$out" "$root/home" "$root/tmp" "$root/user" "$root/smtp/in" "$root/sent"
export DISPLAY=$display

Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
program=
server=
cleanup() {
    [ -n "$program" ] && kill "$program" 2>/dev/null || true
    [ -n "$server" ] && kill "$server" 2>/dev/null || true
    kill "$xvfb" 2>/dev/null || true
    rm -rf "$root/home" "$root/tmp" "$root/user" "$root/smtp" "$root/sent"
}
trap cleanup EXIT
sleep 2

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# The local SMTP server of the sending tests; "normal" is its plain listener.
openssl req -x509 -newkey rsa:2048 -nodes -days 1 -subj /CN=127.0.0.1 \
    -keyout "$root/smtp/key.pem" -out "$root/smtp/cert.pem" 2>/dev/null
/usr/bin/python3 "$here/tests/send/smtp_server.py" "$root/smtp/in" "$root/smtp/cert.pem" \
    "$root/smtp/key.pem" >"$root/smtp/ports" 2>"$out/smtp.log" &
server=$!
port=
for _ in $(seq 50); do
    port=$(sed -n 's/^normal \([0-9]*\)$/\1/p' "$root/smtp/ports")
    [ -n "$port" ] && break
    sleep 0.2
done
[ -n "$port" ] || fail "the SMTP server did not start"

# The program folder: the shipped data, the interface pictures, no splash and no wizard,
# one picture in the user's picture folder.
cp -r "$here"/resources/* "$root/home/"
find "$build/bin" -maxdepth 1 -type f \( -name '*.bmp' -o -name '*.gif' -o -name '*.ico' \
    -o -name '*.cur' \) -exec cp {} "$root/home/" \;
mkdir -p "$root/home/User/Mail/Inbox" "$root/home/User/Mail/Outbox" \
    "$root/home/User/Mail/Sent Items" "$root/home/User/Mail/Template" "$root/home/User/Picture"
printf '[Startup]\nHideSplash=1\nHideWizard=1\n' >"$root/home/User/User.INI"
convert -size 120x90 xc:red "$root/home/User/Picture/rose.png"

QUILLO_HOME="$root/home/" QUILLO_AUDIO=null TMPDIR="$root/tmp" HOME="$root/user" \
    "$build/bin/Quillo" >>"$out/program.log" 2>&1 &
program=$!
sleep 7

step=0
shot() {
    step=$((step + 1))
    import -window root "$out/$(printf '%02d' "$step")-$1.png"
}
keys() {
    for key in "$@"; do
        xdotool key --delay 120 "$key"
        sleep 0.4
    done
}
type_text() {
    xdotool type --delay 40 "$1"
    sleep 0.4
}
window() { xdotool search --onlyvisible --name "^$1\$" | head -1; }
focused() { [ "$(xdotool getwindowfocus getwindowname 2>/dev/null)" = "$1" ]; }
# Waits for a window with this title to hold the keyboard focus; a window that shows but
# does not get it within two seconds is given it, as a window manager would, and said so.
wait_for() {
    for _ in $(seq 40); do
        focused "$1" && return 0
        [ -n "$(window "$1")" ] && break
        sleep 0.25
    done
    for _ in $(seq 8); do
        focused "$1" && return 0
        sleep 0.25
    done
    [ -n "$(window "$1")" ] || {
        shot missing
        fail "no window \"$1\""
    }
    echo "\"$1\" showed without the focus; giving it the focus"
    focus "$1"
}
focus() {
    local w
    w=$(window "$1")
    [ -n "$w" ] || fail "no window \"$1\""
    xdotool windowfocus --sync "$w"
}
gone() {
    for _ in $(seq 40); do
        [ -z "$(window "$1")" ] && return 0
        sleep 0.25
    done
    fail "\"$1\" stayed open"
}

# Mail > Create Mail > Without Template asks for the first page's title.
focus Quillo
shot start
keys alt+m e h
wait_for "Page Title"
type_text "Hello Page"
shot page-title
keys Return
wait_for "Hello Page"
shot page

# Object > Add Title: a text dialog; Tab leaves the text for the buttons, Tab again is OK.
keys alt+o t
wait_for Text
type_text "Happy Day"
shot title-text
keys Tab Tab space
gone Text
focus "Hello Page"
shot title

# Object > Add Message: the new message takes the keys typed on the page.
keys alt+o m
sleep 1
focus "Hello Page"
type_text "Dear friend"
shot message

# Object > Add Picture: Files (Alt+I), the first file, Space chooses it, Return is OK.
keys alt+o p
wait_for "Choose a Picture or File Attachment"
keys alt+i Down space
shot picture-chooser
keys Return
gone "Choose a Picture or File Attachment"
focus "Hello Page"
shot picture

# Mail > Connect: name, address, server, no encryption (the last choice), then the port.
keys alt+m c
wait_for "Set Up Connection Parameters"
type_text "Ann Walker"
keys alt+e
type_text "ann@example.com"
keys alt+m
type_text "127.0.0.1"
keys alt+c End alt+s ctrl+a
type_text "$port"
shot connection
keys Return
gone "Set Up Connection Parameters"
focus "Hello Page"

# Mail > Set Up Mail Parameters: recipient and subject; the runner is not attached.
keys alt+m r
wait_for "Set Up Mail Parameters"
type_text "bob@example.com"
keys alt+u
type_text "Keyboard walk"
shot parameters
keys Return
wait_for Quillo
shot runner-question
keys alt+n
gone "Set Up Mail Parameters"
focus "Hello Page"

# Ctrl+E: the parameters once more, then the file name, then the mail goes out.
keys ctrl+e
wait_for "Set Up Mail Parameters"
shot send-parameters
keys Return
wait_for "Specify a Mail File Name"
type_text "Walk"
shot file-name
keys Return
arrived=
for _ in $(seq 60); do
    arrived=$(find "$root/smtp/in" -name '*.json' | head -1)
    [ -n "$arrived" ] && break
    sleep 0.5
done
shot sent
[ -n "$arrived" ] || fail "the SMTP server received nothing"

# The mail that arrived: its subject, its recipient, and the package it carries.
/usr/bin/python3 - "$arrived" "$root/sent/Walk.qlo" <<'EOF' || fail "the mail that arrived is not the one made"
import base64, json, sys
record = json.load(open(sys.argv[1]))
assert record["headers"].get("Subject") == "Keyboard walk", record["headers"].get("Subject")
assert record["rcpt_tos"] == ["bob@example.com"], record["rcpt_tos"]
assert record["mail_from"] == "ann@example.com", record["mail_from"]
packages = [p for p in record["parts"] if (p["filename"] or "").endswith(".qlo")]
assert len(packages) == 1, [p["filename"] for p in record["parts"]]
open(sys.argv[2], "wb").write(base64.b64decode(packages[0]["base64"]))
EOF
"$build/bin/qlotool" unpack "$root/sent/Walk.qlo" "$root/sent/unpacked" >/dev/null
pages=("$root"/sent/unpacked/\$QLO\$_PG*.INI)
[ ${#pages[@]} = 1 ] || fail "the mail holds ${#pages[@]} pages"
for kind in pic_ObjPicture pic_ObjMessage lbl_ObjTitle; do
    grep -q "^ObjType=$kind" "${pages[0]}" || fail "the page holds no $kind"
done
grep -q '^Text=Hello Page' "${pages[0]}" || fail "the page title was lost"
grep -q '^Picture=rose.png' "${pages[0]}" || fail "the picture was lost"
[ -f "$root/sent/unpacked/rose.png" ] || fail "the picture file was not sent"
for text in "Dear friend" "Happy Day"; do
    grep -aq "$text" "$root/sent/unpacked/\$QLO\$_ExtData.dat" || fail "\"$text\" was lost"
done
echo "keyboard send walk-through passed; screenshots in $out"
