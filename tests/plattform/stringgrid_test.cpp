#include "hilfe/Testplattform.h"
#include "plattform/fehler.h"
#include "plattform/stringgrid.h"

#include <gtest/gtest.h>

using namespace plattform;

class StringGridTest : public ::testing::Test {
protected:
    Testplattform plattform;
    Testfenster fenster{plattform};
    TStringGrid tabelle{fenster, "SG", 3, 4, 64};
};

TEST_F(StringGridTest, ZellenAusserhalbSindLeerUndNehmenNichtsAn) {
    tabelle.Cells(5, 1, "x");
    tabelle.Cells(-1, 0, "x");
    EXPECT_EQ(tabelle.Cells(5, 1), "");
    EXPECT_EQ(tabelle.Cells(-1, 0), "");
}

TEST_F(StringGridTest, VerkleinernLeertWasDieTabelleVerlaesst) {
    tabelle.Cells(2, 3, "weg");
    tabelle.RowCount(2);
    tabelle.ColCount(1);
    tabelle.RowCount(4);
    tabelle.ColCount(3);
    EXPECT_EQ(tabelle.Cells(2, 3), "");
    EXPECT_EQ(tabelle.ColWidths(2), 64);
}

TEST_F(StringGridTest, FesteZeilenBleibenUnterDerZeilenzahl) {
    EXPECT_EQ(tabelle.FixedRows(), 1);
    tabelle.RowCount(1);
    EXPECT_EQ(tabelle.FixedRows(), 0);
    tabelle.RowCount(5);
    EXPECT_EQ(tabelle.FixedRows(), 0) << "the fixed row does not come back";
    tabelle.RowCount(0);
    EXPECT_EQ(tabelle.RowCount(), 1);
    EXPECT_THROW(tabelle.FixedRows(1), EInvalidGridOperation);
    EXPECT_EQ(tabelle.FixedRows(), 0);
}

TEST_F(StringGridTest, AktuelleZelleBleibtInDerTabelle) {
    tabelle.Row(3);
    tabelle.Col(2);
    tabelle.RowCount(2);
    tabelle.ColCount(1);
    EXPECT_EQ(tabelle.Row(), 1);
    EXPECT_EQ(tabelle.Col(), 0);
    EXPECT_THROW(tabelle.Row(0), EInvalidGridOperation) << "a fixed row cannot be current";
    EXPECT_THROW(tabelle.ColWidths(1, 10), EInvalidGridOperation);
}

TEST_F(StringGridTest, MeldetAenderungen) {
    std::vector<Gitteraenderung::Art> arten;
    tabelle.OnGitter = [&](const Gitteraenderung& a) { arten.push_back(a.art); };
    tabelle.Cells(1, 1, "a");
    tabelle.Cells(1, 1, "a");  // unchanged text: no notice
    tabelle.RowCount(6);
    tabelle.Zeilen_tauschen(1, 2);
    EXPECT_EQ(arten, (std::vector{Gitteraenderung::Art::Zelle, Gitteraenderung::Art::Groesse, Gitteraenderung::Art::Inhalt}));
}
