// The Qt platform: message boxes of the four kinds, file dialogs with their
// settings, the error report of a handler.
#include "ui/Fensterumgebung.h"

#include <QFileDialog>
#include <QLineEdit>
#include <QPrinterInfo>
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

// A test's own home folder, so that print jobs land in a documents folder of its own.
class Ohne_Drucker : public Fensterumgebung {
protected:
    void SetUp() override {
        if (!QPrinterInfo::availablePrinters().isEmpty()) GTEST_SKIP() << "Ein Drucker ist eingerichtet.";
        ::setenv("HOME", heim.Pfad().c_str(), 1);
        ::setenv("XDG_CONFIG_HOME", heim.Pfad().c_str(), 1);
    }
    ~Ohne_Drucker() override {
        ::setenv("HOME", altes_heim.c_str(), 1);
        ::unsetenv("XDG_CONFIG_HOME");
    }
    static std::string Gespeichert(const std::string& titel, const std::string& pdf) {
        return "Meldung Information Information: Es ist kein Drucker eingerichtet. Der Druck \"" + titel +
               "\" wurde als PDF-Datei gespeichert: " + pdf;
    }

    Testordner heim;
    const std::string altes_heim = qEnvironmentVariable("HOME").toStdString();
};

// Without a printer a print job becomes a PDF file in the user's documents
// under a name that replaces no earlier one, and the user is told where it went.
TEST_F(Ohne_Drucker, JederDruckWirdEineNeuePdfDatei) {
    Starten();
    Form().SG_Projekt.Cells(0, 0, "Kopf");
    programm->Plattform().Ausloesen(Form(), "B_Drucken_ProjektClick");
    const std::string erste = heim.Lesen("Documents/Projektdatei.pdf");
    programm->Plattform().Ausloesen(Form(), "B_Drucken_ProjektClick");
    EXPECT_EQ(beantworter.Ereignisse, (std::vector<std::string>{Gespeichert("Projektdatei", heim / "Documents/Projektdatei.pdf"),
                                                                 Gespeichert("Projektdatei", heim / "Documents/Projektdatei (2).pdf")}));
    EXPECT_TRUE(erste.starts_with("%PDF"));
    EXPECT_EQ(heim.Lesen("Documents/Projektdatei.pdf"), erste);
    EXPECT_TRUE(heim.Lesen("Documents/Projektdatei (2).pdf").starts_with("%PDF"));
}

// The file the user names in the printer dialog takes the job; the job after
// it, printed without the dialog, gets a file of its own.
TEST_F(Ohne_Drucker, DieImDruckdialogGewaehlteDatei) {
    Starten();
    const std::string gewaehlt = heim / "Auftrag.pdf";
    beantworter.Antworten.push_back([&](QDialog& dialog) {
        auto* datei = dialog.findChild<QLineEdit*>(QStringLiteral("filename"));
        ASSERT_NE(datei, nullptr);
        datei->setText(QString::fromStdString(gewaehlt));
        dialog.accept();
    });
    Form().RE_Akt_Lispdatei.Lines({"(princ)"});
    programm->Plattform().Ausloesen(Form(), "B_Drucken_LisproutineClick");
    Form().SG_Projekt.Cells(0, 0, "Kopf");
    programm->Plattform().Ausloesen(Form(), "B_Drucken_ProjektClick");
    EXPECT_EQ(beantworter.Ereignisse,
              (std::vector<std::string>{"Dialog PrintDialog1", Gespeichert("Lispdatei", gewaehlt),
                                        Gespeichert("Projektdatei", heim / "Documents/Projektdatei.pdf")}));
    EXPECT_TRUE(heim.Lesen("Auftrag.pdf").starts_with("%PDF"));
}

TEST_F(Qtplattform, AbgelehnterDruckdialogDrucktNichts) {
    Starten();
    beantworter.Antworten.push_back([](QDialog& dialog) { dialog.reject(); });
    programm->Plattform().Ausloesen(Form(), "B_Drucken_LisproutineClick");
    EXPECT_EQ(beantworter.Ereignisse, std::vector<std::string>{"Dialog PrintDialog1"});
}

}  // namespace
