// The AutoCAD link over real COM: the tests' own object "acad.exe" registered
// per user under a ProgID and in the running object table.
#include "acad/U_Dallg_Acad.h"
#include "hilfe/Testinstallation.h"
#include "plattform/automation.h"
#include "plattform/hilfen_win32.h"
#include "plattform/fehler.h"
#include "plattform/textdatei.h"
#include "windows/Testprozess.h"

#include <gtest/gtest.h>
#include <optional>

namespace {

using Liste = std::vector<std::string>;

class ComTest : public ::testing::Test, protected Testinstallation {
protected:
    // The object runs until the test ends; `optionen` as Testacad takes them.
    void acad_starten(const std::wstring& optionen = L"") {
        acad.emplace(Testacad_pfad(), L"--protokoll \"" + plattform::win32::Breit(Ordner / "protokoll.txt") + L"\" " + optionen);
    }
    Liste protokoll() { return plattform::Zeilen_teilen(Ordner.Lesen("protokoll.txt")); }
    Liste ereignisse() { return Plattform.Ereignisse; }

    std::optional<Testprozess> acad;
};

TEST_F(ComTest, LinkVerbindetSichUeberDieProgIDUndSendet) {
    ProgID_Registrierung registrierung("Autocad.Application.23");
    acad_starten();
    auto& h = Starten();
    h.Acadversion = "Autocad.Application.23";
    h.Sendefehler = true;
    EXPECT_TRUE(U_Dallg::Acad_Befehl_senden(h, "(load \"C:/Blöcke/Temp.LSP\")"));
    EXPECT_FALSE(h.Sendefehler);
    EXPECT_TRUE(U_Dallg::Acad_Befehl_senden(h, ""));
    EXPECT_EQ(protokoll(), (Liste{"ActiveDocument", "Visible = wahr", "SendCommand (load \"C:/Blöcke/Temp.LSP\") ",
                                  "ActiveDocument", "Visible = wahr", "SendCommand  "}));
    EXPECT_EQ(ereignisse(), Liste{});
    // The client reads back what it set, through the same late-bound calls.
    EXPECT_EQ(std::get<bool>(h.Acadanwendung.Lesen("Visible")), true);
    EXPECT_THROW(h.Acadanwendung.Lesen("GibtEsNicht"), plattform::EOleError);
}

TEST_F(ComTest, FehlgeschlagenesVerbindenWirdGemeldet) {
    struct Fall {
        const char* name;
        bool registriert;
        bool laeuft;
        const char* fehler;   // of the automation client
        const char* meldung;  // of the link
    };
    const Fall faelle[] = {
        {"nicht registriert", false, true, plattform::Ungueltige_Klasse, "Meldung Information: Bitte Prüfen sie Acad Versionsnummer!"},
        {"registriert, laeuft nicht", true, false, plattform::Nicht_verfuegbar, "Meldung Nachricht: Acad wurde nicht gestartet!"},
    };
    auto& h = Starten();
    h.Acadversion = "Autocad.Application.22";
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.name);
        std::optional<ProgID_Registrierung> registrierung;
        if (fall.registriert) registrierung.emplace(h.Acadversion);
        if (fall.laeuft) acad_starten();
        try {
            plattform::Aktives_Objekt_holen(h.Acadversion);
            ADD_FAILURE() << "verbunden";
        } catch (const plattform::EOleError& fehler) {
            EXPECT_STREQ(fehler.what(), fall.fehler);
        }
        Plattform.Ereignisse.clear();
        EXPECT_FALSE(U_Dallg::Acad_Befehl_senden(h, "(princ)"));
        EXPECT_TRUE(h.Sendefehler);
        EXPECT_EQ(ereignisse(), Liste{fall.meldung});
        acad.reset();
    }
}

TEST_F(ComTest, OhneZeichnungIstKeineVerbindung) {
    ProgID_Registrierung registrierung("Autocad.Application.23");
    acad_starten(L"--ohne-zeichnung");
    auto& h = Starten();
    h.Acadversion = "Autocad.Application.23";
    EXPECT_FALSE(U_Dallg::Acad_Befehl_senden(h, "(princ)"));
    EXPECT_TRUE(h.Sendefehler);
    EXPECT_EQ(ereignisse(), Liste{"Meldung Information: Bitte Prüfen sie Acad Versionsnummer!"});
    EXPECT_EQ(protokoll(), Liste{"ActiveDocument"});
}

TEST_F(ComTest, FehlerDesCadErreichtDenFehlerbericht) {
    ProgID_Registrierung registrierung("Autocad.Application.23");
    acad_starten(L"--fehler \"Befehl abgelehnt: Größe\"");
    auto& h = Starten();
    h.Acadversion = "Autocad.Application.23";
    plattform::Handler_ausfuehren(Plattform, [&] { U_Dallg::Acad_Befehl_senden(h, "(princ)"); });
    EXPECT_EQ(ereignisse(), Liste{"Fehlerbericht: Befehl abgelehnt: Größe"});
    EXPECT_FALSE(h.Sendefehler);
}

TEST_F(ComTest, VersionssucheFindetDieLaufendeVersionUndSchreibtSieZurueck) {
    ProgID_Registrierung registrierung("Autocad.Application.20");
    acad_starten();
    Schreiben("Daten/Acadver.INI", "Autocad.Application.99\r\nzweite Zeile\r\n");
    auto& h = Starten();
    EXPECT_TRUE(U_Dallg::Acadversion_festlegen(h));
    EXPECT_EQ(h.Acadversion, "Autocad.Application.20");
    EXPECT_EQ(ereignisse(), (Liste{"Meldung Nachricht: Die Versionsnummer ist falsch angegeben!, Sie wird nun korrigiert",
                                   "Meldung Nachricht: Die gültige Acadversion ist: Autocad.Application.20"}));
    EXPECT_EQ(Ordner.Lesen("Daten/Acadver.INI"), "Autocad.Application.20\r\nzweite Zeile\r\n");
}

TEST_F(ComTest, StartpruefungLaesstDasProgrammOffen) {
    ProgID_Registrierung registrierung("Autocad.Application.21");
    acad_starten();
    Schreiben("Daten/Acadver.INI", "Autocad.Application.21\r\n");
    auto& h = Starten();
    Ausfuehren("Timer1Timer");
    EXPECT_EQ(ereignisse(), Liste{});
    EXPECT_EQ(h.Acadversion, "Autocad.Application.21");
    EXPECT_EQ(protokoll(), (Liste{"ActiveDocument", "ActiveDocument"}));
}

}  // namespace
