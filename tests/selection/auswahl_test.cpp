#include "hilfe/Testinstallation.h"

#include <gtest/gtest.h>

using Liste = std::vector<std::string>;

class AuswahlTest : public ::testing::Test, protected Testinstallation {
protected:
    // The picture of the button of view v in row k (1 to 4 rotations, 5 user angle).
    std::string knopf(int ansicht, int reihe) { return Bild(Haupt->SpeedButton(TMainform::Knopfnummer(ansicht, reihe))); }
    void waehlen(plattform::TListBox& liste, const std::string& eintrag, const char* handler) {
        liste.ItemIndex(liste.Items.IndexOf(eintrag));
        Ausfuehren(handler);
    }
};

TEST_F(AuswahlTest, KnopfnummernDerTafel) {
    const int erwartet[5][7] = {{1, 5, 9, 13, 17, 21, 31},
                                {2, 6, 10, 14, 18, 22, 32},
                                {3, 7, 11, 15, 19, 23, 33},
                                {4, 8, 12, 16, 20, 24, 34},
                                {25, 26, 27, 28, 29, 30, 35}};
    for (int reihe = 1; reihe <= 5; ++reihe)
        for (int ansicht = 1; ansicht <= 7; ++ansicht)
            EXPECT_EQ(TMainform::Knopfnummer(ansicht, reihe), erwartet[reihe - 1][ansicht - 1]) << ansicht << "/" << reihe;
}

TEST_F(AuswahlTest, GruppeWechseln) {
    auto& h = Starten();
    h.LB_Traegerdim.Items.Zuweisen({"alt"});
    Ausfuehren("B_RohrbauteileClick");
    EXPECT_TRUE(h.Gruppe_Rohrbauteile);
    EXPECT_FALSE(h.Gruppe_Armaturen);
    EXPECT_EQ(h.LB_Bauteile.Items.Liste(), Liste{"T-Stück"});
    EXPECT_EQ(h.Akt_Bauteil, "T-Stück");
    EXPECT_EQ(h.Akt_Bauteilzeile, 3);
    EXPECT_EQ(h.LB_Traegerdim.Items.Count(), 0);
    EXPECT_EQ(Bild(h.B_Rohrbauteile), "Auswahlschalterbilder/Rohrbauteile.Bmp");
    EXPECT_EQ(Bild(h.B_Armaturen), "Auswahlschalterbilder/Armaturen2.Bmp");
    EXPECT_EQ(h.L_Akt_Makro.Caption(), "DIN-T-Stück-3-..50-50 ..");

    Ausfuehren("B_StahlbauClick");
    EXPECT_EQ(h.LB_Traegerdim.Items.Liste(), (Liste{"IPE 100", "IPE 200"}));
    EXPECT_EQ(h.LB_Traegerdim.Ausgewaehlt(), "IPE 100");
    EXPECT_EQ(h.L_Akt_Makro.Caption(), "IPEIPE 100-.. ..");
    EXPECT_TRUE(Plattform.Ereignisse.empty());
}

TEST_F(AuswahlTest, NormWechselBehaeltDieGruppe) {
    auto& h = Starten();
    h.LB_DN1.ItemIndex(2);
    h.LB_Einstrich.ItemIndex(2);
    waehlen(h.LB_Norm, "EN", "LB_NormClick");
    EXPECT_EQ(h.Akt_Norm, "EN");
    EXPECT_TRUE(h.Gruppe_Armaturen);
    EXPECT_EQ(h.LB_Bauteile.Items.Liste(), Liste{"Kugelhahn"});
    EXPECT_EQ(h.LB_DN1.ItemIndex(), 0);
    EXPECT_EQ(h.LB_Einstrich.Items.Liste(), (Liste{"0", "50", "65", "100"}));
    EXPECT_EQ(h.LB_Einstrich.ItemIndex(), 0);
    EXPECT_EQ(h.L_Akt_Makro.Caption(), "EN-Kugelhahn-1-..50 ..");
}

TEST_F(AuswahlTest, GruppennamenGeltenGenauUndDoppelteZaehlen) {
    Schreiben("System/DIN-Bauteile.CSV",
              "G;B;S;A;DN2;PN;Code;Bild\r\n"
              "armaturen;klein;1;1;;;K;Kla\r\n"
              "Armaturen ;blank;1;1;;;K;Kla\r\n"
              "Armaturen;Klappe;1;1;;;K;Kla\r\n"
              "Armaturen;Klappe;3;2;;;K2;Sch\r\n");
    auto& h = Starten();
    EXPECT_EQ(h.LB_Bauteile.Items.Liste(), (Liste{"Klappe", "Klappe"}));
    EXPECT_EQ(h.Akt_Bauteilzeile, 4) << "the lower of two rows with the same name";
    EXPECT_EQ(knopf(2, 1), "Makrobilder/Sch-3-2-0.bmp");
}

