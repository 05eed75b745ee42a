// The page "Beispiele": the library of template lines with a help page each.
#include "app/main.h"

#include "plattform/betriebssystem.h"
#include "plattform/zeichen.h"

void TMainform::B_kopieren_in_ProjektzeileClick() {
    SG_Projekt.Cells(0, SG_Projekt.Row(), SG_Beispiele.Cells(0, SG_Beispiele.Row()));
    PageControll.ActivePage(TS_3);
}

void TMainform::B_Beispiel_einfuegenClick() { SG_Beispiele.InsertLine(SG_Beispiele.Row()); }

// The header and one example always stay.
void TMainform::B_Beispielzeile_LoeschenClick() {
    if (SG_Beispiele.RowCount() > 2) SG_Beispiele.DeleteLine(SG_Beispiele.Row());
}

void TMainform::B_Sortieren_BeispieleClick() { SG_Beispiele.sort("String", 0); }

void TMainform::B_Speichern_BeispieleClick() { SG_Beispiele.SaveToFile(Programmpfad + plattform::Pfad("System\\Beispiele.CSV")); }

// A page number that is no integer raises the platform's conversion error
// before Hilfeseite changes, so the window does not open.
void TMainform::SG_BeispieleDblClick() {
    Hilfeseite = plattform::StrToInt(SG_Beispiele.Cells(1, SG_Beispiele.Row()));
    F_Hilfe_Beispiel.ShowModal();
}

void TMainform::B_Hilfe_zum_aktuellen_EintragClick() { SG_BeispieleDblClick(); }
