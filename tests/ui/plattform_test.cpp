// The Qt platform: message boxes of the four kinds, file dialogs with their
// settings, the error report of a handler.
#include "ui/Fensterumgebung.h"

#include <QFileDialog>
#include <QLineEdit>
#include <QPushButton>

namespace {

using Qtplattform = Fensterumgebung;

TEST_F(Qtplattform, VierArtenVonMeldungen) {
    Starten();
    auto& p = programm->Plattform();
    p.Meldung(plattform::Meldungsart::Nachricht, "eins");
    p.Meldung(plattform::Meldungsart::Information, "zwei");
    p.Meldung(plattform::Meldungsart::Warnung, "drei");
    p.Meldung(plattform::Meldungsart::Fehler, "vier");
    p.Fehlerbericht("fünf");
    EXPECT_EQ(beantworter.Ereignisse,
              (std::vector<std::string>{"Meldung Rotwendler: eins", "Meldung Information Information: zwei",
                                        "Meldung Warnung Warnung: drei", "Meldung Fehler Fehler: vier",
                                        "Meldung Rotwendler Fehler: fünf"}));
}

// A platform error in a handler reaches the general error report; the program goes on.
TEST_F(Qtplattform, FehlerImHandlerGehtZumFehlerbericht) {
    Starten();
    Form().SG_Beispiele.Cells(1, 1, "keine Zahl");
    Form().SG_Beispiele.Row(1);
    programm->Plattform().Ausloesen(Form(), "B_Hilfe_zum_aktuellen_EintragClick");
    EXPECT_EQ(beantworter.Ereignisse,
              std::vector<std::string>{"Meldung Rotwendler Fehler: 'keine Zahl' ist kein gültiger Integerwert"});
    EXPECT_FALSE(programm->Plattform().Beendet());
}

struct Dialogeinstellung {
    std::string titel, ordner, filter, endung;
    bool speichern = false;
};

// The project dialogs start in "Projekte", offer the one filter and add the
// default extension to a name typed without one.
TEST_F(Qtplattform, DateidialogMitOrdnerFilterUndEndung) {
    Starten();
    Dialogeinstellung gesehen;
    beantworter.Antworten.push_back([&](QDialog& dialog) {
        auto& datei = dynamic_cast<QFileDialog&>(dialog);
        gesehen = {datei.windowTitle().toStdString(), datei.directory().absolutePath().toStdString(),
                   datei.nameFilters().join(QLatin1Char('|')).toStdString(), datei.defaultSuffix().toStdString(),
                   datei.acceptMode() == QFileDialog::AcceptSave};
        // The user types a name without extension and confirms.
        datei.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(QStringLiteral("Neu"));
        static_cast<QDialog&>(datei).accept();
    });
    const std::string projekte = installation.Ordner / "Projekte";
    std::filesystem::create_directories(projekte);
    programm->Plattform().Ausloesen(Form(), "B_Projekt_Speichern_unterClick");
    EXPECT_EQ(gesehen.titel, "Speichern unter");
    EXPECT_EQ(gesehen.ordner, projekte);
    EXPECT_EQ(gesehen.filter, "Projektdateien (*.PRO)");
    EXPECT_EQ(gesehen.endung, "PRO");
    EXPECT_TRUE(gesehen.speichern);
    EXPECT_EQ(Form().Projektdatei, projekte + "/Neu.PRO");
    EXPECT_TRUE(std::filesystem::exists(projekte + "/Neu.PRO"));
}

TEST_F(Qtplattform, AbgebrochenerDialogAendertNichts) {
    Starten();
    beantworter.Antworten.push_back([](QDialog& dialog) { dialog.reject(); });
    programm->Plattform().Ausloesen(Form(), "B_Oeffnen_ProjektClick");
    EXPECT_EQ(beantworter.Ereignisse, std::vector<std::string>{"Dialog DLG_Projekt_Laden"});
    EXPECT_EQ(Form().L_Projektdateiname.Caption(), "Filename:");
}

}  // namespace
