// The cascade of selection lists on the page "Starten": norm, group, component,
// diameters, pressure rating and girder size.
#include "app/U_Dallg.h"
#include "app/main.h"

#include "plattform/betriebssystem.h"

using plattform::Pfad;

namespace {

// Group buttons in their order, with the group name of component list column 0.
struct Gruppe {
    plattform::TImage TMainform::*knopf;
    bool TMainform::*flagge;
    const char* name;
};
constexpr Gruppe Gruppen[] = {
    {&TMainform::B_Armaturen, &TMainform::Gruppe_Armaturen, "Armaturen"},
    {&TMainform::B_Flansche, &TMainform::Gruppe_Flansche, "Flansche"},
    {&TMainform::B_Rohrbauteile, &TMainform::Gruppe_Rohrbauteile, "Rohrbauteile"},
    {&TMainform::B_Lager, &TMainform::Gruppe_Lager, "Lager"},
    {&TMainform::B_Symbole, &TMainform::Gruppe_Symbole, "Symbole"},
    {&TMainform::B_Stahlbau, &TMainform::Gruppe_Stahlbau, "Stahlbau"},
};

// Loads a line list and selects its first item; an empty list selects nothing.
void Liste_laden(plattform::TListBox& liste, const std::string& datei) {
    liste.Items.LoadFromFile(datei);
    if (liste.Items.Count() > 0) liste.ItemIndex(0);
}

}  // namespace

std::string TMainform::Katalogdatei(const std::string& name) const { return Programmpfad + Pfad("System\\") + name; }

void TMainform::Durchmesserlisten_laden() {
    const std::string& norm = U_Dallg::Namensteil(Akt_Norm);
    Liste_laden(LB_PN, Katalogdatei(norm + "-PN.CSV"));
    const std::string dn = Katalogdatei(norm + "-DN.CSV");
    Liste_laden(LB_DN1, dn);
    Liste_laden(LB_DN2, dn);
    LB_Einstrich.Items.LoadFromFile(dn);
    auto grenzen = LB_Einstrich.Items.Liste();
    grenzen.insert(grenzen.begin(), "0");
    LB_Einstrich.Items.Zuweisen(std::move(grenzen));
    LB_Einstrich.ItemIndex(0);
}

void TMainform::Anzeige_Auswahlmenue(bool Init) {
    for (const auto& gruppe : Gruppen)
        (this->*gruppe.knopf)
            .LoadFromFile(Programmpfad + Pfad("Auswahlschalterbilder\\") + gruppe.name + (this->*gruppe.flagge ? ".Bmp" : "2.Bmp"));

    if (Init) {
        LB_Norm.Items.LoadFromFile(Katalogdatei("NORM.CSV"));
        LB_Norm.ItemIndex(0);
        Akt_Norm = LB_Norm.Ausgewaehlt();
        Durchmesserlisten_laden();
    }

    std::vector<std::string> bauteile;
    for (int zeile = 1; zeile < SG_Bauteile.RowCount(); ++zeile)
        for (const auto& gruppe : Gruppen)
            if (this->*gruppe.flagge && SG_Bauteile.Cells(0, zeile) == gruppe.name) bauteile.push_back(SG_Bauteile.Cells(1, zeile));
    LB_Bauteile.Items.Zuweisen(std::move(bauteile));
    // A group without components in this norm leaves the list empty and nothing selected.
    if (LB_Bauteile.Items.Count() > 0) LB_Bauteile.ItemIndex(0);
    Akt_Bauteil = LB_Bauteile.ItemIndex() >= 0 ? LB_Bauteile.Ausgewaehlt() : std::string();

    Anzeige_Bilder();
}

void TMainform::LB_NormClick() {
    Akt_Norm = LB_Norm.Ausgewaehlt();
    SG_Bauteile.LoadFromFile(Katalogdatei(U_Dallg::Namensteil(Akt_Norm) + "-Bauteile.CSV"));
    Durchmesserlisten_laden();
    Anzeige_Auswahlmenue(false);
    Anzeige_Akt_Makro(false);
}

void TMainform::Gruppe_waehlen(bool TMainform::*flagge) {
    for (const auto& gruppe : Gruppen) this->*gruppe.flagge = gruppe.flagge == flagge;
    Anzeige_Auswahlmenue(false);
    LB_Traegerdim.Items.Clear();
    if (Gruppe_Stahlbau && LB_Bauteile.Items.Count() > 0) Liste_laden(LB_Traegerdim, Katalogdatei(U_Dallg::Namensteil(LB_Bauteile.Items[0]) + "-NG.CSV"));
    Anzeige_Akt_Makro(false);
}

void TMainform::B_ArmaturenClick() { Gruppe_waehlen(&TMainform::Gruppe_Armaturen); }
void TMainform::B_FlanscheClick() { Gruppe_waehlen(&TMainform::Gruppe_Flansche); }
void TMainform::B_RohrbauteileClick() { Gruppe_waehlen(&TMainform::Gruppe_Rohrbauteile); }
void TMainform::B_LagerClick() { Gruppe_waehlen(&TMainform::Gruppe_Lager); }
void TMainform::B_SymboleClick() { Gruppe_waehlen(&TMainform::Gruppe_Symbole); }
void TMainform::B_StahlbauClick() { Gruppe_waehlen(&TMainform::Gruppe_Stahlbau); }

void TMainform::LB_BauteileClick() {
    Anzeige_Bilder();
    if (Gruppe_Stahlbau) Liste_laden(LB_Traegerdim, Katalogdatei(U_Dallg::Namensteil(LB_Bauteile.Ausgewaehlt()) + "-NG.CSV"));
    Anzeige_Akt_Makro(false);
}

void TMainform::LB_DN1Click() {
    Anzeige_Bilder();
    Anzeige_Akt_Makro(false);
}

void TMainform::LB_EinstrichClick() {
    Anzeige_Bilder();
    Anzeige_Akt_Makro(false);
}

void TMainform::LB_PNClick() { Anzeige_Akt_Makro(false); }
void TMainform::LB_DN2Click() { Anzeige_Akt_Makro(false); }
void TMainform::LB_TraegerdimClick() { Anzeige_Akt_Makro(false); }
