#include "help/Knopfbilder.h"

#include "app/main.h"
#include "help/U_EImage.h"
#include "hilfe/Testplattform.h"
#include "hilfe/Umgebung.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

// The pictures of the sample installation, as the windows load them.
class Knopfbilder : public ::testing::Test {
protected:
    Knopfbilder() { ::setenv("ROTWENDLER_PROGRAMMPFAD", ROTWENDLER_BEISPIELINSTALLATION "/", 1); }
    ~Knopfbilder() override { ::unsetenv("ROTWENDLER_PROGRAMMPFAD"); }

    Testplattform plattform;
    TMainform haupt{plattform};
};

TEST_F(Knopfbilder, JederBildknopfHatEinBildDerVorgesehenenGroesse) {
    for (plattform::TForm* form : {static_cast<plattform::TForm*>(&haupt), static_cast<plattform::TForm*>(&haupt.F_Hilfe),
                                   static_cast<plattform::TForm*>(&haupt.F_Hilfe_Beispiel)}) {
        U_EImage::Knopfbilder_laden(*form);
        for (const auto* element : form->Komponenten()) {
            const auto* knopf = dynamic_cast<const TEImage*>(element);
            if (!knopf) continue;
            const std::set<std::pair<int, int>> groessen{{140, 50}, {210, 50}, {70, 70}};
            EXPECT_TRUE(groessen.count({knopf->Picture().Breite, knopf->Picture().Hoehe}))
                << form->Name() << '.' << knopf->Name() << ' ' << knopf->Picture().Breite << 'x' << knopf->Picture().Hoehe;
        }
    }
}

TEST_F(Knopfbilder, HilfeUndSchliessenZeigenIhrBild) {
    U_EImage::Knopfbilder_laden(haupt);
    for (const auto* knopf : {&haupt.B_Hilfe_zur_Seite1, &haupt.B_Schliessen2, &haupt.I_Isobemassung, &haupt.mxh2})
        EXPECT_FALSE(knopf->Bilddatei().empty()) << knopf->Name();
}

}  // namespace
