// Splitting a table file's line into its ";"-separated fields.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace U_Dallg {

// No line gives more fields than this, whatever it holds.
inline constexpr int Feldgrenze = 51;
using Feldliste = std::array<std::string, Feldgrenze>;

// One plus the number of ";" in the line; an empty line gives 1.
int Feldanzahl_holen(std::string_view Zeile);

// Fills Felder with the first min(Feldanzahl, 51) fields of the line; every
// other entry is empty, and text after the last field taken is dropped.
// Felder may be reused from line to line: all entries are emptied first.
void Zeile_zerlegen(std::string_view Zeile, int Feldanzahl, Feldliste& Felder);

}  // namespace U_Dallg
