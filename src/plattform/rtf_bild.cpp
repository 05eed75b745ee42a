#include "plattform/rtf_bild.h"

#include "plattform/rtf_roh.h"

#include <algorithm>
#include <limits>

namespace plattform {

namespace {

int Twips(long long wert) { return static_cast<int>(std::clamp<long long>(wert, 0, std::numeric_limits<int>::max())); }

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
            const Steuerwort s = Steuerwort_lesen(gruppe, i);
            if (s.wort.empty()) {
                if (i < gruppe.size()) ++i;  // an escaped character: no picture data
                continue;
            }
            if (tiefe > 0) continue;  // words of a nested group (\*\blipuid …) say nothing here
            if (s.wort == "pngblip") bild.Art = Rtfbild::Format::Png;
            else if (s.wort == "jpegblip") bild.Art = Rtfbild::Format::Jpeg;
            else if (s.wort == "dibitmap") bild.Art = Rtfbild::Format::Dib;
            else if (s.wort == "picwgoal") breite = s.wert;
            else if (s.wort == "pichgoal") hoehe = s.wert;
            else if (s.wort == "picscalex") skala_x = s.hat_wert ? s.wert : 100;
            else if (s.wort == "picscaley") skala_y = s.hat_wert ? s.wert : 100;
            else if (s.wort == "bin" && s.wert > 0) {
                const auto n = std::min(static_cast<std::size_t>(s.wert), gruppe.size() - i);
                bild.Daten.append(gruppe.substr(i, n));
                i += n;
            }
        } else {
            const int wert = tiefe == 0 ? Rtf_hexziffer(c) : -1;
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
