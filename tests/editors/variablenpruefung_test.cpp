// The variable check's rules for what a code row declares and what it uses,
// each as a table of rows and the names they give.
#include "editors/Variablenpruefung.h"

#include "grid/SGcomp.h"
#include "hilfe/Testplattform.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Namen = std::vector<std::string>;

// A template of one variable row, the marker, a head line and the given code
// rows, with one more row after them: the last row is never scanned for uses.
// The head line's own uses are counted too; the default one has none.
class Vorlage {
public:
    explicit Vorlage(const Namen& codezeilen, const std::string& kopfzeile = "(C:T)") {
        tabelle.RowCount(static_cast<int>(codezeilen.size()) + 5);
        tabelle.Cells(0, 1, "01");
        tabelle.Cells(0, Markierungszeile, "---PROJEKTCODE---");
        tabelle.Cells(0, Markierungszeile + 1, kopfzeile);
        for (std::size_t i = 0; i < codezeilen.size(); ++i) tabelle.Cells(0, Markierungszeile + 2 + static_cast<int>(i), codezeilen[i]);
    }

    static constexpr int Markierungszeile = 2;
    Testplattform plattform;
    Testfenster fenster{plattform};
    TEStringGrid tabelle{fenster, "SG_Projekt", 3, 2, 50};
};

Namen Namen_von(const std::vector<Varrecord>& liste) {
    Namen namen;
    for (const auto& eintrag : liste) namen.push_back(eintrag.name);
    return namen;
}

struct Fall {
    const char* name;
    std::string zeile;
    Namen erwartet;
};

TEST(Variablenpruefung, VerwendungenEinerCodezeile) {
    const Fall faelle[] = {
        {"Namen nach Leerzeichen, grossgeschrieben", "(setq a b)", {"A", "B"}},
        {"am Zeilenanfang kein Name", "a b", {"B"}},
        {"zwei Leerzeichen", "(f  x)", {"X"}},
        {"nach Klammer kein Name", "(f (g x))", {"X"}},
        {"Leerzeichen vor schliessender Klammer", "(f x )", {"X"}},
        {"Leerzeichen am Zeilenende", "(f x ", {"X"}},
        {"Name bis zum Zeilenende", "(f x", {"X"}},
        {"Woerter in Anfuehrungszeichen", "(princ \"Bitte Punkt waehlen\")", {"PUNKT", "WAEHLEN\""}},
        {"Zahlen zaehlen nicht", "(list 2.5 +5 1E3 -2.5e-3 0)", {}},
        {"Ziffer am Anfang ohne Zahl", "(list 2D 3x4)", {"2D", "3X4"}},
        {"Minus beginnt keinen Namen", "(f -x -1)", {}},
        {"Klammer im Namen", "(f a(b))", {"A(B"}},
        {"Umlaute", "(f größe)", {"GRÖßE"}},
        {"Variable", "(f @01 @1a)", {"@01", "@1A"}},
        {"leere Zeile", "", {}},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.name);
        Vorlage v({fall.zeile});
        const auto verwendungen = Variablenpruefung::Verwendungen_sammeln(v.tabelle, Vorlage::Markierungszeile);
        ASSERT_TRUE(verwendungen);
        EXPECT_EQ(Namen_von(*verwendungen), fall.erwartet);
    }
}

TEST(Variablenpruefung, VerwendungenAusKopfzeileUndZeilenfolge) {
    Vorlage v({"(f b)", "(g c)"}, "(defun C:A (x)");
    const auto verwendungen = Variablenpruefung::Verwendungen_sammeln(v.tabelle, Vorlage::Markierungszeile);
    ASSERT_TRUE(verwendungen);
    EXPECT_EQ(Namen_von(*verwendungen), (Namen{"C:A", "B", "C"}));
    EXPECT_EQ((*verwendungen)[1].Zeile, Vorlage::Markierungszeile + 2);
}

