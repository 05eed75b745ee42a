#include "app/U_Dallg.h"
#include "hilfe/Umgebung.h"
#include "plattform/betriebssystem.h"

#include <cstdlib>
#include <gtest/gtest.h>

TEST(U_Dallg, Grossschreibung) {
    const std::pair<const char*, const char*> faelle[] = {
        {"Größe", "GRÖßE"},
        {"äöü ÄÖÜ éß", "ÄÖÜ ÄÖÜ éß"},
        {"abc xyz 09", "ABC XYZ 09"},
        {"", ""},
    };
    for (const auto& [text, gross] : faelle) EXPECT_EQ(U_Dallg::Grossschreibung(text), gross) << text;
}

TEST(U_Dallg, ProgrammpfadAusDerEinstellungEndetMitTrenner) {
    ::setenv("ROTWENDLER_PROGRAMMPFAD", "/opt/rotwendler", 1);
    EXPECT_EQ(U_Dallg::Programmpfad_holen(), std::string("/opt/rotwendler") + plattform::Trenner);
    ::unsetenv("ROTWENDLER_PROGRAMMPFAD");
    const std::string eigener = U_Dallg::Programmpfad_holen();
    EXPECT_TRUE(eigener.ends_with(plattform::Pfad("\\tests\\app\\"))) << eigener;
}

TEST(U_Dallg, LisppfadStehtInEinemLisptext) {
    const std::pair<const char*, const char*> faelle[] = {
        {"C:\\Rotwendler\\Daten\\Temp.LSP", "C:/Rotwendler/Daten/Temp.LSP"},
        {"/opt/Blöcke/", "/opt/Blöcke/"},
        {"C:\\Rohr \"A\"\\", "C:/Rohr \\\"A\\\"/"},
        {"Zeile\nzwei\t\x7f", "Zeile\\012zwei\\011\\177"},
        {"", ""},
    };
    for (const auto& [pfad, lisp] : faelle) EXPECT_EQ(U_Dallg::Lisppfad(pfad), lisp) << pfad;
}

TEST(U_Dallg, NamensteilBleibtImOrdner) {
    for (const char* gut : {"DIN", "Vorschweißflansch", "Rohrbogen 90°", "IPE 200", "Flansch-@PN", "v1.2", ""})
        EXPECT_EQ(U_Dallg::Namensteil(gut), gut);

    const std::pair<const char*, const char*> boese[] = {
        {"../System/NORM", "Der Text \"../System/NORM\" ist als Teil eines Dateinamens nicht zulässig!"},
        {"..", "Der Text \"..\" ist als Teil eines Dateinamens nicht zulässig!"},
        {"a\\b", "Der Text \"a\\b\" ist als Teil eines Dateinamens nicht zulässig!"},
        {"/etc/passwd", "Der Text \"/etc/passwd\" ist als Teil eines Dateinamens nicht zulässig!"},
        {"C:Windows", "Der Text \"C:Windows\" ist als Teil eines Dateinamens nicht zulässig!"},
        {"Zeile\nzwei", "Der Text \"Zeile<0A>zwei\" ist als Teil eines Dateinamens nicht zulässig!"},
        {"Tab\tEnde\x7f", "Der Text \"Tab<09>Ende<7F>\" ist als Teil eines Dateinamens nicht zulässig!"},
    };
    for (const auto& [text, meldung] : boese) {
        try {
            U_Dallg::Namensteil(text);
            ADD_FAILURE() << text;
        } catch (const U_Dallg::EUnzulaessigerName& fehler) {
            EXPECT_STREQ(fehler.what(), meldung);
        }
    }
}
