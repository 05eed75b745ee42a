#include "plattform/rtf.h"

#include "plattform/zeichen.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>

namespace plattform {

namespace {

void hex_anhaengen(std::string& ziel, unsigned char byte) {
    constexpr std::string_view ziffern = "0123456789abcdef";
    ziel += "\\'";
    ziel += ziffern[byte >> 4];
    ziel += ziffern[byte & 0x0F];
}

void unicode_anhaengen(std::string& ziel, char16_t einheit) {
    // \uN takes a signed 16-bit number; '?' is the fallback for readers without Unicode.
    ziel += "\\u";
    ziel += std::to_string(static_cast<std::int16_t>(einheit));
    ziel += '?';
}

// Text as 7-bit RTF. In the font table a ';' would end the name, so it is escaped there.
std::string maskiert(std::string_view utf8, bool in_tabelle) {
    std::string ergebnis;
    ergebnis.reserve(utf8.size());
    const std::u32string zeichen = Utf32(utf8);
    for (std::size_t i = 0; i < zeichen.size(); ++i) {
        const char32_t z = zeichen[i];
        if (z == '\\' || z == '{' || z == '}') {
            ergebnis += '\\';
            ergebnis += static_cast<char>(z);
        } else if (z == ';' && in_tabelle) {
            hex_anhaengen(ergebnis, ';');
        } else if (z == '\t') {
            ergebnis += "\\tab ";
        } else if (z == '\r' || z == '\n') {
            // Runs hold no line breaks; should one slip in, it still shows as one.
            if (z == '\r' && i + 1 < zeichen.size() && zeichen[i + 1] == '\n') ++i;
            ergebnis += "\\line ";
        } else if (z < 0x20) {
            // Other controls are not text; the reader drops them too.
        } else if (z < 0x7F) {
            ergebnis += static_cast<char>(z);
        } else if (z >= 0x10000) {
            const char32_t rest = z - 0x10000;
            unicode_anhaengen(ergebnis, static_cast<char16_t>(0xD800 + (rest >> 10)));
            unicode_anhaengen(ergebnis, static_cast<char16_t>(0xDC00 + (rest & 0x3FF)));
        } else {
            std::string einzeln;
            Utf8_anhaengen(einzeln, z);
            const auto ansi = Nach_cp1252(einzeln);
            if (ansi && ansi->size() == 1)
                hex_anhaengen(ergebnis, static_cast<unsigned char>((*ansi)[0]));
            else
                unicode_anhaengen(ergebnis, static_cast<char16_t>(z));
        }
    }
    return ergebnis;
}

template <typename T>
std::size_t index_von(std::vector<T>& liste, const T& wert) {
    const auto stelle = std::ranges::find(liste, wert);
    if (stelle != liste.end()) return static_cast<std::size_t>(stelle - liste.begin());
    liste.push_back(wert);
    return liste.size() - 1;
}

}  // namespace

std::string Rtf_schreiben(const RtfDokument& dokument) {
    // Font 0 is the model's default font, so text without \f reads back the same.
    std::vector<std::string> schriften{Textlauf{}.Schrift};
    // Index 0 of the colour table is "automatic", which stands for black.
    std::vector<std::uint32_t> farben{0};
    for (const auto& absatz : dokument.Absaetze) {
        for (const auto& lauf : absatz.Laeufe) {
            index_von(schriften, lauf.Schrift);
            index_von(farben, lauf.Farbe);
        }
    }

    std::string rtf = "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl";
    for (std::size_t i = 0; i < schriften.size(); ++i)
        rtf += "{\\f" + std::to_string(i) + "\\fnil\\fcharset0 " + maskiert(schriften[i], true) + ";}";
    rtf += "}\r\n{\\colortbl ;";
    for (std::size_t i = 1; i < farben.size(); ++i) {
        rtf += "\\red" + std::to_string((farben[i] >> 16) & 0xFF) + "\\green" + std::to_string((farben[i] >> 8) & 0xFF) +
               "\\blue" + std::to_string(farben[i] & 0xFF) + ";";
    }
    rtf += "}\r\n\\viewkind4\\uc1\\pard";

    // Formatting carries across paragraphs, so only changes are written.
    std::optional<Textlauf> bisher;
    for (const auto& absatz : dokument.Absaetze) {
        for (const auto& lauf : absatz.Laeufe) {
            if (lauf.Text.empty()) continue;
            std::string woerter;
            if (!bisher || bisher->Schrift != lauf.Schrift)
                woerter += "\\f" + std::to_string(index_von(schriften, lauf.Schrift));
            if (!bisher || bisher->Halbpunkte != lauf.Halbpunkte) woerter += "\\fs" + std::to_string(lauf.Halbpunkte);
            if (bisher ? bisher->Farbe != lauf.Farbe : lauf.Farbe != 0)
                woerter += "\\cf" + std::to_string(index_von(farben, lauf.Farbe));
            if ((bisher && bisher->Fett) != lauf.Fett) woerter += lauf.Fett ? "\\b" : "\\b0";
            if ((bisher && bisher->Kursiv) != lauf.Kursiv) woerter += lauf.Kursiv ? "\\i" : "\\i0";
            if ((bisher && bisher->Unterstrichen) != lauf.Unterstrichen) woerter += lauf.Unterstrichen ? "\\ul" : "\\ulnone";
            // The space ends the last control word and is not part of the text.
            if (!woerter.empty()) rtf += woerter + ' ';
            rtf += maskiert(lauf.Text, false);
            bisher = lauf;
        }
        rtf += "\\par\r\n";
    }
    rtf += "}\r\n";
    return rtf;
}

}  // namespace plattform
