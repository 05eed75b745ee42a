// "aufruf": methods of a table grid and free functions, with their result.
#include "skript/Skriptlauf.h"

#include "app/U_Dallg.h"
#include "grid/U_Dallg_Felder.h"
#include "grid/U_Zeit.h"
#include "skript/Skriptzeile.h"

#include <cstdio>

namespace {

void anzahl_pruefen(const std::vector<std::string>& w, std::size_t anzahl) {
    if (w.size() != anzahl)
        throw Skriptfehler(w[1] + " erwartet " + std::to_string(anzahl - 2) + " Angaben");
}

std::string datum_text(const U_Zeit::Datum& datum) {
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", datum.Jahr, datum.Monat, datum.Tag);
    return text;
}

}  // namespace

void Skriptlauf::aufruf(const Woerter& w) {
    if (w.size() < 2) throw Skriptfehler("aufruf erwartet eine Methode oder Funktion");
    const auto punkt = w[1].rfind('.');
    if (punkt == std::string::npos) throw Skriptfehler("aufruf erwartet NAME.METHODE: " + w[1]);
    const std::string ziel = w[1].substr(0, punkt);
    const std::string methode = w[1].substr(punkt + 1);
    if (ziel == "U_Dallg" || ziel == "U_Zeit")
        aufruf_funktion(w[1], w);
    else
        aufruf_tabelle(tabelle(ziel), methode, w);
}

void Skriptlauf::aufruf_tabelle(TEStringGrid& t, const std::string& methode, const Woerter& w) {
    auto ergebnis = [this](int wert) { aus_ << "= " << wert << '\n'; };
    if (methode == "Clear") {
        anzahl_pruefen(w, 2);
        ausfuehren([&] { t.Clear(); });
    } else if (methode == "DeleteHeadline") {
        anzahl_pruefen(w, 2);
        ausfuehren([&] { t.DeleteHeadline(); });
    } else if (methode == "DeleteColumm" || methode == "InsertLine" || methode == "DeleteLine") {
        anzahl_pruefen(w, 3);
        const int n = Skriptzahl(w[2]);
        if (methode == "DeleteColumm") ausfuehren([&] { t.DeleteColumm(n); });
        else if (methode == "InsertLine") ausfuehren([&] { t.InsertLine(n); });
        else ausfuehren([&] { t.DeleteLine(n); });
    } else if (methode == "searchInCol" || methode == "searchINRow") {
        anzahl_pruefen(w, 4);
        const int n = Skriptzahl(w[3]);
        ausfuehren([&] { ergebnis(methode == "searchInCol" ? t.searchInCol(w[2], n) : t.searchINRow(w[2], n)); });
    } else if (methode == "ChangeLine") {
        anzahl_pruefen(w, 4);
        const int a = Skriptzahl(w[2]);
        const int b = Skriptzahl(w[3]);
        ausfuehren([&] { t.ChangeLine(a, b); });
    } else if (methode == "LoadFromFile" || methode == "SaveToFile") {
        anzahl_pruefen(w, 3);
        const std::string datei = pfad(w[2]);
        if (methode == "LoadFromFile") ausfuehren([&] { t.LoadFromFile(datei); });
        else ausfuehren([&] { t.SaveToFile(datei); });
    } else if (methode == "sort") {
        anzahl_pruefen(w, 4);
        const int spalte = Skriptzahl(w[3]);
        ausfuehren([&] { t.sort(w[2], spalte); });
    } else if (methode == "sort_Teil") {
        anzahl_pruefen(w, 6);
        const int spalte = Skriptzahl(w[3]);
        const int zeile1 = Skriptzahl(w[4]);
        const int zeile2 = Skriptzahl(w[5]);
        ausfuehren([&] { t.sort_Teil(w[2], spalte, zeile1, zeile2); });
    } else if (methode == "sort_2") {
        anzahl_pruefen(w, 5);
        const int spalte1 = Skriptzahl(w[3]);
        const int spalte2 = Skriptzahl(w[4]);
        ausfuehren([&] { t.sort_2(w[2], spalte1, spalte2); });
    } else {
        throw Skriptfehler("unbekannte Methode: " + methode);
    }
}

void Skriptlauf::aufruf_funktion(const std::string& name, const Woerter& w) {
    if (name == "U_Dallg.Grossschreibung") {
        anzahl_pruefen(w, 3);
        aus_ << "= " << U_Dallg::Grossschreibung(w[2]) << '\n';
    } else if (name == "U_Dallg.Feldanzahl_holen") {
        anzahl_pruefen(w, 3);
        aus_ << "= " << U_Dallg::Feldanzahl_holen(w[2]) << '\n';
    } else if (name == "U_Zeit.Datum_aus_Text") {
        anzahl_pruefen(w, 3);
        const auto datum = U_Zeit::Datum_aus_Text(w[2]);
        aus_ << "= " << (datum ? datum_text(*datum) : "-1") << '\n';
    } else if (name == "U_Zeit.Minuten_aus_Text") {
        anzahl_pruefen(w, 3);
        aus_ << "= " << U_Zeit::Minuten_aus_Text(w[2]) << '\n';
    } else if (name == "U_Zeit.Schaltjahr") {
        anzahl_pruefen(w, 3);
        aus_ << "= " << (U_Zeit::Schaltjahr(Skriptzahl(w[2])) ? "true" : "false") << '\n';
    } else if (name == "U_Zeit.Tag_im_Jahr") {
        // A date as Datum_aus_Text reads it.
        anzahl_pruefen(w, 3);
        const auto datum = U_Zeit::Datum_aus_Text(w[2]);
        if (!datum) throw Skriptfehler("kein Datum: " + w[2]);
        aus_ << "= " << U_Zeit::Tag_im_Jahr(*datum) << '\n';
    } else {
        throw Skriptfehler("unbekannte Funktion: " + name);
    }
}
