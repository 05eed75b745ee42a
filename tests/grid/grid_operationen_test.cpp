// Row and column operations and the two searches of the table grid.
#include "Gitterumgebung.h"

#include <functional>

#include <gtest/gtest.h>

namespace {

const Tabelle fuenf = {{"K1", "K2"}, {"a1", "a2"}, {"b1", "b2"}, {"c1", "c2"}, {"d1", "d2"}};
const std::string zu_wenig_zeilen = "Meldung Information: Es müssen mindestens 2 Zeilen vorhanden sein";
const std::string zu_viele_spalten = "Meldung Information: Die Spaltenanzahl ist zu hoch";

TEST(GitterBearbeiten, ZeilenUndSpalten) {
    struct Fall {
        const char* name;
        Tabelle vorher;
        std::function<void(TEStringGrid&)> tun;
        Tabelle nachher;
        int feste_zeilen = 1;
        std::vector<std::string> meldungen = {};
    };
    const Fall faelle[] = {
        {"DeleteLine Kopfzeile", fuenf, [](auto& g) { g.DeleteLine(0); }, fuenf},
        {"DeleteLine Mitte", fuenf, [](auto& g) { g.DeleteLine(2); },
         {{"K1", "K2"}, {"a1", "a2"}, {"c1", "c2"}, {"d1", "d2"}}},
        {"DeleteLine letzte von zwei", {{"K"}, {"a"}}, [](auto& g) { g.DeleteLine(1); }, {{"K"}, {""}}},
        {"DeleteLine hinter dem Ende", fuenf, [](auto& g) { g.DeleteLine(5); }, fuenf},
        {"DeleteLine negativ", fuenf, [](auto& g) { g.DeleteLine(-1); }, fuenf},
        {"DeleteLine, dann eine Zeile mehr", fuenf,
         [](auto& g) {
             g.DeleteLine(1);
             g.RowCount(g.RowCount() + 1);
         },
         {{"K1", "K2"}, {"b1", "b2"}, {"c1", "c2"}, {"d1", "d2"}, {"", ""}}},
        {"InsertLine Mitte", {{"K"}, {"a"}, {"b"}, {"c"}}, [](auto& g) { g.InsertLine(2); },
         {{"K"}, {"a"}, {""}, {"b"}, {"c"}}},
        {"InsertLine Kopfzeile", {{"K"}, {"a"}}, [](auto& g) { g.InsertLine(0); }, {{""}, {"K"}, {"a"}}},
        {"InsertLine hinter dem Ende", {{"K"}, {"a"}}, [](auto& g) { g.InsertLine(7); }, {{"K"}, {"a"}, {""}}},
        {"InsertLine negativ wie 0", {{"K"}, {"a"}}, [](auto& g) { g.InsertLine(-3); }, {{""}, {"K"}, {"a"}}},
        {"DeleteHeadline drei Zeilen", {{"K"}, {"a"}, {"b"}}, [](auto& g) { g.DeleteHeadline(); }, {{"a"}, {"b"}}},
        {"DeleteHeadline, dann eine Zeile mehr", {{"K"}, {"a"}, {"b"}},
         [](auto& g) {
             g.DeleteHeadline();
             g.RowCount(3);
         },
         {{"a"}, {"b"}, {""}}},
        {"DeleteHeadline zwei Zeilen", {{"K"}, {"a"}}, [](auto& g) { g.DeleteHeadline(); }, {{"K"}, {"a"}}, 1,
         {zu_wenig_zeilen}},
        {"DeleteHeadline eine Zeile", {{"K"}}, [](auto& g) { g.DeleteHeadline(); }, {{"K"}}, 0, {zu_wenig_zeilen}},
        {"ChangeLine", fuenf, [](auto& g) { g.ChangeLine(1, 3); },
         {{"K1", "K2"}, {"c1", "c2"}, {"b1", "b2"}, {"a1", "a2"}, {"d1", "d2"}}},
        {"ChangeLine mit Kopfzeile", fuenf, [](auto& g) { g.ChangeLine(2, 0); },
         {{"b1", "b2"}, {"a1", "a2"}, {"K1", "K2"}, {"c1", "c2"}, {"d1", "d2"}}},
        {"ChangeLine gleiche Zeile", fuenf, [](auto& g) { g.ChangeLine(2, 2); }, fuenf},
        {"ChangeLine eine hinter dem Ende", fuenf, [](auto& g) { g.ChangeLine(1, 5); }, fuenf},
        {"ChangeLine eine negativ", fuenf, [](auto& g) { g.ChangeLine(-1, 1); }, fuenf},
        {"Clear", fuenf, [](auto& g) { g.Clear(); }, {{"K1", "K2"}, {"", ""}}},
        {"Clear auf einer Zeile", {{"K1", "K2"}}, [](auto& g) { g.Clear(); }, {{"K1", "K2"}, {"", ""}}, 0},
        {"DeleteColumm Mitte", {{"A", "B", "C"}, {"1", "2", "3"}}, [](auto& g) { g.DeleteColumm(1); },
         {{"A", "C"}, {"1", "3"}}},
        {"DeleteColumm letzte", {{"A", "B", "C"}, {"1", "2", "3"}}, [](auto& g) { g.DeleteColumm(2); },
         {{"A", "B"}, {"1", "2"}}},
        {"DeleteColumm, dann eine Spalte mehr", {{"A", "B", "C"}, {"1", "2", "3"}},
         [](auto& g) {
             g.DeleteColumm(0);
             g.ColCount(3);
         },
         {{"B", "C", ""}, {"2", "3", ""}}},
        {"DeleteColumm einzige Spalte", {{"A"}, {"1"}}, [](auto& g) { g.DeleteColumm(0); }, {{""}, {""}}},
        {"DeleteColumm negativ", {{"A", "B"}, {"1", "2"}}, [](auto& g) { g.DeleteColumm(-1); }, {{"A", "B"}, {"1", "2"}}},
        {"DeleteColumm zu hoch", {{"A", "B"}, {"1", "2"}}, [](auto& g) { g.DeleteColumm(2); }, {{"A", "B"}, {"1", "2"}},
         1, {zu_viele_spalten}},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.name);
        Gitterumgebung u(fall.vorher);
        fall.tun(u.gitter);
        EXPECT_EQ(Inhalt(u.gitter), fall.nachher);
        EXPECT_EQ(u.gitter.FixedRows(), fall.feste_zeilen);
        EXPECT_EQ(u.plattform.Ereignisse, fall.meldungen);
    }
}

