// The page "Aktuelle Datendatei": opening, saving and editing a component data file.
#include "app/main.h"

void TMainform::B_Datendatei_oeffnenClick() {
    if (!DLG_Bauteildaten_oeffnen.Execute()) return;
    // A name that does not exist is taken all the same; the table keeps its content.
    SG_Bauteildaten.LoadFromFile(DLG_Bauteildaten_oeffnen.FileName);
    Datendatei = DLG_Bauteildaten_oeffnen.FileName;
    L_Datendatei.Caption("Filename: " + Datendatei);
}

void TMainform::B_Datendatei_SpeichernClick() { SG_Bauteildaten.SaveToFile(Datendatei); }

void TMainform::B_Datendatei_Speichern_UnterClick() {
    if (!DLG_Bauteildaten_Speichern.Execute()) return;
    SG_Bauteildaten.SaveToFile(DLG_Bauteildaten_Speichern.FileName);
    Datendatei = DLG_Bauteildaten_Speichern.FileName;
    L_Datendatei.Caption("Filename: " + Datendatei);
}

void TMainform::B_Zeile_HinzufuegenClick() { SG_Bauteildaten.RowCount(SG_Bauteildaten.RowCount() + 1); }

void TMainform::B_Datendateizeile_EinfuegenClick() { SG_Bauteildaten.InsertLine(SG_Bauteildaten.Row()); }

void TMainform::B_Datendateizeile_LoeschenClick() { SG_Bauteildaten.DeleteLine(SG_Bauteildaten.Row()); }

void TMainform::B_Datendateispalte_LoeschenClick() { SG_Bauteildaten.DeleteColumm(SG_Bauteildaten.Col()); }

// Releases the header row for editing or fixes it again; the grid refuses to
// fix the only row of a table.
void TMainform::B_Kopfzeile_bearbeitenClick() { SG_Bauteildaten.FixedRows(SG_Bauteildaten.FixedRows() == 1 ? 0 : 1); }

void TMainform::B_KopfzeileLoeschenClick() { SG_Bauteildaten.DeleteHeadline(); }
