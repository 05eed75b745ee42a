// Printing the project template and the text of the page "Aktuelle Lisproutine".
#include "app/main.h"

#include <vector>

// The template goes through RE_Akt_Lispdatei, which then shows what was printed.
void TMainform::B_Drucken_ProjektClick() {
    std::vector<std::string> zeilen;
    zeilen.reserve(static_cast<std::size_t>(SG_Projekt.RowCount()));
    for (int zeile = 0; zeile < SG_Projekt.RowCount(); ++zeile) {
        std::string text;
        for (const auto& zelle : SG_Projekt.Zeile(zeile)) text += "     " + zelle;
        zeilen.push_back(std::move(text));
    }
    RE_Akt_Lispdatei.Lines(zeilen);
    RE_Akt_Lispdatei.Print("Projektdatei");
}

void TMainform::B_Drucken_LisproutineClick() {
    if (PrintDialog1.Execute()) RE_Akt_Lispdatei.Print("Lispdatei");
}
