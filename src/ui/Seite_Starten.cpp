// "Starten": selection lists and group buttons on the left, the picture board of
// 35 buttons on the right, below it the current selection, the user angle, the
// line settings, the line-type block and the object snap.
#include "app/main.h"
#include "ui/Baukasten.h"
#include "ui/Seiten.h"

#include <QRect>

namespace ui {

void Starten_bauen(Baukasten& k, TMainform& f) {
    k.Text(QStringLiteral("Norm"), 8, 4);
    k.Liste(f.LB_Norm, QRect(8, 22, 110, 142));
    k.Text(QStringLiteral("PN"), 126, 4);
    k.Liste(f.LB_PN, QRect(126, 22, 62, 142));

    k.Text(QStringLiteral("Bauteilgruppe"), 196, 4);
    plattform::TImage* gruppen[] = {&f.B_Armaturen, &f.B_Flansche, &f.B_Rohrbauteile, &f.B_Lager, &f.B_Symbole, &f.B_Stahlbau};
    for (int i = 0; i < 6; ++i) k.Bild(*gruppen[i], 196 + 72 * (i % 3), 22 + 72 * (i / 3));

    k.Text(QStringLiteral("Bauteil"), 8, 172);
    k.Liste(f.LB_Bauteile, QRect(8, 206, 240, 180));
    k.Text(QStringLiteral("DN1"), 256, 172);
    k.Liste(f.LB_DN1, QRect(256, 206, 64, 180));
    k.Text(QStringLiteral("DN2"), 328, 172);
    k.Liste(f.LB_DN2, QRect(328, 206, 64, 180));
    k.Text(QStringLiteral("Einstr."), 400, 172);
    k.Text(QStringLiteral("bis inkl."), 400, 188);
    k.Liste(f.LB_Einstrich, QRect(400, 206, 64, 180));

    k.Text(QStringLiteral("Trägerdimension"), 8, 394);
    k.Liste(f.LB_Traegerdim, QRect(8, 412, 170, 160));

    const char* linien[] = {"Dicke Mittellinie", "Dicke unsichtbare Linien", "Art der Mittellinie", "Art der unsichtbaren"};
    plattform::TComboBox* linienlisten[] = {&f.LB_Dicke_Mittellinie, &f.LB_Dicke_Unsichtbare, &f.LB_Mittellinie, &f.LB_Unsichtbare};
    for (int i = 0; i < 4; ++i) {
        k.Text(QString::fromUtf8(linien[i]), 196, 394 + 46 * i);
        k.Auswahl(*linienlisten[i], QRect(196, 412 + 46 * i, 200, 24));
    }

    // The board: column v holds view v, rows 1 to 4 the rotations 0 to 270,
    // row 5 the user angle.
    for (int ansicht = 1; ansicht <= 7; ++ansicht)
        for (int reihe = 1; reihe <= 5; ++reihe)
            k.Knopf(f.SpeedButton(TMainform::Knopfnummer(ansicht, reihe)),
                    QRect(474 + 75 * (ansicht - 1), 8 + 75 * (reihe - 1), 68, 68));

    k.Text(QStringLiteral("Akt. Auswahl:"), 474, 392);
    k.Beschriftung(f.L_Akt_Makro, QRect(576, 392, 416, 18));
    k.Text(QStringLiteral("Benutzerdefinierter Drehwinkel:"), 474, 420);
    k.Feld(f.E_Drehung, QRect(712, 417, 80, 22));

    k.Text(QString::fromUtf8("Einfügekoordinaten für"), 474, 456);
    k.Text(QStringLiteral("Linienblock (x , y)"), 474, 472);
    k.Feld(f.E_x_Koordinate, QRect(474, 492, 64, 22));
    k.Feld(f.E_y_Koordinate, QRect(546, 492, 64, 22));
    k.Bild(f.B_Sende_Linienblock, 474, 524);

    k.Text(QStringLiteral("Objektfang"), 668, 456);
    k.Feld(f.E_Objektfang, QRect(668, 476, 80, 22), QStringLiteral("Objektfang-Wert"));
    k.Bild(f.B_Objektfang_setzen, 800, 456);
    k.Bild(f.B_Objektfang_Speichern, 800, 510);
    k.Bild(f.B_Objektfang_Abfragen, 800, 564);

    k.Bild(f.B_Hilfe_zur_Seite1, 8, 588);
    k.Bild(f.B_Hilfe_Systemverwaltung, 84, 588);
    k.Bild(f.B_Info_Programm, 160, 588);
    k.Bild(f.B_Schliessen1, 640, 588);
}

}  // namespace ui
