#include "skript/Skriptzeile.h"

#include <charconv>

// line  := word { " " word }
// word  := plain | '"' { char | '\"' | '\\' } '"'
std::vector<std::string> Skriptzeile_zerlegen(std::string_view zeile) {
    std::vector<std::string> woerter;
    std::size_t pos = 0;
    while (pos <= zeile.size()) {
        std::string wort;
        if (pos < zeile.size() && zeile[pos] == '"') {
            ++pos;
            bool geschlossen = false;
            while (pos < zeile.size()) {
                const char c = zeile[pos++];
                if (c == '"') {
                    geschlossen = true;
                    break;
                }
                if (c == '\\' && pos < zeile.size() && (zeile[pos] == '"' || zeile[pos] == '\\')) {
                    wort += zeile[pos++];
                    continue;
                }
                wort += c;
            }
            if (!geschlossen) throw Skriptfehler("Anführungszeichen nicht geschlossen");
            if (pos < zeile.size() && zeile[pos] != ' ') throw Skriptfehler("Leerzeichen nach Anführungszeichen erwartet");
        } else {
            const std::size_t ende = std::min(zeile.find(' ', pos), zeile.size());
            wort = std::string(zeile.substr(pos, ende - pos));
            pos = ende;
        }
        woerter.push_back(std::move(wort));
        ++pos;  // the single blank between words
    }
    return woerter;
}

int Skriptzahl(const std::string& wort) {
    int wert = 0;
    const auto [ende, fehler] = std::from_chars(wort.data(), wort.data() + wort.size(), wert);
    if (fehler != std::errc() || ende != wort.data() + wort.size() || wort.empty())
        throw Skriptfehler("keine ganze Zahl: " + wort);
    return wert;
}
