#include "help/U_Hilfe_Beispiel.h"

#include "help/U_Hilfe.h"
#include "plattform/betriebssystem.h"

TF_Hilfe_Beispiel::TF_Hilfe_Beispiel(plattform::Plattform& plattform, const int& Hilfeseite)
    : TForm(plattform, "TF_Hilfe_Beispiel", "Hilfe"), hilfeseite_(Hilfeseite) {
    RE_1.Lines({"RE_1"});
    Handler_eintragen("FormActivate", [this] { FormActivate(); });
    Handler_eintragen("B_SpeichernClick", [this] { B_SpeichernClick(); });
    Handler_eintragen("B_Schliessen8Click", [this] { B_Schliessen8Click(); });
}

// A page without a file gets an empty one at once, so that it exists from now on.
void TF_Hilfe_Beispiel::FormActivate() {
    if (!Neu_gezeigt()) return;
    Akt_Seite = hilfeseite_;
    Beispielhilfedatei = U_Hilfe::Hilfedatei(Akt_Seite);
    if (plattform::System().Datei_existiert(Beispielhilfedatei)) {
        RE_1.LoadFromFile(Beispielhilfedatei);
    } else {
        RE_1.Clear();
        RE_1.SaveToFile(Beispielhilfedatei);
    }
    L_Filename.Caption(Beispielhilfedatei);
}

void TF_Hilfe_Beispiel::B_SpeichernClick() { RE_1.SaveToFile(Beispielhilfedatei); }

void TF_Hilfe_Beispiel::B_Schliessen8Click() { Close(); }
