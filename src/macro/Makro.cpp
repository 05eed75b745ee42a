// The macro run: template, variables, routine, and the two commands to AutoCAD.
#include "acad/U_Dallg_Acad.h"
#include "app/U_Dallg.h"
#include "app/main.h"

#include "plattform/betriebssystem.h"
#include "plattform/fehler.h"
#include "plattform/plattform.h"
#include "plattform/textdatei.h"
#include "plattform/zeichen.h"

using plattform::Pfad;

namespace {

constexpr const char* Markierung = "---PROJEKTCODE---";
constexpr int Hoechste_Variable = 50;
constexpr std::size_t Hoechste_Teile = 2 * Hoechste_Variable + 1;

}  // namespace

std::vector<std::string> TMainform::Codezeile_zerlegen(const std::string& Zeile) {
    std::vector<std::string> teile;
    if (Zeile.empty()) return teile;
    const std::u32string zeichen = plattform::Utf32(Zeile);
    teile.emplace_back();
    for (std::size_t i = 0; i < zeichen.size();) {
        if (zeichen[i] != U'@') {
            plattform::Utf8_anhaengen(teile.back(), zeichen[i++]);
            continue;
        }
        // A line of more than 50 references has no room in the parts list.
        if (teile.size() + 2 > Hoechste_Teile) throw plattform::ERangeError();
        const std::size_t ende = std::min(i + 3, zeichen.size());
        teile.push_back(plattform::Utf8(zeichen.substr(i, ende - i)));
        teile.emplace_back();
        i = ende;
    }
    return teile;
}

std::string TMainform::Variablen_einsetzen(const std::string& Zeile, int Codezeile, const Variablenliste& werte) {
    std::string ergebnis;
    for (const std::string& teil : Codezeile_zerlegen(Zeile)) {
        if (!teil.starts_with('@')) {
            ergebnis += teil;
            continue;
        }
        const auto nummer = plattform::Ganzzahl_lesen(teil.substr(1));
        if (!nummer) {
            plattform().Meldung(plattform::Meldungsart::Information, "Syntaxfehler in Variabler (Richtig währe z.b @02");
            SG_Projekt.Row(Codezeile);
            return {};
        }
        if (*nummer < 1 || *nummer > Hoechste_Variable) throw plattform::ERangeError();
        ergebnis += werte[static_cast<std::size_t>(*nummer - 1)];
    }
    return ergebnis;
}

std::string TMainform::Schluesselwert(const std::string& Schluessel) const {
    if (Schluessel == "DN" || Schluessel == "DN1") return LB_DN1.Ausgewaehlt();
    if (Schluessel == "DN2") return LB_DN2.Ausgewaehlt();
    if (Schluessel == "PN") return LB_PN.Ausgewaehlt();
    if (Schluessel == "NORM") return LB_Norm.Ausgewaehlt();
    if (Schluessel == "DM") return LB_Dicke_Mittellinie.Text();
    if (Schluessel == "DU") return LB_Dicke_Unsichtbare.Text();
    if (Schluessel == "SM") return LB_Mittellinie.Text();
    if (Schluessel == "SU") return LB_Unsichtbare.Text();
    if (Schluessel == "VB") return U_Dallg::Lisppfad(Programmpfad) + "Blöcke/";
    return {};
}

std::string TMainform::Procedurname_bilden() const {
    const int z = Akt_Bauteilzeile;
    std::string name = Gruppe_Stahlbau ? SG_Bauteile.Cells(6, z) + LB_Traegerdim.Ausgewaehlt() + "-" + Akt_Ansicht
                                       : Akt_Norm + "-" + SG_Bauteile.Cells(6, z) + "-" + Strichanzahl_holen() + "-" + Akt_Ansicht +
                                             "-" + LB_DN1.Ausgewaehlt();
    if (SG_Bauteile.Cells(4, z) == "J") name += "-" + LB_DN2.Ausgewaehlt();
    if (SG_Bauteile.Cells(5, z) == "J") name += "-" + LB_PN.Ausgewaehlt();
    return name;
}