TEST(GitterSuchen, SpalteUndZeile) {
    const Tabelle tabelle = {{"Name", "Wert", "Name"}, {"a", "Name", "x"}, {"b", "", "a"}, {"a", "c", "ä"}};
    struct Fall {
        const char* name;
        bool in_spalte;  // searchInCol, else searchINRow
        std::string text;
        int nummer;
        int erwartet;
    };
    const Fall faelle[] = {
        {"nur in der Kopfzeile", true, "Name", 0, -1},
        {"erster Treffer", true, "a", 0, 1},
        {"Umlaut", true, "ä", 2, 3},
        {"Grossschreibung zaehlt", true, "A", 0, -1},
        {"Laenge zaehlt", true, "a ", 0, -1},
        {"leere Zelle", true, "", 1, 2},
        {"Spalte gleich Spaltenzahl", true, "", 3, -1},
        {"negative Spalte", true, "a", -1, -1},
        {"Kopfzeile", false, "Name", 0, 0},
        {"erster Treffer in Zeile", false, "Name", 1, 1},
        {"letzte Spalte", false, "ä", 3, 2},
        {"leere Zelle in Zeile", false, "", 2, 1},
        {"Zeile gleich Zeilenzahl", false, "", 4, -1},
        {"negative Zeile", false, "a", -1, -1},
    };
    Gitterumgebung u(tabelle);
    for (const auto& fall : faelle) {
        const int ergebnis = fall.in_spalte ? u.gitter.searchInCol(fall.text, fall.nummer) : u.gitter.searchINRow(fall.text, fall.nummer);
        EXPECT_EQ(ergebnis, fall.erwartet) << fall.name;
    }
    EXPECT_EQ(Inhalt(u.gitter), tabelle);
}

}  // namespace
