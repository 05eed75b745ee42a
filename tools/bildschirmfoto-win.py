#!/usr/bin/python3
"""Screen and keyboard of an X display for tools/bildschirmfoto-win.sh.

  bildschirmfoto-win.py foto BILD.png      saves the whole screen
  bildschirmfoto-win.py taste ctrl+Tab     presses a key (with modifiers)
  bildschirmfoto-win.py klick 200,120      clicks the left mouse button there

Under Xvfb no screenshot program of a desktop is at hand: the picture comes
through Pillow, the key through the XTest extension.
"""
import ctypes
import os
import sys


def foto(datei):
    from PIL import ImageGrab
    ImageGrab.grab(xdisplay=os.environ.get("DISPLAY")).save(datei, "PNG")


def anzeige_oeffnen():
    x11 = ctypes.CDLL("libX11.so.6")
    xtst = ctypes.CDLL("libXtst.so.6")
    x11.XOpenDisplay.restype = ctypes.c_void_p
    x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
    x11.XStringToKeysym.restype = ctypes.c_ulong
    x11.XStringToKeysym.argtypes = [ctypes.c_char_p]
    x11.XKeysymToKeycode.restype = ctypes.c_ubyte
    x11.XKeysymToKeycode.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
    x11.XFlush.argtypes = [ctypes.c_void_p]
    x11.XCloseDisplay.argtypes = [ctypes.c_void_p]
    xtst.XTestFakeKeyEvent.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_int, ctypes.c_ulong]
    xtst.XTestFakeButtonEvent.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_int, ctypes.c_ulong]
    xtst.XTestFakeMotionEvent.argtypes = [ctypes.c_void_p, ctypes.c_int, ctypes.c_int, ctypes.c_int, ctypes.c_ulong]
    anzeige = x11.XOpenDisplay(None)
    if not anzeige:
        sys.exit("bildschirmfoto-win.py: keine X-Anzeige")
    return x11, xtst, anzeige


def klick(ort):
    x11, xtst, anzeige = anzeige_oeffnen()
    x, y = (int(wert) for wert in ort.split(","))
    xtst.XTestFakeMotionEvent(anzeige, -1, x, y, 0)
    xtst.XTestFakeButtonEvent(anzeige, 1, 1, 0)
    xtst.XTestFakeButtonEvent(anzeige, 1, 0, 50)
    x11.XFlush(anzeige)
    x11.XCloseDisplay(anzeige)


def taste(folge):
    x11, xtst, anzeige = anzeige_oeffnen()
    namen = {"ctrl": "Control_L", "shift": "Shift_L", "alt": "Alt_L"}
    codes = []
    for name in folge.split("+"):
        keysym = x11.XStringToKeysym(namen.get(name.lower(), name).encode())
        if not keysym:
            sys.exit(f"bildschirmfoto-win.py: unbekannte Taste {name}")
        codes.append(x11.XKeysymToKeycode(anzeige, keysym))
    for code in codes:
        xtst.XTestFakeKeyEvent(anzeige, code, 1, 0)
    for code in reversed(codes):
        xtst.XTestFakeKeyEvent(anzeige, code, 0, 0)
    x11.XFlush(anzeige)
    x11.XCloseDisplay(anzeige)


if __name__ == "__main__":
    befehle = {"foto": foto, "taste": taste, "klick": klick}
    if len(sys.argv) != 3 or sys.argv[1] not in befehle:
        sys.exit(__doc__)
    befehle[sys.argv[1]](sys.argv[2])