// The first code row must name the procedure that the call command calls.
bool TMainform::Procedurname_pruefen(const std::string& Procedurname, const std::string& Erste_Codezeile) {
    if (Erste_Codezeile.find(Procedurname) != std::string::npos) return true;
    plattform().Meldung(plattform::Meldungsart::Information,
                        "Der Lispprocedurenname in der Projektdatei ist Falsch (Er entspricht nicht der Definition in der Bauteiledatei)!");
    return false;
}

void TMainform::Makro_Starten(const std::string& Ansicht, const std::string& Drehung) {
    const auto melden = [this](const std::string& text) { plattform().Meldung(plattform::Meldungsart::Information, text); };
    L_Datendatei.Caption("Filename:=");
    Akt_Ansicht = Ansicht;
    Akt_Drehung = Drehung;
    Anzeige_Akt_Makro(true);

    const int z = Akt_Bauteilzeile;
    Projektdatei = Programmpfad + Pfad("Projekte\\") + U_Dallg::Namensteil(SG_Bauteile.Cells(6, z)) + "-" +
                   (Gruppe_Stahlbau ? std::string() : Strichanzahl_holen() + "-") + Ansicht + ".PRO";
    if (!plattform::System().Datei_existiert(Projektdatei)) return melden("Die Projektdatendatei " + Projektdatei + " fehlt!");
    SG_Projekt.LoadFromFile(Projektdatei);
    L_Projektdateiname.Caption("Filename:= " + Projektdatei);
    if (SG_Projekt.Cells(0, 0) != "Variablennummer / Projektcode") return melden("Keine Projektdaten gefunden");

    Variablenliste werte{};
    int r = 1;
    for (;;) {
        std::string quelle = SG_Projekt.Cells(1, r);
        if (quelle == "@") quelle = SG_Bauteile.Cells(1, z) + (SG_Bauteile.Cells(5, z) == "J" ? "-@PN" : "");
        auto& wert = werte[static_cast<std::size_t>(r - 1)];
        if (quelle == "§") {
            wert = Schluesselwert(SG_Projekt.Cells(2, r));
        } else {
            const std::string art = Gruppe_Stahlbau ? "STB" : SG_Projekt.ColCount() > 3 ? SG_Projekt.Cells(3, r) : std::string();
            wert = Wert_aus_Datendatei(Datendateiname_bilden(quelle), SG_Projekt.Cells(2, r), art);
            if (wert == Fehlertext) return;
        }
        if (SG_Projekt.Cells(0, r + 1) == Markierung) break;
        if (++r > Hoechste_Variable) throw plattform::ERangeError();
    }

    RE_Akt_Lispdatei.Clear();
    std::string erste_codezeile;
    for (int zeile = r + 2; zeile < SG_Projekt.RowCount(); ++zeile) {
        const std::string code = Variablen_einsetzen(SG_Projekt.Cells(0, zeile), zeile, werte);
        if (zeile == r + 2) erste_codezeile = code;
        if (SG_Projekt.Cells(1, zeile) != "x") RE_Akt_Lispdatei.Add(code);
    }
    const std::string tempdatei = Datenpfad + "Temp.LSP";
    plattform::Zeilen_schreiben(tempdatei, RE_Akt_Lispdatei.Lines());

    const std::string ladebefehl = "(Load \"" + U_Dallg::Lisppfad(tempdatei) + "\")";
    Sendefehler = false;
    const std::string procedurname = Procedurname_bilden();
    const std::string aufrufbefehl = "(" + procedurname + " " + Akt_Drehung + ")";
    if (!Procedurname_pruefen(procedurname, erste_codezeile)) return;

    U_Dallg::Acad_Befehl_senden(*this, ladebefehl);
    if (Sendefehler) return;
    plattform().Minimieren();
    U_Dallg::Acad_Befehl_senden(*this, aufrufbefehl);
}
