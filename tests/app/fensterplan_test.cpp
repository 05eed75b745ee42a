// The window plan that both desktop front ends build from: every control of a
// window is in it once, of the kind its model is, and no two overlap.
#include "app/Fensterplan.h"
#include "app/main.h"
#include "help/Knopfbilder.h"
#include "hilfe/Testplattform.h"
#include "plattform/richedit.h"
#include "plattform/stringgrid.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <typeinfo>

namespace {

using Fensterplan::Art;
using Fensterplan::Steuerelement;

bool Passt(const Steuerelement& e) {
    auto* m = e.modell;
    switch (e.art) {
    case Art::Text: return m == nullptr && !e.text.empty();
    case Art::Beschriftung: return dynamic_cast<plattform::TLabel*>(m);
    case Art::Feld: return dynamic_cast<plattform::TEdit*>(m);
    case Art::Liste: return dynamic_cast<plattform::TListBox*>(m) && !dynamic_cast<plattform::TComboBox*>(m);
    case Art::Auswahl: return dynamic_cast<plattform::TComboBox*>(m);
    case Art::Bild:
    case Art::Seitenbild: return dynamic_cast<plattform::TImage*>(m) && !dynamic_cast<plattform::TSpeedButton*>(m);
    case Art::Knopf: return dynamic_cast<plattform::TSpeedButton*>(m);
    case Art::Richtext: return dynamic_cast<plattform::TRichEdit*>(m);
    case Art::Tabelle: return dynamic_cast<plattform::TStringGrid*>(m);
    case Art::Reiter: return dynamic_cast<plattform::TPageControl*>(m);
    }
    return false;
}

// The place a control takes: a picture takes its picture's size.
Fensterplan::Rechteck Platz(const Steuerelement& e) {
    Fensterplan::Rechteck r = e.ort;
    if (e.art != Art::Bild) return r;
    const auto& bild = dynamic_cast<plattform::TImage&>(*e.modell).Picture();
    if (bild.Breite > 0) r.breite = bild.Breite, r.hoehe = bild.Hoehe;
    return r;
}

bool Ueberlappen(const Fensterplan::Rechteck& a, const Fensterplan::Rechteck& b) {
    return a.x < b.x + b.breite && b.x < a.x + a.breite && a.y < b.y + b.hoehe && b.y < a.y + a.hoehe;
}

std::string Name(const Steuerelement& e) { return e.modell ? e.modell->Name() : e.text; }

// Walks a window's controls, page by page: `seite` gets each page's list.
void Seitenweise(const std::vector<Steuerelement>& elemente, const std::function<void(const std::vector<Steuerelement>&)>& seite) {
    seite(elemente);
    for (const auto& e : elemente)
        for (const auto& s : e.seiten) Seitenweise(s.elemente, seite);
}

class FensterplanTest : public ::testing::Test {
protected:
    FensterplanTest() {
        for (plattform::TForm* form : std::initializer_list<plattform::TForm*>{&h, &h.F_Hilfe, &h.F_Hilfe_Beispiel})
            U_EImage::Knopfbilder_laden(*form);
    }
    std::vector<Fensterplan::Fenster> Alle() {
        return {Fensterplan::Hauptfenster(h), Fensterplan::Hilfefenster(h.F_Hilfe), Fensterplan::Beispielhilfe(h.F_Hilfe_Beispiel)};
    }

    Testplattform plattform;
    TMainform h{plattform};
};

TEST_F(FensterplanTest, JedesSteuerelementIstEinmalDaUndVonSeinerArt) {
    for (const auto& fenster : Alle()) {
        std::map<const plattform::TComponent*, int> gezaehlt;
        std::map<const plattform::TComponent*, int> blaetter;
        Seitenweise(fenster.elemente, [&](const std::vector<Steuerelement>& seite) {
            for (const auto& e : seite) {
                EXPECT_TRUE(Passt(e)) << fenster.form->Name() << ": " << Name(e);
                if (e.modell) ++gezaehlt[e.modell];
                for (const auto& s : e.seiten) ++blaetter[s.blatt];
            }
        });
        // Every visible control model of the form, and only those, once.
        for (const plattform::TComponent* k : fenster.form->Komponenten()) {
            const bool sichtbar = dynamic_cast<const plattform::TLabel*>(k) || dynamic_cast<const plattform::TEdit*>(k) ||
                                  dynamic_cast<const plattform::TListBox*>(k) || dynamic_cast<const plattform::TImage*>(k) ||
                                  dynamic_cast<const plattform::TRichEdit*>(k) || dynamic_cast<const plattform::TStringGrid*>(k) ||
                                  dynamic_cast<const plattform::TPageControl*>(k);
            if (dynamic_cast<const plattform::TTabSheet*>(k))
                EXPECT_EQ(blaetter[k], 1) << fenster.form->Name() << ": " << k->Name();
            else
                EXPECT_EQ(gezaehlt[k], sichtbar ? 1 : 0) << fenster.form->Name() << ": " << k->Name();
        }
    }
}

TEST_F(FensterplanTest, SteuerelementeUeberlappenSichNichtUndBleibenImFenster) {
    for (const auto& fenster : Alle()) {
        Seitenweise(fenster.elemente, [&](const std::vector<Steuerelement>& seite) {
            for (std::size_t i = 0; i < seite.size(); ++i) {
                const auto& a = seite[i];
                if (a.art == Art::Seitenbild) continue;
                const auto pa = Platz(a);
                EXPECT_TRUE(pa.x >= 0 && pa.y >= 0 && pa.x + pa.breite <= fenster.breite && pa.y + pa.hoehe <= fenster.hoehe)
                    << fenster.form->Name() << ": " << Name(a);
                // A caption's size is its text's; it is left out of the overlap check.
                if (a.art == Art::Text) continue;
                for (std::size_t j = i + 1; j < seite.size(); ++j) {
                    const auto& b = seite[j];
                    if (b.art == Art::Seitenbild || b.art == Art::Text) continue;
                    EXPECT_FALSE(Ueberlappen(pa, Platz(b))) << fenster.form->Name() << ": " << Name(a) << " / " << Name(b);
                }
            }
        });
    }
}

TEST_F(FensterplanTest, SeitenFolgenDemReiter) {
    const auto plan = Fensterplan::Hauptfenster(h);
    ASSERT_EQ(plan.elemente.size(), 1u);
    const auto& reiter = plan.elemente.front();
    ASSERT_EQ(reiter.modell, &h.PageControll);
    ASSERT_EQ(reiter.seiten.size(), h.PageControll.Seiten().size());
    for (std::size_t i = 0; i < reiter.seiten.size(); ++i) EXPECT_EQ(reiter.seiten[i].blatt, h.PageControll.Seiten()[i]);
    // The board's buttons are on the first page, the isometric picture on the second.
    EXPECT_EQ(reiter.seiten[0].elemente[0].text, "Norm");
    EXPECT_EQ(reiter.seiten[1].elemente[0].art, Art::Seitenbild);
}

}  // namespace
