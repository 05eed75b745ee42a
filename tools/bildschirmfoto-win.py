#!/usr/bin/python3
"""Screen and keyboard of an X display for tools/bildschirmfoto-win.sh.

  bildschirmfoto-win.py foto BILD.png      saves the whole screen
  bildschirmfoto-win.py taste ctrl+Tab     presses a key (with modifiers)

Under Xvfb no screenshot program of a desktop is at hand: the picture comes
through Pillow, the key through the XTest extension.
"""
import ctypes
import os
import sys


def foto(datei):
    from PIL import ImageGrab
    ImageGrab.grab(xdisplay=os.environ.get("DISPLAY")).save(datei, "PNG")


def taste(folge):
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
    anzeige = x11.XOpenDisplay(None)
    if not anzeige:
        sys.exit("bildschirmfoto-win.py: keine X-Anzeige")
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
    if len(sys.argv) != 3 or sys.argv[1] not in ("foto", "taste"):
        sys.exit(__doc__)
    (foto if sys.argv[1] == "foto" else taste)(sys.argv[2])
