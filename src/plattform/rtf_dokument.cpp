#include "plattform/rtf.h"

namespace plattform {

std::vector<std::string> RtfDokument::Zeilen() const {
    std::vector<std::string> zeilen;
    zeilen.reserve(Absaetze.size());
    for (const auto& absatz : Absaetze) {
        std::string zeile;
        for (const auto& lauf : absatz.Laeufe) zeile += lauf.Text;
        zeilen.push_back(std::move(zeile));
    }
    return zeilen;
}

RtfDokument RtfDokument::Aus_Zeilen(const std::vector<std::string>& zeilen) {
    RtfDokument dokument;
    dokument.Absaetze.reserve(zeilen.size());
    for (const auto& zeile : zeilen) {
        Absatz absatz;
        if (!zeile.empty()) absatz.Laeufe.push_back(Textlauf{.Text = zeile});
        dokument.Absaetze.push_back(std::move(absatz));
    }
    return dokument;
}

}  // namespace plattform
