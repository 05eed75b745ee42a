// Sorting the table grid: kinds, messages, ranges and runs, the number form,
// and the order left by the sort compared with the plain partition sort that
// converts both texts at every comparison.
#include "Gitterumgebung.h"
#include "grid/SGcomp_schluessel.h"
#include "grid/U_Zeit.h"

#include <functional>
#include <limits>
#include <optional>
#include <random>

#include <gtest/gtest.h>

using SGcomp::Sortierart;

namespace {

const std::string unzulaessig = "Meldung Information: Unzulässiger Parameter für Sortierart";
const std::string fixiert = "Meldung Nachricht: Fixierte Spalte kann nicht sortiert werden!";
std::string Formatfehler(int zeile) { return "Meldung Warnung: Formatfehler in Zeile: " + std::to_string(zeile); }

// Header "zzz" (last as text, no number, no date: it shows when it is sorted
// or tested) and one row per key, the second column holding the row's number.
Tabelle Nummeriert(const std::vector<std::string>& schluessel) {
    Tabelle tabelle = {{"zzz", "0"}};
    for (std::size_t i = 0; i < schluessel.size(); ++i) tabelle.push_back({schluessel[i], std::to_string(i + 1)});
    return tabelle;
}

std::vector<int> Nummern(const TEStringGrid& gitter, int spalte) {
    std::vector<int> nummern;
    for (int zeile = 1; zeile < gitter.RowCount(); ++zeile) nummern.push_back(std::stoi(gitter.Cells(spalte, zeile)));
    return nummern;
}

using Sortierung = std::function<void(TEStringGrid&)>;
Sortierung sort(const std::string& art, int spalte = 0) {
    return [=](TEStringGrid& g) { g.sort(art, spalte); };
}
Sortierung sort_Teil(const std::string& art, int spalte, int zeile1, int zeile2) {
    return [=](TEStringGrid& g) { g.sort_Teil(art, spalte, zeile1, zeile2); };
}

TEST(GitterSortieren, ArtenMeldungenUndBereiche) {
    struct Fall {
        const char* name;
        std::vector<std::string> schluessel;
        Sortierung sortieren;
        std::vector<int> reihenfolge;  // former row numbers of rows 1, 2, ...
        std::vector<std::string> meldungen = {};
        int aktuelle_zeile = 1;
    };
    const Fall faelle[] = {
        {"STRING ohne Ruecksicht auf Grossschreibung", {"b", "A", "c"}, sort("STRING"), {2, 1, 3}},
        {"STRING Ziffern, Z, Umlaut, sz", {"ß", "ä", "Z", "1"}, sort("STRING"), {4, 3, 2, 1}},
        {"STRING kuerzerer Anfang zuerst", {"AB", "a"}, sort("STRING"), {2, 1}},
        {"string", {"b", "A", "c"}, sort("string"), {2, 1, 3}},
        {"String", {"b", "A", "c"}, sort("String"), {2, 1, 3}},
        {"unbekannte Art sortiert als Text", {"b", "A", "c"}, sort("TEXT"), {2, 1, 3}, {unzulaessig}},
        {"ZAHL", {"10", "9", " -2.5", "+3", "1e2", "0.5E-1"}, sort("zahl"), {3, 6, 4, 2, 1, 5}},
        {"ZAHL jenseits des Wertebereichs", {"1e999", "-1e999", "5", "1e-999", "-0.1"}, sort("ZAHL"), {2, 5, 4, 3, 1}},
        {"ZAHL leere Zelle in Zeile 3", {"5", "4", "", "1"}, sort("ZAHL"), {1, 2, 3, 4}, {Formatfehler(3)}},
        {"ZAHL mit Komma", {"2", "1,5"}, sort("ZAHL"), {1, 2}, {Formatfehler(2)}},
        {"DATUM", {"15.03.2020", "2020", "03.2020", "01.01.2021", "31.12.2020"}, sort("Datum"), {2, 3, 1, 5, 4}},
        {"DATUM bis 1900", {"1900", "31.12.1899", "01.03.1900", "1899", "0001"}, sort("DATUM"), {5, 4, 2, 1, 3}},
        {"DATUM 31.02.2020 in Zeile 2", {"2020", "31.02.2020", "2019"}, sort("DATUM"), {1, 2, 3}, {Formatfehler(2)}, 2},
        {"DATUM Laenge 8", {"2021", "2020", "1.3.2020"}, sort("DATUM"), {1, 2, 3}, {Formatfehler(3)}, 3},
        {"eine Zeile unter dem Kopf", {"b"}, sort("STRING"), {1}},
        {"feste Spalte",
         {"b", "a"},
         [](TEStringGrid& g) {
             g.FixedCols(1);
             g.sort("STRING", 0);
         },
         {1, 2},
         {fixiert}},
        {"negative Spalte", {"b", "a"}, sort("STRING", -1), {1, 2}, {fixiert}},
        {"sort_Teil Zeile1 5, Zeile2 2", {"i", "h", "g", "f", "e", "d", "c", "b", "a"}, sort_Teil("STRING", 0, 5, 2),
         {1, 2, 3, 4, 5, 6, 7, 8, 9}},
        {"sort_Teil Bereich", {"f", "e", "d", "c", "b", "a"}, sort_Teil("STRING", 0, 2, 4), {1, 4, 3, 2, 5, 6}},
        {"sort_Teil Grenzen angepasst", {"c", "a", "b"}, sort_Teil("STRING", 0, -5, 99), {2, 3, 1}},
        {"sort_Teil hinter dem Ende", {"b", "a"}, sort_Teil("STRING", 0, 20, 30), {1, 2}},
        {"sort_Teil prueft die ganze Spalte", {"3", "2", "1", "x"}, sort_Teil("ZAHL", 0, 1, 3), {1, 2, 3, 4}, {Formatfehler(4)}},
        {"sort_Teil feste Spalte",
         {"b", "a"},
         [](TEStringGrid& g) {
             g.FixedCols(1);
             g.sort_Teil("STRING", 0, 1, 2);
         },
         {1, 2},
         {fixiert}},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.name);
        Gitterumgebung u(Nummeriert(fall.schluessel));
        fall.sortieren(u.gitter);
        EXPECT_EQ(u.gitter.Zeile(0), (std::vector<std::string>{"zzz", "0"}));
        EXPECT_EQ(Nummern(u.gitter, 1), fall.reihenfolge);
        EXPECT_EQ(u.plattform.Ereignisse, fall.meldungen);
        EXPECT_EQ(u.gitter.Row(), fall.aktuelle_zeile);
    }
}

