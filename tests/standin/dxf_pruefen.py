"""Reads a DXF file with ezdxf, audits it and checks the entity kinds it must hold.

    dxf_pruefen.py DATEI [ART=ANZAHL ...]

Exit status 0 when ezdxf reads the file, its audit finds no error and fixes
nothing, and model space holds at least ANZAHL entities of each ART
(LINE, ARC, CIRCLE, LWPOLYLINE, TEXT, INSERT, ...).
"""
import sys

import ezdxf
from ezdxf import recover


def main() -> int:
    datei = sys.argv[1]
    try:
        doc, auditor = recover.readfile(datei)
    except (IOError, ezdxf.DXFStructureError) as fehler:
        print(f"{datei}: nicht lesbar: {fehler}")
        return 1
    probleme = 0
    for eintrag in auditor.errors:
        print(f"Fehler beim Lesen: {eintrag.message}")
        probleme += 1
    for eintrag in auditor.fixes:
        print(f"Beim Lesen korrigiert: {eintrag.message}")
        probleme += 1
    pruefung = doc.audit()
    for eintrag in pruefung.errors:
        print(f"Prüfung: Fehler: {eintrag.message}")
        probleme += 1
    for eintrag in pruefung.fixes:
        print(f"Prüfung: korrigiert: {eintrag.message}")
        probleme += 1
    modell = doc.modelspace()
    for forderung in sys.argv[2:]:
        art, anzahl = forderung.split("=")
        gefunden = len(modell.query(art))
        if gefunden < int(anzahl):
            print(f"{art}: {gefunden} statt mindestens {anzahl}")
            probleme += 1
    return 1 if probleme else 0


if __name__ == "__main__":
    sys.exit(main())
