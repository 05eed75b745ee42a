// The page "Projekteditor": opening and saving templates, rows and columns,
// the header row, the marker row, and filing a line as an example.
#include "app/main.h"

#include "editors/Projektcode.h"
#include "editors/Tabellendatei.h"

#include <iterator>

namespace {

const char* const Kopfzeile[] = {"Variablennummer / Projektcode", "Dateiname Daten", "Spaltenname"};

}  // namespace

void TMainform::B_Oeffnen_ProjektClick() {
    Tabellendatei::Oeffnen(SG_Projekt, DLG_Projekt_Laden, Projektdatei, L_Projektdateiname);
}

void TMainform::B_Projekt_SpeichernClick() { SG_Projekt.SaveToFile(Projektdatei); }

void TMainform::B_Projekt_Speichern_unterClick() {
    Tabellendatei::Speichern_unter(SG_Projekt, DLG_Projekt_Speichern, Projektdatei, L_Projektdateiname);
}

void TMainform::B_Neue_ZeileClick() { SG_Projekt.RowCount(SG_Projekt.RowCount() + 1); }

void TMainform::B_Projektzeile_EinfuegenClick() { SG_Projekt.InsertLine(SG_Projekt.Row()); }

void TMainform::B_Projektzeile_LoeschenClick() { SG_Projekt.DeleteLine(SG_Projekt.Row()); }

// A cell outside the table cannot hold text, so a narrower table is widened to
// the three header columns, and a table of one row gets a second row: the only
// row of a table cannot be its fixed header row.
void TMainform::B_Kopfzeile_SchreibenClick() {
    SG_Projekt.FixedRows(0);
    const int spalten = static_cast<int>(std::size(Kopfzeile));
    if (SG_Projekt.ColCount() < spalten) SG_Projekt.ColCount(spalten);
    for (int spalte = 0; spalte < spalten; ++spalte) SG_Projekt.Cells(spalte, 0, Kopfzeile[spalte]);
    if (SG_Projekt.RowCount() < 2) SG_Projekt.RowCount(2);
    SG_Projekt.FixedRows(1);
}

void TMainform::B_Zeile_Projektcode_schreibenClick() { SG_Projekt.Cells(0, SG_Projekt.Row(), Projektcode::Markierung); }

void TMainform::B_Projektspalte_hinzufuegenClick() {
    // A column that comes into being is empty in every row.
    SG_Projekt.ColCount(SG_Projekt.ColCount() + 1);
    SG_Projekt.Cells(SG_Projekt.ColCount() - 1, 0, "DN-ART");
}

// Columns 0 to 2 carry the template's meaning and stay.
void TMainform::B_Letzte_Projektspalte_LoeschenClick() {
    if (SG_Projekt.ColCount() >= 4) SG_Projekt.DeleteColumm(SG_Projekt.ColCount() - 1);
}

void TMainform::B_Zeile_zu_BeispielClick() {
    const int zeile = SG_Beispiele.Row();
    SG_Beispiele.InsertLine(zeile);
    SG_Beispiele.Cells(0, zeile, SG_Projekt.Cells(0, SG_Projekt.Row()));
}
