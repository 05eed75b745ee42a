// The 35 picture buttons: view and rotation of each, and the user angle check.
#include "app/main.h"

#include "plattform/plattform.h"
#include "plattform/zeichen.h"

namespace {

bool ziffer(char32_t z) { return z >= U'0' && z <= U'9'; }

}  // namespace

// number := blank* sign? digit* ("." digit*)? (("E"|"e") sign? digit+)?  with at least one mantissa digit
std::size_t TMainform::Drehwinkel_Fehlerstelle(const std::string& Text) {
    const std::u32string z = plattform::Utf32(Text);
    std::size_t i = 0;
    while (i < z.size() && z[i] == U' ') ++i;
    if (i < z.size() && (z[i] == U'+' || z[i] == U'-')) ++i;
    std::size_t ziffern = 0;
    for (; i < z.size() && ziffer(z[i]); ++i) ++ziffern;
    if (i < z.size() && z[i] == U'.')
        for (++i; i < z.size() && ziffer(z[i]); ++i) ++ziffern;
    if (ziffern == 0) return i + 1;
    if (i < z.size() && (z[i] == U'E' || z[i] == U'e')) {
        ++i;
        if (i < z.size() && (z[i] == U'+' || z[i] == U'-')) ++i;
        std::size_t exponent = 0;
        for (; i < z.size() && ziffer(z[i]); ++i) ++exponent;
        if (exponent == 0) return i + 1;
    }
    return i < z.size() ? i + 1 : 0;
}

void TMainform::Variantenknopf_druecken(int nummer) {
    static const char* const drehungen[] = {"0", "90", "180", "270"};
    // A group without components leaves only the header row to read from.
    if (Akt_Bauteilzeile < 1)
        return plattform().Meldung(plattform::Meldungsart::Information,
                                   "In dieser Gruppe ist kein Bauteil ausgewählt, bitte wählen sie zuerst ein Bauteil aus!");
    int ansicht = 1;
    int reihe = 1;
    while (Knopfnummer(ansicht, reihe) != nummer) {
        if (++reihe > 5) {
            reihe = 1;
            ++ansicht;
        }
    }
    if (reihe <= 4) return Makro_Starten(std::to_string(ansicht), drehungen[reihe - 1]);

    const std::string& winkel = E_Drehung.Text();
    if (const std::size_t stelle = Drehwinkel_Fehlerstelle(winkel); stelle > 0)
        return plattform().Meldung(plattform::Meldungsart::Warnung, "Der eingegebene Drehungswinkel ist ungültig" + std::to_string(stelle));
    Makro_Starten(std::to_string(ansicht), winkel);
}
