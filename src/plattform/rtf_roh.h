// Verbatim RTF: where a kept group or table row ends in the source.
#pragma once

#include <cstddef>
#include <string_view>

namespace plattform {

// The letters of a control word and the digits of its number.
inline bool Ist_rtf_buchstabe(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
inline bool Ist_rtf_ziffer(char c) { return c >= '0' && c <= '9'; }

// Where verbatim RTF ends and how many of its braces the source leaves open.
struct Rohende {
    std::size_t pos;
    int offen;
    bool mit_row = false;  // a table row ended by its \row
};

// From a group's '{', the end is after its '}'; from a table row's \trowd,
// after its \row, or before a '}' that closes the group around the row. Word
// ends a row inside a group of its own ("{\trowd ... \row}"); the row then
// ends with that group.
Rohende Roh_ende(std::string_view quelle, std::size_t pos, bool zeile);

}  // namespace plattform
