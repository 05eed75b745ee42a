// The image button: a picture that darkens while a mouse button is held on it
// and brightens again on release, leaving the windows' teal background alone.
#pragma once

#include "plattform/bmp.h"
#include "plattform/steuerelemente.h"

#include <cstdint>
#include <string>

class TEImage : public plattform::TImage {
public:
    using TImage::TImage;

    // Teal (red 0, green 128, blue 128): the background of all the program's windows.
    static constexpr std::uint32_t Hintergrundfarbe = 0x008080;
    static constexpr double Druckfaktor = 0.909090909;
    static constexpr double Loslassfaktor = 1.1;

    // Keeps the file's pixels for the press effect. Throws EFOpenError or, for
    // anything but a 24-bit bitmap, plattform::Fehler.
    void LoadFromFile(const std::string& pfad);

    // Scales every channel of every pixel that is not `Ausnahmefarbe` (0xRRGGBB)
    // by `Faktor`, rounding half to even in extended precision and clipping at
    // 255, then reports the picture as changed so that it is drawn again.
    void helligkeit_aendern(plattform::Bitmap& Bitmap, double Faktor, std::uint32_t Ausnahmefarbe);

    // Any mouse button, pressed and released on the picture.
    void MouseDown();
    void MouseUp();
};
