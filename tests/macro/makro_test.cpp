#include "app/U_Dallg.h"
#include "hilfe/Testinstallation.h"
#include "plattform/textdatei.h"
#include "plattform/zeichen.h"

#include <gtest/gtest.h>

using Liste = std::vector<std::string>;

namespace {

// A template from its rows; cells joined by ";", lines by CR LF.
std::string vorlage(std::initializer_list<const char*> zeilen) {
    std::string text;
    for (const char* zeile : zeilen) text += std::string(zeile) + "\r\n";
    return text;
}

}  // namespace

class MakroTest : public ::testing::Test, protected Testinstallation {
protected:
    MakroTest() { standard_schreiben(); }
    void standard_schreiben() {
        // The first component (Schieber, PN flag) is drawn three-line in view 1.
        Schreiben("Projekte/SCH-3-1.PRO", vorlage({
                                              "Variablennummer / Projektcode;Dateiname Daten;Spaltenname;Suchart",
                                              "01;\xA7;DN;",
                                              "02;@;L;",
                                              "03;\xA7;DM;",
                                              "04;\xA7;VB;",
                                              "05;\xA7;PN;",
                                              "---PROJEKTCODE---;;;",
                                              "(defun DIN-SCH-3-1-@01-@05 (Drehung);;;",
                                              "(setq L @02 d \"@03\" b \"@04\");;;",
                                              "(princ \"weg\");x;;",
                                              ";;;",
                                              ");OK;;",
                                          }));
        Schreiben("Bauteildaten/DIN-Schieber-16.CSV", "DN;L;D\r\n50;150;60.3\r\n65;170;76.1\r\n");
    }
    std::string temp_lsp() { return Ordner.Lesen("Daten/Temp.LSP"); }
    void vorlage_setzen(std::initializer_list<const char*> zeilen) { Schreiben("Projekte/SCH-3-1.PRO", vorlage(zeilen)); }
};

TEST_F(MakroTest, ErzeugtDieRoutineUndSendet) {
    auto& h = Starten();
    Ausfuehren("SpeedButton2Click");
    EXPECT_EQ(h.Akt_Ansicht, "1");
    EXPECT_EQ(h.Akt_Drehung, "90");
    EXPECT_EQ(h.L_Akt_Makro.Caption(), "DIN-Schieber-3-1-50-16 90");
    EXPECT_EQ(h.Projektdatei, Ordner / "Projekte/SCH-3-1.PRO");
    EXPECT_EQ(h.L_Projektdateiname.Caption(), "Filename:= " + (Ordner / "Projekte/SCH-3-1.PRO"));
    EXPECT_EQ(h.Datendatei, Ordner / "Bauteildaten/DIN-Schieber-16.CSV");
    EXPECT_EQ(h.L_Datendatei.Caption(), "Filename:= " + (Ordner / "Bauteildaten/DIN-Schieber-16.CSV"));
    const Liste routine = {"(defun DIN-SCH-3-1-50-16 (Drehung)", "(setq L 150 d \"0.25\" b \"" + U_Dallg::Lisppfad(Ordner / "Blöcke/") + "\")", "", ")"};
    EXPECT_EQ(h.RE_Akt_Lispdatei.Lines(), routine);
    EXPECT_EQ(plattform::Zeilen_lesen(Ordner / "Daten/Temp.LSP"), routine);
    // No CAD runs here: the first send fails, nothing is minimised.
    EXPECT_EQ(Plattform.Ereignisse, Liste{"Meldung Nachricht: Acad wurde nicht gestartet!"});
    EXPECT_TRUE(h.Sendefehler);
}

