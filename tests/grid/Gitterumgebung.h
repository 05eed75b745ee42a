// A table grid under test with its own recording platform and bare window,
// and the grid's content as plain rows for comparing whole tables.
#pragma once

#include "grid/SGcomp.h"
#include "hilfe/Testplattform.h"

#include <algorithm>
#include <string>
#include <vector>

using Tabelle = std::vector<std::vector<std::string>>;

// Sets the counts to the rows given (the widest row sets the column count) and
// fills the cells; a table of one row loses its fixed row, as the grid does.
inline void Fuellen(TEStringGrid& gitter, const Tabelle& zeilen) {
    std::size_t spalten = 1;
    for (const auto& zeile : zeilen) spalten = std::max(spalten, zeile.size());
    gitter.RowCount(static_cast<int>(zeilen.size()));
    gitter.ColCount(static_cast<int>(spalten));
    for (std::size_t r = 0; r < zeilen.size(); ++r) gitter.Zeile(static_cast<int>(r), zeilen[r]);
}

// Every row with ColCount cells.
inline Tabelle Inhalt(const TEStringGrid& gitter) {
    Tabelle tabelle;
    for (int r = 0; r < gitter.RowCount(); ++r) tabelle.push_back(gitter.Zeile(r));
    return tabelle;
}

struct Gitterumgebung {
    Testplattform plattform;
    Testfenster fenster{plattform};
    TEStringGrid gitter{fenster, "SG_Test", 2, 2, 50};

    Gitterumgebung() = default;
    explicit Gitterumgebung(const Tabelle& zeilen) { Fuellen(gitter, zeilen); }
};
