// Finding the marker row of a template.
#include "editors/Projektcode.h"

namespace Projektcode {

std::optional<int> Markierungszeile_finden(const plattform::TStringGrid& Tabelle) {
    if (Tabelle.Cells(0, 1).empty()) return std::nullopt;
    for (int zeile = Tabelle.RowCount() - 1; zeile >= 1; --zeile)
        if (Tabelle.Cells(0, zeile) == Markierung) return zeile;
    return std::nullopt;
}

}  // namespace Projektcode
