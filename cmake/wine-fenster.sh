#!/usr/bin/env bash
# Runs a Windows program of the cross build that opens windows: under Wine, on
# a virtual display of its own (Xvfb), in a Wine prefix kept for window
# programs, whose server ends with the run so that no Wine process outlives
# the display it drew on:
#   wine-fenster.sh PROGRAMM.exe ARGUMENTE...
set -euo pipefail
programm=$(readlink -f "$1")
shift
ordner=$(dirname "$programm")
while [ "$ordner" != / ] && [ ! -f "$ordner/CMakeCache.txt" ]; do ordner=$(dirname "$ordner"); done
[ "$ordner" = / ] && ordner=${TMPDIR:-/tmp}/rotwendler-wine-$(id -u)
export WINEPREFIX=$ordner/wine-fenster WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
mkdir -p "$WINEPREFIX"
# One window program at a time in this prefix.
exec 9>"$WINEPREFIX.lock"
flock 9
[ -f "$WINEPREFIX/system.reg" ] || { wineboot -i && wineserver -w; } </dev/null >/dev/null 2>&1
status=0
xvfb-run -a -s "-screen 0 1280x800x24" wine "$programm" "$@" || status=$?
wineserver -k 2>/dev/null || true
wineserver -w 2>/dev/null || true
exit $status
