// 24-bit Windows bitmaps: the picture format of the program's buttons.
//
// Only uncompressed pictures of 24 bits per pixel are read; anything else is
// refused with a message naming the file.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace plattform {

// Pixels row by row from the top, three bytes each in the order blue, green, red.
struct Bitmap {
    int Breite = 0;
    int Hoehe = 0;
    std::vector<std::uint8_t> Pixel;

    // 0xRRGGBB of the pixel at (x, y); the caller keeps inside the picture.
    std::uint32_t Farbe(int x, int y) const;
    std::uint8_t* Bildpunkt(int x, int y) { return &Pixel[Stelle(x, y)]; }
    bool operator==(const Bitmap&) const = default;

private:
    std::size_t Stelle(int x, int y) const {
        return (static_cast<std::size_t>(y) * static_cast<std::size_t>(Breite) + static_cast<std::size_t>(x)) * 3;
    }
};

// An empty picture of that size, filled with one colour (0xRRGGBB).
Bitmap Bitmap_anlegen(int breite, int hoehe, std::uint32_t farbe);

// Throws Fehler naming `datei` when the bytes are no 24-bit bitmap.
Bitmap Bmp_lesen(std::string_view bytes, const std::string& datei);
std::string Bmp_schreiben(const Bitmap& bild);

// File forms; they throw EFOpenError, EFCreateError or Fehler.
Bitmap Bmp_laden(const std::string& pfad);
void Bmp_speichern(const std::string& pfad, const Bitmap& bild);

}  // namespace plattform