TEST_F(AuswahlTest, BildtafelNachAnsichten) {
    struct Fall {
        const char* ansichten;
        int leer;
        int drehung;
    };
    const Fall faelle[] = {{"1", 30, 1}, {"0", 30, 1}, {"-2", 30, 1}, {"3", 20, 3}, {"7", 0, 7}};
    for (const auto& fall : faelle) {
        Schreiben("System/DIN-Bauteile.CSV", std::string("G;B;S;A;DN2;PN;Code;Bild\r\nArmaturen;X;1;") + fall.ansichten + ";;;X;Kla\r\n");
        auto& h = Starten();
        int leer = 0;
        int drehung = 0;
        for (int nummer = 1; nummer <= 35; ++nummer) {
            const std::string bild = Bild(h.SpeedButton(nummer));
            leer += bild == "Makrobilder/Leer.Bmp";
            drehung += bild == "Makrobilder/Drehung.bmp";
        }
        EXPECT_EQ(leer, fall.leer) << fall.ansichten;
        EXPECT_EQ(drehung, fall.drehung) << fall.ansichten;
        EXPECT_EQ(knopf(1, 2), "Makrobilder/Kla-1-1-90.bmp");
    }
}

TEST_F(AuswahlTest, StrichanzahlNachEinstrichgrenze) {
    struct Fall {
        const char* art;
        const char* dn1;
        const char* grenze;
        const char* strich;
    };
    const Fall faelle[] = {
        {"3", "50", "50", "1"}, {"3", "65", "50", "3"}, {"3", "50", "0", "3"},
        {"2", "50", "100", "3"}, {"1", "100", "0", "1"}, {"5", "50", "0", "5"},
    };
    // A line mode other than 1 and 3 names pictures of its own.
    for (const char* drehung : {"0", "90", "180", "270"}) Schreiben(std::string("Makrobilder/Kla-5-1-") + drehung + ".bmp", "");
    for (const auto& fall : faelle) {
        Schreiben("System/DIN-Bauteile.CSV", std::string("G;B;S;A;DN2;PN;Code;Bild\r\nArmaturen;X;") + fall.art + ";1;;;X;Kla\r\n");
        auto& h = Starten();
        h.LB_DN1.ItemIndex(h.LB_DN1.Items.IndexOf(fall.dn1));
        waehlen(h.LB_Einstrich, fall.grenze, "LB_EinstrichClick");
        EXPECT_EQ(h.Strichanzahl_holen(), fall.strich) << fall.art << " " << fall.dn1 << " " << fall.grenze;
        EXPECT_EQ(knopf(1, 1), std::string("Makrobilder/Kla-") + fall.strich + "-1-0.bmp");
    }
}

TEST_F(AuswahlTest, GruppeOhneBauteileZeigtLeereTafel) {
    auto& h = Starten();
    Ausfuehren("B_LagerClick");
    EXPECT_TRUE(Plattform.Ereignisse.empty());
    EXPECT_EQ(h.LB_Bauteile.Items.Count(), 0);
    EXPECT_EQ(h.Akt_Bauteil, "");
    EXPECT_EQ(knopf(1, 1), "Makrobilder/Leer.Bmp");
    EXPECT_EQ(h.L_Akt_Makro.Caption(), "DIN");
}

TEST_F(AuswahlTest, FehlerStoppenDenHandler) {
    auto& h = Starten();
    std::filesystem::remove(Ordner / "Makrobilder/Sch-1-2-0.bmp");
    waehlen(h.LB_Einstrich, "100", "LB_EinstrichClick");
    ASSERT_EQ(Plattform.Ereignisse.size(), 1u);
    EXPECT_EQ(Plattform.Ereignisse[0], "Fehlerbericht: Datei \"" + (Ordner / "Makrobilder/Sch-1-2-0.bmp") +
                                           "\" kann nicht geöffnet werden. Das System kann die angegebene Datei nicht finden");
    EXPECT_EQ(knopf(1, 1), "Makrobilder/Sch-1-1-0.bmp") << "buttons before the missing picture show the new ones";
    EXPECT_EQ(knopf(3, 1), "Makrobilder/Sch-3-3-0.bmp") << "buttons after it keep the old ones";
    EXPECT_EQ(h.L_Akt_Makro.Caption(), "DIN-Schieber-3-..50-16 ..") << "the label is not refreshed";
}
