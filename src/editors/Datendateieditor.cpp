// The page "Aktuelle Datendatei": opening, saving and editing a component data file.
#include "app/main.h"

#include "editors/Tabellendatei.h"

void TMainform::B_Datendatei_oeffnenClick() {
    Tabellendatei::Oeffnen(SG_Bauteildaten, DLG_Bauteildaten_oeffnen, Datendatei, L_Datendatei);
}

void TMainform::B_Datendatei_SpeichernClick() { SG_Bauteildaten.SaveToFile(Datendatei); }

void TMainform::B_Datendatei_Speichern_UnterClick() {
    Tabellendatei::Speichern_unter(SG_Bauteildaten, DLG_Bauteildaten_Speichern, Datendatei, L_Datendatei);
}

void TMainform::B_Zeile_HinzufuegenClick() { SG_Bauteildaten.RowCount(SG_Bauteildaten.RowCount() + 1); }

void TMainform::B_Datendateizeile_EinfuegenClick() { SG_Bauteildaten.InsertLine(SG_Bauteildaten.Row()); }

void TMainform::B_Datendateizeile_LoeschenClick() { SG_Bauteildaten.DeleteLine(SG_Bauteildaten.Row()); }

void TMainform::B_Datendateispalte_LoeschenClick() { SG_Bauteildaten.DeleteColumm(SG_Bauteildaten.Col()); }

// Releases the header row for editing or fixes it again; the grid refuses to
// fix the only row of a table.
void TMainform::B_Kopfzeile_bearbeitenClick() { SG_Bauteildaten.FixedRows(SG_Bauteildaten.FixedRows() == 1 ? 0 : 1); }

void TMainform::B_KopfzeileLoeschenClick() { SG_Bauteildaten.DeleteHeadline(); }
