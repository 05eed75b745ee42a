// The process test, the system folder and the administrator-rights probe.
#include "acad/U_Dallg_Acad.h"

#include "plattform/betriebssystem.h"
#include "plattform/fehler.h"
#include "plattform/textdatei.h"
#include "plattform/zeichen.h"

namespace U_Dallg {

void Prozessliste_holen(std::vector<std::string>& Liste) {
    Liste = plattform::System().Prozessnamen();
}

bool Prozess_laeuft(const std::string& Name) {
    std::vector<std::string> liste;
    Prozessliste_holen(liste);
    const std::string gesucht = plattform::Grossbuchstaben_system(Name);
    for (const auto& prozess : liste)
        if (plattform::Grossbuchstaben_system(prozess) == gesucht) return true;
    return false;
}

std::string Systemverzeichnis_holen() { return plattform::System().Systemordner(); }

bool Adminrechte_pruefen(const std::string& Programmpfad) {
    auto& system = plattform::System();
    const std::string ordner = Systemverzeichnis_holen();
    const std::string probe = Programmpfad + "Test.bmp";
    // A folder the program cannot write would fail every later run as well.
    try {
        plattform::Zeilen_schreiben(probe, {"00000", "11111"});
    } catch (const plattform::EFCreateError&) {
        return false;
    }
    // A "Test.bmp" that already stands in the system folder is not ours: the
    // probe takes the first free name instead, and removes only its own copy.
    std::string ziel = ordner + plattform::Trenner + "Test.bmp";
    for (int nummer = 1; system.Name_belegt(ziel) && nummer < 1000; ++nummer)
        ziel = ordner + plattform::Trenner + "Test" + std::to_string(nummer) + ".bmp";
    const bool kopiert = system.Kopieren_ohne_Ueberschreiben(probe, ziel);
    if (kopiert) system.Loeschen(ziel);
    system.Loeschen(probe);
    return kopiert;
}

}  // namespace U_Dallg
