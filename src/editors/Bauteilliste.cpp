// The page "Bauteile": editing and saving the component list of the current norm.
#include "app/main.h"

#include "app/U_Dallg.h"
#include "plattform/betriebssystem.h"

// The norm's own file, named as the selection loads it.
void TMainform::B_Bauteilliste_SpeichernClick() {
    SG_Bauteile.SaveToFile(Programmpfad + plattform::Pfad("System\\") + U_Dallg::Namensteil(Akt_Norm) + "-Bauteile.CSV");
}

// A copy only: the table stays the list of Akt_Norm.
void TMainform::B_Bauteilliste_kopierenClick() {
    if (DLG_Bauteilliste_Speichern_unter.Execute()) SG_Bauteile.SaveToFile(DLG_Bauteilliste_Speichern_unter.FileName);
}

void TMainform::B_Zeile_NeuClick() { SG_Bauteile.RowCount(SG_Bauteile.RowCount() + 1); }

void TMainform::B_Bauteilzeile_EinfuegenClick() { SG_Bauteile.InsertLine(SG_Bauteile.Row()); }

void TMainform::B_Bauteilzeile_LoeschenClick() { SG_Bauteile.DeleteLine(SG_Bauteile.Row()); }
