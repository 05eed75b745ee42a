// The variable check: names that code rows use without a declaration by a
// variable row, by SETQ or by the routine's head line.
#pragma once

#include "plattform/stringgrid.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

// One finding of the check; only `name` is compared, the rest is for information.
struct Varrecord {
    std::string name;
    int Zeile = 0;
    int AnfangsPos = 0;  // positions in characters, from 1
    int Endpos = 0;
};

namespace Variablenpruefung {

// The lists have fixed sizes; a template that needs more stops the check.
inline constexpr std::size_t Deklarationsplaetze = 200;
inline constexpr std::size_t Verwendungsplaetze = 201;

// "@" plus column 0 of each variable row, then the name after the first SETQ of
// each code row below the first; nothing when they exceed their places.
std::optional<std::vector<Varrecord>> Deklarationen_sammeln(const plattform::TStringGrid& Tabelle, int Markierungszeile);
// Tokens after a blank in the code rows, the last row of the table left out,
// numbers left out; nothing when they exceed their places.
std::optional<std::vector<Varrecord>> Verwendungen_sammeln(const plattform::TStringGrid& Tabelle, int Markierungszeile);

}  // namespace Variablenpruefung
