// Small checks shared by the commands.
#pragma once

#include "zeichnung/Befehlszeile.h"

#include <optional>

namespace standin::zeichnung {

// True for a point; otherwise prints AutoCAD's message, and the caller asks again.
inline bool Ist_punkt(Befehlszeile& zeile, const Antwort& antwort) {
    if (antwort.art == Antwort::Art::Punkt) return true;
    zeile.Meldung("Punkt oder Option-Schlüsselwort erforderlich.");
    return false;
}

// A number as given, or the distance from `basis` to a point given instead.
inline std::optional<double> Abstand_aus(const Antwort& antwort, Punkt basis) {
    if (antwort.art == Antwort::Art::Zahl) return antwort.zahl;
    if (antwort.art == Antwort::Art::Punkt) return Abstand_2d(basis, antwort.punkt);
    return std::nullopt;
}

// An angle in degrees as given, or the direction from `basis` to a point.
inline std::optional<double> Winkel_aus(const Antwort& antwort, Punkt basis) {
    if (antwort.art == Antwort::Art::Zahl) return antwort.zahl;
    if (antwort.art == Antwort::Art::Punkt) return Grad(Richtung(basis, antwort.punkt));
    return std::nullopt;
}

}  // namespace standin::zeichnung
