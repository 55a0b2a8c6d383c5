#!/usr/bin/env bash
# Checks the shop view's package: its fields and files, an installation into a scratch root with
# the real dpkg, and that Mosquitto, started with the installed snippet, serves the installed page.
#   check_shopview_package.sh PACKAGE.deb
# Nothing reaches this machine's root or its systemd: dpkg works on the scratch root's database,
# the scripts see the root in DPKG_ROOT, and systemctl is a stand-in that refuses every call.
set -euo pipefail

if [ ! -f "${1:-}" ]; then
    echo "FAIL: no package built: '${1:-}'"
    exit 1
fi
deb="$(readlink -f "$1")"
www=usr/share/tavrio-shopview/www
snippet=etc/mosquitto/conf.d/tavrio-shopview.conf
passwords=etc/mosquitto/tavrio-shopview.passwd

work="$(mktemp -d)"
broker_pid=
cleanup() {
    if [ -n "$broker_pid" ]; then kill "$broker_pid" 2>/dev/null || true; fi
    rm -rf "$work"
}
trap cleanup EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
check() { # check DESCRIPTION COMMAND...
    local what="$1"; shift
    if "$@"; then echo "ok: $what"; else fail "$what"; fi
}

# --- The package as built -----------------------------------------------------------------
field() { dpkg-deb -f "$deb" "$1"; }
check "package name" test "$(field Package)" = tavrio-shopview
check "architecture all" test "$(field Architecture)" = all
check "depends on the broker" grep -q '^mosquitto (>= 2.0)' <<<"$(field Depends)"
dpkg-deb -c "$deb" | awk '{print $1, $6}' | sed 's| \./| /|' > "$work/contents"
for file in "$www/index.html" "$www/shopview.js" "$www/lib/mqtt.min.js" "$www/lib/LICENSE-mqtt.md" \
            "$snippet" usr/share/doc/tavrio-shopview/copyright usr/share/doc/tavrio-shopview/README.md; do
    check "contains /$file" grep -q " /$file\$" "$work/contents"
done
check "nothing but the page's files is served" \
    test "$(grep -c " /$www/.*[^/]\$" "$work/contents")" = 4
dpkg-deb -x "$deb" "$work/unpacked"
dpkg-deb -e "$deb" "$work/control"
check "the snippet is a conffile" grep -qx "/$snippet" "$work/control/conffiles"
check "the library's licence is named" grep -q '^License: MIT' "$work/unpacked/usr/share/doc/tavrio-shopview/copyright"
for script in postinst postrm; do check "$script is valid sh" sh -n "$work/control/$script"; done
# Nothing is fetched from elsewhere when the page runs: every script and style is the page's own.
check "the page loads nothing from other hosts" \
    bash -c "! grep -Eiq '(src|href)=\"?(https?:)?//' '$work/unpacked/$www/index.html'"

# --- Installing into a scratch root -------------------------------------------------------
root="$work/root"
mkdir -p "$root/var/lib/dpkg/info" "$root/var/lib/dpkg/updates" "$root/var/lib/dpkg/triggers"
touch "$root/var/lib/dpkg/status" "$root/var/lib/dpkg/available"
mkdir -p "$work/bin"
printf '#!/bin/sh\necho "systemctl $*" >> "%s/systemctl.log"\nexit 1\n' "$work" > "$work/bin/systemctl"
chmod +x "$work/bin/systemctl"
pkg() {
    PATH="$work/bin:$PATH" dpkg --root="$root" --force-script-chrootless --force-not-root \
        --force-depends --force-bad-path --log="$work/dpkg.log" "$@" > "$work/dpkg.out" 2>&1 ||
        { cat "$work/dpkg.out"; return 1; }
}
check "installation" pkg -i "$deb"
check "an empty password file made" test -f "$root/$passwords" -a ! -s "$root/$passwords"
check "the password file is not world-readable" test "$(stat -c %a "$root/$passwords")" = 640
# The broker reads it after dropping root's rights to its own user.
if getent group mosquitto >/dev/null; then
    check "the password file is the broker's group's" test "$(stat -c %G "$root/$passwords")" = mosquitto
fi
mosquitto_passwd -b "$root/$passwords" shopview secret 2>/dev/null
cp "$root/$passwords" "$work/passwords.filled"
check "installing again" pkg -i "$deb"
check "installing again keeps the users" cmp -s "$work/passwords.filled" "$root/$passwords"
check "no systemctl call reached this machine" test ! -e "$work/systemctl.log"

# --- The broker with the installed snippet ------------------------------------------------
# Bound to loopback on free ports, its paths moved into the scratch root, running as this user
# (the scratch root is not the broker user's to read); nothing else changed.
free_port() { python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])'; }
mqtt_port="$(free_port)"
web_port="$(free_port)"
sed -e "s|^listener 1883$|listener $mqtt_port 127.0.0.1|" -e "s|^listener 9001$|listener $web_port 127.0.0.1|" \
    -e "s|/usr/share/|$root/usr/share/|" -e "s|/etc/mosquitto/|$root/etc/mosquitto/|" \
    "$root/$snippet" > "$work/broker.conf"
echo "user $(id -un)" >> "$work/broker.conf"
mosquitto -c "$work/broker.conf" > "$work/broker.log" 2>&1 &
broker_pid=$!
served() { curl -sf --max-time 5 "http://127.0.0.1:$web_port/$1" -o "$work/served" && cmp -s "$work/served" "$root/$www/$2"; }
for _ in $(seq 100); do served "" index.html && break; sleep 0.1; done
check "the broker serves the page" served "" index.html
check "the broker serves the library" served lib/mqtt.min.js lib/mqtt.min.js
check "the broker serves nothing outside the page" \
    bash -c "! curl -sf --max-time 5 'http://127.0.0.1:$web_port/../../../../etc/mosquitto/tavrio-shopview.passwd' -o /dev/null"
check "a user of the password file may publish" \
    mosquitto_pub -p "$mqtt_port" -u shopview -P secret -t tavrio/P1/availability -m online
check "no one gets in without a password" \
    bash -c "! mosquitto_pub -p '$mqtt_port' -t tavrio/P1/availability -m online 2>/dev/null"
kill "$broker_pid"
wait "$broker_pid" 2>/dev/null || true
broker_pid=

check "purge" pkg -P tavrio-shopview
check "purge removes the page, the snippet and the password file" \
    bash -c "test ! -e '$root/$www' -a ! -e '$root/$snippet' -a ! -e '$root/$passwords'"

if [ $failures -ne 0 ]; then
    echo "$failures check(s) failed"
    exit 1
fi
echo "shop view package checks passed"
