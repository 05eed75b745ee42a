#!/usr/bin/env bash
# Builds Rotwendler and starts it on the sample installation.
#   ./start.sh                 the program window (without a display: the sample script, headless)
#   ./start.sh --skript FILE   runs a script headless (FILE - reads standard input)
set -euo pipefail
cd "$(dirname "$0")"
./setup.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j "$(nproc)" --target rotwendler >&2

programm=build/Rotwendler/rotwendler
if [ $# -eq 0 ]; then
  if [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}${QT_QPA_PLATFORM:-}" ]; then
    echo "start.sh: Kein Bildschirm vorhanden (DISPLAY ist leer); das Beispielskript installation/Beispiel.skript läuft ohne Fenster." >&2
    exec "$programm" --skript installation/Beispiel.skript
  fi
  exec "$programm"
fi
if [ "$1" = "--skript" ] && [ $# -eq 2 ] && [ "$2" != "-" ]; then
  exec "$programm" --skript "$(realpath "$2")"
fi
exec "$programm" "$@"
