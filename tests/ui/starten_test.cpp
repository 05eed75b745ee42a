// The page "Starten" as a user works it: norm, group, component, diameter and
// a picture button reach the core, and the core's messages appear as boxes.
#include "ui/Bildfeld.h"
#include "ui/Fensterumgebung.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>
#include <QToolButton>

namespace {

void Zeile_waehlen(QListWidget* liste, int zeile) {
    ASSERT_NE(liste, nullptr);
    const QRect ort = liste->visualItemRect(liste->item(zeile));
    QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, ort.center());
}

std::vector<std::string> Eintraege(QListWidget* liste) {
    std::vector<std::string> ergebnis;
    for (int i = 0; i < liste->count(); ++i) ergebnis.push_back(liste->item(i)->text().toStdString());
    return ergebnis;
}

using Startseite = Fensterumgebung;

TEST_F(Startseite, AuswahlBisZumBildknopfErreichtDenKern) {
    Starten();
    auto* bauteile = Widget<QListWidget>("LB_Bauteile");
    Zeile_waehlen(Widget<QListWidget>("LB_Norm"), 1);
    EXPECT_EQ(Form().Akt_Norm, "EN");
    EXPECT_EQ(Eintraege(bauteile), std::vector<std::string>{"Kugelhahn"});

    Zeile_waehlen(Widget<QListWidget>("LB_Norm"), 0);
    QTest::mouseClick(Widget<ui::Bildfeld>("B_Rohrbauteile"), Qt::LeftButton);
    EXPECT_TRUE(Form().Gruppe_Rohrbauteile);
    EXPECT_EQ(Eintraege(bauteile), std::vector<std::string>{"T-Stück"});
    EXPECT_EQ(Form().B_Rohrbauteile.Bilddatei(), installation.Ordner / "Auswahlschalterbilder/Rohrbauteile.Bmp");

    QTest::mouseClick(Widget<ui::Bildfeld>("B_Armaturen"), Qt::LeftButton);
    Zeile_waehlen(bauteile, 1);
    EXPECT_EQ(Form().Akt_Bauteil, "Klappe");
    Zeile_waehlen(Widget<QListWidget>("LB_DN1"), 2);
    EXPECT_EQ(Widget<QLabel>("L_Akt_Makro")->text(), "DIN-Klappe-1-..100 ..");

    QTest::mouseClick(Widget<QToolButton>("SpeedButton6"), Qt::LeftButton);
    EXPECT_EQ(Form().Akt_Ansicht, "2");
    EXPECT_EQ(Form().Akt_Drehung, "90");
    EXPECT_EQ(beantworter.Ereignisse,
              std::vector<std::string>{"Meldung Information Information: Die Projektdatendatei " +
                                       (installation.Ordner / "Projekte/KLA-1-2.PRO") + " fehlt!"});
}

TEST_F(Startseite, UngueltigerWinkelZeigtDieWarnung) {
    Starten();
    auto* winkel = Widget<QLineEdit>("E_Drehung");
    winkel->clear();
    QTest::keyClicks(winkel, "22,5");
    QTest::mouseClick(Widget<QToolButton>("SpeedButton25"), Qt::LeftButton);
    EXPECT_EQ(beantworter.Ereignisse,
              std::vector<std::string>{"Meldung Warnung Warnung: Der eingegebene Drehungswinkel ist ungültig3"});
    EXPECT_EQ(Form().Akt_Ansicht, "xx");
}

// Coming back from a message box runs FormActivate again: the object-snap
// field shows the saved value once more.
TEST_F(Startseite, NachEinerMeldungIstDasHauptfensterWiederAktiv) {
    Starten();
    Widget<QLineEdit>("E_Objektfang")->setText(QStringLiteral("7"));
    Form().E_Objektfang.Text("7");
    installation.Schreiben("System/Objektfang.TXT", "45\r\n");
    Form().plattform().Meldung(plattform::Meldungsart::Nachricht, "Hallo");
    EXPECT_EQ(Form().E_Objektfang.Text(), "45");
    EXPECT_EQ(Widget<QLineEdit>("E_Objektfang")->text(), "45");
    EXPECT_EQ(beantworter.Ereignisse, std::vector<std::string>{"Meldung Rotwendler: Hallo"});
}

// One tick a second after start: the start-up check runs once and switches
// the timer off; without a CAD it ends the program with its message.
TEST_F(Startseite, TimerTicktEinmalNachEinerSekunde) {
    Starten(true);
    auto* timer = programm->Fenster().findChild<QTimer*>(QStringLiteral("Timer1"));
    ASSERT_NE(timer, nullptr);
    EXPECT_EQ(timer->interval(), 1000);
    EXPECT_TRUE(timer->isActive());
    QTest::qWait(600);
    EXPECT_TRUE(beantworter.Ereignisse.empty());
    QTest::qWait(1400);
    EXPECT_FALSE(Form().Timer1.Enabled());
    EXPECT_FALSE(timer->isActive());
    ASSERT_EQ(beantworter.Ereignisse.size(), 1u) << ::testing::PrintToString(beantworter.Ereignisse);
    EXPECT_TRUE(beantworter.Ereignisse.front().starts_with("Meldung Rotwendler: ")) << beantworter.Ereignisse.front();
}

// A message box of the start that stays open longer than the timer's second
// does not let the start-up check run before the first activation.
TEST_F(Startseite, TimerLaeuftErstNachDerErstenAktivierung) {
    installation.Schreiben("System/NORM.CSV", "../Projekte/x\r\n");
    beantworter.Meldung_offen_ms = 1500;
    Starten(true);
    EXPECT_EQ(beantworter.Ereignisse.size(), 1u);
    EXPECT_EQ(Form().Acadversion, "Autocad.Application.17");
    EXPECT_TRUE(Form().Timer1.Enabled());
}

TEST_F(Startseite, SchliessenknopfBeendetDasProgramm) {
    Starten();
    programm->Fenster().show();
    QTest::mouseClick(Widget<ui::Bildfeld>("B_Schliessen1"), Qt::LeftButton);
    EXPECT_TRUE(programm->Plattform().Beendet());
    EXPECT_FALSE(programm->Fenster().isVisible());
}

}  // namespace
