#!/usr/bin/env bash
# Makes the Debian package from this build tree, unpacks it into a throwaway root with dpkg -x and
# starts the installed programs from there against a fresh home: the package's name and
# dependencies, lintian's verdict, its launcher and AppStream data, one version number in the
# package and the programs, where the program finds its help, tips and template, and that a first
# start makes the user's database from the template.
# Usage: installed_package.sh BUILD_DIR VERSION
set -euo pipefail
build=$1
version=$2
work=$(mktemp -d)
pid=
cleanup() {
    [ -n "$pid" ] && kill "$pid" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
fail() {
    echo "FAIL: $*" >&2
    exit 1
}

(cd "$build" && cpack -G DEB -B "$work/pack" >"$work/cpack.log" 2>&1) || { cat "$work/cpack.log"; fail "cpack"; }
deb="$work/pack/berthwise_${version}_amd64.deb"
[ -f "$deb" ] || fail "no $(basename "$deb") among: $(ls "$work/pack")"

# The runtime packages, the plugins the program loads without linking them among them.
depends=$(dpkg-deb -f "$deb" Depends | tr ',' '\n' | sed 's/([^)]*)//; s/^ *//; s/ *$//')
for p in libqt6core6 libqt6gui6 libqt6widgets6 libqt6sql6 libqt6sql6-sqlite libqt6sql6-psql libqt6charts6 \
         libqt6printsupport6 libqt6svg6 qt6-qpa-plugins libsqlite3-0; do
    grep -qx -- "$p" <<<"$depends" || fail "Depends lacks $p: $(dpkg-deb -f "$deb" Depends)"
done

# lintian as the archive would run it: no error and no warning. Nothing is allowed away: each tag
# that lintian can give a package built here applies to it as it would to any Debian package. Of
# its notes, those on the hardening flags and the unneeded sections count as well.
command -v lintian >/dev/null || fail "lintian is not installed (scripts/setup-deps.sh installs it)"
lintian --display-info --tag-display-limit 0 "$deb" >"$work/lintian.log" 2>&1 || true
if grep -E '^[EW]: |^I: .*(hardening-|binary-has-unneeded-section)' "$work/lintian.log"; then
    fail "lintian reports errors or warnings (above)"
fi

root="$work/root"
dpkg -x "$deb" "$root"
usr="$root/usr"
doc="$usr/share/doc/berthwise"
[ -f "$doc/copyright" ] || fail "no copyright file"
grep -qx "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/" "$doc/copyright" ||
    fail "the copyright file is not machine-readable"
for page in berthwise berthwise-export berthwise-admin; do
    [ -f "$usr/share/man/man1/$page.1.gz" ] || fail "no manual page for $page"
    zcat "$usr/share/man/man1/$page.1.gz" | grep -qF "\"Berthwise $version\"" || fail "$page(1) does not name version $version"
done
# One version: the package's, the changelog's and the AppStream data's newest release, and what
# each program prints, with no display at all.
[ "$(dpkg-deb -f "$deb" Version)" = "$version" ] || fail "package version $(dpkg-deb -f "$deb" Version), not $version"
[ "$(zcat "$doc/changelog.gz" | dpkg-parsechangelog -l - -S Version)" = "$version" ] ||
    fail "the changelog's newest entry is not $version"
grep -m1 '<release ' "$usr"/share/metainfo/*.metainfo.xml | grep -qF "version=\"$version\"" ||
    fail "the AppStream data's newest release is not $version"
for program in berthwise berthwise-export berthwise-admin; do
    # The stack protector, which lintian does not look for.
    symbols=$(readelf --dyn-syms -W "$usr/bin/$program")
    grep -q ' __stack_chk_fail' <<<"$symbols" || fail "$program is built without the stack protector"
    name=$program
    [ "$program" = berthwise ] && name=Berthwise
    said=$(env -i PATH=/usr/bin:/bin HOME="$work" "$usr/bin/$program" --version) ||
        fail "$program --version without a display"
    [ "$said" = "$name $version" ] || fail "$program --version says \"$said\", not \"$name $version\""
    env -i PATH=/usr/bin:/bin HOME="$work" "$usr/bin/$program" --help | grep -q "^Usage: " ||
        fail "$program --help without a display"
done
desktop=$(ls "$usr"/share/applications/*.desktop)
desktop-file-validate "$desktop" || fail "desktop-file-validate $(basename "$desktop")"
appstreamcli validate --no-net "$usr"/share/metainfo/*.metainfo.xml >"$work/appstream.log" 2>&1 ||
    { cat "$work/appstream.log"; fail "appstreamcli validate"; }
icon=$(sed -n 's/^Icon=//p' "$desktop")
[ -f "$usr/share/icons/hicolor/scalable/apps/$icon.svg" ] || fail "no scalable icon $icon in hicolor"
png="$usr/share/icons/hicolor/256x256/apps/$icon.png"
# A PNG's header: the signature, then the IHDR chunk with the width and height (256 = 0x100).
[ -f "$png" ] && [ "$(head -c 24 "$png" | od -An -tx1 | tr -d ' \n')" = \
    "89504e470d0a1a0a0000000d494844520000010000000100" ] || fail "no 256 px PNG icon $icon in hicolor"
grep -qx "Exec=berthwise" "$desktop" || fail "the launcher does not start berthwise"
grep -qx "TryExec=berthwise" "$desktop" || fail "the launcher has no TryExec"
grep -q '<screenshot type="default">' "$usr"/share/metainfo/*.metainfo.xml || fail "no screenshots in the AppStream data"
# The languages the program speaks: its translations, help pages and tips in each.
for language in de fr; do
    [ -f "$usr/share/berthwise/translations/berthwise_$language.qm" ] || fail "no $language translation"
    [ -f "$usr/share/berthwise/help/$language/index.html" ] || fail "no $language help pages"
    [ -f "$usr/share/berthwise/TipOfTheDay.$language.txt" ] || fail "no $language tips"
done
dpkg-deb -f "$deb" Recommends | grep -q "qt6-translations-l10n" || fail "Qt's own translations not recommended"
[ -x "$usr/bin/berthwise" ] && [ -x "$usr/bin/berthwise-export" ] || fail "programs not in usr/bin"

# A fresh home with nothing but the environment a desktop session gives.
home="$work/home"
mkdir -p "$home"
run() { env -i PATH=/usr/bin:/bin HOME="$home" QT_QPA_PLATFORM=offscreen LC_ALL=C.UTF-8 "$@"; }

run "$usr/bin/berthwise" --self-check >"$work/check.txt" 2>"$work/check.err" ||
    { cat "$work/check.txt" "$work/check.err"; fail "self-check"; }
cat "$work/check.txt"
for line in "found    help       $usr/share/berthwise/help/index.html" \
            "found    tips       $usr/share/berthwise/TipOfTheDay.txt" \
            "found    template   $usr/share/berthwise/db.mdb" \
            "found    icon       :/icons/berthwise.svg" \
            "database  $home/.local/share/Berthwise/db.mdb (the user's data folder; the first start makes it from the template)"; do
    grep -qxF -- "$line" "$work/check.txt" || fail "self-check does not say: $line"
done
# XDG_DATA_HOME moves the user's data folder.
run XDG_DATA_HOME="$work/data" "$usr/bin/berthwise" --self-check | grep -qxF \
    "database  $work/data/Berthwise/db.mdb (the user's data folder; the first start makes it from the template)" ||
    fail "XDG_DATA_HOME not followed"

# The first start: the database appears in the user's folder (the program then waits for the
# operator to read where it is, so it is stopped here).
run "$usr/bin/berthwise" >"$work/start.log" 2>&1 &
pid=$!
db="$home/.local/share/Berthwise/db.mdb"
for _ in $(seq 1 100); do
    [ -f "$db" ] && break
    kill -0 "$pid" 2>/dev/null || { cat "$work/start.log"; fail "the program ended at its first start"; }
    sleep 0.2
done
[ -f "$db" ] || fail "no database made in $db"
kill "$pid"
wait "$pid" 2>/dev/null || true
pid=
[ ! -e "$usr/bin/db.mdb" ] || fail "a database was written beside the installed program"
[ -w "$db" ] || fail "the user's database is not writable"

# The export tool finds the same database without being told.
run "$usr/bin/berthwise-export" customers --out "$work/customers.csv" || fail "berthwise-export on the user's database"
[ -f "$work/customers.csv" ] || fail "berthwise-export wrote nothing"
# The server set-up command is shipped and starts from the package's own libraries.
[ -x "$usr/bin/berthwise-admin" ] || fail "berthwise-admin not in usr/bin"
run "$usr/bin/berthwise-admin" --help >"$work/admin.txt" || fail "berthwise-admin --help"
echo "installed package: all checks passed"
