// The editing pages: component list, project template, current routine, data
// file and examples library, each a table or text with its buttons below or
// beside it.
#include "app/main.h"
#include "ui/Baukasten.h"
#include "ui/Bildfeld.h"
#include "ui/Seiten.h"

#include <QRect>

namespace ui {

namespace {

// Image buttons left to right from x, 8 pixels apart.
void Knopfreihe(Baukasten& k, int x, int y, std::initializer_list<plattform::TImage*> knoepfe) {
    for (auto* knopf : knoepfe) {
        k.Bild(*knopf, x, y);
        const auto* bildknopf = dynamic_cast<TEImage*>(knopf);
        x += (bildknopf && bildknopf->Picture().Breite > 0 ? bildknopf->Picture().Breite : 140) + 8;
    }
}

// Help and close buttons at the lower right of every page, and there they stay.
void Hilfe_und_Schliessen(Baukasten& k, plattform::TImage& hilfe, plattform::TImage& schliessen, int y = 586) {
    k.Unten_rechts(*k.Bild(hilfe, 846, y));
    k.Unten_rechts(*k.Bild(schliessen, 922, y));
}

}  // namespace

void Bauteile_bauen(Baukasten& k, TMainform& f) {
    k.Tabelle(f.SG_Bauteile, QRect(8, 8, 984, 564));
    Knopfreihe(k, 8, 596,
               {&f.B_Bauteilliste_Speichern, &f.B_Bauteilliste_kopieren, &f.B_Zeile_Neu, &f.B_Bauteilzeile_Einfuegen,
                &f.B_Bauteilzeile_Loeschen});
    Hilfe_und_Schliessen(k, f.B_Hilfe_zur_Seite_3, f.B_Schliessen3);
}

void Projekteditor_bauen(Baukasten& k, TMainform& f) {
    k.Beschriftung(f.L_Projektdateiname, QRect(8, 4, 700, 18));
    k.Tabelle(f.SG_Projekt, QRect(8, 24, 700, 470));
    k.Richtext(f.Memo1, QRect(716, 24, 276, 470), true);
    Knopfreihe(k, 8, 502, {&f.B_Oeffnen_Projekt, &f.B_Projekt_Speichern, &f.B_Projekt_Speichern_unter, &f.B_Drucken_Projekt,
                           &f.B_Zeile_zu_Beispiel});
    Knopfreihe(k, 8, 556, {&f.B_Neue_Zeile, &f.B_Projektzeile_Einfuegen, &f.B_Projektzeile_Loeschen, &f.B_Kopfzeile_schreiben,
                           &f.B_Zeile_Projektcode_schreiben});
    Knopfreihe(k, 8, 610, {&f.B_Projektspalte_hinzufuegen, &f.B_Letzte_Projektspalte_Loeschen, &f.B_Klammerpruefung,
                           &f.B_Klammerpruefung_Loeschen, &f.B_Variablenpruefung});
    Hilfe_und_Schliessen(k, f.B_Hilfe_zur_Seite_4, f.B_Schliessen4, 502);
}

void Lisproutine_bauen(Baukasten& k, TMainform& f) {
    k.Richtext(f.RE_Akt_Lispdatei, QRect(8, 8, 984, 570));
    k.Bild(f.B_Drucken_Lisproutine, 8, 596);
    Hilfe_und_Schliessen(k, f.B_Hilfe_zur_Seite_5, f.B_Schliessen_5);
}

void Datendatei_bauen(Baukasten& k, TMainform& f) {
    k.Beschriftung(f.L_Datendatei, QRect(8, 4, 984, 18));
    k.Tabelle(f.SG_Bauteildaten, QRect(8, 24, 984, 500));
    Knopfreihe(k, 8, 540, {&f.B_Datendatei_oeffnen, &f.B_Datendatei_Speichern, &f.B_Datendatei_Speichern_Unter,
                           &f.B_Zeile_Hinzufuegen, &f.B_Datendateizeile_Einfuegen});
    Knopfreihe(k, 8, 596, {&f.B_Datendateizeile_Loeschen, &f.B_Datendateispalte_Loeschen, &f.B_Kopfzeile_bearbeiten,
                           &f.B_KopfzeileLoeschen, &f.B_Beenden6});
    Hilfe_und_Schliessen(k, f.B_Hilfe_zur_Seite_6, f.B_Schliessen6);
}

void Beispiele_bauen(Baukasten& k, TMainform& f) {
    k.Tabelle(f.SG_Beispiele, QRect(8, 8, 720, 640));
    plattform::TImage* knoepfe[] = {&f.B_kopieren_in_Projektzeile, &f.B_Beispiel_einfuegen, &f.B_Beispielzeile_Loeschen,
                                    &f.B_Sortieren_Beispiele, &f.B_Speichern_Beispiele, &f.B_Hilfe_zum_aktuellen_Eintrag};
    for (int i = 0; i < 6; ++i) k.Bild(*knoepfe[i], 740, 8 + 58 * i);
    Hilfe_und_Schliessen(k, f.B_Hilfe_zur_Seite_7, f.B_Schliessen7);
}

}  // namespace ui
