#!/usr/bin/python3
"""Draws the pictures of the page "Isobemassung": the axis picture that fills
the page and the pictures of the six dimensioning commands (each shared by the
command's two buttons), as 24-bit BMPs into ORDNER, for the build to put into
the program.

The buttons' places on the page are fixed; the axis picture is drawn so that
each pair of buttons sits on a guide line across the axis it dimensions.

Run with Debian's python3, python3-pil and fonts-dejavu-core (on Windows,
MSYS2's python, python-pillow and ttf-dejavu):
    /usr/bin/python3 tools/isobilder.py ORDNER
"""
import math
import pathlib
import sys

from PIL import Image, ImageDraw, ImageFont

# Debian's fonts-dejavu-core, or MSYS2's ttf-dejavu beside its Python on Windows.
SCHRIFTORDNER = next((ordner for ordner in (pathlib.Path("/usr/share/fonts/truetype/dejavu"),
                                            pathlib.Path(sys.prefix) / "share" / "fonts" / "TTF")
                      if (ordner / "DejaVuSans.ttf").exists()), None)
SCHRIFT = "DejaVuSans.ttf"
SCHRIFT_FETT = "DejaVuSans-Bold.ttf"
FEIN = 4  # drawn this many times larger, then scaled down smoothly

TUERKIS = (0, 128, 128)
GELB = (255, 255, 0)
WEISS = (255, 255, 255)
ROT = (200, 0, 0)
DUNKEL = (40, 40, 40)

# Unit vectors of the isometric axes on the screen (y grows downwards).
ACHSE = {
    "X": (math.cos(math.radians(30)), math.sin(math.radians(30))),
    "Y": (-math.cos(math.radians(30)), math.sin(math.radians(30))),
    "Z": (0.0, -1.0),
}
EBENENFARBE = {"XZ": (150, 200, 235), "YZ": (165, 225, 165), "XY": (245, 205, 150)}

# Command: measured axis, axis of the extension lines.
BEFEHLE = {
    "Mzx": ("Z", "X"), "Mzy": ("Z", "Y"),
    "Mxv": ("X", "Z"), "Mxh": ("X", "Y"),
    "Myv": ("Y", "Z"), "Myh": ("Y", "X"),
}
# Left and top of both buttons of each command on the page; buttons are 50 x 50.
KNOPFPLAETZE = {
    "Mzx": ((362, 94), (530, 178)), "Mzy": ((402, 152), (492, 116)),
    "Myv": ((240, 346), (242, 568)), "Myh": ((198, 428), (292, 486)),
    "Mxv": ((650, 344), (648, 570)), "Mxh": ((598, 480), (696, 432)),
}
KNOPF = 50
SEITE = (1000, 670)
URSPRUNG = (471, 365)


def ebene(a, b):
    return "".join(sorted(a + b, key="XYZ".index))


def punkt(p, *summanden):
    x, y = p
    for faktor, achse in summanden:
        x += faktor * ACHSE[achse][0]
        y += faktor * ACHSE[achse][1]
    return (x, y)


def fein(p):
    return (p[0] * FEIN, p[1] * FEIN)


def schrift(datei, groesse):
    return ImageFont.truetype(str(SCHRIFTORDNER / datei), groesse * FEIN)


