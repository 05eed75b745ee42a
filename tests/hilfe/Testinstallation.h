// A small installation for tests of the main window: catalogue, line lists,
// pictures (empty files: only their names matter) and help text, written in
// Windows-1252 with CR LF as the program writes its files. The main window is
// started on it as the front ends start it.
#pragma once

#include "app/main.h"
#include "hilfe/Testordner.h"
#include "hilfe/Testplattform.h"
#include "hilfe/Umgebung.h"

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>

class Testinstallation {
public:
    Testinstallation() {
        Schreiben("Daten/Acadver.INI", "Autocad.Application.24\r\n");
        Schreiben("System/NORM.CSV", "DIN\r\nEN\r\n");
        Schreiben("System/DIN-Bauteile.CSV",
                  "Gruppe;Bauteil;S;A;DN2;PN;Code;Bild\r\n"
                  "Armaturen;Schieber;3;3;;J;SCH;Sch\r\n"
                  "Armaturen;Klappe;1;1;;;KLA;Kla\r\n"
                  "Rohrbauteile;T-St\xFC" "ck;2;7;J;;TST;Tst\r\n"
                  "Stahlbau;IPE;1;2;;;IPE;Ipe\r\n");
        Schreiben("System/EN-Bauteile.CSV", "Gruppe;Bauteil;S;A;DN2;PN;Code;Bild\r\nArmaturen;Kugelhahn;1;1;;;KUH;Kuh\r\n");
        for (const char* norm : {"DIN", "EN"}) {
            Schreiben(std::string("System/") + norm + "-PN.CSV", "16\r\n40\r\n");
            Schreiben(std::string("System/") + norm + "-DN.CSV", "50\r\n65\r\n100\r\n");
        }
        Schreiben("System/IPE-NG.CSV", "IPE 100\r\nIPE 200\r\n");
        Schreiben("System/Beispiele.CSV", "Beispiel;Hilfe\r\n(setq a 1);12\r\n");
        Schreiben("System/Linienst\xC3\xA4rken.CSV", "0.13\r\n0.18\r\n0.25\r\n0.35\r\n");
        Schreiben("System/Mittellinien.CSV", "CENTER\r\nCENTER2\r\n");
        Schreiben("System/Unsichtbare.CSV", "HIDDEN\r\n");
        Schreiben("System/Objektfang.TXT", "32\r\n");
        Schreiben("Hilfe/Hilfe2000.RTF", "{\\rtf1\\ansi Kopf\\par Gr\\'f6\\'dfe\\par}");
        for (const char* gruppe : {"Armaturen", "Flansche", "Rohrbauteile", "Lager", "Symbole", "Stahlbau"}) {
            Schreiben(std::string("Auswahlschalterbilder/") + gruppe + ".Bmp", "");
            Schreiben(std::string("Auswahlschalterbilder/") + gruppe + "2.Bmp", "");
        }
        Schreiben("Makrobilder/Leer.Bmp", "");
        Schreiben("Makrobilder/Drehung.bmp", "");
        for (const char* bild : {"Sch", "Kla", "Tst", "Ipe", "Kuh"})
            for (const char* strich : {"1", "3"})
                for (int ansicht = 1; ansicht <= 7; ++ansicht)
                    for (const char* drehung : {"0", "90", "180", "270"})
                        Schreiben(std::string("Makrobilder/") + bild + "-" + strich + "-" + std::to_string(ansicht) + "-" + drehung + ".bmp", "");
        ::setenv("ROTWENDLER_PROGRAMMPFAD", Ordner.Pfad().c_str(), 1);
    }
    ~Testinstallation() { ::unsetenv("ROTWENDLER_PROGRAMMPFAD"); }

    std::string Schreiben(const std::string& name, const std::string& bytes) { return Ordner.Schreiben(name, bytes); }

    // Program start as the front ends run it; the events it caused are cleared.
    TMainform& Starten() {
        Haupt = std::make_unique<TMainform>(Plattform);
        Ausfuehren("FormCreate");
        Ausfuehren("FormActivate");
        return *Haupt;
    }
    // Runs a handler through the general error report, as a click does.
    void Ausfuehren(const std::string& handler) {
        const auto* h = Haupt->Handler_finden(handler);
        if (!h) throw std::logic_error("kein Handler " + handler);
        plattform::Handler_ausfuehren(Plattform, *h);
    }
    // A picture's path below the installation folder, with "/" on every
    // platform, or "(leer)".
    std::string Bild(const plattform::TImage& bild) const {
        const std::string& datei = bild.Bilddatei();
        if (datei.empty()) return "(leer)";
        std::string relativ = datei.substr(Ordner.Pfad().size());
        std::replace(relativ.begin(), relativ.end(), '\\', '/');
        return relativ;
    }

    Testordner Ordner;
    Testplattform Plattform;
    std::unique_ptr<TMainform> Haupt;
};
