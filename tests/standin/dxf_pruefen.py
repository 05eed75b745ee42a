"""Reads a DXF file with ezdxf, audits it and checks the entity kinds it must hold.

    dxf_pruefen.py DATEI [ART=ANZAHL ...]

Exit status 0 when ezdxf reads the file, its audit finds no error and fixes
nothing, and model space holds at least ANZAHL entities of each ART
(LINE, ARC, CIRCLE, LWPOLYLINE, TEXT, INSERT, ...).
"""
import sys

import ezdxf
from ezdxf import recover


def probleme(datei):
    """What keeps the file from being clean: read errors, audit errors and
    fixes; empty for a clean file. Also the document, None when unreadable."""
    try:
        doc, auditor = recover.readfile(datei)
    except (IOError, ezdxf.DXFStructureError) as fehler:
        return [f"{datei}: nicht lesbar: {fehler}"], None
    gefunden = [f"Fehler beim Lesen: {e.message}" for e in auditor.errors]
    gefunden += [f"Beim Lesen korrigiert: {e.message}" for e in auditor.fixes]
    pruefung = doc.audit()
    gefunden += [f"Prüfung: Fehler: {e.message}" for e in pruefung.errors]
    gefunden += [f"Prüfung: korrigiert: {e.message}" for e in pruefung.fixes]
    return gefunden, doc


def main() -> int:
    gefunden, doc = probleme(sys.argv[1])
    if doc is not None:
        modell = doc.modelspace()
        for forderung in sys.argv[2:]:
            art, anzahl = forderung.split("=")
            zahl = len(modell.query(art))
            if zahl < int(anzahl):
                gefunden.append(f"{art}: {zahl} statt mindestens {anzahl}")
    for problem in gefunden:
        print(problem)
    return 1 if gefunden else 0


if __name__ == "__main__":
    sys.exit(main())
