#!/usr/bin/env bash
# Runs a Windows program of the cross build that opens windows (the window
# tests, the program itself) under Wine on an Xvfb display of its own:
#   wine-fenster.sh PROGRAMM.exe ARGUMENTE...
#   wine-fenster.sh BUILDORDNER          only prepares the build's Wine
# Its Wine prefix is always the build's "wine-fenster", apart from the console
# programs' one (cmake/wine-ausfuehren.sh), whose server outlives each program
# without a display. Here one program runs at a time, and Wine's processes end
# with it, since their display goes with it.
set -euo pipefail
programm=$(readlink -f "$1")
shift
# Always the window programs' own prefix, even where a test names the console
# one: ending this prefix's server must not end the console programs' server.
ordner=$(readlink -f "$programm")
[ -d "$ordner" ] || ordner=$(dirname "$ordner")
while [ "$ordner" != / ] && [ ! -f "$ordner/CMakeCache.txt" ]; do ordner=$(dirname "$ordner"); done
[ "$ordner" = / ] && ordner=${TMPDIR:-/tmp}/rotwendler-wine-$(id -u)
export WINEPREFIX=$ordner/wine-fenster
export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
mkdir -p "$WINEPREFIX"
exec 9>"$WINEPREFIX.lock"
flock 9
if [ ! -f "$WINEPREFIX/system.reg" ]; then
  (unset DISPLAY WAYLAND_DISPLAY; wineboot -i && wineserver -w) </dev/null >/dev/null 2>&1 9>&- || true
fi
[ -d "$programm" ] && exit 0
# Wine ends before its display does. The lock stays with this script, not
# with Wine's server.
status=0
xvfb-run -a -s "-screen 0 1280x800x24" bash -c '
  status=0
  wine "$@" || status=$?
  wineserver -k 2>/dev/null
  wineserver -w 2>/dev/null
  exit $status' _ "$programm" "$@" 9>&- || status=$?
exit $status