TEST_F(MakroTest, AbbruecheMitIhrenMeldungen) {
    struct Fall {
        const char* name;
        std::vector<std::pair<std::string, std::string>> dateien;
        Liste ereignisse;
    };
    const std::string bauteildaten = Ordner / "Bauteildaten/DIN-Schieber-16.CSV";
    const Fall faelle[] = {
        {"vorlage_fehlt", {{"Projekte/SCH-3-1.PRO", ""}}, {"Meldung Information: Die Projektdatendatei " + (Ordner / "Projekte/SCH-3-1.PRO") + " fehlt!"}},
        {"kopf_falsch", {{"Projekte/SCH-3-1.PRO", "Variablennummer / Projektcode ;x\r\n01;\xA7;DN\r\n"}}, {"Meldung Information: Keine Projektdaten gefunden"}},
        {"datendatei_fehlt", {{"Bauteildaten/DIN-Schieber-16.CSV", ""}}, {"Meldung Information: Die Bauteildatendatei " + bauteildaten + " fehlt"}},
        {"zeile_und_spalte_fehlen",
         {{"Bauteildaten/DIN-Schieber-16.CSV", "DN;X\r\n65;1\r\n"}},
         {"Meldung Information: Die Nennweite 50 wurde in der Bauteildatendatei nicht gefunden!",
          "Meldung Information: Die Spaltenbezeichnung L wurde in der Bauteildatendatei nicht gefunden!"}},
        {"schluessel_als_text", {{"Bauteildaten/DIN-Schieber-16.CSV", "DN;L\r\n050;1\r\n50 ;2\r\n"}},
         {"Meldung Information: Die Nennweite 50 wurde in der Bauteildatendatei nicht gefunden!"}},
        {"zelle_fehler", {{"Bauteildaten/DIN-Schieber-16.CSV", "DN;L\r\n50;Fehler\r\n"}}, {}},
    };
    for (const auto& fall : faelle) {
        standard_schreiben();
        for (const auto& [datei, inhalt] : fall.dateien) {
            if (inhalt.empty()) std::filesystem::remove(Ordner / datei);
            else Schreiben(datei, inhalt);
        }
        Starten();
        Plattform.Ereignisse.clear();
        Ausfuehren("SpeedButton1Click");
        EXPECT_EQ(Plattform.Ereignisse, fall.ereignisse) << fall.name;
        EXPECT_FALSE(std::filesystem::exists(Ordner / "Daten/Temp.LSP")) << fall.name;
    }
}

TEST_F(MakroTest, Variablenverweise) {
    struct Fall {
        const char* name;
        const char* code;
        const char* ergebnis;      // nullptr: the run is abandoned with the range error
        bool syntaxfehler;
    };
    const Fall faelle[] = {
        {"zwei_ziffern", "a@01b@02c", "a50b150c", false},
        {"am_ende_eine_ziffer", "x@1", "x50", false},
        {"verweise_hintereinander", "@01@01", "5050", false},
        {"wert_mit_at_bleibt", "@03", "@@", false},
        {"at_am_ende", "x@", "", true},
        {"keine_zahl", "@ab", "", true},
        {"null", "@00", nullptr, false},
        {"einundfuenfzig", "@51", nullptr, false},
        {"umlaute_vor_verweis", "Größe @01", "Größe 50", false},
    };
    for (const auto& fall : faelle) {
        Schreiben("Bauteildaten/DIN-Schieber-16.CSV", "DN;L;W\r\n50;150;@@\r\n");
        const std::string code = plattform::Nach_cp1252(fall.code).value();
        Schreiben("Projekte/SCH-3-1.PRO", vorlage({"Variablennummer / Projektcode;;;", "01;\xA7;DN;", "02;@;L;", "03;@;W;",
                                                   "---PROJEKTCODE---;;;", "(defun DIN-SCH-3-1-50-16 ();;;"}) +
                                              code + ";;;\r\n");
        auto& h = Starten();
        Plattform.Ereignisse.clear();
        Ausfuehren("SpeedButton1Click");
        if (!fall.ergebnis) {
            EXPECT_EQ(Plattform.Ereignisse, Liste{"Fehlerbericht: Fehler bei Bereichsprüfung"}) << fall.name;
            continue;
        }
        ASSERT_EQ(h.RE_Akt_Lispdatei.Lines().size(), 2u) << fall.name;
        EXPECT_EQ(h.RE_Akt_Lispdatei.Lines()[1], fall.ergebnis) << fall.name;
        if (fall.syntaxfehler) {
            EXPECT_EQ(Plattform.Ereignisse.front(), "Meldung Information: Syntaxfehler in Variabler (Richtig währe z.b @02") << fall.name;
            EXPECT_EQ(h.SG_Projekt.Row(), 6) << fall.name;
        }
    }
}

TEST_F(MakroTest, HoechstensFuenfzigVariablen) {
    for (int anzahl : {50, 51}) {
        std::string text = "Variablennummer / Projektcode;;\r\n";
        for (int r = 1; r <= anzahl; ++r) text += std::to_string(r) + ";\xA7;DN\r\n";
        text += "---PROJEKTCODE---;;\r\n(defun DIN-SCH-3-1-@50-16 ();;\r\n";
        Schreiben("Projekte/SCH-3-1.PRO", text);
        auto& h = Starten();
        Plattform.Ereignisse.clear();
        Ausfuehren("SpeedButton1Click");
        if (anzahl == 50) {
            EXPECT_EQ(h.RE_Akt_Lispdatei.Lines(), Liste{"(defun DIN-SCH-3-1-50-16 ()"});
        } else {
            EXPECT_EQ(Plattform.Ereignisse, Liste{"Fehlerbericht: Fehler bei Bereichsprüfung"});
        }
    }
}

