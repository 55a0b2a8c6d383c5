#!/usr/bin/env bash
# Installs the panel's Debian package into a scratch root with the real dpkg and its maintainer
# scripts, and checks what a board would get: the layout, the unit, the first installation's
# data, and that installing again, upgrading and removing keep the operator's Config/.
#   check_package.sh PACKAGE.deb ARCHITECTURE
# Nothing reaches this machine's own root or its systemd: dpkg works on the scratch root's
# database, the scripts see the root in DPKG_ROOT, and systemctl is a stand-in that refuses any
# call not aimed at the scratch root.
set -euo pipefail

deb="$(readlink -f "$1")"
arch="$2"
panel=home/rvk/Public/QZLaser
defaults=usr/share/tavrio/default-data
unit=lib/systemd/system/tavrio.service
libexec=usr/lib/tavrio

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
check() { # check DESCRIPTION COMMAND...
    local what="$1"; shift
    if "$@"; then echo "ok: $what"; else fail "$what"; fi
}

# --- The package as built -----------------------------------------------------------------
field() { dpkg-deb -f "$deb" "$1"; }
check "package name" test "$(field Package)" = tavrio
check "architecture $arch" test "$(field Architecture)" = "$arch"
check "depends on the Qt Quick libraries" grep -q 'libqt5quick5' <<<"$(field Depends)"

dpkg-deb -c "$deb" | awk '{print $1, $6}' | sed 's| \./| /|' > "$work/contents"
has() { grep -q " /$1\$" "$work/contents"; }
for file in "$panel/tavrio" "$panel/QML/Fonts/SourceHanSansCN-Regular.ttf" "$unit" \
            etc/default/tavrio "$defaults/Config/global.ini" "$defaults/Config/param_mge.ini" \
            "$defaults/Config/TechLibrary/MainMaterial/Guest/SelfMaterial/" \
            "$defaults/Config/TechLibrary/Production/" usr/lib/sysusers.d/tavrio.conf \
            lib/udev/rules.d/60-tavrio.rules; do
    check "contains /$file" has "$file"
done
for helper in board-rights stick-mount; do
    check "helper $helper is executable" grep -q "^-rwxr-xr-x /$libexec/$helper\$" "$work/contents"
done
for lang in CN EN DE FR ES PT PO; do
    check "contains Translate_$lang.qm" has "$panel/Language/Translate_$lang.qm"
done
check "program is executable" grep -q "^-rwxr-xr-x /$panel/tavrio\$" "$work/contents"
# The operator's data must never be a file of the package: dpkg would replace it on upgrade.
check "no operator data in the package" bash -c "! grep -q ' /$panel/Config' '$work/contents'"

dpkg-deb -e "$deb" "$work/control"
for script in preinst postinst prerm postrm; do
    check "maintainer script $script" test -x "$work/control/$script"
    check "$script is valid sh" sh -n "$work/control/$script"
done
check "/etc/default/tavrio is a conffile" grep -qx /etc/default/tavrio "$work/control/conffiles"

# The program is built for the board: ELF machine 40 is 32-bit ARM.
dpkg-deb -x "$deb" "$work/unpacked"
elf_machine() { od -An -tu2 -j18 -N2 "$1" | tr -d ' '; }
elf_class() { od -An -tu1 -j4 -N1 "$1" | tr -d ' '; }
if [ "$arch" = armhf ]; then
    check "program is 32-bit ARM" test "$(elf_machine "$work/unpacked/$panel/tavrio")/$(elf_class "$work/unpacked/$panel/tavrio")" = 40/1
fi

