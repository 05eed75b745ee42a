#include "skript/Skript.h"

#include "skript/Skriptlauf.h"
#include "skript/Skriptzeile.h"

#include <string>

int Skript_ausfuehren(std::istream& skript, std::ostream& ausgabe, std::ostream& fehler) {
    Skriptlauf lauf(ausgabe);
    lauf.Starten();
    std::string zeile;
    for (int nummer = 1; !lauf.Beendet() && std::getline(skript, zeile); ++nummer) {
        if (!zeile.empty() && zeile.back() == '\r') zeile.pop_back();
        if (zeile.empty() || zeile.front() == '#') continue;
        try {
            lauf.Zeile_ausfuehren(Skriptzeile_zerlegen(zeile));
        } catch (const Skriptfehler& e) {
            ausgabe.flush();
            fehler << "Skriptfehler in Zeile " << nummer << ": " << e.what() << '\n';
            return 2;
        }
    }
    return 0;
}