TEST_F(MakroTest, NamenspruefungVerhindertDasSenden) {
    vorlage_setzen({"Variablennummer / Projektcode;;", "01;\xA7;DN", "---PROJEKTCODE---", "(defun DIN-SCH-3-1-@01 ();x"});
    auto& h = Starten();
    Ausfuehren("SpeedButton1Click");
    EXPECT_EQ(Plattform.Ereignisse,
              Liste{"Meldung Information: Der Lispprocedurenname in der Projektdatei ist Falsch (Er entspricht nicht der Definition in der Bauteiledatei)!"});
    EXPECT_EQ(temp_lsp(), "") << "the first code row was left out but still checked";
    EXPECT_FALSE(h.Sendefehler);
}

TEST_F(MakroTest, SuchartenUndDateinamen) {
    // Tee: two diameters, the lower of two matching rows; PN in the middle of a base name.
    Schreiben("Projekte/TST-3-1.PRO", vorlage({"Variablennummer / Projektcode;;;", "01;T;;TDN1", "02;T;;TDN2", "03;Fl@PN-x;D;DN2",
                                               "---PROJEKTCODE---;;;", "(DIN-TST-3-1-50-65 @01 @02 @03;;;"}));
    Schreiben("Bauteildaten/DIN-T.CSV", "a;b;c;d\r\n50;65;1;2\r\n50;65;3;4\r\n");
    Schreiben("Bauteildaten/DIN-Fl-x16.CSV", "DN;D\r\n65;76.1\r\n");
    auto& h = Starten();
    Ausfuehren("B_RohrbauteileClick");
    h.LB_DN2.ItemIndex(1);
    Ausfuehren("SpeedButton1Click");
    EXPECT_EQ(h.RE_Akt_Lispdatei.Lines(), Liste{"(DIN-TST-3-1-50-65 3 4 76.1"});

    // Steel: no line mode in the template name, no norm in the data file name, always by girder size.
    Schreiben("Projekte/IPE-2.PRO", vorlage({"Variablennummer / Projektcode;;;", "01;IPE;h;DN1", "---PROJEKTCODE---;;;", "(IPEIPE 200-2 @01;;;"}));
    Schreiben("Bauteildaten/IPE.CSV", "NG;h\r\nIPE 100;100\r\nIPE 200;200\r\n");
    Ausfuehren("B_StahlbauClick");
    h.LB_Traegerdim.ItemIndex(1);
    Ausfuehren("SpeedButton6Click");
    EXPECT_EQ(h.RE_Akt_Lispdatei.Lines(), Liste{"(IPEIPE 200-2 200"});
    EXPECT_EQ(h.L_Akt_Makro.Caption(), "IPEIPE 200-2 90");
}

TEST_F(MakroTest, Benutzerwinkel) {
    struct Fall {
        const char* winkel;
        const char* meldung;  // nullptr: accepted
    };
    const Fall faelle[] = {
        {"22,5", "Der eingegebene Drehungswinkel ist ungültig3"},
        {"", "Der eingegebene Drehungswinkel ist ungültig1"},
        {"1e", "Der eingegebene Drehungswinkel ist ungültig3"},
        {"ä5", "Der eingegebene Drehungswinkel ist ungültig1"},
        {" -22.50", nullptr},
        {"+1.5E+2", nullptr},
        {"045.000000", nullptr},
    };
    for (const auto& fall : faelle) {
        auto& h = Starten();
        h.E_Drehung.Text(fall.winkel);
        Plattform.Ereignisse.clear();
        Ausfuehren("SpeedButton25Click");
        if (fall.meldung) {
            EXPECT_EQ(Plattform.Ereignisse, Liste{std::string("Meldung Warnung: ") + fall.meldung}) << fall.winkel;
            EXPECT_EQ(h.Akt_Drehung, "yy");
        } else {
            EXPECT_EQ(h.Akt_Drehung, fall.winkel);
            EXPECT_EQ(h.L_Akt_Makro.Caption(), std::string("DIN-Schieber-3-1-50-16 ") + fall.winkel);
        }
    }
}
