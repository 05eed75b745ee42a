// The program's send against a running acad.exe: what arrives is the text
// with one blank appended, and each send connects anew.
#include "Standin_Prozess.h"
#include "hilfe/Testinstallation.h"

#include "acad/U_Dallg_Acad.h"

#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>

namespace {

class Senden : public testing::Test {
protected:
    Senden() {
        form_.Acadversion = "Autocad.Application.24";
    }

    Testinstallation installation_;
    TMainform& form_ = installation_.Starten();
};

TEST_F(Senden, TextMitEinemBlank) {
    Testordner ordner;
    Standin_Prozess acad(ordner, {"--protokoll", ordner / "p.txt"});
    EXPECT_TRUE(U_Dallg::Acad_Befehl_senden(form_, "(Load \"C:/Rotwendler/Daten/Temp.LSP\")"));
    EXPECT_TRUE(U_Dallg::Acad_Befehl_senden(form_, ""));
    EXPECT_FALSE(form_.Sendefehler);
    EXPECT_EQ(ordner.Lesen("p.txt"),
              "ActiveDocument\nVisible = true\nSendCommand [(Load \"C:/Rotwendler/Daten/Temp.LSP\") ]\n"
              "ActiveDocument\nVisible = true\nSendCommand [ ]\n");
    EXPECT_TRUE(installation_.Plattform.Ereignisse.empty());
}

TEST_F(Senden, NeuGestarteterStandinWirdGefunden) {
    Testordner ordner;
    {
        Standin_Prozess erster(ordner, {"--protokoll", ordner / "erster.txt"});
        EXPECT_TRUE(U_Dallg::Acad_Befehl_senden(form_, "Mzx"));
    }
    Standin_Prozess zweiter(ordner, {"--protokoll", ordner / "zweiter.txt"});
    EXPECT_TRUE(U_Dallg::Acad_Befehl_senden(form_, "Mzy"));
    EXPECT_EQ(ordner.Lesen("erster.txt"), "ActiveDocument\nVisible = true\nSendCommand [Mzx ]\n");
    EXPECT_EQ(ordner.Lesen("zweiter.txt"), "ActiveDocument\nVisible = true\nSendCommand [Mzy ]\n");
    EXPECT_TRUE(installation_.Plattform.Ereignisse.empty());
}

TEST_F(Senden, OhneZeichnungMeldetDieVersion) {
    Testordner ordner;
    Standin_Prozess acad(ordner, {"--ohne-zeichnung"});
    EXPECT_FALSE(U_Dallg::Acad_Befehl_senden(form_, "(princ)"));
    EXPECT_TRUE(form_.Sendefehler);
    EXPECT_EQ(installation_.Plattform.Ereignisse, std::vector<std::string>{"Meldung Information: Bitte Prüfen sie Acad Versionsnummer!"});
}

// A path with a quote reaches the CAD escaped inside its LISP string, so the
// CAD writes the very file that the program reads back.
TEST_F(Senden, PfadMitAnfuehrungszeichenImLispText) {
    Testordner ordner;
    std::filesystem::create_directories(ordner / "Rohr \"A\"");
    const std::string datei = ordner / "Rohr \"A\"/osmode.TMP";
    ::setenv("ROTWENDLER_OSMODE_DATEI", datei.c_str(), 1);
    {
        Standin_Prozess acad(ordner, {"--protokoll", ordner / "p.txt"});
        installation_.Ausfuehren("B_Objektfang_abfragenClick");
    }
    ::unsetenv("ROTWENDLER_OSMODE_DATEI");
    EXPECT_TRUE(installation_.Plattform.Ereignisse.empty()) << installation_.Plattform.Ereignisse.front();
    EXPECT_EQ(form_.E_Objektfang.Text(), "4133 ");
    EXPECT_NE(ordner.Lesen("p.txt").find("(OPEN \"" + (ordner / "Rohr \\\"A\\\"/osmode.TMP\" \"w\")")), std::string::npos);
}

}  // namespace
