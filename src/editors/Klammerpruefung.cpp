// The bracket check of a template's code rows and the clearing of its marks.
#include "app/main.h"

#include "editors/Projektcode.h"
#include "plattform/plattform.h"

#include <algorithm>

namespace {

// Column 1 of a code row receives the row's result.
constexpr int Ergebnisspalte = 1;

}  // namespace

// Counts characters without parsing the Lisp code, so a "(" inside a string literal counts as
// well.
int TMainform::Linke_Klammern_zaehlen(const std::string& Text) {
    return static_cast<int>(std::count(Text.begin(), Text.end(), '('));
}

int TMainform::Rechte_Klammern_zaehlen(const std::string& Text) {
    return static_cast<int>(std::count(Text.begin(), Text.end(), ')'));
}

// Compares the brackets of each row below the marker and then of the whole code. Without a marker
// row it returns with no result and no message.
void TMainform::B_KlammerpruefungClick() {
    const auto marke = Projektcode::Markierungszeile_finden(SG_Projekt);
    if (!marke) return;
    // Results that have no column to stand in would be lost to the user.
    if (*marke < SG_Projekt.RowCount() - 1 && SG_Projekt.ColCount() <= Ergebnisspalte)
        SG_Projekt.ColCount(Ergebnisspalte + 1);
    // The totals compare counts, not nesting or order. A surplus "(" in one row is made up by a
    // surplus ")" in another, as in an expression spread over several rows.
    long long links_gesamt = 0;
    long long rechts_gesamt = 0;
    for (int zeile = *marke + 1; zeile < SG_Projekt.RowCount(); ++zeile) {
        const std::string& code = SG_Projekt.Cells(0, zeile);
        const int links = Linke_Klammern_zaehlen(code);
        const int rechts = Rechte_Klammern_zaehlen(code);
        links_gesamt += links;
        rechts_gesamt += rechts;
        std::string ergebnis = "OK";
        // For "(a (b)" links is 2 and rechts is 1, so the row gets "1 Stk Linke Klammer
        // Überzählig".
        if (links > rechts) ergebnis = std::to_string(links - rechts) + " Stk Linke Klammer Überzählig";
        else if (rechts > links) ergebnis = std::to_string(rechts - links) + " Stk Rechte Klammer Überzählig";
        SG_Projekt.Cells(Ergebnisspalte, zeile, std::move(ergebnis));
    }
    if (links_gesamt == rechts_gesamt) {
        plattform().Meldung(plattform::Meldungsart::Information, "Die Anzahl der rechten und linken Klammern ist gleich!");
        // Equal totals remove the row results just written; they stay in the table only when the
        // totals differ.
        B_Klammerpruefung_LoeschenClick();
    } else {
        plattform().Meldung(plattform::Meldungsart::Fehler, "Die Anzahl der rechten und linken Klammern ist ungleich!");
    }
}

// Empties RE_Akt_Lispdatei even when no marker row is found. Below the marker, column 1 is blanked
// whatever it holds.
void TMainform::B_Klammerpruefung_LoeschenClick() {
    RE_Akt_Lispdatei.Clear();
    const auto marke = Projektcode::Markierungszeile_finden(SG_Projekt);
    if (!marke) return;
    for (int zeile = *marke + 1; zeile < SG_Projekt.RowCount(); ++zeile) SG_Projekt.Cells(Ergebnisspalte, zeile, "");
}
