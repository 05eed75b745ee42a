#include "zeichnung/Zeichnung.h"

#include "plattform/zeichen.h"

#include <algorithm>

namespace standin::zeichnung {

bool Gleicher_Name(std::string_view a, std::string_view b) {
    return a.size() == b.size() && plattform::Grossbuchstaben_system(a) == plattform::Grossbuchstaben_system(b);
}

bool Gueltige_Linienstaerke(int staerke) {
    static constexpr int gueltig[] = {Staerke_vorgabe, Staerke_vonblock, Staerke_vonlayer, 0, 5, 9, 13, 15, 18, 20, 25, 30,
                                      35, 40, 50, 53, 60, 70, 80, 90, 100, 106, 120, 140, 158, 200, 211};
    return std::ranges::find(gueltig, staerke) != std::end(gueltig);
}

namespace {

// The entry of a table by name, or nullptr.
template <typename Tabelle>
auto namentlich(Tabelle& tabelle, std::string_view name) {
    const auto it = std::ranges::find_if(tabelle, [&](const auto& eintrag) { return Gleicher_Name(eintrag.name, name); });
    return it == tabelle.end() ? nullptr : &*it;
}

template <typename Tabelle, typename Eintrag>
void hinzufuegen_ausser_vorhanden(Tabelle& tabelle, Eintrag eintrag) {
    if (!namentlich(tabelle, eintrag.name)) tabelle.push_back(std::move(eintrag));
}

}  // namespace

Zeichnung::Zeichnung() {
    layers_.push_back(Layer{"0"});
    linientypen_.push_back(Linientyp{"ByBlock", "", {}});
    linientypen_.push_back(Linientyp{"ByLayer", "", {}});
    linientypen_.push_back(Linientyp{"Continuous", "Solid line", {}});
    textstile_.push_back(Standard_textstil());
    bemassungsstile_.push_back(Standard_bemassungsstil());
}

Layer* Zeichnung::Layer_finden(std::string_view name) { return namentlich(layers_, name); }

Layer& Zeichnung::Layer_anlegen(const std::string& name) {
    if (Layer* vorhanden = Layer_finden(name)) return *vorhanden;
    return layers_.emplace_back(Layer{name});
}

const Linientyp* Zeichnung::Linientyp_finden(std::string_view name) const { return namentlich(linientypen_, name); }

void Zeichnung::Linientyp_setzen(Linientyp typ) {
    if (Linientyp* vorhanden = namentlich(linientypen_, typ.name))
        *vorhanden = std::move(typ);
    else
        linientypen_.push_back(std::move(typ));
}

const Textstil* Zeichnung::Textstil_finden(std::string_view name) const { return namentlich(textstile_, name); }
void Zeichnung::Textstil_hinzufuegen(Textstil stil) { hinzufuegen_ausser_vorhanden(textstile_, std::move(stil)); }

const Bemassungsstil* Zeichnung::Bemassungsstil_finden(std::string_view name) const { return namentlich(bemassungsstile_, name); }
void Zeichnung::Bemassungsstil_hinzufuegen(Bemassungsstil stil) { hinzufuegen_ausser_vorhanden(bemassungsstile_, std::move(stil)); }

const Block* Zeichnung::Block_finden(std::string_view name) const { return namentlich(bloecke_, name); }
void Zeichnung::Block_hinzufuegen(Block block) { hinzufuegen_ausser_vorhanden(bloecke_, std::move(block)); }

Eigenschaften Zeichnung::aktuelle_eigenschaften() const {
    Eigenschaften eigenschaften;
    eigenschaften.layer = variablen_.Text("CLAYER");
    eigenschaften.linientyp = variablen_.Text("CELTYPE");
    eigenschaften.linienstaerke = variablen_.Ganzzahl("CELWEIGHT");
    const std::string farbe = plattform::Grossbuchstaben_system(variablen_.Text("CECOLOR"));
    if (farbe == "BYBLOCK")
        eigenschaften.farbe = Farbe_vonblock;
    else if (farbe != "BYLAYER")
        eigenschaften.farbe = std::clamp(std::atoi(farbe.c_str()), 1, 255);
    return eigenschaften;
}

std::uint64_t Zeichnung::Hinzufuegen(decltype(Objekt::form) form) {
    modell_.push_back(Neues_Objekt(aktuelle_eigenschaften(), std::move(form)));
    return modell_.back().id;
}

Objekt Zeichnung::Neues_Objekt(Eigenschaften eigenschaften, decltype(Objekt::form) form) {
    return Objekt{naechste_id_++, std::move(eigenschaften), std::move(form)};
}

Objekt* Zeichnung::Objekt_finden(std::uint64_t id) {
    const auto it = std::ranges::find(modell_, id, &Objekt::id);
    return it == modell_.end() ? nullptr : &*it;
}

void Zeichnung::Loeschen(std::uint64_t id) {
    std::erase_if(modell_, [id](const Objekt& objekt) { return objekt.id == id; });
}

std::uint64_t Zeichnung::Letztes() const { return modell_.empty() ? 0 : modell_.back().id; }

bool Zeichnung::Variable_setzen(std::string_view name, const Variablenwert& wert) {
    const std::string gross = plattform::Grossbuchstaben_system(name);
    const auto* text = std::get_if<std::string>(&wert);
    if (gross == "CLAYER") {
        const Layer* layer = text ? Layer_finden(*text) : nullptr;
        return layer && variablen_.Setzen(gross, layer->name);
    }
    if (gross == "CELTYPE") {
        const Linientyp* typ = text ? Linientyp_finden(*text) : nullptr;
        if (!typ) return false;
        // The two symbolic names are kept in upper case, as AutoCAD shows them.
        const std::string anzeige = Gleicher_Name(typ->name, "ByLayer") || Gleicher_Name(typ->name, "ByBlock")
                                        ? plattform::Grossbuchstaben_system(typ->name)
                                        : typ->name;
        return variablen_.Setzen(gross, anzeige);
    }
    if (gross == "TEXTSTYLE") {
        const Textstil* stil = text ? Textstil_finden(*text) : nullptr;
        return stil && variablen_.Setzen(gross, stil->name);
    }
    if (gross == "CELWEIGHT") {
        const auto* zahl = std::get_if<std::int32_t>(&wert);
        return zahl && Gueltige_Linienstaerke(*zahl) && variablen_.Setzen(gross, wert);
    }
    if (gross == "CECOLOR") {
        if (!text) return false;
        const std::string farbe = plattform::Grossbuchstaben_system(*text);
        if (farbe == "BYLAYER" || farbe == "BYBLOCK") return variablen_.Setzen(gross, farbe);
        const auto nummer = plattform::Ganzzahl_lesen(farbe);
        return nummer && *nummer >= 1 && *nummer <= 255 && variablen_.Setzen(gross, std::to_string(*nummer));
    }
    return variablen_.Setzen(gross, wert);
}

}  // namespace standin::zeichnung
