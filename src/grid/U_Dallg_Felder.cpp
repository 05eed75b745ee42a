// Field splitting of table-file lines.
#include "grid/U_Dallg_Felder.h"

#include <algorithm>

namespace U_Dallg {

int Feldanzahl_holen(std::string_view Zeile) {
    return 1 + static_cast<int>(std::count(Zeile.begin(), Zeile.end(), ';'));
}

void Zeile_zerlegen(std::string_view Zeile, int Feldanzahl, Feldliste& Felder) {
    // clear() keeps each entry's buffer, so a reused array allocates little.
    for (auto& feld : Felder) feld.clear();
    const int grenze = std::min(Feldanzahl, Feldgrenze);
    std::size_t anfang = 0;
    for (int k = 0; k < grenze; ++k) {
        const std::size_t ende = Zeile.find(';', anfang);
        if (ende == std::string_view::npos) {
            // The line's end closes its last field as a final ";" would.
            Felder[static_cast<std::size_t>(k)].assign(Zeile.substr(anfang));
            return;
        }
        Felder[static_cast<std::size_t>(k)].assign(Zeile.substr(anfang, ende - anfang));
        anfang = ende + 1;
    }
}

}  // namespace U_Dallg
