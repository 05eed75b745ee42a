// The object-snap mode: set in the CAD, stored as the default, read back.
#include "acad/U_Dallg_Acad.h"
#include "aids/Hilfsmittel.h"
#include "app/U_Dallg.h"
#include "app/main.h"

#include "plattform/betriebssystem.h"
#include "plattform/fehler.h"
#include "plattform/plattform.h"
#include "plattform/textdatei.h"
#include "plattform/zeichen.h"

void TMainform::B_Objektfang_SetzenClick() {
    U_Dallg::Acad_Befehl_senden(*this, "(COMMAND \"_SETVAR\" \"OSMODE\" \"" + E_Objektfang.Text() + "\")");
    if (!Sendefehler) plattform().Minimieren();
}

void TMainform::B_Objektfang_speichernClick() {
    if (plattform::Ganzzahl_lesen(E_Objektfang.Text()))
        plattform::Zeilen_schreiben(Programmpfad + plattform::Pfad("System\\Objektfang.TXT"), {E_Objektfang.Text()});
    else
        E_Objektfang.Text("0");
}

void TMainform::B_Objektfang_abfragenClick() {
    const std::string datei = Osmode_Datei();
    Sendefehler = false;
    U_Dallg::Acad_Befehl_senden(*this, "(setq Tempdatei(OPEN \"" + U_Dallg::Lisppfad(datei) + "\" \"w\"))");
    for (const char* befehl : {"(setq v (getvar \"OSMODE\"))", "(Print v Tempdatei)", "(close Tempdatei)"})
        if (!Sendefehler) U_Dallg::Acad_Befehl_senden(*this, befehl);
    if (Sendefehler) return;
    // Only what the CAD wrote counts: no link to elsewhere, no file of another user.
    const auto zeilen = plattform::Eigene_Zeilen_lesen(datei);
    if (zeilen.size() < 2) throw plattform::EListError(1);
    E_Objektfang.Text(zeilen[1]);
}