# --- The unit -----------------------------------------------------------------------------
u="$work/unpacked/$unit"
check "unit starts the panel program" grep -qx "ExecStart=/$panel/tavrio" "$u"
check "unit restarts the panel whenever it ends" grep -qx 'Restart=always' "$u"
check "unit uses a platform without a desktop" grep -qE '^Environment=QT_QPA_PLATFORM=(linuxfb|eglfs)' "$u"
check "unit uses the software renderer" grep -qx 'Environment=QT_QUICK_BACKEND=software' "$u"
check "unit is wanted at boot" grep -qx 'WantedBy=multi-user.target' "$u"
check "unit runs the panel as its own user" grep -qx 'User=tavrio' "$u"
check "unit lets the panel gain no privileges" grep -qx 'NoNewPrivileges=yes' "$u"
# Least privilege: the exposure that systemd rates must stay at or below this bar.
exposure_bar=4.5
if command -v systemd-analyze >/dev/null 2>&1; then
    # verify also checks that the programs and the working folder exist: a copy of the unit
    # points into the unpacked tree; everything else (syntax, the units it names) as installed.
    mkdir -p "$work/verify"
    sed -e "s|/$panel|$work/unpacked/$panel|g" -e "s|/$libexec|$work/unpacked/$libexec|g" "$u" \
        > "$work/verify/tavrio.service"
    # verify only warns about an unknown key or a value it cannot parse: any word fails.
    if out="$(systemd-analyze verify "$work/verify/tavrio.service" 2>&1)" && [ -z "$out" ]; then
        echo "ok: systemd-analyze verify"
    else
        fail "systemd-analyze verify: $out"
    fi
    exposure="$(systemd-analyze security --offline=yes "$work/verify/tavrio.service" 2>&1 |
                sed -n 's/.*Overall exposure level for tavrio.service: \([0-9.]*\).*/\1/p')"
    check "exposure ${exposure:-?} at most $exposure_bar" \
        awk -v e="${exposure:-99}" -v bar="$exposure_bar" 'BEGIN { exit !(e <= bar) }'
else
    echo "skip: systemd-analyze not available"
fi

# --- The stick ----------------------------------------------------------------------------
# The udev rule hands a USB stick with a known file system to the mount helper; the helper asks
# systemd for a mount at /mnt/disk bound to the device, never with programs, set-user-ID files
# or devices on it, FAT and exFAT owned by the panel's user.
rules="$work/unpacked/lib/udev/rules.d/60-tavrio.rules"
check "stick rule runs the mount helper" grep -q "RUN+=\"/$libexec/stick-mount \$devnode" "$rules"
check "stick rule names the file systems" grep -q 'ID_FS_TYPE}=="vfat|exfat|ext4"' "$rules"
check "watchdog belongs to the panel's group" grep -q 'KERNEL=="watchdog\*", GROUP="tavrio"' "$rules"
stick="$work/stick"
mkdir -p "$stick/bin"
printf '#!/bin/sh\necho "$*" > "%s/mount"\n' "$stick" > "$stick/bin/systemd-mount"
printf '#!/bin/sh\n[ "$1" = -u ] && echo 990 || echo 991\n' > "$stick/bin/id"
chmod +x "$stick/bin/systemd-mount" "$stick/bin/id"
while read -r fstype expected; do
    rm -f "$stick/mount"
    PATH="$stick/bin:$PATH" sh "$work/unpacked/$libexec/stick-mount" /dev/sdz1 "$fstype"
    got="$(cat "$stick/mount" 2>/dev/null || echo none)"
    check "stick $fstype: $expected" test "$got" = "$expected"
done <<'TABLE'
vfat --no-block --collect --automount=no -t vfat -o nosuid,nodev,noexec,noatime,flush,utf8,uid=990,gid=991,umask=0007 /dev/sdz1 /mnt/disk
exfat --no-block --collect --automount=no -t exfat -o nosuid,nodev,noexec,noatime,uid=990,gid=991,umask=0007 /dev/sdz1 /mnt/disk
ext4 --no-block --collect --automount=no -t ext4 -o nosuid,nodev,noexec,noatime /dev/sdz1 /mnt/disk
ntfs none
TABLE

