#include "hilfe/Testinstallation.h"

#include <gtest/gtest.h>

namespace {

class StartTest : public ::testing::Test, protected Testinstallation {
protected:
    void schreiben(const std::string& name, const std::string& bytes) { Schreiben(name, bytes); }
    TMainform& starten() { return Starten(); }

    Testordner& ordner = Ordner;
    Testplattform& plattform = Plattform;
};

}  // namespace

TEST_F(StartTest, FuelltDieSeitenUndSetztDieWerte) {
    auto& h = starten();
    EXPECT_TRUE(plattform.Ereignisse.empty()) << plattform.Ereignisse.front();
    EXPECT_EQ(h.LB_Bauteile.Items.Liste(), (std::vector<std::string>{"Schieber", "Klappe"}));
    EXPECT_EQ(h.LB_Einstrich.Ausgewaehlt(), "0");
    EXPECT_EQ(h.L_Akt_Makro.Caption(), "DIN-Schieber-3-..50-16 ..");
    EXPECT_EQ(h.Programmpfad, ordner.Pfad());
    EXPECT_EQ(h.Datenpfad, (ordner / "Daten/"));
    EXPECT_EQ(h.Akt_Norm, "DIN");
    EXPECT_EQ(h.LB_Norm.ItemIndex(), 0);
    EXPECT_TRUE(h.Gruppe_Armaturen);
    EXPECT_FALSE(h.Gruppe_Stahlbau);
    EXPECT_EQ(h.Akt_Ansicht, "xx");
    EXPECT_EQ(h.Akt_Drehung, "yy");
    EXPECT_EQ(h.Acadversion, "Autocad.Application.17");
    EXPECT_EQ(h.SG_Bauteile.Cells(1, 1), "Schieber");
    EXPECT_EQ(h.SG_Beispiele.Cells(1, 1), "12");
    EXPECT_EQ(h.E_Drehung.Text(), "0");
    EXPECT_EQ(h.E_Objektfang.Text(), "32");
    EXPECT_EQ(h.Memo1.Lines(), (std::vector<std::string>{"Kopf", "Größe"}));
    EXPECT_EQ(h.LB_Dicke_Mittellinie.Text(), "0.25");
    EXPECT_EQ(h.LB_Dicke_Unsichtbare.Text(), "0.35");
    EXPECT_EQ(h.LB_Mittellinie.Text(), "CENTER");
    EXPECT_EQ(h.LB_Unsichtbare.Text(), "HIDDEN");
    EXPECT_EQ(h.DLG_Projekt_Laden.InitialDir, (ordner / "Projekte/"));
    EXPECT_EQ(h.DLG_Projekt_Laden.DefaultExt, "pro");
    EXPECT_EQ(h.DLG_Bauteilliste_Speichern_unter.Filtermuster, "*.CSV");
    EXPECT_EQ(h.DLG_Bauteilliste_Speichern_unter.InitialDir, (ordner / "System/"));
}

TEST_F(StartTest, Spaltenbreiten) {
    auto& h = starten();
    const int bauteile[] = {100, 250, 90, 90, 90, 90, 200, 90};
    for (int spalte = 0; spalte < 8; ++spalte) EXPECT_EQ(h.SG_Bauteile.ColWidths(spalte), bauteile[spalte]) << spalte;
    EXPECT_EQ(h.SG_Projekt.ColWidths(0), 600);
    EXPECT_EQ(h.SG_Projekt.ColWidths(1), 150);
    EXPECT_EQ(h.SG_Projekt.ColWidths(2), 100);
    EXPECT_EQ(h.SG_Beispiele.ColWidths(0), 651);
}

TEST_F(StartTest, KurzeBauteillisteStopptErstBeiDenBildern) {
    schreiben("System/DIN-Bauteile.CSV", "Gruppe;Bauteil\r\nArmaturen;Schieber\r\n");
    auto& h = starten();
    // Widening the columns is no error of its own; the missing number of views is.
    EXPECT_EQ(plattform.Ereignisse, std::vector<std::string>{"Fehlerbericht: '' ist kein gültiger Integerwert"});
    EXPECT_EQ(h.SG_Bauteile.ColCount(), 2);
    EXPECT_EQ(h.SG_Bauteile.ColWidths(1), 250);
}

