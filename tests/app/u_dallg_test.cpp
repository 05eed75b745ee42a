#include "app/U_Dallg.h"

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
    EXPECT_EQ(U_Dallg::Programmpfad_holen(), "/opt/rotwendler/");
    ::unsetenv("ROTWENDLER_PROGRAMMPFAD");
    const std::string eigener = U_Dallg::Programmpfad_holen();
    EXPECT_TRUE(eigener.ends_with("/tests/app/")) << eigener;
}
