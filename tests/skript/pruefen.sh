#!/usr/bin/env bash
# Runs one script on a private copy of an installation and compares what the
# program printed (and its exit status) with the expected text.
#   pruefen.sh PROGRAMM INSTALLATION SKRIPT ERWARTET
set -euo pipefail
programm=$1 installation=$2 skript=$3 erwartet=$4

ordner=$(mktemp -d)
trap 'chmod -R u+w "$ordner"; rm -rf "$ordner"' EXIT
cp -r "$installation/." "$ordner/inst"
rm -f "$ordner/inst/$(basename "$programm")"

status=0
ROTWENDLER_PROGRAMMPFAD="$ordner/inst/" "$programm" --skript "$skript" >"$ordner/aus" 2>&1 || status=$?
echo "Status $status" >>"$ordner/aus"
# The private folder's name differs in every run.
sed "s|$ordner/inst/|<PROGRAMMPFAD>/|g" "$ordner/aus" | diff -u "$erwartet" -
