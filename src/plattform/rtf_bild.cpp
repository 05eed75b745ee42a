#include "plattform/rtf_bild.h"

#include <cctype>
#include <algorithm>
#include <cstdint>
#include <limits>

namespace plattform {

namespace {

int Hexwert(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// A control word and its parameter, read from `i` on (just after the backslash).
struct Steuerwort {
    std::string_view wort;
    std::optional<long long> wert;
};

Steuerwort Wort_lesen(std::string_view text, std::size_t& i) {
    const std::size_t anfang = i;
    while (i < text.size() && std::isalpha(static_cast<unsigned char>(text[i]))) ++i;
    Steuerwort s{text.substr(anfang, i - anfang), std::nullopt};
    const std::size_t zahl = i;
    if (i < text.size() && text[i] == '-') ++i;
    long long wert = 0;
    bool ziffern = false;
    while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) {
        // Absurd numbers stop growing instead of overflowing.
        if (wert < std::numeric_limits<int>::max()) wert = wert * 10 + (text[i] - '0');
        ziffern = true;
        ++i;
    }
    wert = std::min<long long>(wert, std::numeric_limits<int>::max());
    if (ziffern) s.wert = text[zahl] == '-' ? -wert : wert;
    else i = zahl;
    if (i < text.size() && text[i] == ' ') ++i;  // the delimiting space belongs to the word
    return s;
}

int Twips(std::optional<long long> wert) {
    if (!wert || *wert <= 0) return 0;
    return static_cast<int>(std::min<long long>(*wert, std::numeric_limits<int>::max()));
}

}  // namespace

std::optional<Rtfbild> Rtfbild_lesen(std::string_view gruppe) {
    const std::size_t pict = gruppe.find("\\pict");
    if (pict == std::string_view::npos) return std::nullopt;
    Rtfbild bild;
    long long breite = 0, hoehe = 0, skala_x = 100, skala_y = 100;
    int tiefe = 0;  // nested groups inside the picture's own
    int halbbyte = -1;
    for (std::size_t i = pict; i < gruppe.size();) {
        const char c = gruppe[i];
        if (c == '{') {
            ++tiefe;
            ++i;
        } else if (c == '}') {
            if (tiefe == 0) break;  // the end of the picture's group
            --tiefe;
            ++i;
        } else if (c == '\\') {
            ++i;
            const Steuerwort s = Wort_lesen(gruppe, i);
            if (s.wort.empty()) {
                if (i < gruppe.size()) ++i;  // an escaped character: no picture data
                continue;
            }
            if (tiefe > 0) continue;  // words of a nested group (\*\blipuid …) say nothing here
            if (s.wort == "pngblip") bild.Art = Rtfbild::Format::Png;
            else if (s.wort == "jpegblip") bild.Art = Rtfbild::Format::Jpeg;
            else if (s.wort == "dibitmap") bild.Art = Rtfbild::Format::Dib;
            else if (s.wort == "picwgoal") breite = s.wert.value_or(0);
            else if (s.wort == "pichgoal") hoehe = s.wert.value_or(0);
            else if (s.wort == "picscalex") skala_x = s.wert.value_or(100);
            else if (s.wort == "picscaley") skala_y = s.wert.value_or(100);
            else if (s.wort == "bin" && s.wert && *s.wert > 0) {
                const auto n = static_cast<std::size_t>(std::min<long long>(*s.wert, static_cast<long long>(gruppe.size() - i)));
                bild.Daten.append(gruppe.substr(i, n));
                i += n;
            }
        } else {
            const int wert = tiefe == 0 ? Hexwert(c) : -1;
            if (wert >= 0) {
                if (halbbyte < 0) {
                    halbbyte = wert;
                } else {
                    bild.Daten.push_back(static_cast<char>(halbbyte * 16 + wert));
                    halbbyte = -1;
                }
            }
            ++i;
        }
    }
    bild.Breite = Twips(breite * skala_x / 100);
    bild.Hoehe = Twips(hoehe * skala_y / 100);
    return bild;
}

}  // namespace plattform
