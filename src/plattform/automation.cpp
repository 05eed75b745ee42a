#include "plattform/automation.h"

#include "plattform/fehler.h"

namespace plattform {

Automationskern& Automationsobjekt::kern() const {
    if (!kern_) throw EOleError("Variante referenziert kein Automatisierungsobjekt");
    return *kern_;
}

Automationswert Automationsobjekt::Lesen(const std::string& name) const { return kern().Lesen(name); }

Automationsobjekt Automationsobjekt::Objekt_lesen(const std::string& name) const {
    auto wert = Lesen(name);
    if (auto* objekt = std::get_if<Automationsobjekt>(&wert)) return *objekt;
    throw EOleError("Die Eigenschaft " + name + " ist kein Objekt");
}

void Automationsobjekt::Setzen(const std::string& name, const Automationswert& wert) const { kern().Setzen(name, wert); }

Automationswert Automationsobjekt::Aufrufen(const std::string& name, const Automationswert& argument) const {
    return kern().Aufrufen(name, argument);
}

}  // namespace plattform
