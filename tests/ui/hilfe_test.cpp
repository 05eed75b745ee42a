// The help window shown from the pages' help buttons.
#include "ui/Bildfeld.h"
#include "ui/Fensterumgebung.h"

#include <QLabel>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTextEdit>

namespace {

using Hilfe = Fensterumgebung;

template <class T>
T* Kind(QDialog& dialog, const char* name) {
    return dialog.findChild<T*>(QString::fromLatin1(name));
}

// From the page "Bauteile" the window opens on "Bauteilverwaltung" and names
// page 1004; after the user changes to the third tab the save button writes
// that tab's file, while the label still names 1004.
TEST_F(Hilfe, OeffnetVonBauteilenUndSpeichertDenSichtbarenReiter) {
    installation.Schreiben("Hilfe/Hilfe1004.RTF", "{\\rtf1\\ansi Bauteile {\\b fett}\\par}");
    Starten();
    const std::string datei1004 = installation.Ordner / "Hilfe/Hilfe1004.RTF";
    std::vector<std::string> gesehen;
    beantworter.Antworten.push_back([&](QDialog& dialog) {
        auto* reiter = Kind<QTabWidget>(dialog, "PageControl1");
        gesehen.push_back(dialog.windowTitle().toStdString());
        gesehen.push_back(reiter->tabText(reiter->currentIndex()).toStdString());
        gesehen.push_back(Kind<QLabel>(dialog, "L_Filename")->text().toStdString());
        gesehen.push_back(Kind<QTextEdit>(dialog, "RE_04")->toPlainText().toStdString());
        gesehen.push_back(Kind<QTextEdit>(dialog, "RE_03")->toPlainText().toStdString());
        // The user clicks the third tab and saves.
        QTabBar* leiste = reiter->tabBar();
        QTest::mouseClick(leiste, Qt::LeftButton, {}, leiste->tabRect(2).center());
        QTest::mouseClick(Kind<ui::Bildfeld>(dialog, "B_Speichern"), Qt::LeftButton);
        gesehen.push_back(Kind<QLabel>(dialog, "L_Filename")->text().toStdString());
        QTest::mouseClick(Kind<ui::Bildfeld>(dialog, "B_Schliessen9"), Qt::LeftButton);
    });
    auto* seiten = Widget<QTabWidget>("PageControll");
    QTest::mouseClick(seiten->tabBar(), Qt::LeftButton, {}, seiten->tabBar()->tabRect(2).center());
    EXPECT_EQ(Form().PageControll.ActivePage().Name(), "TS_2");
    QTest::mouseClick(Widget<ui::Bildfeld>("B_Hilfe_zur_Seite_3"), Qt::LeftButton);

    EXPECT_EQ(gesehen, (std::vector<std::string>{"Hilfe", "Bauteilverwaltung", datei1004, "Bauteile fett", "RE_3", datei1004}));
    EXPECT_EQ(Form().F_Hilfe.Seitenindex, 3);
    EXPECT_EQ(plattform::Rtf_lesen(installation.Ordner.Lesen("Hilfe/Hilfe1003.RTF")).Zeilen(), std::vector<std::string>{"RE_3"});
    EXPECT_EQ(beantworter.Ereignisse, std::vector<std::string>{"Dialog TF_Hilfe"});
}

// Every help button opens the help window on its page.
TEST_F(Hilfe, JederHilfeknopfZeigtSeineSeite) {
    Starten();
    const std::pair<const char*, int> knoepfe[] = {
        {"B_Hilfe_zur_Seite1", 1001},  {"B_Hilfe_zur_Seite2", 1002},  {"B_Hilfe_Systemverwaltung", 1003},
        {"B_Hilfe_zur_Seite_3", 1004}, {"B_Hilfe_zur_Seite_4", 1005}, {"B_Hilfe_zur_Seite_5", 1006},
        {"B_Hilfe_zur_Seite_6", 1007}, {"B_Hilfe_zur_Seite_7", 1008}, {"B_Info_Programm", 1009}};
    for (const auto& [knopf, seite] : knoepfe) {
        int reiter = -1;
        beantworter.Antworten.push_back([&](QDialog& dialog) {
            reiter = Kind<QTabWidget>(dialog, "PageControl1")->currentIndex();
            dialog.reject();
        });
        QTest::mouseClick(Widget<ui::Bildfeld>(knopf), Qt::LeftButton);
        EXPECT_EQ(Form().Hilfeseite, seite) << knopf;
        EXPECT_EQ(reiter, seite - 1001) << knopf;
    }
}

// An unsaved edit is gone at the next showing.
TEST_F(Hilfe, UngespeicherteAenderungIstBeimNaechstenMalWeg) {
    installation.Schreiben("Hilfe/Hilfe1001.RTF", "{\\rtf1 Start\\par}");
    Starten();
    std::vector<std::string> texte;
    for (int mal = 0; mal < 2; ++mal)
        beantworter.Antworten.push_back([&](QDialog& dialog) {
            auto* text = Kind<QTextEdit>(dialog, "RE_01");
            texte.push_back(text->toPlainText().toStdString());
            text->moveCursor(QTextCursor::End);
            QTest::keyClicks(text, "X");
            dialog.reject();
        });
    QTest::mouseClick(Widget<ui::Bildfeld>("B_Hilfe_zur_Seite1"), Qt::LeftButton);
    EXPECT_EQ(Form().F_Hilfe.RE_01.Lines(), std::vector<std::string>{"StartX"});
    QTest::mouseClick(Widget<ui::Bildfeld>("B_Hilfe_zur_Seite1"), Qt::LeftButton);
    EXPECT_EQ(texte, (std::vector<std::string>{"Start", "Start"}));
}

}  // namespace
