// The button pictures that the build drew (tools/knopfbilder, tools/isobilder.py)
// and wrote into the program, as 24-bit bitmap files.
#pragma once

#include <span>
#include <string_view>

namespace U_EImage {

struct Knopfbilddatei {
    std::string_view name;   // the generator's file name without ".bmp"
    std::string_view bytes;  // the whole file
};

extern const std::span<const Knopfbilddatei> Knopfbilddateien;

}  // namespace U_EImage
