// The line beside the picture board that names the variant chosen so far.
#include "app/main.h"

void TMainform::Anzeige_Akt_Makro(bool Alles) {
    if (Akt_Bauteilzeile < 1) {
        L_Akt_Makro.Caption(Akt_Norm);
        return;
    }
    std::string text;
    if (Gruppe_Stahlbau) {
        text = LB_Bauteile.Ausgewaehlt() + LB_Traegerdim.Ausgewaehlt() + (Alles ? "-" + Akt_Ansicht + " " + Akt_Drehung : "-.. ..");
    } else {
        const std::string strich = Strichanzahl_holen();
        text = Akt_Norm + "-" + Akt_Bauteil + "-" + strich + (Alles ? "-" + Akt_Ansicht + "-" : "-..") + LB_DN1.Ausgewaehlt();
        if (SG_Bauteile.Cells(4, Akt_Bauteilzeile) == "J") text += "-" + LB_DN2.Ausgewaehlt();
        if (SG_Bauteile.Cells(5, Akt_Bauteilzeile) == "J") text += "-" + LB_PN.Ausgewaehlt();
        text += Alles ? " " + Akt_Drehung : " ..";
    }
    L_Akt_Makro.Caption(std::move(text));
}
