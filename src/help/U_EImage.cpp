#include "help/U_EImage.h"

#include <cfenv>
#include <cmath>

void TEImage::LoadFromFile(const std::string& pfad) { Bild_setzen(pfad, {}, plattform::Bmp_laden(pfad)); }

namespace {

// The product in extended precision, to the nearest integer with an exact half
// to the even neighbour; 1.1 as a double lies a little above 1.1, so 5 * 1.1
// gives 6 and not the 5 that double precision would round 5.5 to.
std::uint8_t skalieren(std::uint8_t wert, double faktor) {
    const long double produkt = static_cast<long double>(wert) * static_cast<long double>(faktor);
    const long double gerundet = std::nearbyint(produkt);
    return gerundet > 255.0L ? std::uint8_t{255} : static_cast<std::uint8_t>(gerundet);
}

}  // namespace

void TEImage::helligkeit_aendern(plattform::Bitmap& Bitmap, double Faktor, std::uint32_t Ausnahmefarbe) {
    const int rundung = std::fegetround();
    std::fesetround(FE_TONEAREST);
    for (int y = 0; y < Bitmap.Hoehe; ++y) {
        for (int x = 0; x < Bitmap.Breite; ++x) {
            if (Picture().Farbe(x, y) == Ausnahmefarbe) continue;
            std::uint8_t* punkt = Bitmap.Bildpunkt(x, y);  // blue, green, red
            const std::uint8_t rot = skalieren(punkt[2], Faktor);
            const std::uint8_t blau = skalieren(punkt[0], Faktor);
            const std::uint8_t gruen = skalieren(punkt[1], Faktor);
            punkt[0] = blau;
            punkt[1] = gruen;
            punkt[2] = rot;
        }
    }
    std::fesetround(rundung);
    geaendert();
}

void TEImage::MouseDown() { helligkeit_aendern(Bildpunkte(), Druckfaktor, Hintergrundfarbe); }

void TEImage::MouseUp() { helligkeit_aendern(Bildpunkte(), Loslassfaktor, Hintergrundfarbe); }
