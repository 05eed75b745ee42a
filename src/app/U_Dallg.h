// General functions: the program folder and upper-casing with German umlauts.
#pragma once

#include <string>
#include <string_view>

namespace U_Dallg {

// The installation folder with a final separator: ROTWENDLER_PROGRAMMPFAD when
// set, else the executable's folder.
std::string Programmpfad_holen();

// A path as it stands inside a LISP text: every "\" becomes "/".
std::string Lisppfad(std::string pfad);

// a to z and ä, ö, ü upper-cased; every other character unchanged.
char32_t Grossbuchstabe(char32_t Zeichen);
std::string Grossschreibung(std::string_view Text);

}  // namespace U_Dallg
