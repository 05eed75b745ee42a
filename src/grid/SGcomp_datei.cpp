// Table files: one line per row, cells separated by ";".
#include "grid/SGcomp.h"

#include "grid/U_Dallg_Felder.h"
#include "plattform/betriebssystem.h"
#include "plattform/fehler.h"
#include "plattform/textdatei.h"

#include <algorithm>
#include <cerrno>
#include <utility>
#include <vector>

void TEStringGrid::LoadFromFile(const std::string& Filename) {
    if (!plattform::System().Datei_existiert(Filename)) return;
    // The whole file is read and its size judged first, so neither a read error
    // nor a table too large for memory touches the table.
    std::string text = plattform::Text_dekodieren(plattform::Datei_lesen(Filename));
    const auto zu_gross = [&] { return plattform::EFOpenError(Filename, plattform::Systemfehlertext(ENOMEM)); };
    // A line costs a string even before it is a row: count them before splitting.
    if (!Groesse_passt(1, plattform::Zeilen_zaehlen(text))) throw zu_gross();
    std::vector<std::string> zeilen = plattform::Zeilen_teilen(text);
    std::string().swap(text);
    // A file without lines leaves the emptied one-row table.
    const int spalten = zeilen.empty() ? 1 : U_Dallg::Feldanzahl_holen(zeilen.front());
    // The first line sets the columns of every row, whatever the other lines hold.
    if (!Groesse_passt(static_cast<std::size_t>(spalten), zeilen.size())) throw zu_gross();

    for (int zeile = 0; zeile < RowCount(); ++zeile) Zeile_leeren(zeile);
    // The count that shrinks goes first, so that the table between the two
    // steps is never larger than the old one or the new one.
    if (spalten < ColCount()) ColCount(spalten);
    RowCount(static_cast<int>(zeilen.size()));
    ColCount(spalten);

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
