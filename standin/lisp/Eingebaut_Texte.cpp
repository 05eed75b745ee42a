// Texts and the conversions between numbers and texts. Lengths and positions
// count characters, not bytes.
#include "lisp/Drucken.h"
#include "lisp/Eingebaut.h"

#include "zeichnung/Zahlentext.h"

#include "plattform/zeichen.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstdio>
#include <numbers>

namespace standin::lisp {

namespace {

[[noreturn]] void wertfehler(const char* was, const Wert& wert) {
    throw Lispfehler(std::string("Fehlerhafter Argumentwert: ") + was + ": " + Als_text(wert, true));
}

Wert strcat(Auswerter&, Argumente a) {
    std::string ergebnis;
    for (const Wert& teil : a) {
        const std::string& text = Zeichenfolge(teil);
        if (ergebnis.size() + text.size() > Hoechste_textlaenge) throw Lispfehler("Zeichenfolge zu lang");
        ergebnis += text;
    }
    return Text(std::move(ergebnis));
}

Wert strlen(Auswerter&, Argumente a) {
    std::size_t laenge = 0;
    for (const Wert& teil : a) laenge += plattform::Laenge(Zeichenfolge(teil));
    return Ganzzahl(static_cast<std::int32_t>(laenge));
}

Wert substr(Auswerter&, Argumente a) {
    const std::string& text = Zeichenfolge(a[0]);
    const std::int32_t start = Ganz(a[1]);
    if (start < 1) wertfehler("positiv", a[1]);
    std::size_t anzahl = std::string::npos;
    if (a.size() > 2 && a[2]) {
        const std::int32_t laenge = Ganz(a[2]);
        if (laenge < 0) wertfehler("nicht negativ", a[2]);
        anzahl = static_cast<std::size_t>(laenge);
    }
    return Text(plattform::Teil(text, static_cast<std::size_t>(start - 1), anzahl));
}

Wert strcase(Auswerter&, Argumente a) {
    const std::string& text = Zeichenfolge(a[0]);
    if (a.size() < 2 || !a[1]) return Text(plattform::Grossbuchstaben_system(text));
    std::u32string zeichen = plattform::Utf32(text);
    for (char32_t& z : zeichen)
        if ((z >= U'A' && z <= U'Z') || (z >= 0xC0 && z <= 0xDE && z != 0xD7)) z += 32;
    return Text(plattform::Utf8(zeichen));
}

Wert itoa(Auswerter&, Argumente a) { return Text(std::to_string(Ganz(a[0]))); }

// Leading blanks, a sign and the digits that follow; anything else reads as 0.
Wert atoi(Auswerter&, Argumente a) {
    const std::string& text = Zeichenfolge(a[0]);
    const long long wert = std::strtoll(text.c_str(), nullptr, 10);
    return Ganzzahl(static_cast<std::int32_t>(std::clamp<long long>(wert, INT32_MIN, INT32_MAX)));
}

Wert atof(Auswerter&, Argumente a) {
    const std::string& text = Zeichenfolge(a[0]);
    return Reell(std::strtod(text.c_str(), nullptr));
}

std::int32_t modus_oder(Argumente a, std::size_t index, std::int32_t vorgabe) {
    return a.size() > index && a[index] ? Ganz(a[index]) : vorgabe;
}

Wert rtos(Auswerter& aus, Argumente a) {
    const auto& v = aus.Zeichnung().Variablen();
    const double zahl = Zahl(a[0]);
    const std::int32_t modus = modus_oder(a, 1, v.Ganzzahl("LUNITS"));
    const std::int32_t stellen = modus_oder(a, 2, v.Ganzzahl("LUPREC"));
    if (stellen < 0 || stellen > 8) wertfehler("Genauigkeit", a[2]);
    char puffer[512];
    if (modus == 1) {
        std::snprintf(puffer, sizeof puffer, "%.*E", stellen, zahl);
    } else if (modus == 2) {
        std::snprintf(puffer, sizeof puffer, "%.*f", stellen, zahl);
    } else {
        // Engineering, architectural and fractional units are not drawn in metric
        // piping; they are refused rather than shown wrongly.
        throw Lispfehler("Einheitenmodus " + std::to_string(modus) + " wird nicht unterstützt");
    }
    return Text(zeichnung::Nullen_unterdruecken(puffer, v.Ganzzahl("DIMZIN")));
}

Wert angtos(Auswerter& aus, Argumente a) {
    const auto& v = aus.Zeichnung().Variablen();
    // An infinite angle has no direction, and its degrees no whole part.
    if (!std::isfinite(Zahl(a[0]))) wertfehler("Winkel", a[0]);
    double winkel = std::fmod(Zahl(a[0]), 2 * std::numbers::pi);
    if (winkel < 0) winkel += 2 * std::numbers::pi;
    const std::int32_t modus = modus_oder(a, 1, v.Ganzzahl("AUNITS"));
    const std::int32_t stellen = modus_oder(a, 2, v.Ganzzahl("AUPREC"));
    if (stellen < 0 || stellen > 8) wertfehler("Genauigkeit", a[2]);
    char puffer[512];
    switch (modus) {
    case 0: std::snprintf(puffer, sizeof puffer, "%.*f", stellen, winkel * 180 / std::numbers::pi); break;
    case 1: {
        const double grad = winkel * 180 / std::numbers::pi;
        const int ganze = static_cast<int>(grad);
        const int minuten = static_cast<int>((grad - ganze) * 60);
        const double sekunden = ((grad - ganze) * 60 - minuten) * 60;
        std::snprintf(puffer, sizeof puffer, "%dd%d'%.0f\"", ganze, minuten, sekunden);
        break;
    }
    case 2: std::snprintf(puffer, sizeof puffer, "%.*fg", stellen, winkel * 200 / std::numbers::pi); break;
    case 3: std::snprintf(puffer, sizeof puffer, "%.*fr", stellen, winkel); break;
    default: throw Lispfehler("Winkelmodus " + std::to_string(modus) + " wird nicht unterstützt");
    }
    return Text(puffer);
}

Wert chr(Auswerter&, Argumente a) {
    const std::int32_t code = Ganz(a[0]);
    if (code < 0 || code > 0x10FFFF) wertfehler("Zeichencode", a[0]);
    std::string text;
    plattform::Utf8_anhaengen(text, static_cast<char32_t>(code));
    return Text(std::move(text));
}

Wert ascii(Auswerter&, Argumente a) {
    const std::u32string zeichen = plattform::Utf32(Zeichenfolge(a[0]));
    return Ganzzahl(zeichen.empty() ? 0 : static_cast<std::int32_t>(zeichen[0]));
}

constexpr Eingebaut tabelle[] = {
    {"STRCAT", strcat, nullptr, 0, -1}, {"STRLEN", strlen, nullptr, 0, -1}, {"SUBSTR", substr, nullptr, 2, 3},
    {"STRCASE", strcase, nullptr, 1, 2}, {"ITOA", itoa, nullptr, 1, 1},     {"ATOI", atoi, nullptr, 1, 1},
    {"ATOF", atof, nullptr, 1, 1},      {"RTOS", rtos, nullptr, 1, 3},      {"ANGTOS", angtos, nullptr, 1, 3},
    {"CHR", chr, nullptr, 1, 1},        {"ASCII", ascii, nullptr, 1, 1},
};

}  // namespace

std::span<const Eingebaut> Eingebaute_Texte() { return tabelle; }

}  // namespace standin::lisp
