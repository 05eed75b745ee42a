#include "plattform/bmp.h"
#include "plattform/fehler.h"

#include <gtest/gtest.h>

#include <string>

namespace plattform {
namespace {

// 3 x 2 pixels: every pixel distinct, rows padded from 9 to 12 bytes.
Bitmap Muster() {
    Bitmap bild = Bitmap_anlegen(3, 2, 0x000000);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x) {
            std::uint8_t* p = bild.Bildpunkt(x, y);
            p[0] = static_cast<std::uint8_t>(10 * x + y);  // blue
            p[1] = static_cast<std::uint8_t>(100 + x);     // green
            p[2] = static_cast<std::uint8_t>(200 + y);     // red
        }
    return bild;
}

void setze32(std::string& b, std::size_t stelle, std::uint32_t wert) {
    for (int i = 0; i < 4; ++i) b[stelle + static_cast<std::size_t>(i)] = static_cast<char>((wert >> (8 * i)) & 0xFF);
}

TEST(Bmp, SchreibtUnterstesZuerstMitAuffuellungUndLiestZurueck) {
    const std::string datei = Bmp_schreiben(Muster());
    ASSERT_EQ(datei.size(), 54u + 2 * 12);
    EXPECT_EQ(datei.substr(0, 2), "BM");
    // The first stored row is the bottom one (y = 1): pixel (0,1) is blue 1, green 100, red 201.
    EXPECT_EQ(static_cast<std::uint8_t>(datei[54]), 1);
    EXPECT_EQ(static_cast<std::uint8_t>(datei[56]), 201);
    EXPECT_EQ(Bmp_lesen(datei, "x.bmp"), Muster());
    EXPECT_EQ(Muster().Farbe(2, 1), 0xC9'66'15u);
}

TEST(Bmp, NegativeHoeheHeisstVonObenGespeichert) {
    std::string datei = Bmp_schreiben(Muster());
    // Swap the two stored rows and mark the picture as stored from the top.
    std::string oben = datei.substr(54 + 12, 12), unten = datei.substr(54, 12);
    datei.replace(54, 12, oben);
    datei.replace(66, 12, unten);
    setze32(datei, 22, static_cast<std::uint32_t>(-2));
    EXPECT_EQ(Bmp_lesen(datei, "x.bmp"), Muster());
}

struct Kaputt {
    const char* name;
    std::size_t stelle;      // where the header is changed, or the length cut to
    std::uint32_t wert;
    bool abschneiden;
    const char* grund;
};

class BmpKaputt : public ::testing::TestWithParam<Kaputt> {};

TEST_P(BmpKaputt, WirdMitDateinamenAbgelehnt) {
    std::string datei = Bmp_schreiben(Muster());
    if (GetParam().abschneiden)
        datei.resize(GetParam().stelle);
    else if (GetParam().stelle == 28)
        datei[28] = static_cast<char>(GetParam().wert);
    else
        setze32(datei, GetParam().stelle, GetParam().wert);
    try {
        Bmp_lesen(datei, "Knopf.bmp");
        FAIL() << "gelesen";
    } catch (const Fehler& fehler) {
        EXPECT_EQ(std::string(fehler.what()),
                  std::string("Datei \"Knopf.bmp\" ist keine gültige 24-Bit-Bitmap: ") + GetParam().grund);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, BmpKaputt,
    ::testing::Values(Kaputt{"Leer", 0, 0, true, "Dateikopf fehlt"},
                      Kaputt{"OhneBildkopf", 30, 0, true, "Dateikopf fehlt"},
                      Kaputt{"AchtBit", 28, 8, false, "8 Bit je Bildpunkt"},
                      Kaputt{"Komprimiert", 30, 1, false, "komprimiert"},
                      Kaputt{"BreiteNull", 18, 0, false, "unzulässige Größe"},
                      Kaputt{"RiesigeHoehe", 22, 0x7FFFFFFF, false, "unzulässige Größe"},
                      Kaputt{"DatenJenseitsDesEndes", 10, 0xFFFFFFF0, false, "Bilddaten zu kurz"},
                      Kaputt{"LetzteZeileFehlt", 54 + 12 + 5, 0, true, "Bilddaten zu kurz"}),
    [](const auto& fall) { return std::string(fall.param.name); });

TEST(Bmp, FehlendeDateiMeldetDenOeffnungsfehler) {
    EXPECT_THROW(Bmp_laden("/gibt/es/nicht.bmp"), EFOpenError);
}

}  // namespace
}  // namespace plattform
