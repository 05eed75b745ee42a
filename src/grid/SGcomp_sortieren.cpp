// Sorting the table grid's rows by one column read as text, number or date.
//
// Each row's key is converted once; Hoare's partition sort then runs over the
// keys exactly as it would over the rows, and the rows are put into the order
// it leaves in one pass at the end.
#include "grid/SGcomp.h"

#include "grid/U_Zeit.h"
#include "plattform/plattform.h"

#include <algorithm>
#include <type_traits>
#include <utility>
#include <vector>

using plattform::Meldungsart;
using SGcomp::Sortierart;

namespace {

template <class Schluessel>
struct Eintrag {
    Schluessel schluessel;
    int zeile;
};

// Pivot from the middle of the range, copied because keys move during the
// pass; equal keys stop both scans and are exchanged, so the result is the
// grid's traditional (unstable) order. Recursing into the smaller part and
// looping on the larger keeps the stack shallow; the two parts are disjoint,
// so the order in which they are done changes nothing.
template <class Schluessel>
void Hoare(std::vector<Eintrag<Schluessel>>& e, int lo, int hi) {
    while (lo < hi) {
        const Schluessel pivot = e[(lo + hi) / 2].schluessel;
        int i = lo;
        int j = hi;
        do {
            while (e[i].schluessel < pivot) ++i;
            while (pivot < e[j].schluessel) --j;
            if (i <= j) std::swap(e[i++], e[j--]);
        } while (i <= j);
        if (j - lo < hi - i) {
            if (lo < j) Hoare(e, lo, j);
            lo = i;
        } else {
            if (i < hi) Hoare(e, i, hi);
            hi = j;
        }
    }
}

// The former row numbers of rows von..bis in sorted order.
template <class Umwandlung>
std::vector<int> Reihenfolge(const TEStringGrid& gitter, int spalte, int von, int bis, Umwandlung umwandeln) {
    using Schluessel = std::invoke_result_t<Umwandlung, const std::string&>;
    std::vector<Eintrag<Schluessel>> eintraege;
    eintraege.reserve(static_cast<std::size_t>(bis - von + 1));
    for (int zeile = von; zeile <= bis; ++zeile) eintraege.push_back({umwandeln(gitter.Cells(spalte, zeile)), zeile});
    Hoare(eintraege, 0, bis - von);
    std::vector<int> zeilen;
    zeilen.reserve(eintraege.size());
    for (const auto& eintrag : eintraege) zeilen.push_back(eintrag.zeile);
    return zeilen;
}

// Puts former row reihenfolge[k] into row von + k, one cycle of the
// permutation after the other, with one exchange per row moved.
void Umordnen(TEStringGrid& gitter, int von, const std::vector<int>& reihenfolge) {
    std::vector<bool> fertig(reihenfolge.size());
    for (std::size_t anfang = 0; anfang < reihenfolge.size(); ++anfang) {
        if (fertig[anfang]) continue;
        fertig[anfang] = true;
        auto pos = anfang;
        for (auto quelle = static_cast<std::size_t>(reihenfolge[pos] - von); quelle != anfang;
             quelle = static_cast<std::size_t>(reihenfolge[pos] - von)) {
            gitter.Zeilen_tauschen(von + static_cast<int>(pos), von + static_cast<int>(quelle));
            pos = quelle;
            fertig[pos] = true;
        }
    }
}

}  // namespace

void TEStringGrid::sort(std::string Art, int Spalte) { sort_Teil(std::move(Art), Spalte, FixedRows(), RowCount() - 1); }

void TEStringGrid::sort_Teil(std::string Art, int Spalte, int Zeile1, int Zeile2) {
    std::optional<int> fehlerzeile;
    Teil_sortieren(Art, Spalte, Zeile1, Zeile2, fehlerzeile);
}

void TEStringGrid::sort_2(std::string Art, int Spalte1, int Spalte2) {
    sort(Art, Spalte1);
    // Rows move only inside the rows the column test covers, so the test gives
    // the same answer for every run and is made once.
    std::optional<int> fehlerzeile;
    for (int anfang = 1; anfang < RowCount();) {
        const std::string& text = Cells(Spalte1, anfang);
        int ende = anfang;
        while (ende + 1 < RowCount() && Cells(Spalte1, ende + 1) == text) ++ende;
        if (ende > anfang) Teil_sortieren(Art, Spalte2, anfang, ende, fehlerzeile);
        anfang = ende + 1;
    }
}

void TEStringGrid::Teil_sortieren(const std::string& Art, int Spalte, int Zeile1, int Zeile2, std::optional<int>& fehlerzeile) {
    if (!Spalte_sortierbar(Spalte)) return;
    Zeile1 = std::max(Zeile1, FixedRows());
    Zeile2 = std::max(Zeile2, FixedRows());
    Zeile2 = std::max(Zeile2, Zeile1);
    if (Zeile2 >= RowCount()) Zeile2 = RowCount() - 1;
    const Sortierart art = Art_bestimmen(Art);
    if (!fehlerzeile) fehlerzeile = Fehlerzeile(art, Spalte);
    if (*fehlerzeile >= 0) {
        Formatfehler_zeigen(art, *fehlerzeile);
        return;
    }
    Zeilen_sortieren(art, Spalte, Zeile1, Zeile2);
}

bool TEStringGrid::Spalte_sortierbar(int Spalte) {
    if (Spalte >= FixedCols()) return true;
    plattform_.Meldung(Meldungsart::Nachricht, "Fixierte Spalte kann nicht sortiert werden!");
    return false;
}

Sortierart TEStringGrid::Art_bestimmen(const std::string& Art) {
    if (const auto art = SGcomp::Sortierart_lesen(Art)) return *art;
    plattform_.Meldung(Meldungsart::Information, "Unzulässiger Parameter für Sortierart");
    return Sortierart::Text;
}

int TEStringGrid::Fehlerzeile(Sortierart art, int Spalte) const {
    if (art == Sortierart::Text) return -1;
    for (int zeile = FixedRows(); zeile < RowCount(); ++zeile) {
        const std::string& text = Cells(Spalte, zeile);
        const bool gueltig = art == Sortierart::Zahl ? SGcomp::Zahl_lesen(text).has_value() : U_Zeit::Datum_aus_Text(text).has_value();
        if (!gueltig) return zeile;
    }
    return -1;
}

void TEStringGrid::Formatfehler_zeigen(Sortierart art, int zeile) {
    plattform_.Meldung(Meldungsart::Warnung, "Formatfehler in Zeile: " + std::to_string(zeile));
    if (art == Sortierart::Datum) Row(zeile);
}

void TEStringGrid::Zeilen_sortieren(Sortierart art, int Spalte, int von, int bis) {
    // A single row is only exchanged with itself; a range past the end sorts nothing.
    if (von >= bis) return;
    std::vector<int> reihenfolge;
    switch (art) {
    case Sortierart::Text:
        reihenfolge = Reihenfolge(*this, Spalte, von, bis, [](const std::string& t) { return SGcomp::Textschluessel(t); });
        break;
    case Sortierart::Zahl:
        // The column test has passed, so every text is a number.
        reihenfolge = Reihenfolge(*this, Spalte, von, bis, [](const std::string& t) { return SGcomp::Zahl_lesen(t).value(); });
        break;
    case Sortierart::Datum:
        reihenfolge = Reihenfolge(*this, Spalte, von, bis, [](const std::string& t) { return U_Zeit::Minuten_aus_Text(t); });
        break;
    }
    Umordnen(*this, von, reihenfolge);
}
