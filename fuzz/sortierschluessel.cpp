// The sort of the table grid: each line of the input is one cell of the column
// sorted. Number and date texts must read as sane values, and a sort by each
// kind must leave the same cells in the order of their keys, or stop at the
// first cell of the wrong kind and change nothing.
#include "Fuzzhilfe.h"

#include "grid/SGcomp.h"
#include "grid/U_Zeit.h"
#include "hilfe/Testplattform.h"

#include <algorithm>
#include <cmath>

namespace {

std::vector<std::string> spalte(const TEStringGrid& gitter) {
    std::vector<std::string> zellen;
    for (int zeile = 1; zeile < gitter.RowCount(); ++zeile) zellen.push_back(gitter.Cells(0, zeile));
    return zellen;
}

template <class Schluessel>
void sortieren_und_pruefen(plattform::TForm& fenster, const std::vector<std::string>& zellen, const char* art,
                           Schluessel schluessel) {
    TEStringGrid gitter{fenster, "SG_Sortiert", 1, static_cast<int>(zellen.size()) + 1, 50};
    for (std::size_t i = 0; i < zellen.size(); ++i) gitter.Cells(0, static_cast<int>(i) + 1, zellen[i]);
    gitter.sort(art, 0);
    const std::vector<std::string> sortiert = spalte(gitter);
    const bool alle_gueltig = std::ranges::all_of(zellen, [&](const std::string& z) { return schluessel(z).has_value(); });
    if (!alle_gueltig) {
        fuzz::Sicherstellen(sortiert == zellen, "Formatfehler ändert nichts");
        return;
    }
    fuzz::Sicherstellen(std::ranges::is_permutation(sortiert, zellen), "Sortieren behält die Zellen");
    fuzz::Sicherstellen(std::ranges::is_sorted(sortiert, {}, [&](const std::string& z) { return *schluessel(z); }),
                        "Zellen stehen nach ihrem Schlüssel");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
    static Testplattform plattform;
    static Testfenster fenster{plattform};
    std::vector<std::string> zellen;
    const std::string_view text = fuzz::Bytes(daten, groesse);
    for (std::size_t anfang = 0; anfang <= text.size();) {
        const std::size_t ende = std::min(text.find('\n', anfang), text.size());
        zellen.emplace_back(text.substr(anfang, ende - anfang));
        anfang = ende + 1;
    }

    for (const std::string& zelle : zellen) {
        if (const auto zahl = SGcomp::Zahl_lesen(zelle)) fuzz::Sicherstellen(!std::isnan(*zahl), "eine Zahl ist nie NaN");
        if (const auto datum = U_Zeit::Datum_aus_Text(zelle)) {
            fuzz::Sicherstellen(datum->Jahr >= 1 && datum->Jahr <= 9999 && datum->Monat >= 1 && datum->Monat <= 12 && datum->Tag >= 1 &&
                                    datum->Tag <= 31,
                                "ein Datum liegt im Kalender");
            fuzz::Sicherstellen(U_Zeit::Minuten_aus_Text(zelle) == U_Zeit::Minuten_seit_1900(*datum), "Minuten des Datums");
        } else {
            fuzz::Sicherstellen(U_Zeit::Minuten_aus_Text(zelle) == -1, "kein Datum gibt -1");
        }
    }

    sortieren_und_pruefen(fenster, zellen, "ZAHL", [](const std::string& z) { return SGcomp::Zahl_lesen(z); });
    sortieren_und_pruefen(fenster, zellen, "DATUM", [](const std::string& z) {
        return U_Zeit::Datum_aus_Text(z) ? std::optional<long long>(U_Zeit::Minuten_aus_Text(z)) : std::nullopt;
    });
    sortieren_und_pruefen(fenster, zellen, "STRING", [](const std::string& z) { return std::optional(SGcomp::Textschluessel(z)); });
    return 0;
}