# --- The maintainer scripts on a board with a running systemd ------------------------------
# Copies of the scripts see a stand-in for systemd's run folder and for their control group,
# and lay data out under a scratch folder; systemctl there only records what it is asked.
live="$work/live"
mkdir -p "$live/run-systemd" "$live/bin" "$live/fs/$defaults" "$live/fs/etc"
printf '#!/bin/sh\necho "$*" >> "%s/calls"\n' "$live" > "$live/bin/systemctl"
# The panel's user, udev and ownership are this machine's own: stand-ins that do nothing.
for tool in systemd-sysusers udevadm chown; do printf '#!/bin/sh\n' > "$live/bin/$tool"; done
chmod +x "$live/bin/"*
echo "tavrio:x:990:991::/nonexistent:/usr/sbin/nologin" > "$live/fs/etc/passwd"
echo "tavrio:x:991:" > "$live/fs/etc/group"
cp -R "$work/unpacked/$defaults/Config" "$live/fs/$defaults/"
live_script() { # live_script SCRIPT WHERE ARGS...: the scripts' systemctl calls, ";"-joined
    local script="$1" where="$2"
    shift 2
    if [ "$where" = inside ]; then
        echo "0::/system.slice/tavrio.service" > "$live/cgroup"
    else
        echo "0::/user.slice/user-0.slice/session-1.scope" > "$live/cgroup"
    fi
    sed -e "s|^systemd_run_dir=.*|systemd_run_dir=$live/run-systemd|" \
        -e "s|^cgroup_file=.*|cgroup_file=$live/cgroup|" \
        -e "s|=\"\$root/|=\"$live/fs/|" "$work/control/$script" > "$live/$script"
    if grep -q '\$root/' "$live/$script"; then
        echo "unredirected path in $script"
        return
    fi
    : > "$live/calls"
    PATH="$live/bin:$PATH" DPKG_ROOT="" sh "$live/$script" "$@" > /dev/null 2>&1 || echo "exit $?"
    tr ' \n' '_;' < "$live/calls"
}
# An update started on the panel runs inside the panel's service, which must not be stopped.
while read -r script where args expected; do
    got="$(live_script "$script" "$where" "$args")"
    check "live $script $args from $where panel: ${expected#-}" test "$got" = "${expected#-}"
done <<'TABLE'
preinst  outside upgrade   stop_tavrio.service;
preinst  inside  upgrade   -
prerm    outside upgrade   stop_tavrio.service;
prerm    inside  upgrade   -
prerm    outside remove    stop_tavrio.service;disable_tavrio.service;
postinst outside configure daemon-reload;enable_tavrio.service;start_tavrio.service;
postinst inside  configure daemon-reload;enable_tavrio.service;
TABLE
check "live first installation lays out the default data" test -f "$live/fs/$panel/Config/global.ini"

# --- Installing into a scratch root -------------------------------------------------------
root="$work/root"
mkdir -p "$root/var/lib/dpkg/info" "$root/var/lib/dpkg/updates" "$root/var/lib/dpkg/triggers" \
         "$root/etc/systemd/system"
touch "$root/var/lib/dpkg/status" "$root/var/lib/dpkg/available"

# systemctl stand-in: records every call, passes on only those aimed at the scratch root.
real_systemctl="$(command -v systemctl || true)"
mkdir -p "$work/bin"
cat > "$work/bin/systemctl" <<EOF
#!/bin/sh
echo "systemctl \$*" >> "$work/systemctl.log"
case "\$1" in
--root=$root|--root=$root/) ;;
*) echo "refused: systemctl \$* (not aimed at the scratch root)" >&2; exit 1 ;;
esac
if [ -n "$real_systemctl" ]; then exec "$real_systemctl" "\$@"; fi
EOF
chmod +x "$work/bin/systemctl"

pkg() { # pkg DPKG-ARGS...: dpkg on the scratch root, scripts run here with DPKG_ROOT set
    PATH="$work/bin:$PATH" dpkg --root="$root" --force-script-chrootless --force-not-root \
        --force-architecture --force-depends --force-bad-path --log="$work/dpkg.log" "$@" \
        > "$work/dpkg.out" 2>&1 || { cat "$work/dpkg.out"; return 1; }
}
tree_digest() { (cd "$1" && find . -print0 | sort -z | xargs -0 -I{} sh -c \
    'if [ -f "{}" ]; then echo "{} $(sha256sum < "{}")"; else echo "{}"; fi') ; }

