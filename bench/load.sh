#!/usr/bin/env bash
# The big-mail load measure: a mail of 200 pages with 20 objects each, a 50 MB voice and
# 300 pictures is made, then opened in the program, saved, played in the player, closed,
# and exported as Web pages; each process's peak memory (goal: under 1 GB) and time are
# printed. Takes minutes, so it is not part of `make check`.
# Usage: bench/load.sh [BUILD_DIR]   (after `cmake --build BUILD_DIR --target load_mail qlotool`)
set -euo pipefail
build=$(cd "${1:-build}" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export QT_QPA_PLATFORM=offscreen QUILLO_AUDIO=null TMPDIR=$work
export XDG_CONFIG_HOME=$work/config XDG_DATA_HOME=$work/data

measure() { # name command...
    local name=$1
    shift
    echo "== $name"
    /usr/bin/time -f "   %e s, peak memory %M KB, exit %x" "$@" 2>"$work/time" || true
    grep -v '^box:' "$work/time" | tail -n 3
}

mkdir -p "$work/mail"
measure "make the mail" "$build/bin/load_mail" make "$work/mail/Big.qlo"
ls -l "$work/mail/Big.qlo" | awk '{printf "   package: %.1f MB\n", $5 / 1e6}'
measure "open, save, play, close in the program" "$build/bin/load_mail" run "$work/mail/Big.qlo"
measure "export the Web pages (qlotool web)" "$build/bin/qlotool" web "$work/mail/Big.qlo" "$work/web"
ls "$work/web" | wc -l | awk '{print "   files written: " $1}'