TEST(GitterSortieren, OhneFesteZeileZaehltZeileNullMit) {
    Gitterumgebung u({{"zzz"}});
    Fuellen(u.gitter, {{"zzz"}, {"b"}, {"a"}});
    ASSERT_EQ(u.gitter.FixedRows(), 0);
    u.gitter.sort("ZAHL", 0);
    EXPECT_EQ(u.plattform.Ereignisse, std::vector<std::string>{Formatfehler(0)});
    u.gitter.sort("STRING", 0);
    EXPECT_EQ(Inhalt(u.gitter), (Tabelle{{"a"}, {"b"}, {"zzz"}}));
}

TEST(GitterSortieren, ZweiSpalten) {
    struct Fall {
        const char* name;
        Tabelle zeilen;  // first sort column, second sort column, row number
        std::string art;
        std::vector<int> reihenfolge;
        std::vector<std::string> meldungen = {};
    };
    const Fall faelle[] = {
        {"Laeufe nach der zweiten Spalte", {{"b", "2", "1"}, {"a", "3", "2"}, {"b", "1", "3"}, {"a", "1", "4"}}, "STRING",
         {4, 2, 3, 1}},
        // The first sort leaves x, X, x; only exactly equal neighbours form a run.
        {"x X x sind drei Laeufe", {{"x", "1", "1"}, {"X", "2", "2"}, {"x", "3", "3"}}, "STRING", {3, 2, 1}},
        {"unbekannte Art meldet sich je Lauf",
         {{"b", "2", "1"}, {"a", "3", "2"}, {"b", "1", "3"}, {"a", "1", "4"}, {"c", "1", "5"}}, "TEXT", {4, 2, 3, 1, 5},
         {unzulaessig, unzulaessig, unzulaessig}},
        {"Formatfehler der zweiten Spalte je Lauf",
         {{"1", "x", "1"}, {"1", "y", "2"}, {"2", "z", "3"}, {"2", "w", "4"}, {"3", "v", "5"}}, "ZAHL", {2, 1, 4, 3, 5},
         {Formatfehler(1), Formatfehler(1)}},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.name);
        Tabelle tabelle = {{"zzz", "zzz", "0"}};
        tabelle.insert(tabelle.end(), fall.zeilen.begin(), fall.zeilen.end());
        Gitterumgebung u(tabelle);
        u.gitter.sort_2(fall.art, 0, 1);
        EXPECT_EQ(Nummern(u.gitter, 2), fall.reihenfolge);
        EXPECT_EQ(u.plattform.Ereignisse, fall.meldungen);
    }
}

TEST(GitterSortieren, Zahlform) {
    const double unendlich = std::numeric_limits<double>::infinity();
    struct Fall {
        std::string text;
        std::optional<double> wert;
    };
    const Fall faelle[] = {
        {"12", 12},
        {"  12", 12},
        {"-1.5", -1.5},
        {"+2", 2},
        {"007", 7},
        {"1e3", 1000},
        {"1E+3", 1000},
        {"2.5e-1", 0.25},
        {"12345678901234567890", 12345678901234567890.0},
        {"1e999", unendlich},
        {"-1e999", -unendlich},
        {"1000e306", unendlich},
        {"0.0001e-320", 0},
        {"1e-999", 0},
        {"5e-324", 5e-324},
        {"", std::nullopt},
        {" ", std::nullopt},
        {"+", std::nullopt},
        {"5.", std::nullopt},
        {".5", std::nullopt},
        {"1,5", std::nullopt},
        {"1e", std::nullopt},
        {"1e+", std::nullopt},
        {"1 ", std::nullopt},
        {"\t1", std::nullopt},
        {"- 1", std::nullopt},
        {"--1", std::nullopt},
        {"1.5.2", std::nullopt},
        {"0x10", std::nullopt},
        {"inf", std::nullopt},
        {"nan", std::nullopt},
    };
    for (const auto& fall : faelle) EXPECT_EQ(SGcomp::Zahl_lesen(fall.text), fall.wert) << '"' << fall.text << '"';
}