check "first installation" pkg -i "$deb"
check "default data laid out" diff -r "$root/$defaults/Config" "$root/$panel/Config"
check "empty default folders laid out" test -d "$root/$panel/Config/TechLibrary/MainMaterial/Guest/SelfMaterial"
check "log folder made" test -d "$root/$panel/Log"
check "program installed" test -x "$root/$panel/tavrio"
check "panel's user made" grep -q '^tavrio:' "$root/etc/passwd"
tavrio_uid="$(awk -F: '$1 == "tavrio" { print $3 }' "$root/etc/passwd")"
owned_by_panel() { test "$(stat -c %u "$1")" = "$tavrio_uid"; }
for path in "$panel/Config" "$panel/Config/global.ini" "$panel/Log" "$panel/Language" \
            home/rvk/qdt_test.txt; do
    check "/$path belongs to the panel's user" owned_by_panel "$root/$path"
done
check "program stays root's" test "$(stat -c %u "$root/$panel/tavrio")" = 0
check "first-start fix-up marked done" test -f "$root/home/rvk/fixNoAudioOutput.txt"
if [ -n "$real_systemctl" ]; then
    check "unit enabled in the root" test -L "$root/etc/systemd/system/multi-user.target.wants/tavrio.service"
fi

# The operator works: changes a setting, adds a user, deletes a material, records production.
config="$root/$panel/Config"
echo "m_nOperatorMark=42" >> "$config/global.ini"
mkdir -p "$config/TechLibrary/MainMaterial/Operator7/SelfMaterial"
echo "[General]" > "$config/TechLibrary/MainMaterial/Operator7/info.ini"
material="$(find "$config/TechLibrary/MainMaterial" -name '0.ini' | head -n 1)"
if [ -n "$material" ]; then rm "$material"; fi
echo "2026-12-12=17" > "$config/TechLibrary/Production/ProductionCount.ini"
tree_digest "$config" > "$work/config.before"

check "installing the same version again" pkg -i "$deb"
tree_digest "$config" > "$work/config.again"
check "installing again keeps Config/" diff "$work/config.before" "$work/config.again"

# A newer version of the same package, with a changed program and changed default data.
mkdir -p "$work/newer"
dpkg-deb -R "$deb" "$work/newer/tree"
version="$(field Version)"
sed -i "s/^Version: .*/Version: $version+1/" "$work/newer/tree/DEBIAN/control"
echo "m_nNewDefault=1" >> "$work/newer/tree/$defaults/Config/global.ini"
printf 'newer' >> "$work/newer/tree/$panel/tavrio"
dpkg-deb --root-owner-group -b "$work/newer/tree" "$work/newer/tavrio_newer.deb" >/dev/null

check "upgrade to a newer version" pkg -i "$work/newer/tavrio_newer.deb"
check "upgrade replaced the program" cmp -s "$root/$panel/tavrio" "$work/newer/tree/$panel/tavrio"
tree_digest "$config" > "$work/config.upgraded"
check "upgrade keeps Config/" diff "$work/config.before" "$work/config.upgraded"

check "removal" pkg -r tavrio
check "removal takes the program" test ! -e "$root/$panel/tavrio"
check "removal keeps Config/" diff "$work/config.before" <(tree_digest "$config")
check "purge" pkg -P tavrio
check "purge keeps Config/" diff "$work/config.before" <(tree_digest "$config")
if [ -n "$real_systemctl" ]; then
    check "unit disabled on removal" test ! -e "$root/etc/systemd/system/multi-user.target.wants/tavrio.service"
fi

# Every systemctl call of the scripts was aimed at the scratch root.
check "no systemctl call reached this machine" bash -c "! grep -v -- '--root=$root' '$work/systemctl.log' 2>/dev/null | grep -q ."

if [ $failures -ne 0 ]; then
    echo "$failures check(s) failed"
    exit 1
fi
echo "package checks passed"
