"""A small raster picture: lines of one or two pixels, solid or dashed in pixel
steps, written as a 24-bit Windows bitmap (BITMAPINFOHEADER, rows bottom-up,
each row padded to four bytes)."""

import math
import struct


class Rasterbild:
    def __init__(self, breite, hoehe, grund):
        self.breite, self.hoehe = breite, hoehe
        self.pixel = [[grund] * breite for _ in range(hoehe)]

    def setzen(self, x, y, farbe):
        if 0 <= x < self.breite and 0 <= y < self.hoehe:
            self.pixel[y][x] = farbe

    def tupfen(self, x, y, farbe, dicke):
        """A dot of `dicke` pixels at picture coordinates (x right, y down).
        Coordinates are rounded first, so that the last digits of a
        computation cannot move a dot that lies on a pixel border."""
        x, y = round(x - (dicke - 1) / 2, 6), round(y - (dicke - 1) / 2, 6)
        x0, y0 = int(math.floor(x + 0.5)), int(math.floor(y + 0.5))
        for dy in range(dicke):
            for dx in range(dicke):
                self.setzen(x0 + dx, y0 + dy, farbe)

    def zug(self, punkte, farbe, dicke=1, muster=None, phase=0.0):
        """Polyline through picture points; `muster` is a list of on/off
        lengths in pixels that runs on across the vertices. Returns the phase
        at the end, so that pieces of one curve continue the pattern."""
        periode = sum(muster) if muster else 0
        for (xa, ya), (xb, yb) in zip(punkte, punkte[1:]):
            laenge = math.hypot(xb - xa, yb - ya)
            schritte = max(1, int(math.ceil(laenge * 3)))
            for i in range(schritte + 1):
                t = i / schritte
                if not muster or self._an(muster, (phase + t * laenge) % periode):
                    self.tupfen(xa + t * (xb - xa), ya + t * (yb - ya), farbe, dicke)
            phase += laenge
        return phase

    @staticmethod
    def _an(muster, stelle):
        for i, laenge in enumerate(muster):
            if stelle < laenge:
                return i % 2 == 0
            stelle -= laenge
        return False

    def rahmen(self, farbe, dicke):
        for d in range(dicke):
            for x in range(self.breite):
                self.setzen(x, d, farbe)
                self.setzen(x, self.hoehe - 1 - d, farbe)
            for y in range(self.hoehe):
                self.setzen(d, y, farbe)
                self.setzen(self.breite - 1 - d, y, farbe)

    def bmp(self):
        zeilenlaenge = (self.breite * 3 + 3) // 4 * 4
        daten = bytearray()
        for zeile in reversed(self.pixel):
            for r, g, b in zeile:
                daten += bytes((b, g, r))
            daten += bytes(zeilenlaenge - self.breite * 3)
        kopf = struct.pack("<2sIHHI", b"BM", 54 + len(daten), 0, 0, 54)
        info = struct.pack("<IiiHHIIiiII", 40, self.breite, self.hoehe, 1, 24, 0, len(daten), 2835, 2835, 0, 0)
        return kopf + info + bytes(daten)

    def speichern(self, pfad):
        with open(pfad, "wb") as datei:
            datei.write(self.bmp())