TEST_F(StartTest, Objektfangwert) {
    const std::pair<const char*, const char*> faelle[] = {
        {"32\r\n", "32"}, {"abc\r\n", "0"}, {"  7\r\n", "  7"}, {"$1F\r\n", "$1F"},
        {"7 \r\n", "0"},  {"", "0"},        {"\r\n", "0"},
    };
    for (const auto& [datei, feld] : faelle) {
        schreiben("System/Objektfang.TXT", datei);
        plattform.Ereignisse.clear();
        EXPECT_EQ(starten().E_Objektfang.Text(), feld) << datei;
        EXPECT_TRUE(plattform.Ereignisse.empty());
    }
}

// The start-up check's timer starts with the first activation, after the
// default ProgID is set, never before.
TEST_F(StartTest, TimerStartetMitDerErstenAktivierung) {
    Haupt = std::make_unique<TMainform>(plattform);
    EXPECT_FALSE(Haupt->Timer1.Enabled());
    Ausfuehren("FormCreate");
    EXPECT_FALSE(Haupt->Timer1.Enabled());
    Ausfuehren("FormActivate");
    EXPECT_TRUE(Haupt->Timer1.Enabled());
    EXPECT_EQ(Haupt->Acadversion, "Autocad.Application.17");
}

// Later activations (a message box closing) keep the ProgID and the timer as
// the start-up check left them.
TEST_F(StartTest, JedeAktivierungLaedtNeuAberAcadversionBleibt) {
    auto& h = starten();
    h.Timer1.Enabled(false);
    h.Acadversion = "Autocad.Application.24";
    schreiben("System/Objektfang.TXT", "511\r\n");
    schreiben("Hilfe/Hilfe2000.RTF", "{\\rtf1 neu\\par}");
    h.FormActivate();
    EXPECT_FALSE(h.Timer1.Enabled());
    EXPECT_EQ(h.Acadversion, "Autocad.Application.24");
    EXPECT_EQ(h.E_Objektfang.Text(), "511");
    EXPECT_EQ(h.Memo1.Lines(), std::vector<std::string>{"neu"});
}

TEST_F(StartTest, FehlendeDateienBrechenDenHandlerMitDemDateifehlerAb) {
    struct Fall {
        const char* datei;
        const char* meldung;
    };
    const Fall faelle[] = {
        {"System/NORM.CSV", "System/NORM.CSV"},
        {"System/Unsichtbare.CSV", "System/Unsichtbare.CSV"},
        {"System/Objektfang.TXT", "System/Objektfang.TXT"},
    };
    for (const auto& fall : faelle) {
        const std::string inhalt = ordner.Lesen(fall.datei);
        std::filesystem::remove(ordner / fall.datei);
        plattform.Ereignisse.clear();
        starten();
        ASSERT_EQ(plattform.Ereignisse.size(), 1u) << fall.datei;
        EXPECT_EQ(plattform.Ereignisse[0], "Fehlerbericht: Datei \"" + (ordner / fall.meldung) +
                                               "\" kann nicht geöffnet werden. Das System kann die angegebene Datei nicht finden");
        schreiben(fall.datei, inhalt);
    }
}

TEST_F(StartTest, FehlendeNormlisteUeberspringtDenRestDesStarts) {
    std::filesystem::remove(ordner / "System/NORM.CSV");
    auto& h = starten();
    EXPECT_EQ(h.SG_Bauteile.Cells(1, 1), "");
    EXPECT_EQ(h.E_Drehung.Text(), "");
    EXPECT_EQ(h.E_Objektfang.Text(), "32") << "FormActivate still runs";
}

TEST_F(StartTest, LeereNormlisteMeldetDenListenindex) {
    schreiben("System/NORM.CSV", "");
    starten();
    EXPECT_EQ(plattform.Ereignisse, std::vector<std::string>{"Fehlerbericht: Listenindex überschreitet das Maximum (0)"});
}

TEST_F(StartTest, SchliessknoepfeSchliessenDasHauptfenster) {
    auto& h = starten();
    for (const char* knopf : {"B_Schliessen1Click", "B_Schliessen2Click", "B_Schliessen3Click", "B_Schliessen4Click",
                              "B_Schliessen_5Click", "B_Schliessen6Click", "B_Beenden6Click", "B_Schliessen7Click"}) {
        plattform.Ereignisse.clear();
        const auto* handler = h.Handler_finden(knopf);
        ASSERT_NE(handler, nullptr) << knopf;
        (*handler)();
        EXPECT_EQ(plattform.Ereignisse, std::vector<std::string>{"Geschlossen TMainform"}) << knopf;
    }
}
