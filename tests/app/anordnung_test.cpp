// How a page's controls take the room of a page larger than its design.
#include "app/Anordnung.h"

#include <gtest/gtest.h>

namespace {

using Fensterplan::Anker;
using Fensterplan::Rechteck;

std::string Text(const Rechteck& r) {
    return std::to_string(r.x) + "," + std::to_string(r.y) + " " + std::to_string(r.breite) + "x" + std::to_string(r.hoehe);
}

TEST(Anordnung, WachsendeNehmenDenPlatzUndNachbarnRueckenNach) {
    // A table at the top left, a note right of it, a button row below it, a
    // help button in the corner; the page grows by 100 x 50.
    Fensterplan::Anordnung a;
    a.Hinzufuegen({0, 0, 400, 300}, Anker::Wachsend);      // table
    a.Hinzufuegen({410, 0, 100, 300}, Anker::Fest);        // note beside it
    a.Hinzufuegen({0, 310, 140, 50}, Anker::Fest);         // button below it
    a.Hinzufuegen({420, 320, 60, 40}, Anker::Unten_rechts);// corner button
    a.Hinzufuegen({150, 310, 140, 50}, Anker::Fest);       // same row as the first button
    a.Festhalten(500, 300);
    EXPECT_EQ(a.Breite(), 510);
    EXPECT_EQ(a.Hoehe(), 360);
    const struct {
        std::size_t index;
        const char* ort;
    } faelle[] = {{0, "0,0 500x350"}, {1, "510,0 100x300"}, {2, "0,360 140x50"}, {3, "520,370 60x40"}, {4, "150,360 140x50"}};
    for (const auto& fall : faelle) EXPECT_EQ(Text(a.Ort(fall.index, 610, 410)), fall.ort) << fall.index;
    EXPECT_TRUE(a.Waechst(0));
    EXPECT_FALSE(a.Waechst(1));
    // Below the design size every control keeps its place.
    for (std::size_t i = 0; i < a.Anzahl(); ++i) EXPECT_EQ(Text(a.Ort(i, 300, 200)), Text(a.Ort(i, 510, 360))) << i;
}

TEST(Anordnung, VonZweiWachsendenNebeneinanderWaechstDerErsteUndDerZweiteRueckt) {
    Fensterplan::Anordnung a;
    a.Hinzufuegen({0, 0, 100, 100}, Anker::Wachsend);
    a.Hinzufuegen({110, 0, 100, 100}, Anker::Wachsend);
    a.Festhalten(0, 0);
    EXPECT_EQ(Text(a.Ort(0, 260, 150)), "0,0 150x150");
    EXPECT_EQ(Text(a.Ort(1, 260, 150)), "160,0 100x150");
}

}  // namespace
