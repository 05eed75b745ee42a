#!/usr/bin/env bash
# Runs a Windows console program of the cross build under Wine, without a
# display and without Wine's debug chatter:
#   wine-ausfuehren.sh PROGRAMM.exe ARGUMENTE...
#   wine-ausfuehren.sh BUILDORDNER          only prepares the build's Wine
# The Wine prefix is private to the build (WINEPREFIX overrides it) and made
# once, under a lock, so that test programs started at the same time do not race
# to create it.
set -euo pipefail
programm=$1
shift
if [ -z "${WINEPREFIX:-}" ]; then
  ordner=$(readlink -f "$programm")
  [ -d "$ordner" ] || ordner=$(dirname "$ordner")
  while [ "$ordner" != / ] && [ ! -f "$ordner/CMakeCache.txt" ]; do ordner=$(dirname "$ordner"); done
  [ "$ordner" = / ] && ordner=${TMPDIR:-/tmp}/rotwendler-wine-$(id -u)
  export WINEPREFIX=$ordner/wine
fi
export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
unset DISPLAY WAYLAND_DISPLAY
mkdir -p "$WINEPREFIX"
# A server that stays a minute after the last program spares each test the
# start of Wine's services. The services are started here, apart from the
# program: started by it, they would hold its output open until they end.
flock -o "$WINEPREFIX.lock" sh -c '
  [ -f "$WINEPREFIX/system.reg" ] || { wineboot -i && wineserver -w; }
  if wineserver -p60; then wine cmd /c exit; fi' </dev/null >/dev/null 2>&1 || true
[ -d "$programm" ] && exit 0
exec wine "$programm" "$@"
