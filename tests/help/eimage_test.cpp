#include "help/U_EImage.h"

#include "hilfe/Testordner.h"
#include "hilfe/Testplattform.h"
#include "plattform/fehler.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace {

using plattform::Bitmap;

constexpr std::uint32_t Teal = 0x008080;

// One pixel per colour under test, in a row.
class Bildknopf : public ::testing::Test {
protected:
    TEImage& Laden(std::initializer_list<std::uint32_t> farben) {
        Bitmap bild = plattform::Bitmap_anlegen(static_cast<int>(farben.size()), 1, 0);
        int x = 0;
        for (const std::uint32_t farbe : farben) {
            std::uint8_t* p = bild.Bildpunkt(x++, 0);
            p[0] = farbe & 0xFF;
            p[1] = (farbe >> 8) & 0xFF;
            p[2] = (farbe >> 16) & 0xFF;
        }
        knopf.LoadFromFile(ordner.Schreiben("Knopf.bmp", plattform::Bmp_schreiben(bild)));
        return knopf;
    }
    std::uint32_t Farbe(int x) const { return knopf.Picture().Farbe(x, 0); }

    Testordner ordner;
    Testplattform plattform;
    Testfenster fenster{plattform};
    TEImage knopf{fenster, "B_Knopf"};
};

struct Fall {
    const char* name;
    std::uint32_t vorher, gedrueckt, losgelassen;
};

class Druckeffekt : public Bildknopf, public ::testing::WithParamInterface<Fall> {};

TEST_P(Druckeffekt, DunkelBeimDrueckenHellBeimLoslassen) {
    Laden({GetParam().vorher});
    knopf.MouseDown();
    EXPECT_EQ(Farbe(0), GetParam().gedrueckt);
    knopf.MouseUp();
    EXPECT_EQ(Farbe(0), GetParam().losgelassen);
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, Druckeffekt,
    ::testing::Values(Fall{"TealBleibt", Teal, Teal, Teal},
                      Fall{"WeissWird232UndWieder255", 0xFFFFFF, 0xE8E8E8, 0xFFFFFF},
                      Fall{"FuenfBleibtUndWirdSechs", 0x050505, 0x050505, 0x060606},
                      Fall{"Wird_Teal_und_bleibt_es", 0x008D8D, Teal, Teal},
                      Fall{"NurTealIstAusgenommen", 0x008081, 0x007475, 0x008081},
                      Fall{"KanaeleGetrennt", 0x10F705, 0x0FE105, 0x11F806},
                      Fall{"Schwarz", 0x000000, 0x000000, 0x000000}),
    [](const auto& fall) { return std::string(fall.param.name); });

// Press then release gives every value back, except the 23 values 11k + 5,
// which come back one higher.
TEST_F(Bildknopf, JederKanalwertNachDrueckenUndLoslassen) {
    Bitmap bild = plattform::Bitmap_anlegen(256, 1, 0);
    for (int wert = 0; wert < 256; ++wert) {
        std::uint8_t* p = bild.Bildpunkt(wert, 0);
        p[0] = p[1] = p[2] = static_cast<std::uint8_t>(wert);
    }
    knopf.LoadFromFile(ordner.Schreiben("Grau.bmp", plattform::Bmp_schreiben(bild)));
    knopf.MouseDown();
    knopf.MouseUp();
    for (int wert = 0; wert < 256; ++wert) {
        const auto erwartet = static_cast<std::uint32_t>(wert % 11 == 5 ? wert + 1 : wert);
        EXPECT_EQ(Farbe(wert), erwartet << 16 | erwartet << 8 | erwartet) << "Wert " << wert;
    }
}

TEST_F(Bildknopf, HelligkeitUeber255WirdBegrenzt) {
    Laden({0xE9F0FF, 0xE8E8E8});
    Bitmap bild = knopf.Picture();
    knopf.helligkeit_aendern(bild, TEImage::Loslassfaktor, Teal);
    // 233 * 1.1 = 256.3 and more: clipped; 232 * 1.1 = 255.2 gives 255.
    EXPECT_EQ(bild.Farbe(0, 0), 0xFFFFFFu);
    EXPECT_EQ(bild.Farbe(1, 0), 0xFFFFFFu);
}

// The colour test reads the button's own picture, the scaling writes the one passed.
TEST_F(Bildknopf, AusnahmeWirdAmEigenenBildGeprueft) {
    Laden({Teal, 0x646464});
    Bitmap fremd = plattform::Bitmap_anlegen(2, 1, 0x646464);
    knopf.helligkeit_aendern(fremd, TEImage::Druckfaktor, Teal);
    EXPECT_EQ(fremd.Farbe(0, 0), 0x646464u);
    EXPECT_EQ(fremd.Farbe(1, 0), 0x5B5B5Bu);
}

TEST_F(Bildknopf, JedeAenderungWirdGemeldet) {
    Laden({0xFFFFFF});
    int meldungen = 0;
    knopf.OnGeaendert = [&] { ++meldungen; };
    knopf.MouseDown();
    knopf.MouseUp();
    EXPECT_EQ(meldungen, 2);
}

TEST_F(Bildknopf, AnderesFormatWirdAbgelehntUndDasBildBleibt) {
    Laden({0x123456});
    const std::string bilddatei = knopf.Bilddatei();
    std::string achtbit = plattform::Bmp_schreiben(plattform::Bitmap_anlegen(2, 2, 0));
    achtbit[28] = 8;
    EXPECT_THROW(knopf.LoadFromFile(ordner.Schreiben("acht.bmp", achtbit)), plattform::Fehler);
    EXPECT_EQ(Farbe(0), 0x123456u);
    EXPECT_EQ(knopf.Bilddatei(), bilddatei);
}

}  // namespace