// The partition sort as described, on the grid itself: the pivot stays a text,
// and both texts are converted again at every comparison.
bool Kleiner(Sortierart art, const std::string& a, const std::string& b) {
    switch (art) {
    case Sortierart::Text: return SGcomp::Textschluessel(a) < SGcomp::Textschluessel(b);
    case Sortierart::Zahl: return SGcomp::Zahl_lesen(a).value() < SGcomp::Zahl_lesen(b).value();
    case Sortierart::Datum: return U_Zeit::Minuten_aus_Text(a) < U_Zeit::Minuten_aus_Text(b);
    }
    return false;
}

void Referenzsortierung(TEStringGrid& g, Sortierart art, int spalte, int lo, int hi) {
    const std::string pivot = g.Cells(spalte, (lo + hi) / 2);
    int i = lo;
    int j = hi;
    do {
        while (Kleiner(art, g.Cells(spalte, i), pivot)) ++i;
        while (Kleiner(art, pivot, g.Cells(spalte, j))) --j;
        if (i <= j) {
            for (int c = 0; c < g.ColCount(); ++c) g.Zelle_tauschen(c, i, c, j);
            ++i;
            --j;
        }
    } while (i <= j);
    if (lo < j) Referenzsortierung(g, art, spalte, lo, j);
    if (i < hi) Referenzsortierung(g, art, spalte, i, hi);
}

void Referenz_sort_2(TEStringGrid& g, Sortierart art, int spalte1, int spalte2) {
    Referenzsortierung(g, art, spalte1, g.FixedRows(), g.RowCount() - 1);
    for (int f = 1; f < g.RowCount();) {
        int l = f;
        while (l + 1 < g.RowCount() && g.Cells(spalte1, l + 1) == g.Cells(spalte1, f)) ++l;
        if (l > f) Referenzsortierung(g, art, spalte2, f, l);
        f = l + 1;
    }
}

TEST(GitterSortieren, GleicheReihenfolgeWieDieEinfacheSortierung) {
    // Few distinct keys, many texts per value: ties decide the order.
    const std::vector<std::string> texte[] = {
        {"a", "A", "b", "B", "ab", "aB", "ä", "Ä", "ß", "z", "1", "", " "},
        {"1", "1.0", " 1", "+1", "1e0", "10E-1", "-1", "0", "-0", "2.5", "25e-1", "3"},
        {"2020", "01.01.2020", "01/01/2020", "03.2020", "01.03.2020", "1900", "01.01.1900", "31.12.1899", "0001",
         "29.02.2000", "9999"},
    };
    const char* arten[] = {"STRING", "ZAHL", "DATUM"};
    const Sortierart sortierarten[] = {Sortierart::Text, Sortierart::Zahl, Sortierart::Datum};
    std::mt19937 zufall(20240611);
    for (int art = 0; art < 3; ++art) {
        for (int runde = 0; runde < 40; ++runde) {
            const int zeilen = std::uniform_int_distribution<int>(2, 300)(zufall);
            std::uniform_int_distribution<std::size_t> wahl(0, texte[art].size() - 1);
            Tabelle tabelle = {{"K1", "K2", "Nr"}};
            for (int z = 1; z < zeilen; ++z) tabelle.push_back({texte[art][wahl(zufall)], texte[art][wahl(zufall)], std::to_string(z)});
            const int von = std::uniform_int_distribution<int>(1, zeilen - 1)(zufall);
            const int bis = std::uniform_int_distribution<int>(von, zeilen - 1)(zufall);
            SCOPED_TRACE(std::string(arten[art]) + ", " + std::to_string(zeilen) + " Zeilen, Teil " + std::to_string(von) + "-" +
                         std::to_string(bis));

            Gitterumgebung ist(tabelle), soll(tabelle);
            ist.gitter.sort(arten[art], 0);
            Referenzsortierung(soll.gitter, sortierarten[art], 0, 1, zeilen - 1);
            EXPECT_EQ(Inhalt(ist.gitter), Inhalt(soll.gitter)) << "sort";

            ist.gitter.sort_Teil(arten[art], 1, von, bis);
            Referenzsortierung(soll.gitter, sortierarten[art], 1, von, bis);
            EXPECT_EQ(Inhalt(ist.gitter), Inhalt(soll.gitter)) << "sort_Teil";

            Fuellen(ist.gitter, tabelle);
            Fuellen(soll.gitter, tabelle);
            ist.gitter.sort_2(arten[art], 0, 1);
            Referenz_sort_2(soll.gitter, sortierarten[art], 0, 1);
            EXPECT_EQ(Inhalt(ist.gitter), Inhalt(soll.gitter)) << "sort_2";
            EXPECT_TRUE(ist.plattform.Ereignisse.empty());
        }
    }
}

}  // namespace
