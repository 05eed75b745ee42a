// A picture of an RTF document: the model keeps its group verbatim; this reads
// the picture's data and size out of that group, so a front end can show it.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace plattform {

struct Rtfbild {
    enum class Format { Png, Jpeg, Dib, Anderes };
    Format Art = Format::Anderes;
    std::string Daten;  // the picture's bytes, as its format stores them
    // The size it is shown at, in twips; 0 where the group gives none.
    int Breite = 0;
    int Hoehe = 0;
};

// The first picture (\pict) in a verbatim group, with its hexadecimal or
// binary data; none when the group holds no picture.
std::optional<Rtfbild> Rtfbild_lesen(std::string_view gruppe);

}  // namespace plattform
