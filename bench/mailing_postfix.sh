#!/usr/bin/env bash
# The mailing measure, run by hand as root on a machine that may have its mail server
# reconfigured: installs Debian's postfix when missing, makes it accept mail for bench.test
# on 127.0.0.1:25 and deliver it into a maildir per sender, runs bench_mailing (the program's
# sender against curl one by one) and checks that every recipient got exactly one copy.
# Usage: bench/mailing_postfix.sh [BUILD_DIR] [RECIPIENTS]
set -euo pipefail
build=$(realpath "${1:-$(dirname "$0")/../build}")
count=${2:-10000}
domain=bench.test
base=/var/tmp/quillo-mailing
[ -x "$build/bin/bench_mailing" ] || { echo "build the bench_mailing target first" >&2; exit 2; }

if ! command -v postfix >/dev/null; then
    echo "postfix postfix/main_mailer_type select Local only" | debconf-set-selections
    echo "postfix postfix/mailname string localhost" | debconf-set-selections
    DEBIAN_FRONTEND=noninteractive apt-get install -y -q postfix >/dev/null
fi
postfix stop >/dev/null 2>&1 || true
rm -rf "$base"
mkdir -p "$base"
chown nobody:nogroup "$base"
cat >/etc/postfix/quillo_bench_mailboxes <<MAP
/^p[0-9]+@bench\.test\$/ program/
/^c[0-9]+@bench\.test\$/ curl/
MAP
postconf -e "inet_interfaces = loopback-only" "inet_protocols = ipv4" "mydestination =" \
    "virtual_mailbox_domains = $domain" "virtual_mailbox_base = $base" \
    "virtual_mailbox_maps = regexp:/etc/postfix/quillo_bench_mailboxes" \
    "virtual_uid_maps = static:$(id -u nobody)" \
    "virtual_gid_maps = static:$(getent group nogroup | cut -d: -f3)" \
    "maillog_file = /var/log/postfix-bench.log"
# Started by hand, without the service manager that would prepare the chroot.
postconf -F '*/*/chroot = n'
postfix start >/dev/null 2>&1
for _ in $(seq 50); do
    (exec 3<>/dev/tcp/127.0.0.1/25) 2>/dev/null && break
    sleep 0.2
done

QUILLO_BENCH_RECIPIENTS=$count QUILLO_BENCH_DOMAIN=$domain "$build/bin/bench_mailing"

# Postfix has queued what it accepted; wait for delivery, then count copies per recipient.
status=0
for kind in program curl; do
    box="$base/$kind/new"
    for _ in $(seq 900); do
        [ "$(find "$box" -type f 2>/dev/null | wc -l)" -ge "$count" ] && break
        sleep 1
    done
    sleep 2
    copies=$(find "$box" -type f | wc -l)
    distinct=$(find "$box" -type f -exec grep -h -m1 '^Delivered-To:' {} + | sort -u | wc -l)
    echo "$kind: $copies copies delivered to $distinct distinct recipients of $count"
    [ "$copies" -eq "$count" ] && [ "$distinct" -eq "$count" ] || status=1
done
exit $status
