// Script lines: a line either splits into words or is refused with a
// Skriptfehler. The words, quoted where they must be, make a line that splits
// into the same words; every word is a Skriptzahl or refused as one.
#include "Fuzzhilfe.h"

#include "skript/Skriptzeile.h"

namespace {

std::string zeile_aus(const std::vector<std::string>& woerter) {
    std::string zeile;
    for (std::size_t i = 0; i < woerter.size(); ++i) {
        if (i > 0) zeile += ' ';
        const std::string& wort = woerter[i];
        if (wort.find(' ') == std::string::npos && !wort.starts_with('"')) {
            zeile += wort;
            continue;
        }
        zeile += '"';
        for (char c : wort) {
            if (c == '"' || c == '\\') zeile += '\\';
            zeile += c;
        }
        zeile += '"';
    }
    return zeile;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
    std::vector<std::string> woerter;
    try {
        woerter = Skriptzeile_zerlegen(fuzz::Bytes(daten, groesse));
    } catch (const Skriptfehler&) {
        return 0;
    }
    fuzz::Sicherstellen(!woerter.empty(), "eine Zeile hat mindestens ein Wort");
    fuzz::Sicherstellen(Skriptzeile_zerlegen(zeile_aus(woerter)) == woerter, "neu zusammengesetzte Zeile gibt dieselben Wörter");
    for (const std::string& wort : woerter) {
        try {
            Skriptzahl(wort);
        } catch (const Skriptfehler&) {
        }
    }
    return 0;
}
