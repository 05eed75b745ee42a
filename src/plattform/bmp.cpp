#include "plattform/bmp.h"

#include "plattform/fehler.h"
#include "plattform/textdatei.h"


namespace plattform {

namespace {

constexpr std::size_t Dateikopf = 14;
constexpr std::size_t Infokopf = 40;

std::uint32_t lesen32(std::string_view b, std::size_t stelle) {
    std::uint32_t wert = 0;
    for (std::size_t i = 4; i-- > 0;) wert = (wert << 8) | static_cast<std::uint8_t>(b[stelle + i]);
    return wert;
}

std::uint16_t lesen16(std::string_view b, std::size_t stelle) {
    return static_cast<std::uint16_t>(static_cast<std::uint8_t>(b[stelle]) | static_cast<std::uint8_t>(b[stelle + 1]) << 8);
}

void schreiben32(std::string& b, std::uint32_t wert) {
    for (int i = 0; i < 4; ++i) b.push_back(static_cast<char>((wert >> (8 * i)) & 0xFF));
}

void schreiben16(std::string& b, std::uint16_t wert) {
    b.push_back(static_cast<char>(wert & 0xFF));
    b.push_back(static_cast<char>(wert >> 8));
}

// Rows are padded to a multiple of four bytes.
std::size_t Zeilenlaenge(int breite) { return (static_cast<std::size_t>(breite) * 3 + 3) & ~std::size_t{3}; }

}  // namespace

std::uint32_t Bitmap::Farbe(int x, int y) const {
    const std::size_t s = Stelle(x, y);
    return static_cast<std::uint32_t>(Pixel[s + 2]) << 16 | static_cast<std::uint32_t>(Pixel[s + 1]) << 8 | Pixel[s];
}

Bitmap Bitmap_anlegen(int breite, int hoehe, std::uint32_t farbe) {
    Bitmap bild{breite, hoehe, {}};
    bild.Pixel.reserve(static_cast<std::size_t>(breite) * static_cast<std::size_t>(hoehe) * 3);
    for (int i = 0; i < breite * hoehe; ++i) {
        bild.Pixel.push_back(static_cast<std::uint8_t>(farbe & 0xFF));
        bild.Pixel.push_back(static_cast<std::uint8_t>((farbe >> 8) & 0xFF));
        bild.Pixel.push_back(static_cast<std::uint8_t>((farbe >> 16) & 0xFF));
    }
    return bild;
}

Bitmap Bmp_lesen(std::string_view b, const std::string& datei) {
    auto ungueltig = [&](const std::string& grund) { return Fehler("Datei \"" + datei + "\" ist keine gültige 24-Bit-Bitmap: " + grund); };
    if (b.size() < Dateikopf + Infokopf || b[0] != 'B' || b[1] != 'M') throw ungueltig("Dateikopf fehlt");
    const std::uint32_t daten = lesen32(b, 10);
    const std::uint32_t kopf = lesen32(b, 14);
    if (kopf < Infokopf) throw ungueltig("unbekannter Bildkopf");
    const auto breite = static_cast<std::int32_t>(lesen32(b, 18));
    const auto hoehe_roh = static_cast<std::int32_t>(lesen32(b, 22));
    if (lesen16(b, 28) != 24) throw ungueltig(std::to_string(lesen16(b, 28)) + " Bit je Bildpunkt");
    if (lesen32(b, 30) != 0) throw ungueltig("komprimiert");
    // A negative height stores the rows from the top.
    const bool von_oben = hoehe_roh < 0;
    const std::int64_t hoehe = von_oben ? -static_cast<std::int64_t>(hoehe_roh) : hoehe_roh;
    constexpr std::int64_t hoechstens = 1 << 15;
    if (breite <= 0 || hoehe <= 0 || breite > hoechstens || hoehe > hoechstens) throw ungueltig("unzulässige Größe");
    const std::size_t zeile = Zeilenlaenge(breite);
    if (daten > b.size() || (b.size() - daten) / zeile < static_cast<std::size_t>(hoehe)) throw ungueltig("Bilddaten zu kurz");

    Bitmap bild{breite, static_cast<int>(hoehe), {}};
    bild.Pixel.reserve(static_cast<std::size_t>(breite) * static_cast<std::size_t>(hoehe) * 3);
    for (int y = 0; y < bild.Hoehe; ++y) {
        const std::size_t quelle = daten + zeile * static_cast<std::size_t>(von_oben ? y : bild.Hoehe - 1 - y);
        const auto* anfang = reinterpret_cast<const std::uint8_t*>(b.data() + quelle);
        bild.Pixel.insert(bild.Pixel.end(), anfang, anfang + static_cast<std::size_t>(breite) * 3);
    }
    return bild;
}

std::string Bmp_schreiben(const Bitmap& bild) {
    const std::size_t zeile = Zeilenlaenge(bild.Breite);
    const std::size_t groesse = zeile * static_cast<std::size_t>(bild.Hoehe);
    std::string b;
    b.reserve(Dateikopf + Infokopf + groesse);
    b += "BM";
    schreiben32(b, static_cast<std::uint32_t>(Dateikopf + Infokopf + groesse));
    schreiben32(b, 0);
    schreiben32(b, Dateikopf + Infokopf);
    schreiben32(b, Infokopf);
    schreiben32(b, static_cast<std::uint32_t>(bild.Breite));
    schreiben32(b, static_cast<std::uint32_t>(bild.Hoehe));  // bottom-up, as most programs write it
    schreiben16(b, 1);
    schreiben16(b, 24);
    schreiben32(b, 0);
    schreiben32(b, static_cast<std::uint32_t>(groesse));
    schreiben32(b, 2835);  // 72 dpi
    schreiben32(b, 2835);
    schreiben32(b, 0);
    schreiben32(b, 0);
    for (int y = bild.Hoehe - 1; y >= 0; --y) {
        const auto* anfang = bild.Pixel.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(bild.Breite) * 3;
        b.append(reinterpret_cast<const char*>(anfang), static_cast<std::size_t>(bild.Breite) * 3);
        b.append(zeile - static_cast<std::size_t>(bild.Breite) * 3, '\0');
    }
    return b;
}

Bitmap Bmp_laden(const std::string& pfad) { return Bmp_lesen(Datei_lesen(pfad), pfad); }

void Bmp_speichern(const std::string& pfad, const Bitmap& bild) { Datei_ersetzen(pfad, Bmp_schreiben(bild)); }

}  // namespace plattform
