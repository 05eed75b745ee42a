// The picture data and size read out of a verbatim \pict group.
#include "plattform/rtf_bild.h"

#include <gtest/gtest.h>

namespace {

using Format = plattform::Rtfbild::Format;

TEST(RtfBild, LiestFormatDatenUndGroesse) {
    struct Fall {
        const char* name;
        const char* gruppe;
        Format art;
        std::string daten;
        int breite, hoehe;
    };
    const Fall faelle[] = {
        {"PNG in Hex mit Zeilenumbruechen", "{\\pict\\pngblip\\picw2\\pich2\\picwgoal300\\pichgoal150 8950\r\n4e47}", Format::Png,
         "\x89PNG", 300, 150},
        {"JPEG skaliert", "{\\pict\\jpegblip\\picwgoal200\\pichgoal100\\picscalex50\\picscaley200 ffd8}", Format::Jpeg,
         "\xff\xd8", 100, 200},
        {"Innere Gruppe zaehlt nicht", "{\\*\\shppict{\\pict{\\*\\blipuid 0123abcd}\\pngblip ab}}", Format::Png, "\xab", 0, 0},
        {"Binaerdaten", "{\\pict\\dibitmap0\\bin3 {}\\}", Format::Dib, "{}\\", 0, 0},
        {"Metadatei bleibt unbekannt", "{\\pict{\\*\\picprop}\\wmetafile8\\picw100\\pich100 0100\\par 09}", Format::Anderes,
         std::string("\x01\x00\x09", 3), 0, 0},
        {"Ungerade Ziffernzahl und Unsinn", "{\\pict\\pngblip a1xz2}", Format::Png, "\xa1", 0, 0},
        {"Riesige Groessen", "{\\pict\\picwgoal99999999999999\\picscalex99999999999 00}", Format::Anderes,
         std::string(1, '\0'), 2147483647, 0},
        {"Abgeschnitten", "{\\pict\\pngblip\\bin999 ab", Format::Png, "ab", 0, 0},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.name);
        const auto bild = plattform::Rtfbild_lesen(fall.gruppe);
        ASSERT_TRUE(bild.has_value());
        EXPECT_EQ(bild->Art, fall.art);
        EXPECT_EQ(bild->Daten, fall.daten);
        EXPECT_EQ(bild->Breite, fall.breite);
        EXPECT_EQ(bild->Hoehe, fall.hoehe);
    }
}

TEST(RtfBild, OhneBildNichts) {
    EXPECT_FALSE(plattform::Rtfbild_lesen("{\\*\\generator Msftedit;}").has_value());
    EXPECT_FALSE(plattform::Rtfbild_lesen("").has_value());
}

}  // namespace
