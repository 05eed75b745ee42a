// Settling the ProgID under which AutoCAD answers, at start-up.
#include "acad/U_Dallg_Acad.h"

#include "app/main.h"
#include "plattform/betriebssystem.h"
#include "plattform/plattform.h"
#include "plattform/textdatei.h"

namespace U_Dallg {

namespace {
constexpr int Erste_Version = 14;
constexpr int Letzte_Version = 30;
}  // namespace

bool Acadversion_festlegen(TMainform& form) {
    const auto melden = [&form](const std::string& text) { form.plattform().Meldung(plattform::Meldungsart::Nachricht, text); };
    const std::string datei = form.Datenpfad + "Acadver.INI";
    auto zeilen = plattform::Zeilen_lesen(datei);
    // An empty file names no ProgID: it is corrected like a wrong one.
    form.Acadversion = zeilen.empty() ? std::string() : zeilen.front();

    if (!Acad_verbinden(form)) {
        melden("Die Versionsnummer ist falsch angegeben!, Sie wird nun korrigiert");
        for (int version = Erste_Version; version <= Letzte_Version; ++version) {
            form.Acadversion = "Autocad.Application." + std::to_string(version);
            if (!Acad_verbinden(form)) continue;
            melden("Die gültige Acadversion ist: " + form.Acadversion);
            if (zeilen.empty())
                zeilen.push_back(form.Acadversion);
            else
                zeilen.front() = form.Acadversion;
            plattform::Zeilen_schreiben(datei, zeilen);
            break;
        }
    }

    if (!Acad_verbinden(form)) {
        melden("Fehler bei der Acadversionsnummer, bitte kontaktieren sie den Autor");
        return false;
    }
    return true;
}

}  // namespace U_Dallg
