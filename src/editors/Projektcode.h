// Where the code of a project template starts, as the code checks find it.
#pragma once

#include "plattform/stringgrid.h"

#include <optional>

namespace Projektcode {

inline constexpr const char* Markierung = "---PROJEKTCODE---";

// The last row from row 1 on whose column 0 is exactly the marker; nothing when
// row 1 is empty in column 0 or no row carries the marker.
std::optional<int> Markierungszeile_finden(const plattform::TStringGrid& Tabelle);

}  // namespace Projektcode
