/*
 * Exercises list box, combo box, component lookup and handler wrapper on a test platform. Each
 * test builds its controls on the fixture's window, changes them through setters and reads the
 * state back; reported errors are read from the platform's Ereignisse.
 */
#include "hilfe/Testplattform.h"
#include "plattform/fehler.h"
#include "plattform/steuerelemente.h"

#include <gtest/gtest.h>

using namespace plattform;

class SteuerelementeTest : public ::testing::Test {
protected:
    // Must stay declared before fenster, which is constructed from it and destroyed first.
    Testplattform plattform;
    Testfenster fenster{plattform};
};

TEST_F(SteuerelementeTest, ListeOhneAuswahlWirftDenListenindexfehler) {
    TListBox liste(fenster, "LB");
    liste.Items.Zuweisen({"a", "b"});
    EXPECT_EQ(liste.ItemIndex(), -1);
    try {
        liste.Ausgewaehlt();
        FAIL();
    } catch (const EListError& fehler) {
        EXPECT_STREQ(fehler.what(), "Listenindex überschreitet das Maximum (-1)");
    }
    // Two items allow 0 and 1, so 2 is the first index past the end.
    EXPECT_THROW(liste.ItemIndex(2), EListError);
    liste.ItemIndex(1);
    EXPECT_EQ(liste.Ausgewaehlt(), "b");
    liste.Items.Add("c");
    EXPECT_EQ(liste.ItemIndex(), -1) << "changing the items clears the selection";
}

TEST_F(SteuerelementeTest, ComboboxTextUndAuswahl) {
    TComboBox combo(fenster, "CB");
    combo.Items.Zuweisen({"0.25", "0.35"});
    combo.ItemIndex(1);
    EXPECT_EQ(combo.Text(), "0.35");
    // Matches no item, so the text stays but the index drops to -1; "0.25" below selects item 0.
    combo.Text("0.40");
    EXPECT_EQ(combo.ItemIndex(), -1);
    EXPECT_EQ(combo.Text(), "0.40");
    combo.Text("0.25");
    EXPECT_EQ(combo.ItemIndex(), 0);
}

TEST_F(SteuerelementeTest, KomponentenWerdenMitNamenGefunden) {
    TEdit feld(fenster, "E_Feld");
    TLabel beschriftung(fenster, "L_Text", "Filename:");
    EXPECT_EQ(fenster.Finden<TEdit>("E_Feld"), &feld);
    // The name exists but belongs to a TLabel, so the typed lookup yields null.
    EXPECT_EQ(fenster.Finden<TEdit>("L_Text"), nullptr);
    EXPECT_EQ(fenster.FindComponent("fehlt"), nullptr);
}

TEST_F(SteuerelementeTest, FehlerbeimHandlerGehenInDenFehlerbericht) {
    Handler_ausfuehren(plattform, [] { throw ERangeError(); });
    // Returns normally and must add no entry, as the whole record is compared.
    Handler_ausfuehren(plattform, [] {});
    EXPECT_EQ(plattform.Ereignisse, std::vector<std::string>{"Fehlerbericht: Fehler bei Bereichsprüfung"});
}
