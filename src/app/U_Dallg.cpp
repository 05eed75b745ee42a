#include "app/U_Dallg.h"

#include "plattform/betriebssystem.h"
#include "plattform/zeichen.h"

namespace U_Dallg {

std::string Programmpfad_holen() {
    std::string pfad = plattform::Einstellung("ROTWENDLER_PROGRAMMPFAD", plattform::System().Programmordner());
    if (pfad.back() != plattform::Trenner) pfad += plattform::Trenner;
    return pfad;
}

std::string Lisppfad(std::string pfad) {
    for (char& c : pfad)
        if (c == '\\') c = '/';
    return pfad;
}

char32_t Grossbuchstabe(char32_t Zeichen) {
    if (Zeichen >= U'a' && Zeichen <= U'z') return Zeichen - (U'a' - U'A');
    switch (Zeichen) {
    case U'ä': return U'Ä';
    case U'ö': return U'Ö';
    case U'ü': return U'Ü';
    default: return Zeichen;
    }
}

std::string Grossschreibung(std::string_view Text) {
    std::u32string zeichen = plattform::Utf32(Text);
    for (char32_t& z : zeichen) z = Grossbuchstabe(z);
    return plattform::Utf8(zeichen);
}

}  // namespace U_Dallg
