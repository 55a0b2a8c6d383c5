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
check "depends on the document renderer" grep -q 'libpoppler-qt5-1' <<<"$(field Depends)"

dpkg-deb -c "$deb" | awk '{print $1, $6}' | sed 's| \./| /|' > "$work/contents"
has() { grep -q " /$1\$" "$work/contents"; }
for file in "$panel/tavrio" "$panel/QML/Fonts/SourceHanSansCN-Regular.ttf" \
    "$panel/QML/Fonts/TavrioLatin-Regular.ttf" "$unit" \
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
check "document helper is executable" grep -q "^-rwxr-xr-x /$panel/tavrio-pdf\$" "$work/contents"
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
    for name in tavrio-update.service tavrio-update-resume.service tavrio-update.path; do
        sed -e "s|/$libexec|$work/unpacked/$libexec|g" "$work/unpacked/lib/systemd/system/$name" \
            > "$work/verify/$name"
    done
    if out="$(cd "$work/verify" && systemd-analyze verify tavrio-update.service \
              tavrio-update-resume.service tavrio-update.path 2>&1)" && [ -z "$out" ]; then
        echo "ok: systemd-analyze verify of the update units"
    else
        fail "systemd-analyze verify of the update units: $out"
    fi
    for name in tavrio.service tavrio-update.service tavrio-update-resume.service; do
        exposure="$(systemd-analyze security --offline=yes "$work/verify/$name" 2>&1 |
                    sed -n "s/.*Overall exposure level for $name: \([0-9.]*\).*/\1/p")"
        check "$name exposure ${exposure:-?} at most $exposure_bar" \
            awk -v e="${exposure:-99}" -v bar="$exposure_bar" 'BEGIN { exit !(e <= bar) }'
    done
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
for tool in systemd-sysusers systemd-tmpfiles udevadm chown; do printf '#!/bin/sh\n' > "$live/bin/$tool"; done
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
prerm    outside remove    stop_tavrio.service;disable_tavrio.service_tavrio-update.path_tavrio-update-resume.service;
postinst outside configure daemon-reload;enable_tavrio.service_tavrio-update.path_tavrio-update-resume.service;start_tavrio-update.path;start_tavrio.service;
postinst inside  configure daemon-reload;enable_tavrio.service_tavrio-update.path_tavrio-update-resume.service;start_tavrio-update.path;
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

# --- The software update -------------------------------------------------------------------
# A throw-away maker's key signs the bundles; a package carrying its public key is installed
# into a fresh scratch root for each case, and the update program runs there with the real dpkg.
# The panel's service is a stand-in: "healthy" reports the installed version healthy when
# started, "silent" never reports, "dying" is restarted again and again; its restart count
# starts at 5, from restarts before the update.
upd="$work/update"
mkdir -p "$upd"
updater="$work/unpacked/$libexec/tavrio-update"
openssl genpkey -algorithm ed25519 -out "$upd/maker.pem" 2>/dev/null
openssl pkey -in "$upd/maker.pem" -pubout -out "$upd/maker.pub" 2>/dev/null
openssl genpkey -algorithm ed25519 -out "$upd/other.pem" 2>/dev/null
version="$(field Version)"
old_version="$version"
new_version="$version+2"
repack() { # repack VERSION ARCH OUT: the package with the maker's key, a version, a program
    local tree="$upd/tree-$1-$2"
    rm -rf "$tree"
    dpkg-deb -R "$deb" "$tree"
    sed -i -e "s/^Version: .*/Version: $1/" -e "s/^Architecture: .*/Architecture: $2/" \
        "$tree/DEBIAN/control"
    install -D -m 644 "$upd/maker.pub" "$tree/usr/share/tavrio/update-key.pem"
    printf '%s' "$1" >> "$tree/$panel/tavrio"
    cp "$tree/$panel/tavrio" "$upd/program-$1"
    dpkg-deb --root-owner-group -b "$tree" "$3" >/dev/null
}
repack "$old_version" "$arch" "$upd/old.deb"
repack "$new_version" "$arch" "$upd/new.deb"
repack 0.9 "$arch" "$upd/older.deb"
repack "$new_version" amd64 "$upd/foreign.deb"
check "sign a bundle" "$updater" sign "$upd/maker.pem" "$upd/new.deb" "$upd/new.bundle"
"$updater" sign "$upd/maker.pem" "$upd/older.deb" "$upd/older.bundle"
"$updater" sign "$upd/maker.pem" "$upd/foreign.deb" "$upd/foreign.bundle"
"$updater" sign "$upd/other.pem" "$upd/new.deb" "$upd/other-key.bundle"
mkdir -p "$upd/unsigned" "$upd/tampered"
cp "$upd/new.deb" "$upd/unsigned/tavrio.deb"
tar -C "$upd/unsigned" -cf "$upd/unsigned.bundle" tavrio.deb
tar -C "$upd/tampered" -xf "$upd/new.bundle"
printf 'x' | dd of="$upd/tampered/tavrio.deb" bs=1 seek=2000 conv=notrunc 2>/dev/null
tar -C "$upd/tampered" -cf "$upd/tampered.bundle" tavrio.deb tavrio.deb.sig