def linie(zeichnung, a, b, farbe, breite, gestrichelt=False):
    if not gestrichelt:
        zeichnung.line([fein(a), fein(b)], fill=farbe, width=round(breite * FEIN))
        return
    laenge = math.dist(a, b)
    schritte = max(1, int(laenge // 8))
    for i in range(0, schritte, 2):
        t0, t1 = i / schritte, min(1.0, (i + 1) / schritte)
        p0 = (a[0] + (b[0] - a[0]) * t0, a[1] + (b[1] - a[1]) * t0)
        p1 = (a[0] + (b[0] - a[0]) * t1, a[1] + (b[1] - a[1]) * t1)
        zeichnung.line([fein(p0), fein(p1)], fill=farbe, width=round(breite * FEIN))


def pfeilspitze(zeichnung, spitze, richtung, farbe, laenge, breite):
    """A filled arrowhead at spitze, pointing along richtung (a unit vector)."""
    rx, ry = richtung
    basis = (spitze[0] - rx * laenge, spitze[1] - ry * laenge)
    quer = (-ry * breite / 2, rx * breite / 2)
    zeichnung.polygon([fein(spitze), fein((basis[0] + quer[0], basis[1] + quer[1])),
                       fein((basis[0] - quer[0], basis[1] - quer[1]))], fill=farbe)


def fertig(bild, groesse):
    return bild.resize(groesse, Image.LANCZOS).convert("RGB")


def befehlsbild(name):
    """A small isometric dimension in its plane, with the command's name below."""
    gemessen, hilfe = BEFEHLE[name]
    bild = Image.new("RGB", (KNOPF * FEIN, KNOPF * FEIN), (245, 245, 235))
    zeichnung = ImageDraw.Draw(bild)
    laenge, weite = 26.0, 13.0
    # The figure, then moved into the free area above the name.
    a = (0.0, 0.0)
    b = punkt(a, (laenge, gemessen))
    ecken = [a, b, punkt(b, (weite, hilfe)), punkt(a, (weite, hilfe))]
    xs, ys = [p[0] for p in ecken], [p[1] for p in ecken]
    dx = KNOPF / 2 - (min(xs) + max(xs)) / 2
    dy = 19.0 - (min(ys) + max(ys)) / 2
    verschoben = lambda p: (p[0] + dx, p[1] + dy)
    a, b = verschoben(a), verschoben(b)
    ecken = [verschoben(p) for p in ecken]

    zeichnung.polygon([fein(p) for p in ecken], fill=EBENENFARBE[ebene(gemessen, hilfe)])
    linie(zeichnung, a, b, DUNKEL, 2.0)                       # the measured edge
    linie(zeichnung, a, punkt(a, (weite, hilfe)), DUNKEL, 0.8)  # extension lines
    linie(zeichnung, b, punkt(b, (weite, hilfe)), DUNKEL, 0.8)
    m0, m1 = punkt(a, (weite * 0.75, hilfe)), punkt(b, (weite * 0.75, hilfe))
    linie(zeichnung, m0, m1, ROT, 1.0)                          # dimension line
    richtung = ACHSE[gemessen]
    pfeilspitze(zeichnung, m1, richtung, ROT, 4.5, 3.5)
    pfeilspitze(zeichnung, m0, (-richtung[0], -richtung[1]), ROT, 4.5, 3.5)

    text = schrift(SCHRIFT_FETT, 11)
    breite = zeichnung.textlength(name, font=text)
    zeichnung.text(((KNOPF * FEIN - breite) / 2, 37 * FEIN), name, font=text, fill=(0, 90, 90))
    zeichnung.rectangle([0, 0, KNOPF * FEIN - 1, KNOPF * FEIN - 1], outline=DUNKEL, width=FEIN)
    return fertig(bild, (KNOPF, KNOPF))


def achsenbild():
    bild = Image.new("RGB", (SEITE[0] * FEIN, SEITE[1] * FEIN), TUERKIS)
    zeichnung = ImageDraw.Draw(bild, "RGBA")
    o = URSPRUNG

    # The three planes, lightly tinted, each spanned by two axes from the origin.
    for (a, b), ausdehnung in ((("X", "Z"), 230), (("Y", "Z"), 230), (("X", "Y"), 200)):
        ecken = [o, punkt(o, (ausdehnung, a)), punkt(o, (ausdehnung, a), (ausdehnung, b)), punkt(o, (ausdehnung, b))]
        zeichnung.polygon([fein(p) for p in ecken], fill=EBENENFARBE[ebene(a, b)] + (70,))
        mitte = punkt(o, (ausdehnung * 0.55, a), (ausdehnung * 0.55, b))
        beschriftung = f"{a}-{b}-Ebene"
        klein = schrift(SCHRIFT, 15)
        breite = zeichnung.textlength(beschriftung, font=klein)
        zeichnung.text((mitte[0] * FEIN - breite / 2, mitte[1] * FEIN), beschriftung, font=klein, fill=WEISS)

    # Axes from the origin, with arrowheads and names.
    gross = schrift(SCHRIFT_FETT, 28)
    for name, laenge in (("X", 420), ("Y", 420), ("Z", 320)):
        ende = punkt(o, (laenge, name))
        linie(zeichnung, o, ende, WEISS, 3)
        pfeilspitze(zeichnung, ende, ACHSE[name], WEISS, 18, 12)
        beschriftung = punkt(ende, (22, name))
        zeichnung.text((beschriftung[0] * FEIN - 9 * FEIN, beschriftung[1] * FEIN - 16 * FEIN), name, font=gross, fill=GELB)

    # Each command's two buttons sit on a guide line across its axis.
    for name, (eins, zwei) in KNOPFPLAETZE.items():
        m1 = (eins[0] + KNOPF / 2, eins[1] + KNOPF / 2)
        m2 = (zwei[0] + KNOPF / 2, zwei[1] + KNOPF / 2)
        linie(zeichnung, m1, m2, GELB, 2, gestrichelt=True)

    titel = schrift(SCHRIFT_FETT, 22)
    zeichnung.text((640 * FEIN, 40 * FEIN), "Isometrische Bemaßung", font=titel, fill=GELB)
    erklaerung = schrift(SCHRIFT, 15)
    for zeile, text in enumerate(("Z senkrecht, X nach rechts unten (-30°),",
                                  "Y nach links unten (210°).",
                                  "Jeder Befehl hat zwei gleiche Schalter,",
                                  "je einen auf beiden Seiten seiner Achse.")):
        zeichnung.text((640 * FEIN, (80 + 22 * zeile) * FEIN), text, font=erklaerung, fill=WEISS)
    return fertig(bild, SEITE)


def main():
    if len(sys.argv) != 2:
        sys.exit("Aufruf: isobilder.py ORDNER")
    if SCHRIFTORDNER is None:
        sys.exit("isobilder.py: keine DejaVu-Schriften (fonts-dejavu-core)")
    ziel = pathlib.Path(sys.argv[1])
    ziel.mkdir(parents=True, exist_ok=True)
    achsenbild().save(ziel / "Isobemassung.bmp")
    for name in BEFEHLE:
        befehlsbild(name).save(ziel / f"{name}.bmp")


if __name__ == "__main__":
    main()
