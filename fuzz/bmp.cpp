// The bitmap reader on any bytes: it takes the picture or refuses it with the
// platform's error, and a picture it takes is written and read back unchanged.
#include "Fuzzhilfe.h"

#include "plattform/bmp.h"
#include "plattform/fehler.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
    plattform::Bitmap bild;
    try {
        bild = plattform::Bmp_lesen(fuzz::Bytes(daten, groesse), "Fuzz.bmp");
    } catch (const plattform::Fehler&) {
        return 0;
    }
    fuzz::Sicherstellen(bild.Pixel.size() == static_cast<std::size_t>(bild.Breite) * static_cast<std::size_t>(bild.Hoehe) * 3,
                        "drei Bytes je Bildpunkt");
    fuzz::Sicherstellen(plattform::Bmp_lesen(plattform::Bmp_schreiben(bild), "Fuzz.bmp") == bild, "geschriebenes Bild liest sich gleich");
    return 0;
}
