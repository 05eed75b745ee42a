// Table files: one line per row, cells separated by ";".
#include "grid/SGcomp.h"

#include "grid/U_Dallg_Felder.h"
#include "plattform/betriebssystem.h"
#include "plattform/textdatei.h"

#include <algorithm>
#include <utility>
#include <vector>

void TEStringGrid::LoadFromFile(const std::string& Filename) {
    if (!plattform::System().Datei_existiert(Filename)) return;
    // The whole file is read first, so a read error leaves the table untouched.
    std::vector<std::string> zeilen = plattform::Zeilen_lesen(Filename);

    for (int zeile = 0; zeile < RowCount(); ++zeile) Zeile_leeren(zeile);
    RowCount(static_cast<int>(zeilen.size()));
    // A file without lines leaves the emptied one-row table.
    ColCount(zeilen.empty() ? 1 : U_Dallg::Feldanzahl_holen(zeilen.front()));

    const int spalten = ColCount();
    const auto gefuellt = static_cast<std::size_t>(std::min(spalten, U_Dallg::Feldgrenze));
    U_Dallg::Feldliste felder;
    for (std::size_t i = 0; i < zeilen.size(); ++i) {
        U_Dallg::Zeile_zerlegen(zeilen[i], spalten, felder);
        std::string().swap(zeilen[i]);  // the line's memory goes as its cells arrive
        std::vector<std::string> zellen(static_cast<std::size_t>(spalten));
        std::move(felder.begin(), felder.begin() + static_cast<std::ptrdiff_t>(gefuellt), zellen.begin());
        Zeile(static_cast<int>(i), std::move(zellen));
    }
}

void TEStringGrid::SaveToFile(const std::string& Filename) {
    int letzte_spalte = 0;
    int letzte_zeile = 0;
    for (int zeile = 0; zeile < RowCount(); ++zeile) {
        const auto& zellen = Zeile(zeile);
        const auto belegt = std::find_if(zellen.rbegin(), zellen.rend(), [](const std::string& z) { return !z.empty(); });
        if (belegt == zellen.rend()) continue;
        letzte_spalte = std::max(letzte_spalte, static_cast<int>(zellen.rend() - belegt) - 1);
        letzte_zeile = zeile;
    }
    // The table itself shrinks, and stays so even when writing fails.
    ColCount(letzte_spalte + 1);
    RowCount(letzte_zeile + 1);

    std::vector<std::string> zeilen;
    zeilen.reserve(static_cast<std::size_t>(RowCount()));
    for (int zeile = 0; zeile < RowCount(); ++zeile) {
        const auto& zellen = Zeile(zeile);
        std::size_t laenge = zellen.size();
        for (const auto& zelle : zellen) laenge += zelle.size();
        std::string text;
        text.reserve(laenge);
        for (std::size_t spalte = 0; spalte < zellen.size(); ++spalte) {
            if (spalte > 0) text += ';';
            text += zellen[spalte];
        }
        zeilen.push_back(std::move(text));
    }
    plattform::Zeilen_schreiben(Filename, zeilen);
}
