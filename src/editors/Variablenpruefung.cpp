// Collecting declarations and uses of a template, and the check that compares them.
#include "editors/Variablenpruefung.h"

#include "app/U_Dallg.h"
#include "app/main.h"
#include "editors/Projektcode.h"
#include "grid/SGcomp_schluessel.h"
#include "plattform/plattform.h"
#include "plattform/zeichen.h"

#include <algorithm>

namespace Variablenpruefung {

namespace {

// A code row upper-cased, as characters: positions count characters, not bytes.
std::u32string Gross(const plattform::TStringGrid& Tabelle, int zeile) {
    return plattform::Utf32(U_Dallg::Grossschreibung(Tabelle.Cells(0, zeile)));
}

// Turns an index counted from 0 into a position counted from 1.
int Position(std::size_t index) { return static_cast<int>(index) + 1; }

}  // namespace

// Takes the rows between header and marker as names with "@" in front, then at most one name per
// code row, after its first SETQ. The row directly below the marker is left out here, because the
// caller searches it as a whole. Nothing is returned once the list would outgrow
// Deklarationsplaetze; an empty list is a valid result.
std::optional<std::vector<Varrecord>> Deklarationen_sammeln(const plattform::TStringGrid& Tabelle, int Markierungszeile) {
    std::vector<Varrecord> liste;
    auto hinzufuegen = [&](Varrecord eintrag) {
        if (liste.size() >= Deklarationsplaetze) return false;
        liste.push_back(std::move(eintrag));
        return true;
    };
    for (int zeile = 1; zeile < Markierungszeile; ++zeile) {
        const std::string name = "@" + Tabelle.Cells(0, zeile);
        if (!hinzufuegen({name, zeile, 1, static_cast<int>(plattform::Laenge(name))})) return std::nullopt;
    }
    for (int zeile = Markierungszeile + 2; zeile < Tabelle.RowCount(); ++zeile) {
        const std::u32string S = Gross(Tabelle, zeile);
        const std::size_t setq = S.find(U"SETQ");
        if (setq == std::u32string::npos) continue;
        // The name follows SETQ and one separating character, whatever that is;
        // its first character is taken even if it is a blank.
        const std::size_t anfang = std::min(setq + 5, S.size());
        // In "(SETQ A 5)" SETQ is found at 1, so anfang is 6, ende is 7 and the name "A" stands at
        // position 7 to 7. Without a blank or "(" after it, the name runs to the end of the row; a
        // row ending in SETQ gives an empty name.
        const std::size_t ende = anfang < S.size() ? std::min(S.find_first_of(U" (", anfang + 1), S.size()) : anfang;
        const std::string name = plattform::Utf8(S.substr(anfang, ende - anfang));
        if (!hinzufuegen({name, zeile, Position(anfang), Position(ende) - 1})) return std::nullopt;
    }
    return liste;
}

// Reads from the row below the marker up to the last row but one. A token starts only after a
// blank, so a function name right behind "(" is not taken as a use. "(+ A 12)" yields "A" at
// position 4 to 4, while "12" is handed to Zahl_lesen and dropped if that reads it as a number.
std::optional<std::vector<Varrecord>> Verwendungen_sammeln(const plattform::TStringGrid& Tabelle, int Markierungszeile) {
    std::vector<Varrecord> liste;
    for (int zeile = Markierungszeile + 1; zeile < Tabelle.RowCount() - 1; ++zeile) {
        const std::u32string S = Gross(Tabelle, zeile);
        std::optional<std::size_t> offen;  // index of the open token's first character
        for (std::size_t i = 0; i < S.size(); ++i) {
            const bool naechstes = i + 1 < S.size();
            const char32_t n = naechstes ? S[i + 1] : U'\0';
            if (S[i] == U' ' && naechstes && n != U' ' && n != U'(' && n != U'"' && !offen && TMainform::Ziffer(n))
                offen = i + 1;
            // The last character of a row closes an open token too, so none carries over into the
            // next row.
            if (!offen || !(!naechstes || n == U')' || n == U' ')) continue;
            // A token opened right before a ")" is empty.
            const std::string name = plattform::Utf8(S.substr(*offen, i + 1 - *offen));
            const std::size_t anfang = *offen;
            // Must come before the checks below: a token they skip would otherwise stay open and
            // keep the next one from starting.
            offen.reset();
            if (name.empty() || SGcomp::Zahl_lesen(name)) continue;
            if (liste.size() >= Verwendungsplaetze) return std::nullopt;
            liste.push_back({name, zeile, Position(anfang), Position(i)});
        }
    }
    return liste;
}

}  // namespace Variablenpruefung

// True for everything except "-", digit or not; in Verwendungen_sammeln this keeps a token with a
// leading minus sign from starting.
bool TMainform::Ziffer(char32_t Zahlenstring) { return Zahlenstring != U'-'; }

void TMainform::B_VariablenpruefungClick() {
    using namespace Variablenpruefung;
    const auto marke = Projektcode::Markierungszeile_finden(SG_Projekt);
    if (!marke) return;
    const auto Deklarationen = Deklarationen_sammeln(SG_Projekt, *marke);
    // Uses are collected only if the declarations fitted, so the message below has to test
    // Deklarationen first: when that is missing, both are.
    const auto Verwendungen = Deklarationen ? Verwendungen_sammeln(SG_Projekt, *marke) : std::nullopt;
    // No result lines at all when the check stops, so none of an earlier run remain.
    RE_Akt_Lispdatei.Clear();
    if (!Deklarationen || !Verwendungen) {
        plattform().Meldung(plattform::Meldungsart::Fehler,
                            !Deklarationen ? "Die Variablenprüfung wurde abgebrochen: mehr als " + std::to_string(Deklarationsplaetze) + " Deklarationen"
                                           : "Die Variablenprüfung wurde abgebrochen: mehr als " + std::to_string(Verwendungsplaetze) + " Verwendungen");
        return;
    }
    // A name found anywhere in this upper-cased row counts as declared, even as part of a longer
    // word: "AB" is covered by "ABC".
    const std::u32string Kopfzeile = plattform::Utf32(U_Dallg::Grossschreibung(SG_Projekt.Cells(0, *marke + 1)));
    std::vector<std::string> zeilen;
    // The rows stored with the records are not compared, so a SETQ further down also declares an
    // earlier use. An undeclared name gives one line per use, not one per name.
    for (const auto& verwendung : *Verwendungen) {
        const bool deklariert = std::any_of(Deklarationen->begin(), Deklarationen->end(),
                                            [&](const Varrecord& d) { return d.name == verwendung.name; }) ||
                                Kopfzeile.find(plattform::Utf32(verwendung.name)) != std::u32string::npos;
        if (!deklariert) zeilen.push_back(verwendung.name + " wurde nicht definiert");
    }
    RE_Akt_Lispdatei.Lines(zeilen);
}
