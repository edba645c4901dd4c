#!/usr/bin/env bash
# Pictures of the program as installed from its package, for the README: unpacks the .deb into a
# throwaway root, starts the program from there on a virtual screen against a fresh home, and
# saves the screen at the first start (where the database goes) and at the second (the main window).
# Usage: scripts/screenshot-installed.sh [berthwise_<version>_amd64.deb]   (default: the one ./package made)
set -euo pipefail
cd "$(dirname "$0")/.."
deb=${1:-$(ls berthwise_*_amd64.deb | tail -n 1)}
cmake --build build --target bw_grab_screen >/dev/null
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
dpkg -x "$deb" "$work/root"
mkdir -p "$work/home"
shots="$PWD/docs/screenshots"
grab="$PWD/build/bin/bw_grab_screen"
# The start on the virtual screen, as a script of its own: xvfb-run's shell passes no functions on.
cat >"$work/start-and-grab.sh" <<SCRIPT
#!/usr/bin/env bash
HOME="$work/home" QT_QPA_PLATFORM=xcb "$work/root/usr/bin/berthwise" &
pid=\$!
sleep 5
"$grab" "\$1"
kill \$pid
wait \$pid 2>/dev/null || true
SCRIPT
chmod +x "$work/start-and-grab.sh"
xvfb-run -a -s "-screen 0 1040x720x24" "$work/start-and-grab.sh" "$shots/installed-first-start.png"
xvfb-run -a -s "-screen 0 1040x720x24" "$work/start-and-grab.sh" "$shots/installed-main-window.png"
echo "Saved $shots/installed-first-start.png and $shots/installed-main-window.png"
