"""The sample installation's catalogue as the program reads it: norms, component
lists, PN/DN/girder-size lists, and for each component the line modes, views
and project templates it offers. Also the script lines that select a
component on the page "Starten" and press one of its picture buttons.

Files are Windows-1252 (or UTF-8 with a byte-order mark) with CR LF; table
files split at ";" without quoting, as the program's table loader does."""

import os
from dataclasses import dataclass

GRUPPENKNOPF = {"Armaturen": "B_ArmaturenClick", "Flansche": "B_FlanscheClick",
                "Rohrbauteile": "B_RohrbauteileClick", "Lager": "B_LagerClick",
                "Symbole": "B_SymboleClick", "Stahlbau": "B_StahlbauClick"}
DREHUNGEN = ("0", "90", "180", "270")


def text_lesen(pfad):
    with open(pfad, "rb") as datei:
        roh = datei.read()
    if roh.startswith(b"\xef\xbb\xbf"):
        return roh[3:].decode("utf-8")
    return roh.decode("cp1252")


def zeilen_lesen(pfad):
    """Line list: one item per line; a final line break adds no item."""
    text = text_lesen(pfad).replace("\r\n", "\n").replace("\r", "\n")
    if text.endswith("\n"):
        text = text[:-1]
    return text.split("\n") if text else []


def tabelle_lesen(pfad):
    return [zeile.split(";") for zeile in zeilen_lesen(pfad)]


def knopfnummer(ansicht, drehung):
    """Number n of SpeedButton n for a view (1..7) and a rotation text; None
    stands for the user-angle row."""
    reihe = 5 if drehung is None else DREHUNGEN.index(drehung) + 1
    if ansicht == 7:
        return 30 + reihe if reihe <= 4 else 35
    return 4 * (ansicht - 1) + reihe if reihe <= 4 else 24 + ansicht


@dataclass
class Bauteil:
    norm: str
    gruppe: str
    name: str
    strichart: int
    ansichten: int
    dn2: bool
    pn: bool
    code: str
    bild: str

    @property
    def stahlbau(self):
        return self.gruppe == "Stahlbau"

    def strichmodi(self):
        """The line modes the component is drawn in ("1" single-line, "3" three-line)."""
        if self.strichart == 1:
            return ["1"]
        if self.strichart == 2:
            return ["3"]
        if self.strichart == 3:
            return ["1", "3"]
        return [str(self.strichart)]

    def ansichtsliste(self):
        return list(range(1, max(1, self.ansichten) + 1))

    def projektdatei(self, strich, ansicht):
        mitte = "" if self.stahlbau else f"{strich}-"
        return f"{self.code}-{mitte}{ansicht}.PRO"

    def bilddatei(self, strich, ansicht, drehung):
        return f"{self.bild}-{strich}-{ansicht}-{drehung}.bmp"


class Katalog:
    def __init__(self, installation):
        self.ordner = installation

    def pfad(self, *teile):
        return os.path.join(self.ordner, *teile)

    def normen(self):
        return zeilen_lesen(self.pfad("System", "NORM.CSV"))

    def bauteile(self, norm):
        zeilen = tabelle_lesen(self.pfad("System", f"{norm}-Bauteile.CSV"))
        liste = []
        for z in zeilen[1:]:
            z = z + [""] * (8 - len(z))
            if z[0] not in GRUPPENKNOPF:
                continue
            liste.append(Bauteil(norm, z[0], z[1], int(z[2]), int(z[3]), z[4] == "J", z[5] == "J", z[6], z[7]))
        return liste

    def pn(self, norm):
        return zeilen_lesen(self.pfad("System", f"{norm}-PN.CSV"))

    def dn(self, norm):
        return zeilen_lesen(self.pfad("System", f"{norm}-DN.CSV"))

    def traeger(self, bauteil):
        return zeilen_lesen(self.pfad("System", f"{bauteil.name}-NG.CSV"))


def wort(text):
    """A script word; quoted when it holds a blank, a quote or a backslash."""
    if text and not any(c in text for c in ' "\\'):
        return text
    return '"' + text.replace("\\", "\\\\").replace('"', '\\"') + '"'


def auswahl_zeilen(bauteil, dn1, dn2=None, pn=None, einstrich="0", traeger=None):
    """Script lines that select the component and its sizes as a user would."""
    zeilen = [f"waehle LB_Norm {wort(bauteil.norm)}", "LB_NormClick",
              GRUPPENKNOPF[bauteil.gruppe],
              f"waehle LB_Bauteile {wort(bauteil.name)}", "LB_BauteileClick"]
    if traeger is not None:
        zeilen += [f"waehle LB_Traegerdim {wort(traeger)}", "LB_TraegerdimClick"]
    if pn is not None:
        zeilen += [f"waehle LB_PN {wort(pn)}", "LB_PNClick"]
    if dn2 is not None:
        zeilen += [f"waehle LB_DN2 {wort(dn2)}", "LB_DN2Click"]
    zeilen += [f"waehle LB_DN1 {wort(dn1)}", "LB_DN1Click",
               f"waehle LB_Einstrich {wort(einstrich)}", "LB_EinstrichClick"]
    return zeilen


def einstrich_fuer(bauteil, strich, dn_liste):
    """Single-line limit that gives the line mode: the largest diameter makes
    every diameter single-line, "0" none."""
    return dn_liste[-1] if bauteil.strichart == 3 and strich == "1" else "0"