TEST(Variablenpruefung, PositionenInZeichen) {
    Vorlage v({"(f größe x)"});
    const auto verwendungen = Variablenpruefung::Verwendungen_sammeln(v.tabelle, Vorlage::Markierungszeile);
    ASSERT_TRUE(verwendungen);
    ASSERT_EQ(verwendungen->size(), 2u);
    EXPECT_EQ((*verwendungen)[0].AnfangsPos, 4);
    EXPECT_EQ((*verwendungen)[0].Endpos, 8);
    EXPECT_EQ((*verwendungen)[1].AnfangsPos, 10);
    EXPECT_EQ((*verwendungen)[1].Endpos, 10);
}

TEST(Variablenpruefung, DeklarationEinerCodezeile) {
    const Fall faelle[] = {
        {"Name nach SETQ", "(setq a 1)", {"A"}},
        {"zwei Leerzeichen: der Name beginnt mit einem", "(setq  a 1)", {" A"}},
        {"Name endet vor Klammer", "(setq a(b))", {"A"}},
        {"Name bis zum Zeilenende", "(setq abc", {"ABC"}},
        {"SETQ am Zeilenende: leerer Name", "(setq", {""}},
        {"das Zeichen nach dem Trenner zaehlt immer", "(setqa b)", {" B)"}},
        {"SETQ in einem laengeren Wort", "(mysetq a 1)", {"A"}},
        {"SETQ in Anfuehrungszeichen", "(princ \"setq x\")", {"X\")"}},
        {"nur das erste SETQ", "(setq a 1) (setq b 2)", {"A"}},
        {"ohne SETQ", "(princ a)", {}},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.name);
        Vorlage v({fall.zeile});
        const auto deklarationen = Variablenpruefung::Deklarationen_sammeln(v.tabelle, Vorlage::Markierungszeile);
        ASSERT_TRUE(deklarationen);
        Namen erwartet{"@01"};
        erwartet.insert(erwartet.end(), fall.erwartet.begin(), fall.erwartet.end());
        EXPECT_EQ(Namen_von(*deklarationen), erwartet);
    }
}

TEST(Variablenpruefung, KopfzeileDeklariertNichtDurchSetq) {
    Vorlage v({"(princ)"}, "(defun C:T () (setq a 1)");
    const auto deklarationen = Variablenpruefung::Deklarationen_sammeln(v.tabelle, Vorlage::Markierungszeile);
    ASSERT_TRUE(deklarationen);
    EXPECT_EQ(Namen_von(*deklarationen), Namen{"@01"});
}

// One variable row and n - 1 assignments make n declarations.
TEST(Variablenpruefung, HoechstensZweihundertDeklarationen) {
    for (const std::size_t anzahl : {std::size_t{200}, std::size_t{201}}) {
        SCOPED_TRACE(anzahl);
        Vorlage v(Namen(anzahl - 1, "(setq a 1)"));
        const auto deklarationen = Variablenpruefung::Deklarationen_sammeln(v.tabelle, Vorlage::Markierungszeile);
        EXPECT_EQ(deklarationen.has_value(), anzahl <= Variablenpruefung::Deklarationsplaetze);
        if (deklarationen) {
            EXPECT_EQ(deklarationen->size(), anzahl);
        }
    }
}

TEST(Variablenpruefung, HoechstensZweihunderteinsVerwendungen) {
    for (const std::size_t anzahl : {std::size_t{201}, std::size_t{202}}) {
        SCOPED_TRACE(anzahl);
        std::string zeile = "(f";
        for (std::size_t i = 0; i < anzahl; ++i) zeile += " x";
        Vorlage v({zeile});
        const auto verwendungen = Variablenpruefung::Verwendungen_sammeln(v.tabelle, Vorlage::Markierungszeile);
        EXPECT_EQ(verwendungen.has_value(), anzahl <= Variablenpruefung::Verwendungsplaetze);
        if (verwendungen) {
            EXPECT_EQ(verwendungen->size(), anzahl);
        }
    }
}

}  // namespace