printf '%s\n' '#!/bin/sh' \
    '# The panel'"'"'s service as the update program sees it.' \
    'case "$1" in' \
    'start)' \
    '    if [ "$PANEL_MODE" = healthy ]; then' \
    '        v="$(dpkg-query --admindir="$TAVRIO_UPDATE_ROOT/var/lib/dpkg" -W -f="\${Version}" tavrio)"' \
    '        mkdir -p "$TAVRIO_UPDATE_ROOT/run/tavrio-update"' \
    '        printf "version=%s\nstatus=healthy\n" "$v" > "$TAVRIO_UPDATE_ROOT/run/tavrio-update/health"' \
    '    fi ;;' \
    'stop) ;;' \
    '# Restarted before (a change of language, say); when dying, once more at every look.' \
    'restarts) n="$(cat "$TAVRIO_UPDATE_ROOT/restarts" 2>/dev/null || echo 5)"' \
    '    [ "$PANEL_MODE" = dying ] && n=$((n + 1))' \
    '    echo "$n" > "$TAVRIO_UPDATE_ROOT/restarts"; echo "$n" ;;' \
    'esac' > "$upd/panel"
# dpkg cut off in the middle of installing the new package: unpacked, never configured.
printf '%s\n' '#!/bin/sh' \
    'for a in "$@"; do case "$a" in */new.deb)' \
    '    $UPDATE_DPKG --unpack "$a" >/dev/null 2>&1; kill -9 "$PPID"; exit 1 ;; esac; done' \
    'exec $UPDATE_DPKG "$@"' > "$upd/dpkg-cut"
chmod +x "$upd/panel" "$upd/dpkg-cut"
update_dpkg="dpkg --root=$root --force-script-chrootless --force-not-root --force-depends"
update_dpkg="$update_dpkg --force-bad-path --force-architecture --log=$work/dpkg.log"

fresh_root() { # a scratch root with the old version installed
    rm -rf "$root"
    mkdir -p "$root/var/lib/dpkg/info" "$root/var/lib/dpkg/updates" \
             "$root/var/lib/dpkg/triggers" "$root/etc/systemd/system"
    touch "$root/var/lib/dpkg/status" "$root/var/lib/dpkg/available"
    pkg -i "$upd/old.deb"
}
run_update() { # run_update PANEL-MODE [NAME=VALUE...] -- ARGUMENTS...
    local mode="$1"
    shift
    local envs=()
    while [ "$1" != -- ]; do envs+=("$1"); shift; done
    shift
    env PATH="$work/bin:$PATH" TAVRIO_UPDATE_ROOT="$root" PANEL_MODE="$mode" \
        TAVRIO_UPDATE_PANEL="$upd/panel" TAVRIO_UPDATE_DPKG="$update_dpkg" \
        UPDATE_DPKG="$update_dpkg" TAVRIO_UPDATE_WAIT=5 "${envs[@]}" \
        "$updater" "$@" >> "$upd/out" 2>&1
}
installed() { # the version when installed completely, else dpkg's status letters with it
    dpkg-query --admindir="$root/var/lib/dpkg" -W -f='${db:Status-Abbrev}${Version}' tavrio |
        sed 's/^ii  *//'
}
verdict() { tr '\n' ' ' < "$root/$panel/Log/update-verdict" 2>/dev/null; }
program_is() { cmp -s "$root/$panel/tavrio" "$upd/program-$1"; }

while read -r name bundle mode expected kind; do
    fresh_root
    cp "$upd/$bundle" "$root/update.bundle"
    start=$SECONDS
    run_update "$mode" -- install "$root/update.bundle" || true
    took=$((SECONDS - start))
    want="$old_version"
    [ "$expected" = new ] && want="$new_version"
    check "update, $name: $want installed" test "$(installed)" = "$want"
    check "update, $name: its program in place" program_is "$want"
    check "update, $name: verdict $kind ($(verdict))" grep -q "^verdict=$kind " <<<"$(verdict)"
    if [ "$kind" = updated ]; then
        check "update, $name: verdict names $new_version" grep -q "version=$new_version" <<<"$(verdict)"
    fi
    if [ "$kind" = rolled-back ]; then
        check "update, $name: back within the bound (${took} s)" test "$took" -le 150
        check "update, $name: verdict names $old_version" grep -q "version=$old_version " <<<"$(verdict)"
    fi
done <<'TABLE'
signed              new.bundle        healthy new updated
tampered            tampered.bundle   healthy old signature
another-key         other-key.bundle  healthy old signature
unsigned            unsigned.bundle   healthy old signature
not-for-this-board  foreign.bundle    healthy old architecture
older               older.bundle      healthy old older
never-healthy       new.bundle        silent  old rolled-back
dies-three-times    new.bundle        dying   old rolled-back
TABLE
fresh_root
cp "$upd/older.bundle" "$root/update.bundle"
run_update healthy -- install "$root/update.bundle" --allow-downgrade || true
check "update: an older version only when asked for" test "$(installed)" = 0.9

# A power cut at any step: the program is killed there, the board boots (resume), and a
# complete version runs, the old or the new.
for cut in kept stopped installing dpkg waiting started healthy rolling-back; do
    fresh_root
    cp "$upd/new.bundle" "$root/update.bundle"
    mode=healthy
    envs=(TAVRIO_UPDATE_CUT_AT="$cut")
    [ "$cut" = rolling-back ] && mode=silent
    [ "$cut" = dpkg ] && envs=(TAVRIO_UPDATE_DPKG="$upd/dpkg-cut")
    # (The shell's note on the killed program is not wanted in the output.)
    (run_update "$mode" "${envs[@]}" -- install "$root/update.bundle") 2>/dev/null || true
    run_update healthy -- resume || true
    now="$(installed)"
    check "power cut at $cut: a complete version afterwards ($now)" \
        test "$now" = "$old_version" -o "$now" = "$new_version"
    check "power cut at $cut: its program in place" program_is "$now"
done

# Every systemctl call of the scripts was aimed at the scratch root.
check "no systemctl call reached this machine" bash -c "! grep -v -- '--root=$root' '$work/systemctl.log' 2>/dev/null | grep -q ."

if [ $failures -ne 0 ]; then
    echo "$failures check(s) failed"
    exit 1
fi
echo "package checks passed"
